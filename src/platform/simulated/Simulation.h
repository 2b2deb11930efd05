#pragma once

#include <functional>

#include "engine/loop/Engine.h"
#include "platform/sdl/SdlTypesetter.h"
#include "platform/simulated/SimulatedDevice.h"
#include "platform/simulated/SimulatedDisplay.h"
#include "platform/simulated/SimulatedNetwork.h"
#include "platform/simulated/SimulatedSpeaker.h"
#include "platform/simulated/TemporaryFolder.h"

namespace tavo {

/// The real engine on a simulated machine, at 60 frames a second and as fast as it will go, with a finger to
/// touch it. The same seed and the same touches give the same run. Tests and the playtest stand on this.
class Simulation {
public:
    static constexpr float frameTime = 1.0f / 60;

    struct Options {
        Vec2 size{1920, 1080};
        std::uint64_t seed = 1;
        std::filesystem::path package;     ///< the installed one, when empty
        std::filesystem::path dataFolder;  ///< a fresh one, when empty
        /// Decodes and uploads pictures as they load, as the real display does, rather than when first captured.
        bool realPictures = false;
    };

    class SimulatedClock : public Clock {
    public:
        std::int64_t unixMilliseconds = 1'800'000'000'000;
        std::uint64_t seed = 0;

        std::int64_t UnixMilliseconds() const override { return unixMilliseconds; }
        std::uint64_t RandomSeed() override { return seed; }
    };

    Simulation(const Options& options, ComponentTable components);
    ~Simulation();

    SimulatedDisplay display;
    SimulatedSpeaker speaker;
    SimulatedClock clock;
    SimulatedNetwork network;
    SimulatedDevice device;

    /// Every line of the log, and of those the faults.
    std::vector<std::string> log;
    std::vector<std::string> faults;
    std::function<void(std::string_view)> onLog;
    std::function<void()> afterFrame;

    Engine& engine() { return *_engine; }
    Bitmap Capture() { return display.Capture(_engine->Draw()); }

    /// One frame, with what was sent since the last.
    void Step();
    void Run(float seconds);
    /// False when the condition still does not hold after `patience` seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float patience = 60);

    void Send(InputEvent event) { _events.push_back(event); }

    // The finger. Its points are in the world, and each of these runs the frames that it takes.
    void Press(Vec2 point);
    void SlideTo(Vec2 point, float seconds);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.5f);

    void PressBackKey();
    void Pause();
    void Resume();

private:
    void StepWith(InputEvent::Kind kind);

    TemporaryFolder _scratch;
    SdlTypesetter _typesetter;
    std::optional<Engine> _engine;
    std::vector<InputEvent> _events;
    Vec2 _finger;
    std::int64_t _frames = 0;
};

}  // namespace tavo
