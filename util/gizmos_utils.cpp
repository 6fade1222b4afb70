/*
 * Draws wire shapes as lines, a unit cube or a sphere under a temporary debug-drawing matrix. A
 * MatrixScope installs the shape's frame and restores the earlier matrix when it goes out of
 * scope, so shapes can be built from one another. The round parts of circles, cylinders and
 * capsules come from Arc, which works in local space and leaves placement to the matrix in force.
 * DrawArrow sets no matrix and passes its points as they are.
 */
#include "util/gizmos_utils.h"

#include <cmath>

#include "platform/core/debug_draw.h"
#include "platform/core/space.h"
#include "platform/core/world.h"

namespace clackworks {
namespace {

// Far beyond any arc worth drawing (ten turns at 1 degree is 3601 lines); stops a huge angle
// from filling memory.
constexpr int kMaxArcLines = 100000;
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

platform::DebugDraw& Draw() { return platform::Service<platform::DebugDraw>(); }

// Any rotation that is not all zero is scaled to unit length, so w = 2 with x, y and z zero
// becomes the identity.
glm::quat Rotation(glm::quat q) {
  if (q.w == 0.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  return glm::normalize(q);
}

glm::mat4 Frame(glm::vec3 position, glm::quat rotation) {
  return platform::TRS(position, rotation, glm::vec3(1.0f));
}

// Sets the debug-drawing matrix for its lifetime and puts the previous one back after.
class MatrixScope {
 public:
  explicit MatrixScope(const glm::mat4& matrix) : draw_(Draw()), saved_(draw_.Matrix()) {
    draw_.SetMatrix(matrix);
  }
  ~MatrixScope() { draw_.SetMatrix(saved_); }
  MatrixScope(const MatrixScope&) = delete;
  MatrixScope& operator=(const MatrixScope&) = delete;

 private:
  // Must stay declared before saved_: members initialise in declaration order, and saved_ is read
  // through draw_.
  platform::DebugDraw& draw_;
  glm::mat4 saved_;
};

glm::vec3 ArcPoint(float radius, float degrees) {
  const double a = static_cast<double>(degrees) * kDegToRad;
  return {radius * static_cast<float>(std::sin(a)), 0.0f, radius * static_cast<float>(std::cos(a))};
}

// The arc in the current matrix, every point moved by `offset`.
void Arc(float radius, float angle, int segments, glm::vec3 offset = glm::vec3(0.0f)) {
  // The test is written as !(angle >= 0) so that NaN is turned away along with negative angles.
  if (segments == 0 || !(angle >= 0.0f) || !std::isfinite(angle)) return;
  // Angle 10 in 20 segments gives 0.5, which rounds to 0 and draws nothing; 100 in 8 gives 12.5,
  // which rounds to 12, so the arc stops at 96.
  const float step = platform::RoundToEven(angle / static_cast<float>(segments));
  if (!(step > 0.0f)) return;  // would never reach `angle`
  platform::DebugDraw& draw = Draw();
  glm::vec3 previous = ArcPoint(radius, 0.0f) + offset;
  for (int k = 0; k < kMaxArcLines; ++k) {
    const float a = static_cast<float>(k) * step;
    if (a > angle) break;
    const glm::vec3 point = ArcPoint(radius, a) + offset;
    draw.Line(previous, point);
    previous = point;
  }
}

}  // namespace

void GizmosUtils::DrawWireCube(glm::vec3 centre, glm::vec3 size, glm::quat rotation) {
  MatrixScope scope(platform::TRS(centre, Rotation(rotation), size));
  Draw().WireCube(glm::vec3(0.0f), glm::vec3(1.0f));
}

void GizmosUtils::DrawWireSphere(glm::vec3 centre, float radius, glm::quat rotation) {
  MatrixScope scope(Frame(centre, Rotation(rotation)));
  Draw().WireSphere(glm::vec3(0.0f), radius);
}

void GizmosUtils::DrawWireCircle(glm::vec3 centre, float radius, int segments, glm::quat rotation) {
  DrawWireArc(centre, radius, 360.0f, segments, rotation);
}

void GizmosUtils::DrawWireArc(glm::vec3 centre, float radius, float angle, int segments, glm::quat rotation) {
  MatrixScope scope(Frame(centre, Rotation(rotation)));
  Arc(radius, angle, segments);
}

void GizmosUtils::DrawWireArc(glm::vec3 centre, float radius, float angle, int segments, glm::quat rotation,
                              glm::vec3 centerOfRotation) {
  if (!(angle >= 0.0f)) return;
  MatrixScope scope(Frame(centerOfRotation, Rotation(rotation)));
  // Arc adds the shift in local space, before the rotation: a centre 2 above centerOfRotation
  // gives (0, -2, 0).
  Arc(radius, angle, segments, centerOfRotation - centre);
}

void GizmosUtils::DrawWireArc(const glm::mat4& matrix, float radius, float angle, int segments) {
  MatrixScope scope(matrix);
  Arc(radius, angle, segments);
}

void GizmosUtils::DrawWireCylinder(glm::vec3 centre, float radius, float height, glm::quat rotation) {
  const float h = height / 2.0f;
  {
    MatrixScope scope(Frame(centre, Rotation(rotation)));
    platform::DebugDraw& draw = Draw();
    draw.Line({radius, -h, 0.0f}, {radius, h, 0.0f});
    draw.Line({-radius, -h, 0.0f}, {-radius, h, 0.0f});
    draw.Line({0.0f, -h, radius}, {0.0f, h, radius});
    draw.Line({0.0f, -h, -radius}, {0.0f, h, -radius});
  }
  const glm::vec3 up(0.0f, h, 0.0f);
  // The shift runs from the arc's centre to the cylinder's, so this call draws the circle at local
  // -h and the next one at +h.
  DrawWireArc(centre + up, radius, 360.0f, kRoundSegments, rotation, centre);
  DrawWireArc(centre - up, radius, 360.0f, kRoundSegments, rotation, centre);
}

void GizmosUtils::DrawWireCapsule(glm::vec3 centre, float radius, float height, glm::quat rotation) {
  const glm::quat r = Rotation(rotation);
  // Distance from the capsule's centre to the centre of each end: height 4 and radius 1 give 1,
  // matching the cylinder of height 2 drawn below.
  const float k = height / 2.0f - radius;
  const glm::vec3 u = r * platform::kUp;
  DrawWireCylinder(centre, radius, height - 2.0f * radius, rotation);

  // Euler angles apply z, then x, then y: (0, 90, 90) is 90 about +y times 90 about +z.
  const glm::vec3 top = centre + u * k;
  const glm::vec3 bottom = centre - u * k;
  // A 180 degree arc runs from +z over +x to -z, so its middle is at +x. Turning it +90 about z
  // lifts that middle to local +y for the top, and -90 drops it to -y for the bottom; the extra 90
  // about y sets the second half circle at right angles to the first.
  auto halfCircle = [&](glm::vec3 at, glm::vec3 euler) {
    DrawWireArc(Frame(at, r * platform::EulerToQuat(euler)), radius, 180.0f, kRoundSegments);
  };
  halfCircle(top, {0.0f, 0.0f, 90.0f});
  halfCircle(top, {0.0f, 90.0f, 90.0f});
  halfCircle(bottom, {0.0f, 90.0f, -90.0f});
  halfCircle(bottom, {0.0f, 0.0f, -90.0f});
}

void GizmosUtils::DrawArrow(glm::vec3 from, glm::vec3 to, float arrowHeadLength, float arrowHeadAngle) {
  platform::DebugDraw& draw = Draw();
  draw.Line(from, to);
  const glm::vec3 direction = to - from;
  if (platform::NormalizeOrZero(direction) == glm::vec3(0.0f)) return;
  const glm::quat look = platform::LookRotation(direction);
  // Turns are measured from the arrow's own direction, so an angle of 20 gives 200 and 160, both
  // pointing back from the tip.
  for (float turn : {180.0f + arrowHeadAngle, 180.0f - arrowHeadAngle}) {
    const glm::vec3 head = look * platform::AngleAxis(turn, platform::kUp) * platform::kForward;
    draw.Line(to, to + head * arrowHeadLength);
  }
}

}  // namespace clackworks
