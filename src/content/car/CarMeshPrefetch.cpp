#include "content/car/CarMeshPrefetch.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "content/car/BakeWorkers.h"
#include "content/car/BuiltCarCache.h"
#include "platform/BackgroundThread.h"

namespace content {
namespace {

struct Job {
    CarModel model;
    CarBuildOptions options;
    bool started = false;
    bool done = false;
    CarMeshSet made;

    // Meshes do not depend on the texel density.
    bool SameShape(const CarModel& m, const CarBuildOptions& o) const {
        return options.look == o.look && options.wreckVariant == o.wreckVariant && model == m;
    }
};

class Maker {
  public:
    // The bake workers start first, so they are stopped after this thread, which hands them work.
    Maker() { BakeWorkers::Start(); }
    ~Maker() {
        stopping_ = true;  // a car being made stops between its parts
        thread_.Stop();
    }

    void Add(const CarModel& model, const CarBuildOptions& options) {
        {
            std::lock_guard lock(mutex_);
            for (const auto& job : jobs_)
                if (job->SameShape(model, options)) return;
            if (jobs_.size() >= CarMeshPrefetch::kMostWaiting) DropOldestIdle();
            auto job = std::make_shared<Job>();
            job->model = model;
            job->options = options;
            jobs_.push_back(std::move(job));
        }
        // One turn per car asked for; a turn finding none waiting (its car was dropped) ends at once.
        thread_.Post([this] { MakeNext(); });
    }

    std::optional<CarMeshSet> Take(const CarModel& model, const CarBuildOptions& options) {
        std::shared_ptr<Job> job;
        {
            std::lock_guard lock(mutex_);
            auto it = std::find_if(jobs_.begin(), jobs_.end(),
                                   [&](const auto& waiting) { return waiting->SameShape(model, options); });
            if (it == jobs_.end()) return std::nullopt;
            job = *it;
            jobs_.erase(it);
            // Not started: made by the caller at once rather than after the cars ahead of it.
            if (!job->started) return std::nullopt;
        }
        // Being made: the workers are busy with it, and this thread helps.
        while (!Finished(*job))
            if (!BakeWorkers::HelpOnce()) std::this_thread::yield();
        job->made.CopyHere();
        return std::move(job->made);
    }

  private:
    bool Finished(const Job& job) {
        std::lock_guard lock(mutex_);
        return job.done;
    }

    void DropOldestIdle() {
        for (auto it = jobs_.begin(); it != jobs_.end(); ++it)
            if (!(*it)->started || (*it)->done) {
                jobs_.erase(it);
                return;
            }
    }

    void MakeNext() {
        std::shared_ptr<Job> job;
        {
            std::lock_guard lock(mutex_);
            job = NextWaiting();
            if (!job || stopping_) return;
            job->started = true;
        }
        CarMeshSet made = CarMeshMaker(job->model, job->options).Make([this] { return stopping_.load(); });
        std::lock_guard lock(mutex_);
        job->made = std::move(made);
        job->done = true;
    }

    std::shared_ptr<Job> NextWaiting() const {
        for (const auto& job : jobs_)
            if (!job->started) return job;
        return nullptr;
    }

    std::mutex mutex_;
    std::deque<std::shared_ptr<Job>> jobs_;  // oldest first: waiting, being made, made
    std::atomic<bool> stopping_{false};
    engine::BackgroundThread thread_;
};

Maker& Jobs() {
    static Maker maker;
    return maker;
}

}  // namespace

void CarMeshPrefetch::Soon(const CarModel& model, const CarBuildOptions& options) {
    if (BakeWorkers::Threads() < 2 || BuiltCarCache::FindShape(model, options)) return;
    Jobs().Add(model, options);
}

std::optional<CarMeshSet> CarMeshPrefetch::Take(const CarModel& model, const CarBuildOptions& options) {
    return Jobs().Take(model, options);
}

}  // namespace content
