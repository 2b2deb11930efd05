#pragma once

#include "engine/loop/Engine.h"
#include "platform/curl/CurlNetwork.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/sdl/MixerSpeaker.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlTypesetter.h"

namespace tavo {

/// The ports on a desktop, and the loop that drives an engine from its window.
class DesktopPlatform {
public:
    /// Opens the window. Throws when there is no display.
    DesktopPlatform(const std::string& title, std::string identifier);

    Ports ports() { return {_display, _typesetter, _speaker, _clock, _network, _device}; }

    /// Returns when the window is closed or the app quits, having paused the app as a phone would.
    void Run(Engine& engine);

private:
    class SystemClock : public Clock {
    public:
        std::int64_t UnixMilliseconds() const override;
        std::uint64_t RandomSeed() override;
    };

    std::vector<InputEvent> TakeEvents();

    SdlDisplay _display;
    SdlTypesetter _typesetter;
    MixerSpeaker _speaker;
    SystemClock _clock;
    CurlNetwork _network;
    DesktopDevice _device;
    bool _minimised = false;
};

}  // namespace tavo
