#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "tests/support/headless_world.h"
#include "tests/support/lifecycle_recorder.h"

using namespace platform;
using testing_support::HeadlessWorld;
using testing_support::Journal;
using testing_support::MakeRecorded;
using testing_support::Recorder;

namespace {

class Lifecycle : public ::testing::Test {
 protected:
  Journal journal;  // outlives the world, whose teardown still reports steps
  HeadlessWorld world;

  // a, b and c wait under an inactive parent for two frames; then b is destroyed at once.
  SceneObject* ThreeWaitingLessB() {
    auto* parent = world.Create("parent");
    parent->SetActive(false);
    MakeRecorded(world, journal, "a", &parent->transform());
    SceneObject* doomed = MakeRecorded(world, journal, "b", &parent->transform());
    MakeRecorded(world, journal, "c", &parent->transform());
    world.Frames(2);
    world.DestroyImmediate(*doomed);
    return parent;
  }
};

TEST_F(Lifecycle, ActiveObjectWakesAtCreationAndStartsOnceBeforeItsFirstUpdate) {
  MakeRecorded(world, journal, "a");
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
  world.Frames(2);
  // Start appears once although two frames ran, and both frames call Update before LateUpdate.
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update",
                              "a:LateUpdate"}));
}

TEST_F(Lifecycle, AuthoredValuesAreInPlaceBeforeAwake) {
  struct Reads : Component {
    int level = 0;
    int seenInAwake = -1;
    void Awake() override { seenInAwake = level; }
  };
  // The initialiser runs before Awake, which therefore sees 3 and not the default 0.
  auto* direct = world.Create("x")->AddComponent<Reads>([](Reads& r) { r.level = 3; });
  EXPECT_EQ(direct->seenInAwake, 3);

  // Inside a build, values written after AddComponent are seen too.
  Reads* built = world.Build([&] {
    auto* r = world.Create("y")->AddComponent<Reads>();
    // AddComponent has already returned here, so Awake can see 5 only because Build holds it back
    // past this write.
    r->level = 5;
    return r;
  });
  EXPECT_EQ(built->seenInAwake, 5);
}

TEST_F(Lifecycle, ComponentCreatedUnderInactiveParentWakesOnlyWhenActivated) {
  auto* parent = world.Create("parent");
  parent->SetActive(false);
  MakeRecorded(world, journal, "child", &parent->transform());
  // These frames must add nothing: under an inactive parent the child hasn't even woken.
  world.Frames(2);
  EXPECT_TRUE(journal.empty());

  parent->SetActive(true);
  EXPECT_EQ(journal, (Journal{"child:Awake", "child:OnEnable"}));
  world.Frames(1);
  EXPECT_EQ(journal,
            (Journal{"child:Awake", "child:OnEnable", "child:Start", "child:Update", "child:LateUpdate"}));
}

// Components left waiting for many frames, joined by newer ones and thinned by a destruction,
// still start in creation order once they can, and a destroyed one never does.
TEST_F(Lifecycle, LongWaitingComponentsStartInCreationOrderWhenTheyBecomeActive) {
  auto* parent = world.Create("parent");
  parent->SetActive(false);
  SceneObject* first = MakeRecorded(world, journal, "a", &parent->transform());
  MakeRecorded(world, journal, "b", &parent->transform());
  world.Frames(3);
  SceneObject* disabledOne = world.Create("c");
  disabledOne->AddComponent<Recorder>([&](Recorder& r) {
    r.journal = &journal;
    r.label = "c";
    r.SetEnabled(false);
  });
  MakeRecorded(world, journal, "d", &parent->transform());
  world.Frames(3);
  world.Destroy(*first);
  world.Frames(2);
  // Drops c:Awake, which was written at creation because its object was active even though the
  // component was disabled.
  journal.clear();

  disabledOne->GetComponent<Recorder>()->SetEnabled(true);
  parent->SetActive(true);
  world.Frames(1);
  // Enabling c reports at once, before b and d wake, yet Start, Update and LateUpdate follow the
  // creation order b, c, d. Under the parent, b finishes both Awake and OnEnable before d wakes.
  const Journal expected{"c:OnEnable", "b:Awake",      "b:OnEnable",   "d:Awake",     "d:OnEnable",
                         "b:Start",    "c:Start",      "d:Start",      "b:Update",    "c:Update",
                         "d:Update",   "b:LateUpdate", "c:LateUpdate", "d:LateUpdate"};
  EXPECT_EQ(journal, expected);
}

// The start step remembers which waiting components it found inactive; destroying some of them
// and a never-started active one leaves the rest waiting, in order, and a component made right
// after that frame still starts on its first frame.
TEST_F(Lifecycle, DestroyingWaitingComponentsKeepsTheOthersWaitingInOrder) {
  SceneObject* parent = ThreeWaitingLessB();
  world.DestroyImmediate(*MakeRecorded(world, journal, "gone"));  // never started
  world.Frames(1);
  journal.clear();
  MakeRecorded(world, journal, "d");
  world.Frames(1);
  EXPECT_EQ(journal, (Journal{"d:Awake", "d:OnEnable", "d:Start", "d:Update", "d:LateUpdate"}));
  journal.clear();

  parent->SetActive(true);
  world.Frames(1);
  const Journal expected{"a:Awake",  "a:OnEnable",   "c:Awake",      "c:OnEnable",
                         "a:Start",  "c:Start",      "a:Update",     "c:Update",
                         "d:Update", "a:LateUpdate", "c:LateUpdate", "d:LateUpdate"};
  EXPECT_EQ(journal, expected);
}

// A waiting component that is destroyed leaves the start step for good, also when only waiting
// ones die and a component made later takes over its memory: the others start in creation order.
TEST_F(Lifecycle, AWaitingComponentDestroyedAloneLeavesTheStartStepForGood) {
  SceneObject* parent = ThreeWaitingLessB();
  world.Frames(1);  // its memory is given back at the end of this frame
  MakeRecorded(world, journal, "e", &parent->transform());
  world.Frames(1);
  parent->SetActive(true);
  world.Frames(1);
  const auto starts = [&] {
    Journal only;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(only),
                 [](const std::string& step) { return step.ends_with(":Start"); });
    return only;
  };
  EXPECT_EQ(starts(), (Journal{"a:Start", "c:Start", "e:Start"}));
}

// A component left waiting while other objects come and go and change activity starts on the
// first frame after it can, whichever way it becomes able to.
TEST(LifecycleWaiting, AWaitingComponentStartsOnTheFrameAfterItBecomesAble) {
  using Change = void (*)(SceneObject & object, SceneObject & parent, SceneObject & activeParent);
  struct Way {
    const char* name;
    Change hold, release;
  };
  const Way ways[] = {
      {"disabled, then enabled",
       [](SceneObject& object, SceneObject&, SceneObject&) {
         object.GetComponent<Recorder>()->SetEnabled(false);
       },
       [](SceneObject& object, SceneObject&, SceneObject&) {
         object.GetComponent<Recorder>()->SetEnabled(true);
       }},
      {"its object deactivated, then activated",
       [](SceneObject& object, SceneObject&, SceneObject&) { object.SetActive(false); },
       [](SceneObject& object, SceneObject&, SceneObject&) { object.SetActive(true); }},
      {"its parent deactivated, then activated",
       [](SceneObject&, SceneObject& parent, SceneObject&) { parent.SetActive(false); },
       [](SceneObject&, SceneObject& parent, SceneObject&) { parent.SetActive(true); }},
      {"its parent deactivated, then moved under an active one",
       [](SceneObject&, SceneObject& parent, SceneObject&) { parent.SetActive(false); },
       [](SceneObject& object, SceneObject&, SceneObject& activeParent) {
         object.transform().SetParent(&activeParent.transform());
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Journal journal;
    HeadlessWorld world;
    SceneObject* activeParent = world.Create("active parent");
    SceneObject* parent = world.Create("parent");
    SceneObject* object = MakeRecorded(world, journal, "w", &parent->transform());
    way.hold(*object, *parent, *activeParent);
    world.Frames(2);
    // While it waits, started objects turn off and on, and objects come and go.
    SceneObject* churn = MakeRecorded(world, journal, "churn");
    world.Frames(1);
    churn->SetActive(false);
    world.Destroy(*MakeRecorded(world, journal, "brief"));
    world.Frames(2);
    churn->SetActive(true);
    world.Frames(1);
    const auto count = [&](const char* step) { return std::count(journal.begin(), journal.end(), step); };
    ASSERT_EQ(count("w:Start"), 0);

    way.release(*object, *parent, *activeParent);
    world.Frames(1);
    EXPECT_EQ(count("w:Start"), 1);
    EXPECT_EQ(count("w:Update"), 1);
  }
}

TEST_F(Lifecycle, DisabledComponentAwakesButNeitherEnablesNorStartsUntilEnabled) {
  auto* object = world.Create("d");
  auto* r = object->AddComponent<Recorder>([&](Recorder& rec) {
    rec.journal = &journal;
    rec.label = "d";
    rec.SetEnabled(false);
  });
  world.Frames(2);
  EXPECT_EQ(journal, (Journal{"d:Awake"}));
  r->SetEnabled(true);
  world.Frames(1);
  EXPECT_EQ(journal, (Journal{"d:Awake", "d:OnEnable", "d:Start", "d:Update", "d:LateUpdate"}));
}

TEST_F(Lifecycle, DeactivationDisablesAndReactivationNeverRepeatsAwakeOrStart) {
  auto* object = MakeRecorded(world, journal, "a");
  world.Frames(1);
  journal.clear();
  object->SetActive(false);
  world.Frames(1);
  object->SetActive(true);
  world.Frames(1);
  // The frame stepped while inactive adds nothing, and the one after reactivation goes straight to
  // Update without Start.
  EXPECT_EQ(journal, (Journal{"a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate"}));
}

TEST_F(Lifecycle, ComponentCreatedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
  struct Spawner : Component {
    Journal* journal = nullptr;
    bool spawned = false;
    void Update() override {
      // Keeps the second frame from making another recorder, which would add entries to the
      // journal.
      if (spawned) return;
      spawned = true;
      MakeRecorded(world(), *journal, "late");
    }
  };
  world.Create("s")->AddComponent<Spawner>([&](Spawner& s) { s.journal = &journal; });
  world.Frames(1);
  // Waking happens inside the spawner's Update, but the newcomer gets no Start, Update or
  // LateUpdate in the frame that made it.
  EXPECT_EQ(journal, (Journal{"late:Awake", "late:OnEnable"}));
  world.Frames(1);
  EXPECT_EQ(journal,
            (Journal{"late:Awake", "late:OnEnable", "late:Start", "late:Update", "late:LateUpdate"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndRefsThenReadNull) {
  auto* object = MakeRecorded(world, journal, "a");
  Ref<SceneObject> ref(object);
  Ref<Recorder> component(object->GetComponent<Recorder>());
  world.Frames(1);
  journal.clear();

  Destroy(*object);
  EXPECT_TRUE(ref);  // still there until the end of the frame
  world.Frames(1);
  // The object still gets a full frame of updates, and its destruction comes after LateUpdate.
  EXPECT_EQ(journal, (Journal{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(component);
}

TEST_F(Lifecycle, DelayedDestroyCountsScaledTime) {
  auto* object = world.Create("a");
  Ref<SceneObject> ref(object);
  world.SetTimeScale(0.5);
  Destroy(*object, 1.0);
  // At scale 0.5 this is 0.95 scaled seconds, short of the delay of 1; the next 0.2 bring it to
  // 1.05.
  world.Seconds(1.9);
  EXPECT_TRUE(ref);
  world.Seconds(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyImmediateTakesTheWholeTreeNow) {
  auto* parent = MakeRecorded(world, journal, "p");
  auto* child = MakeRecorded(world, journal, "c", &parent->transform());
  Ref<SceneObject> childRef(child);
  journal.clear();
  DestroyImmediate(*parent);
  EXPECT_FALSE(childRef);
  // The whole tree is disabled, parent first, before OnDestroy is called on either object.
  EXPECT_EQ(journal, (Journal{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
  world.Frames(1);  // nothing left to run
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
  auto* object = MakeRecorded(world, journal, "a");
  Ref<SceneObject> ref(object);
  world.Frames(1);
  Destroy(*object->GetComponent<Recorder>());
  world.Frames(1);
  EXPECT_TRUE(ref);
  EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifecycle, QuitRunsEveryOnApplicationQuitOnceIncludingInactiveObjects) {
  MakeRecorded(world, journal, "a");
  MakeRecorded(world, journal, "b")->SetActive(false);
  // Removes the wake calls and the OnDisable that deactivating b wrote.
  journal.clear();
  Application::Quit();
  Application::Quit();
  // The second Quit adds nothing, and b is told although it is inactive.
  EXPECT_EQ(journal, (Journal{"a:Quit", "b:Quit"}));
  EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
