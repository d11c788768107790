#include "content/car/CarPlan.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace content {
namespace {

// Enough for every model the game shows; beyond that the oldest plan goes.
constexpr size_t kKeptPlans = 128;

}  // namespace

CarPlan::CarPlan(const CarModel& model) : model_(model), shape_(model_), layout_(shape_) {}

std::shared_ptr<const CarPlan> CarPlan::For(const CarModel& model) {
    static std::mutex mutex;
    static std::vector<std::shared_ptr<const CarPlan>> kept;
    std::lock_guard lock(mutex);
    auto it =
        std::find_if(kept.begin(), kept.end(), [&](const auto& plan) { return plan->model() == model; });
    if (it != kept.end()) return *it;
    if (kept.size() >= kKeptPlans) kept.erase(kept.begin());
    kept.push_back(std::make_shared<const CarPlan>(model));
    return kept.back();
}

}  // namespace content
