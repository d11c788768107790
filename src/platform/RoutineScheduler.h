/*
 * Declares a scheduler that keeps each started coroutine as a heap-allocated state, with an id map
 * beside the owning vector. Callers resume waiting routines through separate frame, fixed-step and
 * end-of-frame calls, and call Compact between those passes to free what has ended.
 */
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Routine.h"

namespace engine {

class Component;

struct RoutineState {
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> current;
    WaitKind wait = WaitKind::None;
    double target = 0;
    int64_t frame = 0;
    uint64_t fixedStep = 0;
    std::function<bool()> predicate;
    bool running = false;
    bool stopped = false;
    bool done = false;
    bool counted = false;
};

// Runs every routine of a world in the order they were started.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component* owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    size_t ActiveCount() const;

    void ResumeFrameWaits();
    void ResumeFixedStepWaits();
    void ResumeEndOfFrameWaits();
    // Frees finished and stopped routines; call when no routine is running.
    void Compact();

  private:
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    bool Ready(const RoutineState& state) const;

    // Owns the states through pointers, so a state keeps its address when the vector grows and the
    // raw pointers in byId_ stay valid until it is freed.
    std::vector<std::unique_ptr<RoutineState>> states_;
    std::unordered_map<uint64_t, RoutineState*> byId_;
    // Starts at 1, apart from the 0 that a fresh RoutineState has as its id.
    uint64_t nextId_ = 1;
};

}  // namespace engine
