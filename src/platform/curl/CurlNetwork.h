#pragma once

#include <list>

#include "engine/ports/Network.h"

namespace tavo {

/// HTTP, HTTPS with the peer's certificate checked, and local files, through libcurl. A redirect may lead only to
/// HTTPS or stay with plain HTTP. A host under ".invalid" fails without a look-up.
class CurlNetwork : public Network {
public:
    CurlNetwork();
    CurlNetwork(const CurlNetwork&) = delete;
    ~CurlNetwork() override;

    std::shared_ptr<const HttpResponse> Send(HttpRequest request) override;
    void Poll() override;

private:
    class Transfer;

    void* _multi;
    std::list<Transfer> _transfers;
};

}  // namespace tavo
