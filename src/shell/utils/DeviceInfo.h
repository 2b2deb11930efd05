#pragma once

#include "shell/utils/ScreenUtils.h"

/// Tests of the device's shape.
namespace tavo::inline AppUtils::DeviceInfo {

inline bool IsIpad() { return double{ScreenUtils::Elongation()} <= 1.61; }
inline bool IsDeviceLandscape() { return Screen::size().x > Screen::size().y; }
inline bool IsDeviceRatioBiggerThan2() { return ScreenUtils::Elongation() > 2; }

}  // namespace tavo::inline AppUtils::DeviceInfo
