/*
 * Runs coroutines as fibers: a fiber holds one started routine, the chain of routines it awaits
 * and the condition for going on. A wait stores its frame and condition there and suspends back
 * into Resume. Advance polls the conditions in start order, then Sweep frees what has ended.
 */
#include "engine/routine/Routine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tavo {

/// A started routine together with those that it is awaiting.
struct Fiber {
    Ref<const Tracked> owner;
    Routine routine;
    // The frame that suspended last, however deep in the chain; resuming an outer one would cut
    // the inner wait short.
    std::coroutine_handle<> innermost;
    std::function<bool()> mayResume;
    bool ended = false;

    bool running() const { return !ended && owner; }
};

Routine::~Routine() {
    if (_frame) {
        _frame.destroy();
    }
}

Routine::Frame Routine::await_suspend(Frame caller) const {
    // The awaited routine joins its caller's fiber, so a wait inside it parks the whole chain.
    _frame.promise().fiber = caller.promise().fiber;
    _frame.promise().caller = caller;
    return _frame;
}

void Routine::await_resume() const {
    if (_frame.promise().failure) {
        std::rethrow_exception(_frame.promise().failure);
    }
}

void WaitUntil::await_suspend(Routine::Frame frame) {
    Fiber& fiber = *frame.promise().fiber;
    fiber.innermost = frame;
    fiber.mayResume = std::move(_condition);
}

WaitUntil Wait(float seconds) {
    // The frame check makes even Wait(0) suspend once.
    return WaitUntil([frame = Time::frame(), end = Time::now() + seconds] {
        return Time::frame() > frame && Time::HasReached(end);
    });
}

WaitUntil NextFrame() { return Wait(0); }

bool RunningRoutine::running() const {
    const auto fiber = _fiber.lock();
    return fiber && fiber->running();
}

void RunningRoutine::Stop() const {
    if (const auto fiber = _fiber.lock()) {
        fiber->ended = true;
    }
}

WaitUntil RunningRoutine::operator co_await() const {
    return WaitUntil([routine = *this] { return !routine.running(); });
}

RunningRoutine Routines::Start(const Tracked& owner, Routine routine) {
    const Routine::Frame frame = routine._frame;
    // `frame` was read beforehand because the move empties `routine`; the condition that is always
    // true lets the first Resume through.
    const auto fiber = std::make_shared<Fiber>(owner, std::move(routine), frame, [] { return true; });
    frame.promise().fiber = fiber.get();
    _fibers.push_back(fiber);
    Resume(*fiber);
    return RunningRoutine(fiber);
}

void Routines::Advance() {
    // Routines started during the pass have already run to their first wait, so the fixed count
    // leaves them for the next one.
    for (std::size_t i = 0, count = _fibers.size(); i < count; ++i) {
        Resume(*_fibers[i]);
    }
    Sweep();
}

void Routines::Sweep() {
    // The locals of a routine may start or stop others as they die, so the list is put in order first.
    std::vector<std::shared_ptr<Fiber>> ended;
    std::erase_if(_fibers, [&](const std::shared_ptr<Fiber>& fiber) {
        if (!fiber->running()) {
            ended.push_back(fiber);
        }
        return !fiber->running();
    });
}

void Routines::Resume(Fiber& fiber) {
    try {
        if (fiber.running() && fiber.mayResume()) {
            fiber.innermost.resume();
            if (fiber.routine._frame.done()) {
                fiber.ended = true;
                fiber.routine.await_resume();
            }
        }
    } catch (const std::exception& error) {
        fiber.ended = true;
        Log::Fault("a routine was abandoned: {}", error.what());
    }
}

}  // namespace tavo
