/*
 * Runs posted jobs one at a time on a worker thread, with one mutex guarding the queue and the
 * stop flag.
 */
#include "platform/BackgroundThread.h"

namespace engine {

void BackgroundThread::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void BackgroundThread::Stop() {
    // Declared outside the locked scope so that the dropped jobs are destroyed after the lock is
    // released and the worker has been joined.
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(jobs_);
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void BackgroundThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // The lock is open while a job runs, so the job itself and other threads can call Post.
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
    }
}

}  // namespace engine
