#pragma once

#include "engine/ports/Platform.h"
#include "engine/routine/Routine.h"

namespace tavo {

/// A request in flight. It is cancelled when this is destroyed, so one that is a local of a routine ends with
/// the routine's owner. Awaiting it waits for the answer or the failure.
class WebRequest {
public:
    explicit WebRequest(HttpRequest request) : _response(Platform::network().Send(std::move(request))) {}

    const HttpResponse& response() const { return *_response; }

    WaitUntil operator co_await() const {
        return WaitUntil([response = _response] { return response->done; });
    }

private:
    std::shared_ptr<const HttpResponse> _response;
};

}  // namespace tavo
