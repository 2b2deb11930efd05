#pragma once

#include "engine/core/Ambient.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Device.h"
#include "engine/ports/Display.h"
#include "engine/ports/Network.h"
#include "engine/ports/Speaker.h"
#include "engine/ports/Typesetter.h"

namespace tavo {

/// Everything that the engine needs of a machine. Whoever starts the engine owns these, for longer than it.
struct Ports {
    Display& display;
    Typesetter& typesetter;
    Speaker& speaker;
    Clock& clock;
    Network& network;
    Device& device;
};

/// The ports of the running engine.
class Platform : public Ambient<Platform> {
public:
    explicit Platform(const Ports& ports) : _ports(ports) {}

    static Display& display() { return Get()._ports.display; }
    static Typesetter& typesetter() { return Get()._ports.typesetter; }
    static Speaker& speaker() { return Get()._ports.speaker; }
    static Clock& clock() { return Get()._ports.clock; }
    static Network& network() { return Get()._ports.network; }
    static Device& device() { return Get()._ports.device; }

private:
    Ports _ports;
};

}  // namespace tavo
