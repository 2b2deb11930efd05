#pragma once

#include "engine/core/Math.h"

namespace tavo {

/// Something that the user or the system did since the last frame.
struct InputEvent {
    enum class Kind { Press, Move, Release, BackKey, Pause, Resume };

    Kind kind = Kind::Move;
    Vec2 position;  ///< of the pointer, in pixels of the logical screen from its bottom-left corner
};

}  // namespace tavo
