/*
 * Runs requests side by side on one libcurl multi handle without blocking the caller. Send queues
 * a Transfer and hands back a response that is still empty; each Poll then moves the data on, and
 * the response fills up until it is marked done. Nothing advances between polls, so the caller has
 * to keep calling Poll. A Transfer holds its response only weakly, so dropping the response
 * cancels the request at the next Poll.
 */
#include "platform/curl/CurlNetwork.h"

#include <curl/curl.h>

#include <algorithm>
#include <string_view>

namespace tavo {
namespace {

constexpr long connectSeconds = 20;
/// A transfer that moves no byte for this long has failed.
constexpr long stallSeconds = 60;
constexpr long mostRedirects = 5;

// The host stays null when the URL cannot be parsed, and the answer is then false, which leaves
// the error to the transfer. "shop.invalid" gives true. The view points into host, so it is tested
// before curl_free.
bool HasInvalidHost(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), &curl_url_cleanup);
    char* host = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
    curl_url_get(parts.get(), CURLUPART_HOST, &host, 0);
    const bool invalid = host && std::string_view(host).ends_with(".invalid");
    curl_free(host);
    return invalid;
}

}  // namespace

class CurlNetwork::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, const std::shared_ptr<HttpResponse>& response)
        : _multi(multi), _easy(curl_easy_init()), _request(std::move(request)), _response(response) {
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        // The file scheme is allowed for the request itself but in neither redirect list, so a
        // server's answer cannot lead to a local file.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("http://") ? "http,https" : "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, mostRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, connectSeconds);
        // Together with stallSeconds this ends a transfer that stays below one byte a second for
        // 60 seconds. There is no limit on the total time, so a long download that keeps moving
        // goes on.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, stallSeconds);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PRIVATE, this);
        if (_request.method == "POST") {
            // libcurl does not copy the body, so _request must live as long as the handle. The
            // explicit size lets a body contain zero bytes.
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
            Set(CURLOPT_POSTFIELDS, _request.body.c_str());
        }
        for (const auto& [name, value] : _request.headers) {
            _headers = curl_slist_append(_headers, (name + ": " + value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, _headers);
        curl_multi_add_handle(_multi, _easy);
    }

    // libcurl keeps this object's address for Receive and Poll, so it must not be copied or moved;
    // the std::list leaves its elements in place.
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // The handle has to leave the multi handle before its cleanup, and the header list is
        // freed last because the handle refers to it.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    bool over() const {
        const auto response = _response.lock();
        return !response || response->done;
    }

    void Finish(CURLcode result) const {
        if (const auto response = _response.lock()) {
            long status = 0;
            curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
            response->done = true;
            // A local file has no response code, so success with 0 is reported as 200. A 404 that
            // arrived in full stays 404, with progress 1 and no error.
            response->status = result == CURLE_OK && status == 0 ? 200 : static_cast<int>(status);
            if (result == CURLE_OK) {
                response->progress = 1;
            } else {
                response->error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result);
            }
        }
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy, option, value);
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        const Transfer& transfer = *static_cast<Transfer*>(self);
        const auto response = transfer._response.lock();
        // Returning 0 makes libcurl stop with CURLE_WRITE_ERROR, which Finish words as a too long
        // answer. With a limit of 100 and 90 bytes held, a piece of 20 is refused whole.
        if (!response || response->body.size() + count > transfer._request.maxAnswerBytes) {
            return 0;
        }
        response->body.append(bytes, count);
        curl_off_t total = 0;
        curl_easy_getinfo(transfer._easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The total is -1 when the server gives no length; progress then stays as it is until
        // Finish.
        if (total > 0) {
            response->progress = std::min(1.0f, static_cast<float>(response->body.size()) / static_cast<float>(total));
        }
        return count;
    }

    CURLM* _multi;
    CURL* _easy;
    curl_slist* _headers = nullptr;
    HttpRequest _request;
    std::weak_ptr<HttpResponse> _response;
};

CurlNetwork::CurlNetwork() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

CurlNetwork::~CurlNetwork() {
    // Transfers use _multi in their destructor, so they must go before it is cleaned up.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

std::shared_ptr<const HttpResponse> CurlNetwork::Send(HttpRequest request) {
    auto response = std::make_shared<HttpResponse>();
    if (HasInvalidHost(request.url)) {
        *response = {.done = true, .error = curl_easy_strerror(CURLE_COULDNT_RESOLVE_HOST)};
    } else {
        _transfers.emplace_back(_multi, std::move(request), response);
    }
    return response;
}

void CurlNetwork::Poll() {
    // Finished transfers are removed here, one Poll after they ended, so their handles are still
    // valid while the messages below are read.
    _transfers.remove_if([](const Transfer& transfer) { return transfer.over(); });
    if (_transfers.empty()) {
        return;
    }
    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

}  // namespace tavo
