// FXUtils: the playing state it applies, the automatic start and removal, and PlayOnce.
#include <gtest/gtest.h>

#include <string>

#include "fx/fx_utils.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

using testing_support::HeadlessWorld;

// An effect with two switched objects (one carrying a trail) and two emitters.
class Effect : public ::testing::Test {
 protected:
  HeadlessWorld world;
  platform::SceneObject* root = world.Create("clack fx");
  platform::SceneObject* sparks = world.Create("sparks", &root->transform());
  platform::SceneObject* streak = world.Create("streak", &root->transform());
  // This emitter sits on a switched object, so it is hidden with sparks as well as having its
  // emission flag set. The dust emitter sits on the root, which is not in gameObjects, so its
  // emission flag is the one sign of the state there.
  platform::ParticleSystem* burst = sparks->AddComponent<platform::ParticleSystem>();
  platform::ParticleSystem* dust = root->AddComponent<platform::ParticleSystem>();
  platform::TrailRenderer* trail = streak->AddComponent<platform::TrailRenderer>();
  // The automatic removal destroys the root, and the raw pointer cannot tell that it is gone. This
  // reference tests false afterwards.
  platform::Ref<platform::SceneObject> alive{root};

  // The lists are filled before init runs, so a test sets just the fields it cares about. The
  // parameter is a plain function pointer, which accepts only lambdas that capture nothing.
  FXUtils* Add(void (*init)(FXUtils&)) {
    return root->AddComponent<FXUtils>([&](FXUtils& fx) {
      fx.gameObjects = {sparks, streak};
      fx.particleSystems = {burst, dust};
      init(fx);
    });
  }
  // Playing as the objects and emitters show it.
  void ExpectShown(bool playing) {
    EXPECT_EQ(sparks->ActiveSelf(), playing);
    EXPECT_EQ(streak->ActiveSelf(), playing);
    EXPECT_EQ(trail->IsVisible(), playing);
    EXPECT_EQ(burst->emission.enabled, playing);
    EXPECT_EQ(dust->emission.enabled, playing);
  }
};

TEST_F(Effect, AppliesTheStartingStateBeforeTheFirstFrameWhicheverItIs) {
  for (bool startPlaying : {true, false}) {
    SCOPED_TRACE(startPlaying);
    // The authored state is the opposite, so only an applied state passes.
    sparks->SetActive(!startPlaying);
    streak->SetActive(!startPlaying);
    burst->emission.enabled = dust->emission.enabled = !startPlaying;
    // The component from the previous pass drives the same objects and emitters, so it must go
    // before the next one is added or the two states would mix.
    for (auto* old : root->GetComponents<FXUtils>()) world.DestroyImmediate(*old);
    // A captured startPlaying could not be passed to Add, hence one lambda for each value.
    FXUtils* fx = startPlaying ? Add([](FXUtils& f) { f.startPlaying = true; })
                               : Add([](FXUtils& f) { f.startPlaying = false; });
    world.Frames(1);
    EXPECT_EQ(fx->IsPlaying(), startPlaying);
    ExpectShown(startPlaying);
  }
}

TEST_F(Effect, WritingTheCurrentStateChangesNothing) {
  FXUtils* fx = Add([](FXUtils&) {});
  world.Frames(1);
  sparks->SetActive(false);  // someone else hid it
  // The effect is already playing, so this write must return without touching the lists. If it
  // applied the state again, sparks would reappear.
  fx->SetIsPlaying(true);
  EXPECT_FALSE(sparks->ActiveSelf());
  fx->SetIsPlaying(false);
  ExpectShown(false);
  fx->SetIsPlaying(true);
  ExpectShown(true);
}

TEST_F(Effect, StopsAfterItsTimeAndIsRemovedAfterTheDelay) {
  Add([](FXUtils& f) {
    f.enableAutoDestroy = true;
    f.autoDestroyTime = 2;
    f.autoDestroyDelay = 1;
  });
  // The checks sit on both sides of each deadline: 1.95 s and 2.05 s around the stop at 2 s, then
  // 2.95 s and 3.05 s around the removal at 2 + 1 = 3 s.
  world.Seconds(1.95);
  ExpectShown(true);
  world.Seconds(0.1);
  ExpectShown(false);
  ASSERT_TRUE(alive);
  world.Seconds(0.9);
  EXPECT_TRUE(alive);
  world.Seconds(0.1);
  EXPECT_FALSE(alive);
}

TEST_F(Effect, NoAutomaticStepWithoutItsFlagOrWithAZeroTime) {
  // The unary plus turns each lambda into a function pointer, giving both list entries one type.
  // The first entry sets the flags without times, the second the times without flags.
  for (auto init : {+[](FXUtils& f) {
                      f.enableAutoDestroy = true;
                      f.enableAutoEnable = true;
                      f.startPlaying = false;
                    },
                    +[](FXUtils& f) {
                      f.autoDestroyTime = 1;
                      f.autoEnableTime = 1;
                      f.startPlaying = false;
                    }}) {
    for (auto* old : root->GetComponents<FXUtils>()) world.DestroyImmediate(*old);
    Add(init);
    world.Seconds(3);
    EXPECT_TRUE(alive);
    ExpectShown(false);
  }
}

TEST_F(Effect, SwitchesOnOnceAfterTheAutoEnableTime) {
  FXUtils* fx = Add([](FXUtils& f) {
    f.startPlaying = false;
    f.enableAutoEnable = true;
    f.autoEnableTime = 0.5f;
  });
  // 0.45 s is short of the 0.5 s limit, and the next step brings the total to 0.55 s.
  world.Seconds(0.45);
  ExpectShown(false);
  world.Seconds(0.1);
  ExpectShown(true);
  fx->SetIsPlaying(false);
  world.Seconds(2);
  ExpectShown(false);  // once only
}

TEST_F(Effect, PlayOnceStartsEveryEmitter) {
  FXUtils* fx = Add([](FXUtils&) {});
  world.Frames(1);
  // Both emitters are stopped first, so a playing state afterwards can come only from PlayOnce.
  burst->Stop();
  dust->Stop();
  fx->PlayOnce();
  EXPECT_TRUE(burst->IsPlaying());
  EXPECT_TRUE(dust->IsPlaying());
}

TEST_F(Effect, DestroyedEntriesAreSkipped) {
  FXUtils* fx = Add([](FXUtils&) {});
  world.Frames(1);
  // One entry is lost from each list: a whole object from gameObjects and a single component from
  // particleSystems. Sparks outlives its emitter, so the calls below must pass the dead entries
  // and still switch the remaining ones.
  world.DestroyImmediate(*streak);
  world.DestroyImmediate(*burst);
  fx->SetIsPlaying(false);
  fx->PlayOnce();
  EXPECT_FALSE(sparks->ActiveSelf());
  EXPECT_FALSE(dust->emission.enabled);
}

}  // namespace
}  // namespace clackworks
