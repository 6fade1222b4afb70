#pragma once
// Conventions of space, as small free functions over GLM types.
//
// World space is left-handed: +x right, +y up, +z forward (away from the default camera).
// Rotations are GLM quaternions used as they are: a positive turn about +y takes +z toward +x,
// about +x takes +y toward +z, about +z takes +x toward +y.
// Euler angles are in degrees and apply z first, then x, then y: q = qy * qx * qz.
// Angles read back from a rotation are each in [0, 360).
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

inline constexpr float kNormalizeEpsilon = 0.00001f;  // shorter vectors normalise to zero

inline const glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline const glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// Rotations.
glm::quat EulerToQuat(glm::vec3 degrees);
glm::vec3 QuatToEuler(glm::quat rotation);  // each angle in [0, 360); a zero quaternion reads 0
glm::quat AngleAxis(float degrees, glm::vec3 axis);
// The rotation whose +z is `forward` and whose +y is as close to `up` as possible.
// Zero forward gives identity; `up` parallel to `forward` gives FromToRotation(+z, forward).
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = kUp);
// The shortest rotation taking the direction `from` onto `to`. Opposite vectors turn by 180
// degrees about the axis nearest to +y that is perpendicular to `from` (so up stays up for
// horizontal vectors); a zero vector gives identity.
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);
glm::vec3 RotateVector(glm::quat rotation, glm::vec3 v);
// Position, rotation, scale as one matrix: translate * rotate * scale.
glm::mat4 TRS(glm::vec3 position, glm::quat rotation, glm::vec3 scale);

// Vectors.
glm::vec2 NormalizeOrZero(glm::vec2 v);  // zero when the length is <= kNormalizeEpsilon
glm::vec3 NormalizeOrZero(glm::vec3 v);
float Angle(glm::vec3 a, glm::vec3 b);  // unsigned angle in degrees; 0 when either is zero
// Moves `current` toward `target` by at most `maxDelta`, landing on `target` exactly.
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta);
float MoveTowards(float current, float target, float maxDelta);

// Scalars.
float Clamp01(float v);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t);
float InverseLerp(float a, float b, float v);   // clamped to [0, 1]; 0 when a == b
float Repeat(float t, float length);            // t wrapped into [0, length)
float DeltaAngle(float current, float target);  // shortest signed difference, in (-180, 180]
// Rounds to the nearest integer with halves to the even neighbour (0.5 -> 0, 1.5 -> 2,
// -0.5 -> -0). The Int form saturates at the int range and reads NaN as 0.
float RoundToEven(float v);
int RoundToEvenInt(float v);

// The cos and sin of `count` angles going once round from 0, the angle summed in single
// precision one step a point (so every circle of that many points is the same); none for a
// count below 1. Kept for the last count asked on this thread (the rings of a scene share one),
// so the list is good until the next call with another count.
const std::vector<glm::vec2>& UnitCirclePoints(int count);

}  // namespace platform
