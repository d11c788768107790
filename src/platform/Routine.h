#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

struct RoutineState;

// A resumable routine: a C++20 coroutine owned by a component. It does nothing until started with
// Component::StartCoroutine, then runs at once up to its first wait. Inside a routine, co_await
// another Routine to run it to completion first.
class [[nodiscard]] Routine {
  public:
    struct promise_type {
        RoutineState* root = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a nested routine.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

// Identifies a started routine; stays safe to use after the routine ends.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

enum class WaitKind { None, NextFrame, Frames, Seconds, RealSeconds, EndOfFrame, FixedStep, Until, While };

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double amount = 0, std::function<bool()> pred = {});
}

// Resumes on the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::NextFrame); }
    void await_resume() const noexcept {}
};

// Resumes after n frames (n <= 1 is the next frame).
struct Frames {
    int count = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::Frames, count); }
    void await_resume() const noexcept {}
};

// Resumes on the first later frame at which at least `seconds` of scaled time has passed.
struct Seconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::Seconds, seconds); }
    void await_resume() const noexcept {}
};

// As Seconds, on unscaled time.
struct RealSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::RealSeconds, seconds); }
    void await_resume() const noexcept {}
};

// Resumes after this frame's rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::EndOfFrame); }
    void await_resume() const noexcept {}
};

// Resumes after the next fixed physics step.
struct FixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::FixedStep); }
    void await_resume() const noexcept {}
};

// Checked once per frame after Update, from the next frame on.
struct Until {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::Until, 0, predicate); }
    void await_resume() const noexcept {}
};

struct While {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::While, 0, predicate); }
    void await_resume() const noexcept {}
};

}  // namespace engine
