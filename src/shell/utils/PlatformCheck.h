/*
 * Combines operating system and store: Android with Google Play counts as IsDeviceAndroid, with
 * Amazon as IsDeviceAmazon instead, and with another store as neither.
 */
#pragma once

#include "engine/ports/Platform.h"

/// Which system and store the app runs for.
namespace tavo::PlatformCheck {

inline bool IsAndroidWith(StoreKind store) {
    return Platform::device().operatingSystem() == OperatingSystem::Android && Platform::device().storeKind() == store;
}

inline bool IsDeviceIos() { return Platform::device().operatingSystem() == OperatingSystem::Ios; }
inline bool IsDeviceAndroid() { return IsAndroidWith(StoreKind::GooglePlay); }
inline bool IsDeviceAmazon() { return IsAndroidWith(StoreKind::Amazon); }

}  // namespace tavo::PlatformCheck
