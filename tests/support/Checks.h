/*
 * Lets the tests name common gmock matchers without their namespace, and prints vectors and
 * colours readably when a check fails.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/Color.h"

namespace tavo {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline void PrintTo(Vec2 v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(Color c, std::ostream* out) { *out << c.r << ' ' << c.g << ' ' << c.b << ' ' << c.a; }

// Measures the distance between the points: (0.0005, 0) still matches (0, 0).
MATCHER_P2(IsAt, x, y, "") { return Distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 1e-3f; }

}  // namespace tavo
