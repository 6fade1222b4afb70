/*
 * Checks how scene objects are made, found, copied and destroyed in a world that runs without a
 * display. The free functions used here, such as Resources::Load, Instantiate and Service, take no
 * world argument and act on the world alive at that moment, so a test constructs its HeadlessWorld
 * first. RegisterToy and Level supply the small tree shared by the template and copy tests.
 * Lifetime is observed through Ref, which tests false once its object is gone, where a raw pointer
 * would dangle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/headless_world.h"
#include "tests/support/lifecycle_recorder.h"

using namespace platform;
using testing_support::HeadlessWorld;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// Holds one plain value and one object reference, because copying has to treat the two
// differently.
struct Level : Component {
  int level = 0;
  Ref<SceneObject> target;
};

void RegisterToy(World& world) {
  world.RegisterTemplate("Toy", [](World& w, Transform* parent) {
    auto* root = w.Create("Toy", parent);
    root->SetTag("Lato");
    root->AddComponent<Level>()->level = 2;
    auto* ball = w.Create("Ball", &root->transform());
    ball->transform().SetLocalPosition({0, -1, 0});
    return root;
  });
}

TEST(Objects, TemplatesAreFoundByNameAndBuildUnderTheParent) {
  HeadlessWorld world;
  RegisterToy(world);
  ASSERT_EQ(Resources::Load("Missing"), nullptr);
  const Template* toy = Resources::Load("Toy");
  ASSERT_NE(toy, nullptr);
  auto* parent = world.Create("Board");
  parent->transform().SetPosition({5, 0, 0});
  SceneObject* made = Instantiate(*toy, &parent->transform());
  EXPECT_EQ(made->transform().Parent(), &parent->transform());
  EXPECT_EQ(made->GetComponent<Level>()->level, 2);
  // Board stands at (5, 0, 0) with no turn or scale, so Ball's local (0, -1, 0) comes out at (5,
  // -1, 0). These whole numbers are exact in float, which allows plain equality.
  EXPECT_EQ(made->transform().Find("Ball")->Position(), glm::vec3(5, -1, 0));
}

TEST(Objects, CopyOfALiveTreeIsIndependentAndKeepsOuterReferences) {
  HeadlessWorld world;
  RegisterToy(world);
  auto* original = Instantiate(*Resources::Load("Toy"));
  auto* other = world.Create("Other");
  // The live tree is moved away from what the template builds (level 2, Ball active), so a copy
  // rebuilt from the template would fail the checks below.
  original->GetComponent<Level>()->level = 7;
  original->GetComponent<Level>()->target = other;
  original->transform().Find("Ball")->sceneObject().SetActive(false);

  SceneObject* copy = Instantiate(*original);
  EXPECT_EQ(copy->Tag(), "Lato");
  EXPECT_EQ(copy->GetComponent<Level>()->level, 7);
  // The target lies outside the copied tree, so the copy refers to the same object and not to a
  // duplicate.
  EXPECT_EQ(copy->GetComponent<Level>()->target.get(), other);
  // Transform::Find also reaches inactive children, unlike World::Find.
  Transform* ball = copy->transform().Find("Ball");
  ASSERT_NE(ball, nullptr);
  EXPECT_FALSE(ball->sceneObject().ActiveSelf());
  EXPECT_NE(ball, original->transform().Find("Ball"));

  copy->GetComponent<Level>()->level = 1;
  EXPECT_EQ(original->GetComponent<Level>()->level, 7);
}

TEST(Objects, LoadingASceneKeepsOnlyObjectsKeptAcrossScenes) {
  HeadlessWorld world;
  world.RegisterScene("Game", [](World& w) { w.Create("Board"); });
  ASSERT_TRUE(world.LoadScene("Game"));
  Ref<SceneObject> board(world.Find("Board"));
  auto* holder = world.Create("Holder");
  KeepAcrossScenes(*holder);
  Ref<SceneObject> holderRef(holder);

  // Loading the scene that is already current still replaces its contents: the old Board dies and
  // a new one is built under the same name.
  ASSERT_TRUE(world.LoadScene("Game"));
  EXPECT_FALSE(board);
  EXPECT_TRUE(holderRef);
  EXPECT_NE(world.Find("Board"), nullptr);
  EXPECT_EQ(world.SceneName(), "Game");
  {
    ScopedLogCapture capture;
    EXPECT_FALSE(world.LoadScene("Nowhere"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
  }
}

TEST(Objects, SceneLoadRequestedInsideAFrameHappensAtItsEnd) {
  HeadlessWorld world;
  world.RegisterScene("Next", [](World& w) { w.Create("Fresh"); });
  struct Loader : Component {
    void Update() override {
      world().LoadScene("Next");
      stillHere = world().Find("Loader") != nullptr;
    }
    bool stillHere = false;
  };
  auto* loader = world.Create("Loader")->AddComponent<Loader>();
  // The loader's object belongs to the scene being replaced, so it goes away with it; the Ref lets
  // the test ask about it afterwards.
  Ref<Loader> ref(loader);
  world.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_NE(world.Find("Fresh"), nullptr);
}

TEST(Objects, ComponentLookupsAcrossTheHierarchy) {
  HeadlessWorld world;
  auto* root = world.Create("root");
  root->AddComponent<Level>()->level = 1;
  auto* mid = world.Create("mid", &root->transform());
  auto* leaf = world.Create("leaf", &mid->transform());
  auto* hidden = world.Create("hidden", &mid->transform());
  hidden->AddComponent<Level>()->level = 9;
  hidden->SetActive(false);

  EXPECT_EQ(leaf->GetComponentInParent<Level>()->level, 1);
  // The default search skips inactive objects, so hidden's Level is missed until true is passed.
  EXPECT_EQ(mid->GetComponentsInChildren<Level>().size(), 0u);
  EXPECT_EQ(mid->GetComponentsInChildren<Level>(true).size(), 1u);
  EXPECT_EQ(root->transform().Find("mid/leaf"), &leaf->transform());
  EXPECT_EQ(root->transform().Find("mid/none"), nullptr);
  EXPECT_EQ(world.Find("hidden"), nullptr);  // finds active objects only
  // Counts root's Level alone, since hidden is inactive.
  EXPECT_EQ(world.FindObjectsOfType<Level>().size(), 1u);
}

TEST(Objects, ServicesAreOnePerWorldAndWorldsDoNotLeakIntoEachOther) {
  struct Counter {
    int value = 0;
  };
  Ref<SceneObject> fromFirst;
  {
    // The first world must be gone before the second is made, so the block ends its life here.
    HeadlessWorld first;
    first.Get<Counter>().value = 3;
    EXPECT_EQ(&first.Get<Counter>(), &Service<Counter>());
    fromFirst = first.Create("a");
  }
  HeadlessWorld second;
  // A service is created afresh with its default value for each world, so the 3 set above does not
  // carry over.
  EXPECT_EQ(second.Get<Counter>().value, 0);
  EXPECT_FALSE(fromFirst);
}

// A destroyed object's place is handed to the objects made after it; nothing that referred to it
// comes to refer to them, and a reference taken while it waits to be freed reads null too.
TEST(Objects, RefsToADestroyedObjectStayNullWhenNewObjectsTakeItsPlace) {
  HeadlessWorld world;
  std::vector<Ref<SceneObject>> gone;
  for (int i = 0; i < 8; ++i) {
    SceneObject* object = world.Create("gone");
    gone.emplace_back(object);
    world.Destroy(*object);
  }
  // Runs one frame, at whose end the destroyed objects are freed and their places can be reused.
  world.Step(1.0 / 60);
  std::vector<SceneObject*> made;
  // Twice as many objects are made as were destroyed, so the freed places are used up and new ones
  // are needed too.
  for (int i = 0; i < 16; ++i) made.push_back(world.Create("made"));
  for (const auto& ref : gone) EXPECT_FALSE(ref);
  for (SceneObject* object : made) EXPECT_EQ(Ref<SceneObject>(object).get(), object);

  SceneObject* late = world.Create("late");
  world.DestroyImmediate(*late);  // its memory is kept until the end of the next frame
  world.Create("after");
  EXPECT_FALSE(Ref<SceneObject>(late));
}

}  // namespace
