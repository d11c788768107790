#include "content/car/CarPlan.h"

#include <algorithm>
#include <future>
#include <mutex>
#include <vector>

#include "content/car/BakeWorkers.h"

namespace content {
namespace {

// Enough for every model the game shows; beyond that the oldest plan goes.
constexpr size_t kKeptPlans = 128;

std::mutex& KeptMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::shared_ptr<const CarPlan>>& Kept() {
    static std::vector<std::shared_ptr<const CarPlan>> kept;
    return kept;
}

std::shared_ptr<const CarPlan> Find(const CarModel& model) {
    auto& kept = Kept();
    auto it =
        std::find_if(kept.begin(), kept.end(), [&](const auto& plan) { return plan->model() == model; });
    return it == kept.end() ? nullptr : *it;
}

void MakeAll(const std::vector<CarModel>& models) {
    BakeWorkers::ForEach(models.size(), [&](size_t i) { CarPlan::For(models[i]); });
}

// Plans being worked out for PrepareSoon.
std::future<void>& Preparing() {
    static std::future<void> preparing;
    return preparing;
}

}  // namespace

CarPlan::CarPlan(const CarModel& model) : model_(model), shape_(model_), layout_(shape_) {}

std::shared_ptr<const CarPlan> CarPlan::For(const CarModel& model) {
    {
        std::lock_guard lock(KeptMutex());
        if (auto plan = Find(model)) return plan;
    }
    // Made outside the lock, so that plans for several models are worked out side by side.
    auto made = std::make_shared<const CarPlan>(model);
    std::lock_guard lock(KeptMutex());
    if (auto plan = Find(model)) return plan;
    auto& kept = Kept();
    if (kept.size() >= kKeptPlans) kept.erase(kept.begin());
    kept.push_back(made);
    return made;
}

void CarPlan::Prepare(const std::vector<CarModel>& models) {
    BakeWorkers::Start();
    if (Preparing().valid()) Preparing().get();
    MakeAll(models);
}

void CarPlan::PrepareSoon(const std::vector<CarModel>& models) {
    BakeWorkers::Start();  // before the future, so that the workers outlive it at exit
    if (Preparing().valid()) Preparing().get();
    Preparing() = std::async(std::launch::async, [models] { MakeAll(models); });
}

}  // namespace content
