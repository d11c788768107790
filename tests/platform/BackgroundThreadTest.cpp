#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <vector>

#include "platform/BackgroundThread.h"

using engine::BackgroundThread;

namespace {

// Jobs run one at a time in the order they came, off the caller's thread.
TEST(BackgroundThreadTest, RunsJobsInOrderOnAThreadOfItsOwn) {
    std::vector<int> ran;
    std::promise<std::thread::id> where;
    std::promise<void> last;
    {
        BackgroundThread thread;
        thread.Post([&] { where.set_value(std::this_thread::get_id()); });
        for (int i = 0; i < 50; ++i) thread.Post([&ran, i] { ran.push_back(i); });
        thread.Post([&] { last.set_value(); });
        last.get_future().wait();
    }
    EXPECT_NE(where.get_future().get(), std::this_thread::get_id());
    ASSERT_EQ(ran.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ran[size_t(i)], i);
}

// Stopping waits for the job that runs, drops those not started, and later jobs are dropped too:
// nothing runs against an owner that is going away.
TEST(BackgroundThreadTest, StopWaitsForTheRunningJobAndDropsTheRest) {
    BackgroundThread thread;
    std::promise<void> started;
    std::atomic<bool> release{false}, finished{false};
    std::atomic<int> later{0};
    thread.Post([&] {
        started.set_value();
        while (!release) std::this_thread::yield();
        finished = true;
    });
    thread.Post([&] { ++later; });
    started.get_future().wait();
    auto stopping = std::async(std::launch::async, [&] { thread.Stop(); });
    EXPECT_EQ(stopping.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout)
        << "Stop returned while a job was still running";
    release = true;
    stopping.get();
    EXPECT_TRUE(finished);
    thread.Post([&] { ++later; });
    EXPECT_EQ(later, 0);
}

}  // namespace
