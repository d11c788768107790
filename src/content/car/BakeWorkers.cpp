/*
 * Spreads the items of a loop over a fixed pool of threads. ForEach wraps the loop in a shared
 * Batch, queues it and takes items itself; workers take items from the same batch through an
 * atomic counter. Once none are left to take, the caller helps other batches until its own items
 * have all finished.
 */
#include "content/car/BakeWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace content {
namespace {

struct Batch {
    // Borrowed from the caller of ForEach, who cannot return before every item has finished. A
    // worker still holding the batch later gets an index past the end and never touches it.
    const std::function<void(size_t)>* work;
    size_t count;
    std::atomic<size_t> next{0};
    std::atomic<size_t> finished{0};

    // Runs one item; false when none was left to take.
    bool RunOne() {
        // The atomic increment gives each index to one thread only. With count 3, takers get 0, 1
        // and 2, and later ones stop.
        const size_t i = next++;
        if (i >= count) return false;
        (*work)(i);
        ++finished;
        return true;
    }
    bool taken() const { return next.load() >= count; }
};

class Pool {
  public:
    explicit Pool(int workers) {
        // Threads start in the body, when all members are initialised, because Work uses them at
        // once.
        for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
    }
    ~Pool() {
        {
            // Set under the lock, so a worker about to sleep cannot miss the wake-up.
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    void Run(const std::shared_ptr<Batch>& batch) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            batches_.push_back(batch);
        }
        wake_.notify_all();
        while (batch->RunOne()) {
        }
        // Others still run its last items: help with whatever else is waiting meanwhile.
        while (batch->finished.load() < batch->count)
            if (!HelpOnce()) std::this_thread::yield();
    }

    bool HelpOnce() {
        std::shared_ptr<Batch> batch;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            batch = Open();
        }
        return batch && batch->RunOne();
    }

  private:
    // Call with mutex_ held. Batches with nothing left to take are dropped even if items still
    // run; their holders keep them alive.
    std::shared_ptr<Batch> Open() {
        std::erase_if(batches_, [](const std::shared_ptr<Batch>& b) { return b->taken(); });
        return batches_.empty() ? nullptr : batches_.front();
    }
    void Work() {
        for (;;) {
            std::shared_ptr<Batch> batch;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || (batch = Open()) != nullptr; });
                if (stopping_) return;
            }
            while (batch->RunOne()) {
            }
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Batch>> batches_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

Pool& Workers() {
    static Pool pool(BakeWorkers::Threads() - 1);
    return pool;
}

}  // namespace

// An unknown core count is reported as 0 and becomes 1; 16 becomes 8.
int BakeWorkers::Threads() {
    // Other work shares the machine, so not every core.
    static const int threads = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    return threads;
}

void BakeWorkers::Start() {
    if (Threads() > 1) Workers();
}

bool BakeWorkers::HelpOnce() {
    return Threads() > 1 && Workers().HelpOnce();
}

void BakeWorkers::ForEach(size_t count, const std::function<void(size_t)>& work) {
    if (count == 0) return;
    if (count == 1 || Threads() == 1) {
        for (size_t i = 0; i < count; ++i) work(i);
        return;
    }
    auto batch = std::make_shared<Batch>();
    batch->work = &work;
    batch->count = count;
    Workers().Run(batch);
}

}  // namespace content
