#pragma once
// FXRagdoll: switches a character between animation and free physics.
//   EnableRagdoll = true   bones dynamic and solid, animator and rig builder off, and each
//                          active piece of detachableObjects (up to the first inactive one)
//                          replaced by a loose falling copy at the scene root;
//   EnableRagdoll = false  bones kinematic triggers, animation on, every piece shown again (the
//                          loose copies stay).
// IsKinematic, IsTrigger, LayerName and CollisionDetecionMode store their value and apply it to
// every bone of `rigidbodies`. FindObjects() and RemoveAll() are authoring tools: collect the
// rig's rigid bodies, or strip colliders, joints and bodies from the bones.
// Missing references (a removed bone, animator, collider) are skipped.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"

namespace clackworks {

class FXRagdoll : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::RigBuilder> rigBuilder;  // optional
  std::vector<platform::Ref<platform::Rigidbody>> rigidbodies;
  std::vector<platform::Ref<platform::SceneObject>> detachableObjects;  // each with a rigid body
  platform::Ref<platform::Transform> rigRoot;

  bool IsKinematic() const { return isKinematic; }
  void SetIsKinematic(bool value);
  bool IsTrigger() const { return isTrigger; }
  void SetIsTrigger(bool value);
  const std::string& LayerName() const { return layerName; }
  // A name that no layer has is stored, logs a warning and leaves the bones' layers as they are.
  void SetLayerName(std::string value);
  platform::CollisionDetectionMode CollisionDetecionMode() const { return collisionDetecionMode; }
  void SetCollisionDetecionMode(platform::CollisionDetectionMode value);
  bool EnableRagdoll() const { return enableRagdoll; }
  void SetEnableRagdoll(bool value);

  // Fills `rigidbodies` from rigRoot's active tree, in hierarchy order (nothing without
  // rigRoot); takes this object's animator when none is set.
  void FindObjects();
  // Destroys at once, on each bone's object, its collider, its joint and its rigid body.
  void RemoveAll();

  void Describe(platform::Inspector& inspector) override;

 private:
  template <class F> void ForEachBone(F&& apply);
  void DetachPieces();

  bool isKinematic = false;
  bool isTrigger = false;
  std::string layerName;
  platform::CollisionDetectionMode collisionDetecionMode = platform::CollisionDetectionMode::Discrete;
  bool enableRagdoll = false;
};

}  // namespace clackworks
