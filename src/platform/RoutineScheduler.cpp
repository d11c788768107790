/*
 * Runs coroutines in slices, each from one wait to the next. Start registers a routine and runs it
 * to its first wait; SetWait then notes in the shared RoutineState what it waits for, and the
 * three Resume passes continue those whose wait is over. A nested routine shares the state of its
 * root, where current names the innermost frame to resume. Finish frees the frames but leaves the
 * entry in states_ until Compact or StopEverything removes it.
 */
#include "platform/RoutineScheduler.h"

#include <exception>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {
namespace {
// Summing frame times leaves rounding dust; without a tolerance a 0.5 s wait at 1/60 s frames
// could resume one frame late.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

// The frame held so far is destroyed before the new one is taken over; without the self check, a
// self-move would destroy the frame and then lose it.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

// After Release the handle is empty, so a routine handed to the scheduler is not destroyed here.
Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Starts the nested routine at once by returning its handle, with parent stored as the frame to
// return to. If parent was never started or has been stopped, control goes back to the resumer and
// the nested routine does not run.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutineState* root = parent.promise().root;
    if (!root || root->stopped) return std::noop_coroutine();
    handle_.promise().root = root;
    handle_.promise().continuation = parent;
    root->current = handle_;
    root->wait = WaitKind::None;
    return handle_;
}

// Runs when a routine reaches its end. A nested one hands control straight to its parent in the
// same frame, while the outermost one marks the state done. After a stop or a failure the parent
// is not continued.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.continuation && p.root && !p.root->stopped) {
        p.root->current = p.continuation;
        return p.continuation;
    }
    if (p.root && !p.continuation) p.root->done = true;
    return std::noop_coroutine();
}

// The rethrow gives access to the exception in flight. It is logged and swallowed, so neither an
// awaiting parent nor the caller of Resume sees it.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine failed: ") + e.what());
    } catch (...) {
        Log::Error("A routine failed with an unknown error");
    }
    // The failing frame ends; the whole routine chain stops with it.
    if (root) root->stopped = true;
}

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double amount, std::function<bool()> pred) {
    RoutineState* s = h.promise().root;
    if (!s) return;
    s->current = h;
    s->wait = kind;
    // Ready compares against this frame, so a frame-based wait cannot end in the frame it began.
    s->frame = Time::frameCount();
    s->predicate = std::move(pred);
    switch (kind) {
        case WaitKind::Seconds:
            // Fixed when the wait begins: 0.5 s awaited at time 2.0 gives a target of 2.5.
            s->target = Time::timeAsDouble() + amount;
            break;
        case WaitKind::RealSeconds:
            s->target = Time::unscaledTimeAsDouble() + amount;
            break;
        case WaitKind::Frames:
            // At least one frame: Frames{0} waits like Frames{1}, and Frames{3} begun in frame 10
            // is ready in frame 13.
            s->target = amount < 1 ? 1 : amount;
            break;
        default:
            s->target = 0;
            break;
    }
    s->fixedStep = TimeState::Get().fixedStepCount;
}
}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

// The state is registered before the first Resume, so the routine can already be found by Stop and
// StopAll while it runs. It may also finish inside that Resume; the returned handle is then
// non-zero, but IsRunning gives false.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = owner;
    state->root = routine.Release();
    state->root.promise().root = state.get();
    state->current = state->root;
    state->frame = Time::frameCount();
    RoutineState* s = state.get();
    states_.push_back(std::move(state));
    byId_[s->id] = s;
    if (owner) {
        ++owner->routineCount_;
        s->counted = true;
    }
    RoutineHandle handle{s->id};
    Resume(*s);
    return handle;
}

void RoutineScheduler::Resume(RoutineState& s) {
    if (s.done || s.stopped) return;
    s.running = true;
    // Cleared first; the next wait sets it again through SetWait.
    s.wait = WaitKind::None;
    s.current.resume();
    s.running = false;
    if (s.done || s.stopped || s.root.done()) Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    // A routine that stops itself is still executing in this frame, so destroying it now would
    // pull it away. Resume calls Finish again after it suspends.
    if (s.running) return;  // freed once it suspends
    if (s.root) {
        // Destroying the outermost frame also destroys the Routine objects held in it, and their
        // destructors free the nested frames.
        s.root.destroy();
        s.root = {};
    }
    // counted guards against lowering the owner's count twice. The owner must still be alive here.
    if (s.counted && s.owner) --s.owner->routineCount_;
    s.counted = false;
    s.current = {};
    s.done = true;
    s.stopped = true;
    byId_.erase(s.id);
}

// Unknown, zero and finished handles are ignored, because Finish removes the id from byId_.
void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end()) return;
    it->second->stopped = true;
    Finish(*it->second);
}

void RoutineScheduler::StopAll(Component* owner) {
    // Routines started without an owner are not reached this way, only by handle or
    // StopEverything.
    if (!owner || owner->routineCount_ == 0) return;
    for (auto& s : states_)
        if (s->owner == owner && !s->done) {
            s->stopped = true;
            Finish(*s);
        }
}

void RoutineScheduler::StopEverything() {
    for (auto& s : states_)
        if (!s->done) {
            s->stopped = true;
            // Without this, Finish would return early and leave the frame undestroyed.
            s->running = false;
            Finish(*s);
        }
    states_.clear();
    byId_.clear();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return byId_.count(handle.id) != 0;
}

size_t RoutineScheduler::ActiveCount() const {
    return byId_.size();
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
    int64_t frame = Time::frameCount();
    switch (s.wait) {
        case WaitKind::NextFrame:
            return frame > s.frame;
        case WaitKind::Frames:
            return frame - s.frame >= static_cast<int64_t>(s.target);
        case WaitKind::Seconds:
            // The tolerance lets a target of 2.5 pass at 2.4999995.
            return frame > s.frame && Time::timeAsDouble() + kWaitTolerance >= s.target;
        case WaitKind::RealSeconds:
            return frame > s.frame && Time::unscaledTimeAsDouble() + kWaitTolerance >= s.target;
        case WaitKind::Until:
            // An empty predicate ends the wait on the next frame, here and for While.
            return frame > s.frame && (!s.predicate || s.predicate());
        case WaitKind::While:
            return frame > s.frame && (!s.predicate || !s.predicate());
        // End-of-frame and fixed-step waits are decided in their own passes.
        default:
            return false;
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    // Routines started during this pass run up to their first wait at once and are not resumed
    // again in the same pass, since every wait needs a later frame.
    for (size_t i = 0; i < states_.size(); ++i) {
        // Resume may start routines and make states_ grow. The loop therefore goes by index, and
        // this reference stays valid because the vector holds pointers to the states.
        RoutineState& s = *states_[i];
        if (s.done || s.stopped || s.running) continue;
        switch (s.wait) {
            case WaitKind::NextFrame:
            case WaitKind::Frames:
            case WaitKind::Seconds:
            case WaitKind::RealSeconds:
            case WaitKind::Until:
            case WaitKind::While:
                if (Ready(s)) Resume(s);
                break;
            default:
                break;
        }
    }
}

void RoutineScheduler::ResumeFixedStepWaits() {
    for (size_t i = 0; i < states_.size(); ++i) {
        RoutineState& s = *states_[i];
        if (s.done || s.stopped || s.running || s.wait != WaitKind::FixedStep) continue;
        // A wait begun at step count 7 ends once the count reaches 8, so a routine that awaits
        // again in this pass stays put.
        if (TimeState::Get().fixedStepCount > s.fixedStep) Resume(s);
    }
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    // This wait has no frame check, so the size is taken once; otherwise a routine started during
    // the pass could be resumed in it.
    size_t n = states_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState& s = *states_[i];
        if (s.done || s.stopped || s.running || s.wait != WaitKind::EndOfFrame) continue;
        Resume(s);
    }
}

// Call it outside the Resume passes: erasing shifts the indexes and frees states they may still
// refer to.
void RoutineScheduler::Compact() {
    std::erase_if(states_, [](const std::unique_ptr<RoutineState>& s) { return s->done && !s->running; });
}

}  // namespace engine
