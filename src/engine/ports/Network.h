#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tavo {

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// A longer answer fails the request.
    std::size_t maxAnswerBytes = std::size_t{64} << 20;
};

struct HttpResponse {
    bool done = false;
    float progress = 0;  ///< 0 to 1
    std::string error;   ///< why no whole answer came; empty when one did, whatever its status
    int status = 0;      ///< a local file that was read counts as 200
    std::string body;

    bool succeeded() const { return done && error.empty() && status >= 200 && status < 300; }
};

class Network {
public:
    virtual ~Network() = default;

    /// Starts a transfer and fills in the response as it goes. Dropping the response cancels the transfer.
    virtual std::shared_ptr<const HttpResponse> Send(HttpRequest request) = 0;

    /// Moves every transfer on without blocking; called once a frame.
    virtual void Poll() = 0;
};

}  // namespace tavo
