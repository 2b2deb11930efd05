#pragma once

#include "engine/scene/ComponentTable.h"

namespace tavo {

/// The app's components that scene data may name.
ComponentTable AppComponents();

/// The scene in which the app opens.
inline constexpr const char* firstScene = "IntroScene";

}  // namespace tavo
