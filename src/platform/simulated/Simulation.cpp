/*
 * Drives the engine one frame at a time. Touches and keys queue an event and step at once, while
 * Run and RunUntil repeat Step; each Step moves the clock, hands the queued events to the engine
 * and then calls afterFrame. The log sink points into this object, so it must be gone before the
 * object is.
 */
#include "platform/simulated/Simulation.h"

#include "platform/desktop/Memory.h"
#include "platform/files/Installation.h"

namespace tavo {
namespace {

// Rounds, because the float quotient may fall just short of a whole number: half a second must
// give 30 frames, not 29.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Simulation::frameTime)); }

}  // namespace

Simulation::Simulation(const Options& options, ComponentTable components)
    : display(options.size, options.realPictures), _typesetter(Installation::Fonts()) {
    MapLargeBlocksApart();
    clock.seed = options.seed;
    device.package = options.package.empty() ? Installation::Package() : options.package;
    device.folder = options.dataFolder.empty() ? _scratch.path() : options.dataFolder;
    // Set before the engine is built, so that what it logs while starting is kept too.
    Log::SetSink([this](Log::Level level, std::string_view line) {
        log.emplace_back(line);
        if (level == Log::Level::Fault) {
            faults.emplace_back(line);
        }
        if (onLog) {
            onLog(line);
        }
    });
    try {
        _engine.emplace(Ports{display, _typesetter, speaker, clock, network, device}, std::move(components));
    } catch (...) {
        // The destructor does not run after a throwing constructor, so the sink would outlive the
        // object it captures.
        Log::SetSink(nullptr);
        throw;
    }
}

Simulation::~Simulation() {
    // The sink stays until the engine is gone, so its last lines are still recorded, but the
    // outside callback no longer hears them.
    onLog = nullptr;
    _engine.reset();
    Log::SetSink(nullptr);
}

void Simulation::Step() {
    // Differences of rounded totals do not drift: frames last 16, 17 and 17 ms, and 60 of them
    // make exactly 1000.
    const auto milliseconds = [](std::int64_t frames) { return frames * 1000 / 60; };
    clock.unixMilliseconds += milliseconds(_frames + 1) - milliseconds(_frames);
    ++_frames;
    // The queue is emptied before the step, so an event sent during it waits for the next frame.
    _engine->Step(frameTime, std::exchange(_events, {}));
    if (afterFrame) {
        afterFrame();
    }
}

void Simulation::Run(float seconds) {
    for (int frame = FramesIn(seconds); frame > 0; --frame) {
        Step();
    }
}

bool Simulation::RunUntil(const std::function<bool()>& condition, float patience) {
    // The condition is tested before each step and once after the last, so a patience of 0 tests
    // it without running a frame.
    for (int frames = FramesIn(patience); !condition(); --frames) {
        if (frames == 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Simulation::StepWith(InputEvent::Kind kind) {
    Send({kind, Screen::ToPixels(_finger)});
    Step();
}

void Simulation::Press(Vec2 point) {
    _finger = point;
    StepWith(InputEvent::Kind::Press);
}

void Simulation::SlideTo(Vec2 point, float seconds) {
    const Vec2 from = _finger;
    // At least one frame, so that a slide of 0 seconds still arrives; the last fraction is exactly
    // 1.
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        _finger = Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames));
        StepWith(InputEvent::Kind::Move);
    }
}

void Simulation::Release() { StepWith(InputEvent::Kind::Release); }

void Simulation::Tap(Vec2 point) {
    Press(point);
    Run(3 * frameTime);
    Release();
}

void Simulation::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    SlideTo(to, seconds);
    Release();
}

void Simulation::PressBackKey() { StepWith(InputEvent::Kind::BackKey); }

void Simulation::Pause() { StepWith(InputEvent::Kind::Pause); }

void Simulation::Resume() { StepWith(InputEvent::Kind::Resume); }

}  // namespace tavo
