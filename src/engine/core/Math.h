/*
 * The vector, rectangle and transform arithmetic that the engine's geometry is built from, all on
 * plain values without shared state.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

namespace tavo {

constexpr float pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * pi / 180; }
constexpr float Degrees(float radians) { return radians * 180 / pi; }

/// The same direction as `degrees`, between -180 and 180.
inline float WrapDegrees(float degrees) { return std::remainder(degrees, 360.0f); }

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

inline float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
// Counted from the positive x axis towards positive y: (0, 1) gives 90. The zero vector gives 0.
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

/// The sum, held at the bounds of an int; for counts and scores that come from the store, which may hold any.
constexpr int AddClamped(int a, int b) {
    // Adding in 64 bits cannot overflow, so the largest int plus 1 is clamped back to the largest
    // int.
    return static_cast<int>(std::clamp(std::int64_t{a} + b, std::int64_t{std::numeric_limits<int>::min()},
                                       std::int64_t{std::numeric_limits<int>::max()}));
}

// The end is returned as it is because the formula can round away from it: from 1e8 to 1 it would
// give 0. A t outside 0..1 extrapolates.
constexpr float Lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    // True for zero width or height and also for a rectangle whose max lies below its min.
    constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
    /// The point at fractions of the width and height, measured from `min`.
    constexpr Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
    constexpr bool Contains(Vec2 p) const {
        // All four edges count as inside, so two rectangles that touch both contain the points
        // they share.
        return !empty() && p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

constexpr Rect Intersection(const Rect& a, const Rect& b) {
    // Rectangles that do not meet give an inverted result, which empty() reports: spans 0..1 and
    // 2..3 yield min 2 and max 1.
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

constexpr Rect Union(const Rect& a, const Rect& b) {
    // Empty rectangles are not skipped. Affine::Bounds relies on this when it adds single points
    // as rectangles of no size.
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// A 2D transform: where the two axes and the origin of one space lie in another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        // Zero degrees takes the exact axis without trigonometry. The y axis is x turned by a
        // quarter: at 90 degrees x is about (0, 1) and y about (-1, 0).
        const Vec2 x = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {x * scale.x, Vec2{-x.y, x.x} * scale.y, position};
    }
    static constexpr Affine Scaling(float factor) { return {{factor, 0}, {0, factor}, {}}; }

    // Leaves the origin out, as suits directions and sizes; Point adds it for positions.
    constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    // The signed factor by which areas grow: 0 when flattened, negative when mirrored.
    constexpr float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The smallest upright rectangle around the transformed one.
    constexpr Rect Bounds(const Rect& rect) const {
        // Starts from a real corner, since a default Rect would pull the point (0, 0) into the
        // result. All four corners are needed, as a rotation can make any of them the outermost.
        Rect bounds{Point(rect.min), Point(rect.min)};
        for (const Vec2 corner : {rect.At({1, 0}), rect.max, rect.At({0, 1})}) {
            bounds = Union(bounds, {Point(corner), Point(corner)});
        }
        return bounds;
    }

    /// Nothing when the transform flattens its space, as a scale of 0 does.
    std::optional<Affine> Inverse() const {
        const float d = determinant();
        if (std::abs(d) < 1e-14f) {
            return std::nullopt;
        }
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / d, Vec2{-yAxis.x, xAxis.x} / d, {}};
        // Chosen so that the old origin maps back to zero. With scale 2 and origin (6, 0), the
        // inverse has scale 0.5 and origin (-3, 0), and takes (6, 0) to (0, 0).
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        // The right-hand transform applies first. Scaling(2) times a shift by (3, 0) puts the
        // origin at (6, 0); in the other order it stays at (3, 0).
        return {outer.Vector(inner.xAxis), outer.Vector(inner.yAxis), outer.Point(inner.origin)};
    }
};

}  // namespace tavo
