// Points, boxes and affine maps. The origin is at the lower left and y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float radians(float degrees)
{
    return degrees * pi / 180;
}

// A point, an offset or a size.
struct Vec2
{
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    // Takes any numbers, so that layouts need no suffixes or casts.
    constexpr Vec2(auto atX, auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::hypot(x, y); }
};

inline Vec2 lerp(Vec2 from, Vec2 to, float t)
{
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// An upright box. Its edges belong to it.
struct Rect
{
    Vec2 min;
    Vec2 max;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr bool contains(Vec2 point) const { return intersects({point, point}); }
    constexpr bool intersects(const Rect& other) const
    {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    // The point of this box that is nearest to `point`.
    constexpr Vec2 clamp(Vec2 point) const
    {
        return {std::clamp(point.x, min.x, max.x), std::clamp(point.y, min.y, max.y)};
    }
};

// An affine map, given by where it takes the two axes and the origin.
struct Transform
{
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    // Scales, then turns clockwise, then moves.
    static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    // The upright box round the mapped one.
    Rect apply(const Rect& box) const;
    // Nothing when the map flattens the plane, as a scale of 0 does.
    std::optional<Transform> inverse() const;
    // First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }
};

} // namespace engine
