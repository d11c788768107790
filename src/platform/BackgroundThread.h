#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One thread, started on first use, that runs the jobs handed to it in the order they came. At
// Stop (or destruction) jobs not yet started are dropped and the running one is waited for; a job
// is destroyed on this thread, outside the lock, once it has run.
class BackgroundThread {
  public:
    BackgroundThread() = default;
    BackgroundThread(const BackgroundThread&) = delete;
    BackgroundThread& operator=(const BackgroundThread&) = delete;
    ~BackgroundThread() { Stop(); }

    // Dropped once stopped.
    void Post(std::function<void()> job);
    void Stop();

  private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
