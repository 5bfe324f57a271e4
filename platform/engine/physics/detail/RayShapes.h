#pragma once

#include <optional>

#include "platform/engine/values/Vector2.h"

// Where a ray o + t d (t >= 0) first meets a simple shape, as t; for an
// origin outside the shape.
namespace engine::detail {

// The box of half size `half` around the origin.
std::optional<float> RayEntersBox(Vector2 o, Vector2 d, Vector2 half);
std::optional<float> RayEntersCircle(Vector2 o, Vector2 d, Vector2 centre, float radius);
std::optional<float> RayCrossesSegment(Vector2 o, Vector2 d, Vector2 a, Vector2 b);

// The smaller of two entries.
std::optional<float> Nearer(std::optional<float> a, std::optional<float> b);

}  // namespace engine::detail
