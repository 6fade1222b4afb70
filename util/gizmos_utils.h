#pragma once
// GizmosUtils: rotated wire shapes and arrows over the engine's debug drawing
// (platform::DebugDraw of the current world). Points, sizes and radii in world units, angles in
// degrees. A rotation with all four components zero (an unset rotation) counts as none.
// Functions that set the debug-drawing matrix put the previous one back before they return;
// DrawArrow draws under whatever matrix is current.
//
// Arcs lie in the local XZ plane: the point at a degrees is (r sin a, 0, r cos a), so 0 is local
// +z and the arc turns towards +x. The step is angle / segments rounded to whole degrees (halves
// to even); lines join the points at 0, step, 2 step, ... up to `angle`, the first from the 0
// point to itself. So 360 in 20 segments closes with 21 lines; 360 in 7 stops at 357. A negative
// angle, 0 segments, or a step that rounds to 0 (or below) draws nothing.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace clackworks {

struct GizmosUtils {
  static constexpr int kRoundSegments = 20;  // circles of cylinders and half circles of capsules

  // A unit wire cube under translate(centre) * rotate(rotation) * scale(size).
  static void DrawWireCube(glm::vec3 centre, glm::vec3 size, glm::quat rotation);
  static void DrawWireSphere(glm::vec3 centre, float radius, glm::quat rotation);
  static void DrawWireCircle(glm::vec3 centre, float radius, int segments, glm::quat rotation);
  // The arc in the frame translate(centre) * rotate(rotation).
  static void DrawWireArc(glm::vec3 centre, float radius, float angle, int segments, glm::quat rotation);
  // For angle >= 0: the arc in the frame translate(centerOfRotation) * rotate(rotation), shifted
  // by (centerOfRotation - centre) in that frame.
  static void DrawWireArc(glm::vec3 centre, float radius, float angle, int segments, glm::quat rotation,
                          glm::vec3 centerOfRotation);
  // The arc in the frame of `matrix`.
  static void DrawWireArc(const glm::mat4& matrix, float radius, float angle, int segments);
  // Four lines along local y from -height/2 to +height/2 and a circle at each end.
  static void DrawWireCylinder(glm::vec3 centre, float radius, float height, glm::quat rotation);
  // A cylinder of height - 2 radius and four half circles closing its ends.
  static void DrawWireCapsule(glm::vec3 centre, float radius, float height, glm::quat rotation);
  // A line from `from` to `to` and two head lines at `to`, each turned arrowHeadAngle degrees
  // either side of the way back. With no direction (from == to, or closer than 0.00001) only the
  // zero-length line is drawn: there is nowhere for the head to point.
  static void DrawArrow(glm::vec3 from, glm::vec3 to, float arrowHeadLength, float arrowHeadAngle);
};

}  // namespace clackworks
