#pragma once
// Helpers over Bounds (platform/physics/bounds.h) that renderers use to report where they draw.
#include <span>

#include <glm/glm.hpp>

#include "platform/core/bounds.h"

namespace platform {

// The smallest box holding every point; an empty list gives a zero box at the origin.
Bounds BoundsOfPoints(std::span<const glm::vec3> points);
// The box grown by `amount` on every side.
inline Bounds Expanded(const Bounds& b, float amount) { return {b.center, b.extents + glm::vec3(amount)}; }
// The box around the eight corners of `b` carried through `m`.
Bounds Transformed(const Bounds& b, const glm::mat4& m);

}  // namespace platform
