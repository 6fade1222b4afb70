/*
 * Switches a set of bones between animation and physics. SetEnableRagdoll leads: it passes the
 * inverted value to SetIsKinematic and SetIsTrigger, which reach the bones through ForEachBone,
 * and then hides or shows the detachable pieces. The rigidbodies list is shared by all of these;
 * FindObjects fills it, and RemoveAll strips the objects behind it without shortening it.
 */
#include "fx/fx_ragdoll.h"

#include <string>

#include "fx/fx_utils.h"
#include "platform/core/inspector.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/layers.h"

namespace clackworks {

template <class F> void FXRagdoll::ForEachBone(F&& apply) {
  for (const auto& bone : rigidbodies)
    if (bone) apply(*bone);
}

void FXRagdoll::SetIsKinematic(bool value) {
  isKinematic = value;
  ForEachBone([&](platform::Rigidbody& bone) { bone.isKinematic = value; });
}

void FXRagdoll::SetIsTrigger(bool value) {
  isTrigger = value;
  ForEachBone([&](platform::Rigidbody& bone) {
    if (auto* collider = bone.GetComponent<platform::Collider>()) collider->isTrigger = value;
  });
}

void FXRagdoll::SetLayerName(std::string value) {
  layerName = std::move(value);
  const int layer = world().Get<platform::LayerTable>().NameToLayer(layerName);
  // A negative index stands for an unknown name and must not reach SetLayer. The name has already
  // been stored by then, so LayerName can return one that no bone uses.
  if (layer < 0) {
    platform::Log::Warning("FXRagdoll: no layer named '" + layerName + "'; the bones keep their layers");
    return;
  }
  ForEachBone([&](platform::Rigidbody& bone) { bone.sceneObject().SetLayer(layer); });
}

void FXRagdoll::SetCollisionDetecionMode(platform::CollisionDetectionMode value) {
  collisionDetecionMode = value;
  ForEachBone([&](platform::Rigidbody& bone) { bone.collisionDetectionMode = value; });
}

void FXRagdoll::SetEnableRagdoll(bool value) {
  enableRagdoll = value;
  // This and the next call overwrite isKinematic and isTrigger, so values set separately
  // beforehand do not survive a switch in either direction.
  SetIsKinematic(!value);
  SetIsTrigger(!value);
  if (animator) animator->SetEnabled(!value);
  if (rigBuilder) rigBuilder->SetEnabled(!value);
  if (value) {
    DetachPieces();
  } else {
    // Showing the pieces also readies them for DetachPieces, which stops at an inactive one:
    // switching off and on again makes a fresh set of copies.
    for (const auto& piece : detachableObjects)
      if (piece) piece->SetActive(true);
  }
}

// Replaces each active piece by a loose copy at the scene root, stopping at the first inactive
// piece: so a second switch-on finds the first piece hidden and makes no new copies.
void FXRagdoll::DetachPieces() {
  for (const auto& ref : detachableObjects) {
    platform::SceneObject* piece = ref.get();
    if (!piece) continue;
    if (!piece->ActiveSelf()) break;
    // The copy is taken before the piece is hidden, while its source is still active.
    platform::SceneObject* copy = world().Instantiate(*piece, nullptr);
    // Removed at once, before its Start or Update can run on the copy, where it could switch
    // effects or destroy the loose piece on a timer.
    if (auto* effect = copy->GetComponent<FXUtils>()) world().DestroyImmediate(*effect);
    if (auto* body = copy->GetComponent<platform::Rigidbody>()) body->isKinematic = false;
    // The copy has no parent, so its pose is set from the piece explicitly instead of relying on
    // values relative to the old parent.
    copy->transform().SetPosition(piece->transform().Position());
    copy->transform().SetRotation(piece->transform().Rotation());
    piece->SetActive(false);
  }
}

void FXRagdoll::FindObjects() {
  if (!rigRoot) return;
  // Cleared only after the rigRoot check, so a call without a root keeps the existing list.
  rigidbodies.clear();
  for (platform::Rigidbody* body : rigRoot->sceneObject().GetComponentsInChildren<platform::Rigidbody>())
    rigidbodies.emplace_back(body);
  if (!animator) animator = GetComponent<platform::Animator>();
}

void FXRagdoll::RemoveAll() {
  for (const auto& bone : rigidbodies) {
    if (!bone) continue;
    // The object is fetched while the bone still exists, since the collider and joint are found
    // through it. The body goes last because the joint acts on it.
    platform::SceneObject& object = bone->sceneObject();
    if (auto* collider = object.GetComponent<platform::Collider>()) world().DestroyImmediate(*collider);
    if (auto* joint = object.GetComponent<platform::Joint>()) world().DestroyImmediate(*joint);
    world().DestroyImmediate(*bone);  // the entry stays, reading empty
  }
}

void FXRagdoll::Describe(platform::Inspector& inspector) {
  inspector.Note("animator", animator ? "set" : "none");
  inspector.Note("rigBuilder", rigBuilder ? "set" : "none");
  inspector.Note("rigidbodies", std::to_string(rigidbodies.size()) + " bones");
  inspector.Note("detachableObjects", std::to_string(detachableObjects.size()) + " pieces");
  inspector.Note("rigRoot", rigRoot ? rigRoot->sceneObject().Name() : "none");
  bool ragdoll = enableRagdoll;
  inspector.Field("EnableRagdoll", ragdoll);
  // The setter runs only on a real change; calling it on every pass would keep reapplying the
  // state to bones and pieces.
  if (ragdoll != enableRagdoll) SetEnableRagdoll(ragdoll);
  inspector.Button("FindObjects", [this] { FindObjects(); });
  inspector.Button("RemoveAll", [this] { RemoveAll(); });
}

}  // namespace clackworks
