/*
 * Builds affine maps, inverts them and finds the box round a mapped box.
 */
#include "engine/core/Geometry.h"

namespace engine {

Transform Transform::of(Vec2 position, float degrees, Vec2 scale)
{
    const float sine = degrees == 0 ? 0 : std::sin(radians(degrees));
    const float cosine = degrees == 0 ? 1 : std::cos(radians(degrees));
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Transform::apply(const Rect& box) const
{
    // After a turn any corner may lie outermost, so all four are mapped.
    const Vec2 a = apply(box.min);
    const Vec2 b = apply(box.max);
    const Vec2 c = apply(Vec2{box.min.x, box.max.y});
    const Vec2 d = apply(Vec2{box.max.x, box.min.y});
    return {{std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y})},
            {std::max({a.x, b.x, c.x, d.x}), std::max({a.y, b.y, c.y, d.y})}};
}

std::optional<Transform> Transform::inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Also refuses NaN, infinity and subnormal values.
    if (!std::isnormal(determinant))
        return std::nullopt;
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The origin is still zero here, so apply() only turns and scales. Scale 2 with origin (10, 0)
    // gives (-5, 0).
    result.origin = result.apply(origin) * -1;
    return result;
}

} // namespace engine
