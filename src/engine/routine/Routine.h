#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Ref.h"

namespace tavo {

struct Fiber;

/// A script that spans frames. It does nothing until it is started on an owner, or awaited by another routine,
/// which runs it as a part of itself. It takes its parameters by value, and a capturing lambda is never one:
/// both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct BackToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        BackToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Fiber* fiber = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class Routines;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Waits until a condition holds, looking once a frame; not at all when it holds already.
class [[nodiscard]] WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool await_ready() const { return _condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    std::function<bool()> _condition;
};

/// Waits for a time in seconds, and at least until the next frame.
WaitUntil Wait(float seconds);
WaitUntil NextFrame();

/// A started routine. Awaiting it waits for its end, however that comes, without tying it to the waiter.
class RunningRoutine {
public:
    RunningRoutine() = default;

    bool running() const;
    void Stop() const;
    WaitUntil operator co_await() const;

private:
    friend class Routines;

    explicit RunningRoutine(const std::shared_ptr<Fiber>& fiber) : _fiber(fiber) {}

    std::weak_ptr<Fiber> _fiber;
};

/// Runs the started routines, in the order in which they were started.
class Routines : public Ambient<Routines> {
public:
    Routines() = default;

    /// Runs the routine at once up to its first wait. It ends with its owner.
    RunningRoutine Start(const Tracked& owner, Routine routine);

    /// Resumes each routine whose wait is over.
    void Advance();
    /// Frees the routines that have ended or lost their owner. Never called from inside one.
    void Sweep();

private:
    static void Resume(Fiber& fiber);

    std::vector<std::shared_ptr<Fiber>> _fibers;
};

}  // namespace tavo
