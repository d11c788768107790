/*
 * Pins down when coroutine routines resume, nest, stop and fail. Components write a label and the
 * current frame number into a list at each step, and the tests compare that list with the exact
 * frames expected. Most tests step the harness once before starting a routine, so it starts in
 * frame 1 and runs at once up to its first wait. Later steps then carry it from wait to wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Log.h"
#include "platform/Time.h"

using namespace engine;

namespace {

// A component whose routines record the frame at which each step happens.
struct Host : Component {
    std::vector<std::string> log;
    // Produces entries such as "real@61", so one comparison covers both the order of the steps and
    // their frames.
    void Mark(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }

    Routine WaitScaled(float s) {
        co_await Seconds{s};
        Mark("scaled");
    }
    Routine WaitReal(float s) {
        co_await RealSeconds{s};
        Mark("real");
    }
    Routine Child() {
        Mark("child-start");
        co_await NextFrame{};
        Mark("child-end");
    }
    Routine Parent() {
        Mark("parent-start");
        co_await Child();
        Mark("parent-after-child");
        co_await NextFrame{};
        Mark("parent-end");
    }
    // Takes a pointer because the handle is not known until StartCoroutine has returned. The
    // caller must have stored it there before this body runs.
    Routine StopSelfThenWait(RoutineHandle* self) {
        Mark("before-stop");
        StopCoroutine(*self);
        Mark("after-stop");  // runs: a stop takes effect at the next wait
        co_await NextFrame{};
        Mark("never");
    }
    Routine Forever() {
        for (;;) co_await NextFrame{};
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    Harness h;
    // Must stay below h: members are initialised in the order they are declared, and the object
    // needs the harness's world to live in.
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(RoutineTest, ScaledAndRealWaitsUnderTimeScale) {
    // Frames are 1/60 s; at time scale 1.2 each frame adds 0.02 s of scaled time.
    Time::SetTimeScale(1.2f);
    h.Step();  // frame 1
    host->StartCoroutine(host->WaitScaled(1.0f));
    host->StartCoroutine(host->WaitReal(1.0f));
    h.Step(70);
    // Both waits begin in frame 1. The scaled one needs 1.0 / 0.02 = 50 frames and ends at 51; the
    // real one ignores the time scale, needs 60 and ends at 61.
    EXPECT_EQ(host->log, (std::vector<std::string>{"scaled@51", "real@61"}));
}

TEST_F(RoutineTest, WaitResumesOnTheFirstFrameAtWhichTheTimeHasPassed) {
    struct Case {
        float frameTime;
        float wait;
        int expectedFrames;
    };
    // A wait that is no multiple of the frame time rounds up: 0.55 s at 0.1 s a frame is 5.5
    // frames, so 6. Exact multiples must not slip by a frame through float rounding, even over 125
    // frames, and a wait of zero still costs one frame.
    for (Case c : {Case{1 / 60.0f, 0.5f, 30}, Case{0.1f, 0.5f, 5}, Case{0.1f, 0.55f, 6},
                   Case{1 / 60.0f, 0.0f, 1}, Case{0.02f, 2.5f, 125}}) {
        // Each case needs its own harness because the frame time is given at construction.
        Harness local(Harness::Options{c.frameTime, 1});
        auto* hst = GameObject::Create("H")->AddComponent<Host>();
        local.Step();
        int64_t start = Time::frameCount();
        hst->StartCoroutine(hst->WaitScaled(c.wait));
        // The three spare frames let a late routine still log, so the failure shows the wrong
        // frame instead of an empty list.
        local.Step(c.expectedFrames + 3);
        ASSERT_EQ(hst->log.size(), 1u);
        EXPECT_EQ(hst->log[0], "scaled@" + std::to_string(start + c.expectedFrames))
            << "dt " << c.frameTime << " wait " << c.wait;
    }
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    h.Step();
    host->StartCoroutine(host->Parent());
    h.Step(3);
    // The child starts in the same frame as the parent's await. When it ends in frame 2 the parent
    // goes on within that frame, so nesting adds no delay of its own.
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent-start@1", "child-start@1", "child-end@2",
                                                   "parent-after-child@2", "parent-end@3"}));
}

TEST_F(RoutineTest, StopByHandleStopAllAndStopFromInside) {
    h.Step();
    RoutineHandle a = host->StartCoroutine(host->Forever());
    RoutineHandle b = host->StartCoroutine(host->Forever());
    EXPECT_EQ(host->runningRoutineCount(), 2);
    host->StopCoroutine(a);
    EXPECT_FALSE(h.world().routines().IsRunning(a));
    EXPECT_TRUE(h.world().routines().IsRunning(b));
    host->StopAllCoroutines();
    EXPECT_EQ(host->runningRoutineCount(), 0);

    RoutineHandle self;
    // Host and handle are passed as parameters, which the coroutine keeps in its own frame.
    // Captures would live in the temporary lambda and be gone by the time the routine resumes.
    self = host->StartCoroutine([](Host* hst, RoutineHandle* s) -> Routine {
        // Without this wait the body would run inside StartCoroutine, before self has been
        // assigned, and would stop an empty handle.
        co_await NextFrame{};
        co_await hst->StopSelfThenWait(s);
    }(host, &self));
    h.Step(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"before-stop@2", "after-stop@2"}));
    // The handle names the outer routine, yet the stop came from the nested one; both must be
    // gone.
    EXPECT_EQ(host->runningRoutineCount(), 0);
}

TEST_F(RoutineTest, DestroyingTheOwnerKillsItsRoutines) {
    h.Step();
    host->StartCoroutine(host->Forever());
    GameObject::Destroy(host->gameObject());
    h.Step();
    // Asks the world and not the host, since the host is destroyed along with its object.
    EXPECT_EQ(h.world().routines().ActiveCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    host->gameObject()->SetActive(false);
    // A refusal shows as a handle that tests false.
    EXPECT_FALSE(host->StartCoroutine(host->Forever()));
}

TEST_F(RoutineTest, UntilWhileFramesFixedStepAndEndOfFrame) {
    bool flag = false;
    struct Waiter : Component {
        std::vector<std::string> seen;
        // The flag comes in as a pointer so that the predicates see the changes the test makes
        // between steps.
        Routine Run(bool* flag) {
            co_await Until{[flag] { return *flag; }};
            seen.push_back("until@" + std::to_string(Time::frameCount()));
            co_await While{[flag] { return *flag; }};
            seen.push_back("while@" + std::to_string(Time::frameCount()));
            co_await Frames{3};
            seen.push_back("frames@" + std::to_string(Time::frameCount()));
            co_await EndOfFrame{};
            seen.push_back("eof@" + std::to_string(Time::frameCount()));
            co_await FixedStep{};
            // Records only whether the code runs inside a fixed step, not the frame, which would
            // depend on how fixed steps fall between frames.
            seen.push_back(std::string("fixed:") + (Time::inFixedTimeStep() ? "in" : "out"));
        }
    };
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    h.Step();
    w->StartCoroutine(w->Run(&flag));
    h.Step(4);
    flag = true;
    h.Step();  // frame 6
    flag = false;
    h.Step(10);
    // The flag is set before frame 6 and cleared before frame 7, which releases Until and then
    // While. Three more frames lead to 10, and the end of frame comes later within that same
    // frame.
    EXPECT_EQ(w->seen, (std::vector<std::string>{"until@6", "while@7", "frames@10", "eof@10", "fixed:in"}));
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndStopped) {
    h.Step();
    host->StartCoroutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }());
    h.Step(2);
    // The exception is thrown while the harness steps. It must end up in the log and not escape
    // from Step, and the failed routine must no longer count as active.
    EXPECT_TRUE(Log::Contains("A routine failed: boom"));
    EXPECT_EQ(h.world().routines().ActiveCount(), 0u);
}

}  // namespace
