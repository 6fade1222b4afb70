/*
 * Distance, overlap, bounds and ray tests for two convex volumes: a segment with a radius (a
 * sphere is one whose ends coincide) and an oriented box. The functions at the end pick a helper
 * by the kinds of the shapes. Swept spheres are mostly handled as distances from their core
 * segment compared with the radius, two boxes by separating axes, and boxes against rays by slabs.
 * Shapes that just touch overlap. The box code needs orthonormal `axes`, since it inverts them by
 * transposing.
 */
#include "platform/physics/shape.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {
namespace {

// Compared with squared lengths, so a segment shorter than about 1e-4 counts as a point.
constexpr float kParallel = 1e-8f;

glm::vec3 ClosestOnSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
  glm::vec3 ab = b - a;
  float lengthSq = glm::dot(ab, ab);
  if (lengthSq <= kParallel) return a;
  float t = std::clamp(glm::dot(p - a, ab) / lengthSq, 0.0f, 1.0f);
  return a + ab * t;
}

// Squared distance between the segments p1..q1 and p2..q2 (closest points by clamped
// parameters, treating degenerate segments as points).
float SegmentSegmentDistanceSq(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
  glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0.0f, t = 0.0f;
  if (a <= kParallel && e <= kParallel) {
    // both points
  } else if (a <= kParallel) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= kParallel) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = glm::dot(d1, d2);
      float denom = a * e - b * b;
      // For parallel segments the denominator vanishes and the lines fix no single s; 0 serves as
      // the start, and the clamping of t below corrects it where needed.
      s = denom > kParallel ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // A t outside the second segment is moved to the nearer end, and s must then be solved again
      // for that end. For (0,0,0)..(4,0,0) and (3,2,0)..(3,5,0), t = -6/9 becomes 0, s is 12/16 =
      // 0.75, and the squared distance is 4.
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  glm::vec3 between = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(between, between);
}

glm::vec3 ToBoxLocal(const Shape& box, glm::vec3 p) { return glm::transpose(box.axes) * (p - box.center); }

glm::vec3 ClosestOnBox(const Shape& box, glm::vec3 p) {
  // A point inside the box is not changed by the clamp and comes back as itself, up to rounding.
  glm::vec3 local = glm::clamp(ToBoxLocal(box, p), -box.half, box.half);
  return box.center + box.axes * local;
}

float BoxDistanceSq(const Shape& box, glm::vec3 p) {
  glm::vec3 local = ToBoxLocal(box, p);
  // Only the excess over each half size counts, so the distance is 0 inside. With half (1, 1, 1),
  // the local point (3, 0.5, -2) gives (2, 0, 1) and a squared distance of 5.
  glm::vec3 outside = glm::max(glm::abs(local) - box.half, glm::vec3(0.0f));
  return glm::dot(outside, outside);
}

// The least squared distance from the segment a..b to the box. The distance to a convex set
// along a segment is convex in the segment parameter, so a ternary search finds its minimum.
float SegmentBoxDistanceSq(glm::vec3 a, glm::vec3 b, const Shape& box) {
  if (a == b) return BoxDistanceSq(box, a);  // a sphere: the search would meet the same point
  float lo = 0.0f, hi = 1.0f;
  // Each pass keeps two thirds of the interval, so about 40 passes reach 1e-7; the count ends the
  // loop if rounding stops it from shrinking.
  for (int i = 0; i < 64 && hi - lo > 1e-7f; ++i) {
    float m1 = lo + (hi - lo) / 3.0f, m2 = hi - (hi - lo) / 3.0f;
    if (BoxDistanceSq(box, a + (b - a) * m1) <= BoxDistanceSq(box, a + (b - a) * m2)) hi = m2;
    else lo = m1;
  }
  float best = BoxDistanceSq(box, a + (b - a) * ((lo + hi) * 0.5f));
  // The search only approaches the ends of the segment, so both are measured as well.
  return std::min({best, BoxDistanceSq(box, a), BoxDistanceSq(box, b)});
}

// Separating-axis test of two oriented boxes.
bool BoxesOverlap(const Shape& p, const Shape& q) {
  const glm::vec3 offset = q.center - p.center;
  auto separated = [&](glm::vec3 axis) {
    float length = glm::length(axis);
    if (length < 1e-6f) return false;  // parallel edges: covered by the face axes
    axis /= length;
    float reachP = 0.0f, reachQ = 0.0f;
    for (int i = 0; i < 3; ++i) {
      reachP += p.half[i] * std::abs(glm::dot(p.axes[i], axis));
      reachQ += q.half[i] * std::abs(glm::dot(q.axes[i], axis));
    }
    // The boxes are apart on this axis when their centres are further apart than the two reaches
    // together; equality means they touch, which is not a gap.
    return std::abs(glm::dot(offset, axis)) > reachP + reachQ;
  };
  for (int i = 0; i < 3; ++i)
    if (separated(p.axes[i]) || separated(q.axes[i])) return false;
  // The face axes alone would report an overlap for some boxes that pass each other edge to edge,
  // so the nine edge pairs are tried too.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separated(glm::cross(p.axes[i], q.axes[j]))) return false;
  return true;
}

// Entry distance of a ray into a sphere, when the ray starts outside it and reaches it.
std::optional<float> RaySphereEntry(const Ray& ray, glm::vec3 center, float radius) {
  glm::vec3 oc = ray.origin - center;
  float b = glm::dot(oc, ray.direction);
  float c = glm::dot(oc, oc) - radius * radius;
  // The quadratic has no leading coefficient, which needs a unit ray direction. From 5 units
  // before the centre of a sphere of radius 2, b = -5, c = 21, h = 4, and the entry is at 3.
  float h = b * b - c;
  if (h < 0.0f) return std::nullopt;
  float t = -b - std::sqrt(h);
  if (t < 0.0f) return std::nullopt;
  return t;
}

bool RaycastSweptSphere(const Shape& s, const Ray& ray, float maxDistance, ShapeHit* out) {
  glm::vec3 origin = ray.origin, dir = ray.direction;
  // Strict, so a ray that starts exactly on the surface may still hit.
  if (glm::distance(origin, ClosestOnSegment(s.a, s.b, origin)) < s.radius) return false;  // starts inside
  float best = maxDistance;
  bool found = false;
  // The end spheres come first, then the side between them; `best` shrinks as it goes, so the
  // nearest entry wins.
  for (glm::vec3 end : {s.a, s.b}) {
    if (auto t = RaySphereEntry(ray, end, s.radius); t && *t <= best) {
      best = *t;
      found = true;
    }
  }
  glm::vec3 axis = s.b - s.a;
  float length = glm::length(axis);
  if (length > 1e-6f) {
    axis /= length;
    glm::vec3 oa = origin - s.a;
    // Removing the parts along the axis turns the side into a circle test. When almost nothing of
    // the direction is left, the ray runs along the axis and can enter only through the end
    // spheres.
    glm::vec3 dPerp = dir - axis * glm::dot(dir, axis);
    glm::vec3 oPerp = oa - axis * glm::dot(oa, axis);
    float a = glm::dot(dPerp, dPerp);
    if (a > kParallel) {
      float b = glm::dot(oPerp, dPerp);
      float c = glm::dot(oPerp, oPerp) - s.radius * s.radius;
      float h = b * b - a * c;
      if (h >= 0.0f) {
        float t = (-b - std::sqrt(h)) / a;
        // The circle test sees an endless cylinder, so a hit counts only between the two ends.
        float along = glm::dot(oa + dir * t, axis);
        if (t >= 0.0f && t <= best && along >= 0.0f && along <= length) {
          best = t;
          found = true;
        }
      }
    }
  }
  if (!found) return false;
  if (out) {
    out->distance = best;
    out->point = ray.GetPoint(best);
    out->normal = NormalizeOrZero(out->point - ClosestOnSegment(s.a, s.b, out->point));
  }
  return true;
}

bool RaycastBox(const Shape& box, const Ray& ray, float maxDistance, ShapeHit* out) {
  glm::mat3 toLocal = glm::transpose(box.axes);
  glm::vec3 o = toLocal * (ray.origin - box.center);
  glm::vec3 d = toLocal * ray.direction;
  // Inclusive, unlike the swept sphere: a start on the surface counts as inside.
  if (glm::all(glm::lessThanEqual(glm::abs(o), box.half))) return false;  // starts inside
  // The ray is inside the box from the last slab it enters to the first it leaves. With half sizes
  // 1, a local origin of (-3, 0, 0) and direction +x, enter is 2 and leave 4. Starting `leave` at
  // maxDistance also drops hits too far away.
  float enter = -INFINITY, leave = maxDistance;
  int enterAxis = -1;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: the ray stays between them or misses, and the division is
    // avoided.
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(o[i]) > box.half[i]) return false;
      continue;
    }
    float t1 = (-box.half[i] - o[i]) / d[i];
    float t2 = (box.half[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > enter) {
      enter = t1;
      enterAxis = i;
    }
    leave = std::min(leave, t2);
  }
  if (enterAxis < 0 || enter < 0.0f || enter > leave) return false;
  if (out) {
    glm::vec3 normal(0.0f);
    // The face entered looks against the ray.
    normal[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
    out->distance = enter;
    out->point = ray.GetPoint(enter);
    out->normal = box.axes * normal;
  }
  return true;
}

}  // namespace

Shape Shape::Sphere(glm::vec3 center, float radius) { return Capsule(center, center, radius); }

Shape Shape::Capsule(glm::vec3 a, glm::vec3 b, float radius) {
  Shape s;
  s.kind = Kind::SweptSphere;
  s.a = a;
  s.b = b;
  s.radius = std::max(radius, 0.0f);
  return s;
}

Shape Shape::OrientedBox(glm::vec3 center, glm::mat3 axes, glm::vec3 half) {
  Shape s;
  s.kind = Kind::Box;
  s.center = center;
  s.axes = axes;
  // A mirrored scale gives negative half sizes, which would break the clamps and reaches that use
  // them.
  s.half = glm::abs(half);
  return s;
}

Bounds ShapeBounds(const Shape& shape) {
  if (shape.kind == Shape::Kind::SweptSphere) {
    glm::vec3 r(shape.radius);
    return Bounds::FromMinMax(glm::min(shape.a, shape.b) - r, glm::max(shape.a, shape.b) + r);
  }
  glm::vec3 extents(0.0f);
  // Each box axis adds its share to every world axis: half (2, 1, 1) turned 45 degrees about y
  // reaches 0.707 * 2 + 0.707 * 1, about 2.12, along x.
  for (int i = 0; i < 3; ++i) extents += glm::abs(shape.axes[i]) * shape.half[i];
  return {shape.center, extents};
}

glm::vec3 ClosestPointOnShape(const Shape& shape, glm::vec3 p) {
  if (shape.kind == Shape::Kind::Box) return ClosestOnBox(shape, p);
  glm::vec3 core = ClosestOnSegment(shape.a, shape.b, p);
  glm::vec3 away = p - core;
  float distance = glm::length(away);
  // This also keeps the division below from meeting 0, as the radius is not negative.
  if (distance <= shape.radius) return p;
  return core + away * (shape.radius / distance);
}

bool RaycastShape(const Shape& shape, const Ray& ray, float maxDistance, ShapeHit* out) {
  // The negation refuses a NaN distance as well as a negative one.
  if (ray.direction == glm::vec3(0.0f) || !(maxDistance >= 0.0f)) return false;
  return shape.kind == Shape::Kind::Box ? RaycastBox(shape, ray, maxDistance, out)
                                        : RaycastSweptSphere(shape, ray, maxDistance, out);
}

bool ShapesOverlap(const Shape& first, const Shape& second) {
  using K = Shape::Kind;
  if (first.kind == K::SweptSphere && second.kind == K::SweptSphere) {
    float reach = first.radius + second.radius;
    return SegmentSegmentDistanceSq(first.a, first.b, second.a, second.b) <= reach * reach;
  }
  if (first.kind == K::Box && second.kind == K::Box) return BoxesOverlap(first, second);
  const Shape& box = first.kind == K::Box ? first : second;
  const Shape& swept = first.kind == K::Box ? second : first;
  // Apart for certain when their bounding balls are: most pairs end here, before the search.
  const glm::vec3 middle = (swept.a + swept.b) * 0.5f;
  // The sum of the radii of the two balls; the small factor below leaves room for rounding, so
  // that a touching pair still gets the exact test.
  const float reach = glm::length(box.half) + glm::length(swept.b - swept.a) * 0.5f + swept.radius;
  if (glm::dot(middle - box.center, middle - box.center) > reach * reach * 1.0001f) return false;
  return SegmentBoxDistanceSq(swept.a, swept.b, box) <= swept.radius * swept.radius;
}

}  // namespace platform
