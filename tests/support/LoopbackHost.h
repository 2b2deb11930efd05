#pragma once

#include <httplib.h>

#include <chrono>
#include <thread>

#include "platform/simulated/Simulation.h"

namespace tavo {

/// A real HTTP server on a free port of the loopback address. Give `server` its routes, then `Start` it.
class LoopbackHost {
public:
    httplib::Server server;

    ~LoopbackHost() { Stop(); }

    void Start() {
        _port = server.bind_to_any_port("127.0.0.1");
        _thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) {
            std::this_thread::yield();
        }
    }

    void Stop() {
        server.stop();
        _thread = {};
    }

    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    int _port = 0;
    std::jthread _thread;
};

/// Runs frames slowly enough for a real server to answer. False when the condition never comes to hold.
inline bool RunInRealTimeUntil(Simulation& sim, const std::function<bool()>& condition, float patience = 200) {
    return sim.RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        },
        patience);
}

}  // namespace tavo
