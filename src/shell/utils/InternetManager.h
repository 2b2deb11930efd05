#pragma once

#include "engine/ports/Platform.h"

/// What the device reports of its network. No request is sent, so no server need answer.
namespace tavo::inline AppUtils::InternetManager {

enum class NetworkTypes { None, Mobile, WiFi };

inline NetworkTypes NetworkType() {
    switch (Platform::device().reachability()) {
        case Reachability::LocalNetwork: return NetworkTypes::WiFi;
        case Reachability::CarrierNetwork: return NetworkTypes::Mobile;
        case Reachability::None: break;
    }
    return NetworkTypes::None;
}

inline bool IsInternetWorking() { return NetworkType() != NetworkTypes::None; }

}  // namespace tavo::inline AppUtils::InternetManager
