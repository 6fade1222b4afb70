#include <functional>

#include "platform/physics/rigidbody.h"
#include "tests/platform/physics/physics_fixture.h"

using namespace platform;
using physics_testing::Journal;
using physics_testing::Listener;
using physics_testing::PhysicsTest;

namespace {

// A drag token (a trigger sphere) overlapping a cell (a box), both listening.
class TriggerContacts : public PhysicsTest {
 protected:
  void SetUp() override { Pair(); }
  void Pair() {
    token = Sphere("token", {0, 0, 0}, 0.5f, true);
    cell = Box("cell", {0.8f, 0, 0});
    Listen(token->sceneObject());
    Listen(cell->sceneObject());
    tokenObject = &token->sceneObject();
    cellObject = &cell->sceneObject();
  }
  // Removes whatever is left of the pair, silently.
  void RemovePair() {
    for (Ref<SceneObject> object : {tokenObject, cellObject})
      if (object) world.DestroyImmediate(*object);
    Take();
  }
  SphereCollider* token = nullptr;
  BoxCollider* cell = nullptr;
  Ref<SceneObject> tokenObject, cellObject;
};

TEST_F(TriggerContacts, EnterIsSentOnceToBothSidesAndLeaveWhenTheyPart) {
  world.Frames(5);
  EXPECT_EQ(Take(), (Journal{"token:enter cell", "cell:enter token"}));
  EXPECT_TRUE(physics().InContact(*cell, *token));

  token->transform().SetPosition({-2, 0, 0});
  world.Frames(3);
  EXPECT_EQ(Take(), (Journal{"token:exit cell", "cell:exit token"}));
  EXPECT_EQ(physics().ContactCount(), 0u);

  token->transform().SetPosition({0, 0, 0});
  world.Frames(1);
  EXPECT_EQ(Take(), (Journal{"token:enter cell", "cell:enter token"}));
}

TEST_F(TriggerContacts, ContactEndsAtOnceForBothSidesWhenEitherColliderGoes) {
  struct Case {
    const char* name;
    std::function<void()> end;
    Journal expected;
  };
  const Journal tokenGoes{"token:exit cell", "cell:exit token"};
  const Journal cellGoes{"cell:exit token", "token:exit cell"};
  const Case cases[] = {
      {"token deactivated", [this] { token->sceneObject().SetActive(false); }, tokenGoes},
      {"cell deactivated", [this] { cell->sceneObject().SetActive(false); }, cellGoes},
      {"token collider disabled", [this] { token->SetEnabled(false); }, tokenGoes},
      {"cell collider disabled", [this] { cell->SetEnabled(false); }, cellGoes},
      {"token destroyed now", [this] { world.DestroyImmediate(token->sceneObject()); }, tokenGoes},
      {"cell collider destroyed now", [this] { world.DestroyImmediate(*cell); }, cellGoes},
      {"token's parent deactivated",
       [this] {
         auto* parent = world.Create("parent");
         token->transform().SetParent(&parent->transform());
         parent->SetActive(false);
       },
       tokenGoes},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RemovePair();
    Pair();
    world.Frames(1);
    Take();
    c.end();
    EXPECT_EQ(Take(), c.expected) << "before any further frame";
    world.Frames(2);
    EXPECT_EQ(Take(), Journal{}) << "nothing more afterwards";
  }
}

TEST_F(TriggerContacts, DestroyAtTheEndOfTheFrameEndsTheContactThen) {
  world.Frames(1);
  Take();
  world.Destroy(cell->sceneObject());
  EXPECT_TRUE(journal.empty());
  world.Frames(1);
  EXPECT_EQ(Take(), (Journal{"cell:exit token", "token:exit cell"}));
  EXPECT_EQ(physics().ContactCount(), 0u);
}

TEST_F(TriggerContacts, ActivatingAgainEntersAgainAtTheNextStep) {
  world.Frames(1);
  token->sceneObject().SetActive(false);
  Take();
  world.Frames(1);
  token->sceneObject().SetActive(true);
  EXPECT_TRUE(journal.empty());
  world.Frames(1);
  EXPECT_EQ(Take(), (Journal{"cell:enter token", "token:enter cell"}))
      << "the token re-joined after the cell";
}

TEST_F(TriggerContacts, MovingStraightFromOneVolumeIntoAnotherLeavesBeforeItEnters) {
  auto* other = Box("other", {10.8f, 0, 0});
  Listen(other->sceneObject());
  world.Frames(1);
  Take();
  token->transform().SetPosition({10, 0, 0});
  world.Frames(1);
  EXPECT_EQ(Take(),
            (Journal{"token:exit cell", "cell:exit token", "token:enter other", "other:enter token"}));
}

TEST_F(TriggerContacts, OnlyTriggerPairsOfCollidingLayersOnDifferentObjectsAndBodiesMeet) {
  token->isTrigger = false;  // two solid colliders report nothing
  world.Frames(1);
  EXPECT_TRUE(Take().empty());

  token->isTrigger = true;
  cell->isTrigger = true;  // two triggers do
  world.Frames(1);
  EXPECT_EQ(Take().size(), 2u);

  // Switching the layer pair off ends the contact at the next step.
  token->sceneObject().SetLayer(5);
  cell->sceneObject().SetLayer(6);
  world.Get<LayerTable>().SetLayersCollide(6, 5, false);
  world.Frames(1);
  EXPECT_EQ(Take(), (Journal{"token:exit cell", "cell:exit token"}));
  world.Get<LayerTable>().SetLayersCollide(5, 6, true);
  world.Frames(1);
  EXPECT_EQ(Take().size(), 2u);

  // A second collider on the token's own object, or on the same body, is no contact.
  cell->isTrigger = false;
  token->sceneObject().AddComponent<BoxCollider>();
  auto* body = Object("body", {20, 0, 0});
  body->AddComponent<Rigidbody>([](Rigidbody& r) { r.isKinematic = true; });
  body->AddComponent<SphereCollider>([](SphereCollider& c) { c.isTrigger = true; });
  Object("part", {20.5f, 0, 0}, &body->transform())->AddComponent<SphereCollider>();
  Listen(*body);
  world.Frames(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerContacts, DisabledComponentsHearNothingButTheirSiblingsDo) {
  auto* deaf = Listen(cell->sceneObject());
  deaf->SetEnabled(false);
  world.Frames(1);
  EXPECT_EQ(Take(), (Journal{"token:enter cell", "cell:enter token"}));
}

// What the drag token's target tracking relies on: a drop hides the token, and its own
// component hears the leave even though its object is already inactive.
TEST_F(TriggerContacts, HiddenTokenNeverKeepsAStaleTarget) {
  struct Target : Component {
    SceneObject* target = nullptr;
    void OnTriggerEnter(Collider& other) override { target = &other.sceneObject(); }
    void OnTriggerExit(Collider&) override { target = nullptr; }
  };
  auto* tracker = token->sceneObject().AddComponent<Target>();
  world.Frames(1);
  EXPECT_EQ(tracker->target, &cell->sceneObject());

  token->sceneObject().SetActive(false);
  EXPECT_EQ(tracker->target, nullptr);
  token->transform().SetPosition({50, 0, 0});  // shown again where nothing is
  token->sceneObject().SetActive(true);
  world.Frames(2);
  EXPECT_EQ(tracker->target, nullptr);
}

TEST_F(TriggerContacts, HandlerThatDeactivatesTheOtherSideMidStepLeavesAConsistentState) {
  struct Hider : Component {
    void OnTriggerEnter(Collider& other) override { other.sceneObject().SetActive(false); }
  };
  token->sceneObject().AddComponent<Hider>();
  world.Frames(1);
  // The token entered first and hid the cell before the cell heard the enter.
  EXPECT_EQ(Take(), (Journal{"token:enter cell", "cell:exit token", "token:exit cell"}));
  EXPECT_EQ(physics().ContactCount(), 0u);
  world.Frames(1);
  EXPECT_TRUE(Take().empty());
}

// Colliders far from every trigger stay out of the sweep; they meet one as soon as either comes
// near, and part from it the same.
TEST_F(TriggerContacts, CollidersFarFromEveryTriggerMeetOneOnceEitherComesNear) {
  world.Frames(1);
  Take();
  auto* far = Box("far", {50, 0, 0});
  Listen(far->sceneObject());
  world.Frames(1);
  EXPECT_TRUE(Take().empty());

  far->transform().SetPosition({-0.9f, 0, 0});  // against the token, on the other side from the cell
  world.Frames(1);
  EXPECT_EQ(Take(), (Journal{"token:enter far", "far:enter token"}));

  auto* high = Box("high", {0, 40.8f, 0});
  Listen(high->sceneObject());
  token->transform().SetPosition({0, 40, 0});  // the trigger goes to a collider far away
  world.Frames(1);
  EXPECT_EQ(Take(), (Journal{"token:exit cell", "cell:exit token", "token:exit far", "far:exit token",
                             "token:enter high", "high:enter token"}));
}

}  // namespace
