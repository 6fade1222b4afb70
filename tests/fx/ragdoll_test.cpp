// FXRagdoll: the bone properties, switching the ragdoll on and off with its detachable pieces,
// and the two authoring tools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fx/fx_ragdoll.h"
#include "fx/fx_utils.h"
#include "platform/core/log.h"
#include "platform/physics/joint.h"
#include "platform/physics/layers.h"
#include "platform/physics/primitive_colliders.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

using testing_support::HeadlessWorld;

// A character with a rig of three active bones (one nested) and a bone under an inactive
// branch, an animator and a rig builder, and three hat pieces: [active, inactive, active].
class Ragdoll : public ::testing::Test {
 protected:
  HeadlessWorld world;
  platform::SceneObject* character = world.Create("character");
  platform::Animator* animator = character->AddComponent<platform::Animator>();
  platform::RigBuilder* rigBuilder = character->AddComponent<platform::RigBuilder>();
  // Members are initialized in declaration order, and each bone needs its parent object to exist.
  // The rig therefore comes before hips, and hips before spine.
  platform::SceneObject* rig = world.Create("rig", &character->transform());
  platform::Rigidbody* hips = Bone("hips", rig);
  platform::Rigidbody* spine = Bone("spine", &hips->sceneObject());
  platform::Rigidbody* head = Bone("head", rig);
  platform::SceneObject* spare = world.Create("spare", &rig->transform());
  platform::Rigidbody* hidden = Bone("hidden", spare);
  // The hidden visor stands between two shown pieces, so a test can tell stopping at a hidden
  // piece from merely skipping it.
  std::vector<platform::SceneObject*> pieces = {Piece("hat", true), Piece("visor", false),
                                                Piece("feather", true)};
  // Declared last because its initializer reads rig, rigBuilder and pieces. The rigidbodies list
  // is left empty here, so tests that need bones call FindObjects first.
  FXRagdoll* ragdoll = character->AddComponent<FXRagdoll>([this](FXRagdoll& r) {
    r.rigRoot = &rig->transform();
    r.rigBuilder = rigBuilder;
    for (platform::SceneObject* piece : pieces) r.detachableObjects.emplace_back(piece);
  });

  // The branch is switched off after its bone has been built, which leaves hidden complete but
  // inactive in the hierarchy.
  void SetUp() override { spare->SetActive(false); }

  platform::Rigidbody* Bone(const std::string& name, platform::SceneObject* parent) {
    platform::SceneObject* bone = world.Create(name, &parent->transform());
    bone->AddComponent<platform::CapsuleCollider>();
    bone->AddComponent<platform::Joint>();
    // Bones start kinematic, so a later false value shows that the ragdoll wrote it.
    return bone->AddComponent<platform::Rigidbody>([](platform::Rigidbody& b) { b.isKinematic = true; });
  }
  platform::SceneObject* Piece(const std::string& name, bool active) {
    platform::SceneObject* piece = world.Create(name, &character->transform());
    // The offset and the 20 degree tilt give the piece a pose unlike the default one, so a copy
    // spawned without its pose would be noticed.
    piece->transform().SetLocalPosition({0, 2, 0.5f});
    piece->transform().SetLocalEulerAngles({0, 0, 20});
    piece->AddComponent<platform::SphereCollider>();
    piece->AddComponent<platform::Rigidbody>([](platform::Rigidbody& b) { b.isKinematic = true; });
    // The component is here so that the test can see it missing from the loose copy.
    piece->AddComponent<FXUtils>();
    piece->SetActive(active);
    return piece;
  }
  // The loose copies: objects at the scene root named like a piece.
  std::vector<platform::SceneObject*> Copies(const std::string& name) const {
    std::vector<platform::SceneObject*> out;
    // The pieces are children of the character, so they are not among the roots and a name match
    // here can only be a detached copy.
    for (platform::SceneObject* root : world.Roots())
      if (root->Name() == name) out.push_back(root);
    return out;
  }
  std::vector<platform::Rigidbody*> Bones() const {
    std::vector<platform::Rigidbody*> out;
    for (const auto& bone : ragdoll->rigidbodies) out.push_back(bone.get());
    return out;
  }
};

TEST_F(Ragdoll, FindObjectsCollectsTheActiveRigInHierarchyOrderAndTheOwnAnimator) {
  ragdoll->FindObjects();
  // Spine is nested in hips and comes before head, so the order is depth first. Hidden is absent
  // because its parent is inactive.
  EXPECT_EQ(Bones(), (std::vector<platform::Rigidbody*>{hips, spine, head}));
  EXPECT_EQ(ragdoll->animator.get(), animator);

  ragdoll->rigRoot = nullptr;  // nothing to collect from: the list stays
  ragdoll->FindObjects();
  EXPECT_EQ(Bones().size(), 3u);
}

TEST_F(Ragdoll, BonePropertiesStoreTheirValueAndApplyItToEveryBone) {
  ragdoll->FindObjects();
  // The layer must be defined before SetLayerName looks it up by name. Define returns the index
  // that the bones are compared with.
  const int layer = world.Get<platform::LayerTable>().Define("Ragdoll");

  ragdoll->SetIsKinematic(false);
  ragdoll->SetIsTrigger(true);
  ragdoll->SetLayerName("Ragdoll");
  ragdoll->SetCollisionDetecionMode(platform::CollisionDetectionMode::ContinuousDynamic);

  EXPECT_FALSE(ragdoll->IsKinematic());
  EXPECT_TRUE(ragdoll->IsTrigger());
  EXPECT_EQ(ragdoll->LayerName(), "Ragdoll");
  EXPECT_EQ(ragdoll->CollisionDetecionMode(), platform::CollisionDetectionMode::ContinuousDynamic);
  for (platform::Rigidbody* bone : {hips, spine, head}) {
    SCOPED_TRACE(bone->sceneObject().Name());
    EXPECT_FALSE(bone->isKinematic);
    EXPECT_TRUE(bone->GetComponent<platform::Collider>()->isTrigger);
    EXPECT_EQ(bone->sceneObject().Layer(), layer);
    EXPECT_EQ(bone->collisionDetectionMode, platform::CollisionDetectionMode::ContinuousDynamic);
  }
  EXPECT_TRUE(hidden->isKinematic);  // not collected, not touched
}

TEST_F(Ragdoll, AnUnknownLayerNameIsStoredAndWarnedAboutAndLeavesTheLayers) {
  ragdoll->FindObjects();
  // The capture starts after FindObjects, so the count covers only what SetLayerName logs.
  platform::ScopedLogCapture log;
  ragdoll->SetLayerName("Nowhere");
  EXPECT_EQ(ragdoll->LayerName(), "Nowhere");
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
  EXPECT_EQ(hips->sceneObject().Layer(), 0);
}

TEST_F(Ragdoll, SwitchingOnFreesTheBonesStopsTheAnimationAndDetachesUpToTheFirstHiddenPiece) {
  ragdoll->FindObjects();
  // The pose is read before the switch, as the reference for where the copy has to appear.
  const glm::vec3 hatPosition = pieces[0]->transform().Position();
  const glm::quat hatRotation = pieces[0]->transform().Rotation();
  ragdoll->SetEnableRagdoll(true);

  EXPECT_TRUE(ragdoll->EnableRagdoll());
  // Switching on clears isKinematic and isTrigger together, which lets the bones fall and collide
  // as solid bodies.
  for (platform::Rigidbody* bone : {hips, spine, head}) {
    EXPECT_FALSE(bone->isKinematic);
    EXPECT_FALSE(bone->GetComponent<platform::Collider>()->isTrigger);
  }
  EXPECT_FALSE(animator->Enabled());
  EXPECT_FALSE(rigBuilder->Enabled());

  // The assertion guards the index below, which would be out of range if no copy had been made.
  ASSERT_EQ(Copies("hat").size(), 1u);
  platform::SceneObject* loose = Copies("hat")[0];
  EXPECT_EQ(loose->GetComponent<FXUtils>(), nullptr);
  // The piece itself is kinematic, so the flag must be cleared on the copy for it to fall in the
  // frames run at the end.
  EXPECT_FALSE(loose->GetComponent<platform::Rigidbody>()->isKinematic);
  EXPECT_NEAR(glm::distance(loose->transform().Position(), hatPosition), 0.0f, 1e-5f);
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(std::abs(glm::dot(loose->transform().Rotation(), hatRotation)), 1.0f, 1e-5f);
  EXPECT_TRUE(loose->ActiveSelf());
  EXPECT_FALSE(pieces[0]->ActiveSelf());
  EXPECT_FALSE(pieces[1]->ActiveSelf());
  EXPECT_TRUE(pieces[2]->ActiveSelf());  // after the hidden visor: left as it was
  EXPECT_TRUE(Copies("visor").empty());
  EXPECT_TRUE(Copies("feather").empty());

  world.Frames(10);  // the copy falls; its piece stays hidden
  EXPECT_LT(loose->transform().Position().y, hatPosition.y);
}

TEST_F(Ragdoll, SwitchingOnTwiceMakesNoNewCopies) {
  ragdoll->FindObjects();
  ragdoll->SetEnableRagdoll(true);
  // The hat was hidden by the first call, so it is now the first hidden piece. A pass that ends at
  // the first hidden piece stops at index 0 and never reaches the feather.
  ragdoll->SetEnableRagdoll(true);
  EXPECT_EQ(Copies("hat").size(), 1u);
  EXPECT_TRUE(Copies("feather").empty());
}

TEST_F(Ragdoll, SwitchingOffRestoresBonesAnimationAndEveryPieceAndKeepsTheCopies) {
  ragdoll->FindObjects();
  ragdoll->SetEnableRagdoll(true);
  ragdoll->SetEnableRagdoll(false);
  for (platform::Rigidbody* bone : {hips, spine, head}) {
    EXPECT_TRUE(bone->isKinematic);
    // Switching off writes true to both flags whatever the colliders held before. They were never
    // made triggers in this test, so this is a fixed state and not a restored one.
    EXPECT_TRUE(bone->GetComponent<platform::Collider>()->isTrigger);
  }
  EXPECT_TRUE(animator->Enabled());
  EXPECT_TRUE(rigBuilder->Enabled());
  // Every piece is shown, including the visor, which was inactive from the start. The earlier
  // active state of a piece is not remembered.
  for (platform::SceneObject* piece : pieces) EXPECT_TRUE(piece->ActiveSelf()) << piece->Name();
  // The loose hat stays in the scene beside the piece that is shown again.
  EXPECT_EQ(Copies("hat").size(), 1u);
}

TEST_F(Ragdoll, WithoutAnimatorOrRigBuilderOnlyTheBonesAndPiecesChange) {
  // Only the reference is cleared. The rig builder component remains on the character, and its
  // enabled flag shows below that the ragdoll did not look for it on its own.
  ragdoll->rigBuilder = nullptr;
  world.DestroyImmediate(*animator);
  ragdoll->FindObjects();  // finds no animator now
  ragdoll->SetEnableRagdoll(true);
  EXPECT_FALSE(hips->isKinematic);
  EXPECT_TRUE(rigBuilder->Enabled());
  EXPECT_EQ(Copies("hat").size(), 1u);
}

TEST_F(Ragdoll, RemoveAllStripsTheBonesAndKeepsTheEmptyEntries) {
  ragdoll->FindObjects();
  // The objects are noted first because RemoveAll destroys the rigidbodies, after which hips,
  // spine and head must not be dereferenced.
  std::vector<platform::SceneObject*> boneObjects = {&hips->sceneObject(), &spine->sceneObject(),
                                                     &head->sceneObject()};
  ragdoll->RemoveAll();
  for (platform::SceneObject* bone : boneObjects) {
    SCOPED_TRACE(bone->Name());
    EXPECT_EQ(bone->GetComponent<platform::Collider>(), nullptr);
    EXPECT_EQ(bone->GetComponent<platform::Joint>(), nullptr);
    EXPECT_EQ(bone->GetComponent<platform::Rigidbody>(), nullptr);
  }
  // The list keeps its length of 3 with entries that test false, so code that walks rigidbodies
  // has to check each one.
  ASSERT_EQ(ragdoll->rigidbodies.size(), 3u);
  for (const auto& entry : ragdoll->rigidbodies) EXPECT_FALSE(entry);
  ragdoll->SetEnableRagdoll(true);  // empty entries are skipped
  EXPECT_TRUE(ragdoll->EnableRagdoll());
}

}  // namespace
}  // namespace clackworks
