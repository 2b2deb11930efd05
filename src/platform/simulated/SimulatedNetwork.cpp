/*
 * Send queues a request and returns at once with an unfinished response; each Poll then moves the
 * queued transfers on by a twelfth, and the twelfth replaces the response with the whole answer.
 * With a relay set, requests are still recorded, but the relay carries them out and is polled
 * first.
 */
#include "platform/simulated/SimulatedNetwork.h"

#include <curl/curl.h>

#include "engine/core/Files.h"

namespace tavo {
namespace {

constexpr int framesPerTransfer = 12;
constexpr std::string_view fileScheme = "file://";

HttpResponse Answer(const std::string& url) {
    if (!url.starts_with(fileScheme)) {
        return {.done = true, .error = "No host can be reached"};
    }
    const std::unique_ptr<char, decltype(&curl_free)> path(
        curl_easy_unescape(nullptr, url.c_str() + fileScheme.size(), 0, nullptr), &curl_free);
    auto bytes = Files::Read(path.get());
    if (!bytes) {
        return {.done = true, .error = "No such file"};
    }
    return {.done = true, .progress = 1, .status = 200, .body = std::move(*bytes)};
}

}  // namespace

std::shared_ptr<const HttpResponse> SimulatedNetwork::Send(HttpRequest request) {
    requests.push_back(request);
    if (relay) {
        return relay->Send(std::move(request));
    }
    auto response = std::make_shared<HttpResponse>();
    _transfers.push_back({request.url, response});
    return response;
}

void SimulatedNetwork::Poll() {
    if (relay) {
        relay->Poll();
    }
    for (Transfer& transfer : _transfers) {
        // The queue holds responses weakly, so a request whose caller let go of it is dropped
        // below, unanswered.
        if (const auto response = transfer.response.lock()) {
            response->progress = static_cast<float>(++transfer.frames) / framesPerTransfer;
            if (transfer.frames == framesPerTransfer) {
                *response = Answer(transfer.url);
                transfer.response.reset();
            }
        }
    }
    std::erase_if(_transfers, [](const Transfer& transfer) { return transfer.response.expired(); });
}

}  // namespace tavo
