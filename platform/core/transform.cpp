#include "platform/core/transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/space.h"
#include "platform/core/world.h"

namespace platform {

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

void Transform::CloseChildHolesNow() const {
  std::erase(children_, nullptr);
  childHoles_ = 0;
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  parent_->CloseChildHoles();
  auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  parent_->CloseChildHoles();
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // The index counts places with this child already taken out. In A, B, C, moving A to 2 leaves B,
  // C and inserts at the end, giving B, C, A.
  if (index < 0 || index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
  siblings.insert(siblings.begin() + index, this);
}

// Takes the first child matching each name and never backs up: with two children "Arm", "Arm/Hand"
// looks only under the first. An empty path gives nullptr, and a slash at the end is ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : at->Children())
      if (child->sceneObject().Name() == name) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

Transform& Transform::Root() {
  Transform* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at; at = at->parent_)
    if (at == &ancestor) return true;
  return false;
}

void Transform::Unlink() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // With four places, two holes may stay; the third (3 * 2 > 4) closes the list up.
  if (auto place = std::find(siblings.begin(), siblings.end(), this); place != siblings.end()) {
    *place = nullptr;
    // Closed up here too once they are half the list, should nobody read the children.
    if (++parent_->childHoles_ * 2 > siblings.size()) parent_->CloseChildHolesNow();
  }
  parent_ = nullptr;
  ++world().structureVersion_;
  Moved();
}

void Transform::LinkUnder(Transform* parent, int index) {
  parent_ = parent;
  Moved();
  if (!parent) return;
  ++world().structureVersion_;
  auto& siblings = parent->children_;
  if (siblings.capacity() == 0) siblings.reserve(4);  // most parents have a few: one block
  if (index < 0) {
    // The last place, holes or not; holes close up before the list would grow.
    if (siblings.size() == siblings.capacity()) parent->CloseChildHoles();
    siblings.push_back(this);
    return;
  }
  parent->CloseChildHoles();
  if (index > static_cast<int>(siblings.size())) index = static_cast<int>(siblings.size());
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // IsChildOf also holds for the object itself, so this refuses self-parenting too. A loop in the
  // tree would make each walk up the parents endless.
  if (parent && parent->IsChildOf(*this)) {
    Log::Warning("SetParent: an object cannot become a child of its own descendant");
    return;
  }
  // Read before Unlink, because these values depend on the old parents.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  const glm::vec3 scale = LossyScale();
  Unlink();
  LinkUnder(parent, -1);
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
    // World scale 3 under a parent of scale 2 becomes local 1.5. A parent axis of zero cannot be
    // divided by, so the world value is stored as it is.
    for (int i = 0; i < 3; ++i) localScale_[i] = parentScale[i] != 0 ? scale[i] / parentScale[i] : scale[i];
    Moved();
  }
  world().RefreshActivity(sceneObject());
}

glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
  localRotation_ = EulerToQuat(degrees);
  Moved();
}
glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

glm::mat4 Transform::LocalMatrix() const { return TRS(localPosition_, localRotation_, localScale_); }

namespace {
std::uint64_t last_world_stamp = 0;
float LargestAbs(glm::vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }
float AbsSum(glm::vec3 v) { return std::abs(v.x) + std::abs(v.y) + std::abs(v.z); }  // >= the length

// parent * local for matrices made of translation, rotation and scale, whose last row is always
// 0 0 0 1: the products with that row's zeros are left out, the sums run in the same order as
// the full product's, so the result is the same.
glm::mat4 AffineProduct(const glm::mat4& parent, const glm::mat4& local) {
  glm::mat4 result;
  for (int c = 0; c < 3; ++c)
    result[c] = parent[0] * local[c].x + parent[1] * local[c].y + parent[2] * local[c].z;
  result[3] = parent[0] * local[3].x + parent[1] * local[3].y + parent[2] * local[3].z + parent[3];
  return result;
}
}  // namespace

const glm::mat4& Transform::LocalToWorld() const {
  if (!parent_) {
    if (moved_) {
      world_ = LocalMatrix();
      worldStamp_ = ++last_world_stamp;
      moved_ = false;
    }
    return world_;
  }
  const glm::mat4& parentWorld = parent_->LocalToWorld();
  if (moved_ || parentStampSeen_ != parent_->worldStamp_) {
    world_ = AffineProduct(parentWorld, LocalMatrix());
    parentStampSeen_ = parent_->worldStamp_;
    worldStamp_ = ++last_world_stamp;
    moved_ = false;
  }
  return world_;
}

// Each level adds its position to its turned, scaled input. The input and every sum stay within
// `magnitude` in length (a turn keeps lengths, a scale grows them by at most its largest axis,
// and the sum of absolute components is at least the length), and each level's rounding, here
// and in the matrices, is a few units in the last place of that: 2^-17 of it a level is many
// times that.
Transform::PointEstimate Transform::EstimateWorldPoint(glm::vec3 p) const {
  float magnitude = AbsSum(p), stretch = 1;
  int levels = 0;
  for (const Transform* at = this; at; at = at->parent_) {
    const float largest = LargestAbs(at->localScale_);
    const glm::quat& turn = at->localRotation_;
    const glm::vec3 scaled = at->localScale_ * p;
    const bool turns = turn.x != 0 || turn.y != 0 || turn.z != 0;  // most objects do not: no product then
    p = at->localPosition_ + (turns ? turn * scaled : scaled);
    magnitude = AbsSum(at->localPosition_) + largest * magnitude;
    stretch *= largest;
    ++levels;
  }
  return {p, static_cast<float>(levels) * 0x1p-17f * magnitude, stretch};
}

glm::vec3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(glm::vec3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Moved();
}

glm::quat Transform::Rotation() const {
  glm::quat r = localRotation_;
  for (const Transform* at = parent_; at; at = at->parent_) r = at->localRotation_ * r;
  return r;
}

void Transform::SetRotation(glm::quat r) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * r : r);
  Moved();
}

// Ignores rotation between levels: a child turned 90 degrees about z under a parent scaled (2, 1,
// 1) reads 2 on x, though its x axis is not stretched.
glm::vec3 Transform::LossyScale() const {
  glm::vec3 s = localScale_;
  for (const Transform* at = parent_; at; at = at->parent_) s *= at->localScale_;
  return s;
}

void Transform::Rotate(glm::vec3 degrees) { SetLocalRotation(localRotation_ * EulerToQuat(degrees)); }

// A target at this very position gives a zero direction, which resets the world rotation to
// identity.
void Transform::LookAt(glm::vec3 target, glm::vec3 up) { SetRotation(LookRotation(target - Position(), up)); }

}  // namespace platform
