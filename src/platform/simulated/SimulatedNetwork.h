#pragma once

#include <vector>

#include "engine/ports/Network.h"

namespace tavo {

/// Serves "file://" addresses over a fixed number of frames and fails every other, so that a run repeats exactly.
class SimulatedNetwork : public Network {
public:
    /// Every request so far.
    std::vector<HttpRequest> requests;
    /// When set, it gets the requests: a real network, for a test with a server on loopback.
    Network* relay = nullptr;

    std::shared_ptr<const HttpResponse> Send(HttpRequest request) override;
    void Poll() override;

private:
    struct Transfer {
        std::string url;
        std::weak_ptr<HttpResponse> response;
        int frames = 0;
    };

    std::vector<Transfer> _transfers;
};

}  // namespace tavo
