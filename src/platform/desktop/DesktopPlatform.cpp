/*
 * Runs an engine in an SDL window. Each turn of Run drains SDL's queue through TakeEvents, steps
 * the engine with the events that Translate makes of it, draws, and waits for the next turn.
 * TakeEvents also keeps two things that steer the loop: whether the window is minimised, which
 * skips drawing, and the device's request to quit, which ends it.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/desktop/Memory.h"
#include "platform/files/Installation.h"

namespace tavo {
namespace {

using Kind = InputEvent::Kind;
using Seconds = std::chrono::duration<double>;
using Steady = std::chrono::steady_clock;

// The longest a paused app waits for an event before it looks for due reminders again.
constexpr int idleMilliseconds = 1000;
/// The share of a frame's time that goes to making textures of pictures decoded out of the way.
constexpr double uploadShare = 0.25;

/// SDL reports the first finger on a touch screen as the left mouse button, so there is one pointer.
std::optional<InputEvent> Translate(const SDL_Event& event, float screenHeight) {
    // SDL counts y down from the top, the events count it up from the bottom: at a height of 1080,
    // SDL's 80 becomes 1000.
    const auto at = [=](int x, int y) { return Vec2{static_cast<float>(x), screenHeight - static_cast<float>(y)}; };
    switch (event.type) {
        case SDL_MOUSEMOTION: return InputEvent{Kind::Move, at(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                                  at(event.button.x, event.button.y)};
            }
            break;
        case SDL_KEYDOWN:
            // A key held down sends repeats, and only the first press goes back.
            if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
                return InputEvent{Kind::BackKey};
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                return InputEvent{Kind::Pause};
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                return InputEvent{Kind::Resume};
            }
            break;
        default: break;
    }
    return std::nullopt;
}

}  // namespace

std::int64_t DesktopPlatform::SystemClock::UnixMilliseconds() const {
    return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

std::uint64_t DesktopPlatform::SystemClock::RandomSeed() {
    std::random_device entropy;
    // Each draw gives 32 bits, so two fill the seed.
    return std::uint64_t{entropy()} << 32 | entropy();
}

DesktopPlatform::DesktopPlatform(const std::string& title, std::string identifier)
    : _display(title), _typesetter(Installation::Fonts()), _device(std::move(identifier), title) {
    // Applies only to blocks allocated from here on.
    MapLargeBlocksApart();
}

std::vector<InputEvent> DesktopPlatform::TakeEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            _device.Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            _minimised = (SDL_GetWindowFlags(SDL_GetWindowFromID(event.window.windowID)) & SDL_WINDOW_MINIMIZED) != 0;
        }
        if (const auto translated = Translate(event, _display.size().y)) {
            events.push_back(*translated);
        }
    }
    return events;
}

void DesktopPlatform::Run(Engine& engine) {
    auto lastFrame = Steady::now();
    std::chrono::time_point<Steady, Seconds> due = lastFrame;
    while (!_device.quitRequested()) {
        const auto now = Steady::now();
        // The time includes the wait of the turn before, so after a paused turn it can be about a
        // second.
        engine.Step(static_cast<float>(Seconds(now - std::exchange(lastFrame, now)).count()), TakeEvents());
        if (!_minimised) {
            _display.Present(engine.Draw());
            // At 60 frames a second this allows about 4 ms.
            engine.LoadPictures(uploadShare / _device.frameRate());
        }
        if (engine.paused()) {
            _device.ShowDueNotifications(_clock.UnixMilliseconds() / 1000);
            // Without a place to put it, the event stays in the queue for TakeEvents.
            SDL_WaitEventTimeout(nullptr, idleMilliseconds);
        } else {
            // A display that waits for its own refresh has used this time up already.
            due = std::max<decltype(due)>(due + Seconds(1.0 / _device.frameRate()), now);
            // A frame due at 117 ms whose turn began at 110 sleeps until then. Had the turn begun
            // at 130, due would be 130 and the loop would go on at once, with no burst of frames
            // to catch up.
            std::this_thread::sleep_until(due);
        }
    }
    const InputEvent pause{Kind::Pause};
    engine.Step(0, {&pause, 1});
}

}  // namespace tavo
