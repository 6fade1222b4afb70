#pragma once
// Transform: position, rotation and scale of a scene object, relative to its parent, and the
// hierarchy itself (parent and ordered children). The local-to-world matrix is kept once worked
// out, with a stamp; a read works it out again when the local values or the parent changed, or
// when the parent's own matrix carries another stamp than the one it was made from. So a change
// costs nothing below, and a read right after a change sees it. Rotations are quaternions;
// Euler angles follow the conventions of space.h.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"

namespace platform {

class Transform : public Component {
 public:
  Transform() = default;

  // Hierarchy
  Transform* Parent() const { return parent_; }
  // Keeps the world pose by default; `false` keeps the local values instead.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  const std::vector<Transform*>& Children() const {
    CloseChildHoles();
    return children_;
  }
  int ChildCount() const { return static_cast<int>(Children().size()); }
  // Room for `count` children, so adding that many never allocates (for a pool's parking place).
  void ReserveChildren(int count) { children_.reserve(static_cast<std::size_t>(std::max(count, 0))); }
  Transform* GetChild(int index) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  // A descendant by path of child names, "Arm/Hand"; nullptr when there is none.
  Transform* Find(std::string_view path) const;
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;  // true for itself too

  // Local values
  glm::vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    Moved();
  }
  glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(glm::quat r) {
    localRotation_ = glm::normalize(r);
    Moved();
  }
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 s) {
    localScale_ = s;
    Moved();
  }
  glm::vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(glm::vec3 degrees);

  // World values
  glm::vec3 Position() const;
  void SetPosition(glm::vec3 p);
  glm::quat Rotation() const;
  void SetRotation(glm::quat r);
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  glm::vec3 LossyScale() const;
  // Where the local point p lies in the world, worked out up the parents from the local values
  // alone: no world matrix is made or kept, so a quick look at many moving objects costs a few
  // sums a level. `slack` bounds, on each axis, how far TransformPoint(p) may lie from `point`
  // by rounding on either way of working it out; no length grows more than `stretch` from local
  // to world (the product of every level's largest |local scale|).
  struct PointEstimate {
    glm::vec3 point;
    float slack;
    float stretch;
  };
  PointEstimate EstimateWorldPoint(glm::vec3 p) const;
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

  glm::mat4 LocalMatrix() const;
  const glm::mat4& LocalToWorld() const;
  // A number that moves whenever the world matrix does (this transform's local values, or a
  // parent's, changed): the same number, the same pose. Never 0.
  std::uint64_t WorldStamp() const {
    LocalToWorld();
    return worldStamp_;
  }
  glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  glm::vec3 TransformPoint(glm::vec3 p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1)); }
  glm::vec3 InverseTransformPoint(glm::vec3 p) const { return glm::vec3(WorldToLocal() * glm::vec4(p, 1)); }
  glm::vec3 TransformDirection(glm::vec3 d) const { return Rotation() * d; }
  glm::vec3 InverseTransformDirection(glm::vec3 d) const { return glm::inverse(Rotation()) * d; }
  glm::vec3 TransformVector(glm::vec3 v) const { return glm::vec3(LocalToWorld() * glm::vec4(v, 0)); }

  void Translate(glm::vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  // Turns about the local axes by Euler angles (degrees).
  void Rotate(glm::vec3 degrees);
  // Points +z at the target, with +y toward `up`.
  void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});

 public:
  // A copy takes the local values only; the world links it into the hierarchy.
  Transform(const Transform& other)
      : Component(other),
        localPosition_(other.localPosition_),
        localRotation_(other.localRotation_),
        localScale_(other.localScale_) {}

 private:
  friend class World;
  friend class SceneObject;
  void Unlink();
  void LinkUnder(Transform* parent, int index);
  void Moved() { moved_ = true; }  // local values or the parent changed
  // A child that leaves only clears its place; the places close up, in order, when the children
  // are next read, so many children leaving in one frame cost one pass.
  void CloseChildHoles() const {
    if (childHoles_ > 0) CloseChildHolesNow();
  }
  void CloseChildHolesNow() const;

  // The local values and the flag their writes raise come first, right after the component's
  // own fields, in one cache line: a frame that only sets a transform (a swinging sphere, a label
  // following it) touches that line alone.
  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  mutable bool moved_ = true;
  Transform* parent_ = nullptr;
  mutable std::size_t childHoles_ = 0;
  mutable std::vector<Transform*> children_;
  // The kept LocalToWorld: its stamp (0 before the first read; stamps are never reused) and the
  // stamp of the parent's matrix it was made from.
  mutable std::uint64_t worldStamp_ = 0;
  mutable std::uint64_t parentStampSeen_ = 0;
  mutable glm::mat4 world_{1};
};

}  // namespace platform

#include "platform/core/scene_object.h"
