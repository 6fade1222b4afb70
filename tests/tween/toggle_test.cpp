// The two members that show no intermediate values: TweenActive (activation after a delay) and
// TweenMaterial (a material swap), and the Tweenable reference through which widgets drive the
// members derived from it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "tests/support/headless_world.h"
#include "tests/tween/tween_fixture.h"
#include "tests/tween/tween_members.h"
#include "tween/tween_active.h"
#include "tween/tween_material.h"

using namespace clackworks;
using platform::SceneObject;

namespace {

// Checked at compile time, so a member that gains or loses the base stops the build before a test
// can run. is_base_of_v also holds for a private or ambiguous base; that the conversion is usable
// is shown by the last tween test here, which stores the members as Tweenable pointers.
static_assert(std::is_base_of_v<Tweenable, TweenActive> && std::is_base_of_v<Tweenable, TweenAlpha> &&
              std::is_base_of_v<Tweenable, TweenColor> && std::is_base_of_v<Tweenable, TweenMPB> &&
              std::is_base_of_v<Tweenable, TweenPosition> && std::is_base_of_v<Tweenable, TweenRotation> &&
              std::is_base_of_v<Tweenable, TweenScale> && std::is_base_of_v<Tweenable, TweenVolumeWeight>);
// The plain members offer the same operations but cannot be held through a Tweenable reference.
static_assert(!std::is_convertible_v<TweenAudioPitch&, Tweenable&> &&
              !std::is_convertible_v<TweenAudioVolume&, Tweenable&> &&
              !std::is_convertible_v<TweenOutlineWidth&, Tweenable&> &&
              !std::is_convertible_v<TweenSize&, Tweenable&> &&
              !std::is_convertible_v<TweenIntensity&, Tweenable&> &&
              !std::is_convertible_v<TweenParticleEmission&, Tweenable&> &&
              !std::is_convertible_v<TweenMaterial&, Tweenable&>);

// GoogleTest constructs a new fixture for each test, so the objects of one test never reach the
// next. Loops inside a test do share this one world, along with whatever time scale the previous
// pass left.
class ToggleTest : public ::testing::Test {
 protected:
  testing_support::HeadlessWorld world;
};

// ---- TweenActive

TEST_F(ToggleTest, ActiveInOnAnInactiveObjectRaisesItsEventAndOnlyThenActivates) {
  SceneObject* o = world.Create("shown later");
  auto* active = o->AddComponent<TweenActive>([](TweenActive& a) { a.timeIn = 0.5f; });
  // Deactivated with no frame in between, so the object is already hidden when In is called.
  o->SetActive(false);
  std::vector<bool> activeAtEvent;
  active->onInComplete.AddListener([&] { activeAtEvent.push_back(o->ActiveSelf()); });
  active->In();
  // The state is the target, not the visible result: it reads true as soon as In returns, while
  // the object stays hidden until the delay has passed.
  EXPECT_TRUE(active->State());
  // 0.45 s stops short of timeIn (0.5 s); the 0.1 s further down brings the total to 0.55 s, just
  // past it.
  world.Seconds(0.45);
  EXPECT_FALSE(o->ActiveSelf());
  world.Seconds(0.1);
  // One list holds two checks: a single element means the event was raised once, and false means
  // the object was still inactive while the listener ran.
  EXPECT_EQ(activeAtEvent, std::vector<bool>{false});
  EXPECT_TRUE(o->ActiveSelf());
}

TEST_F(ToggleTest, ActiveOutStaysActiveThenDeactivatesBeforeItsEvent) {
  SceneObject* o = world.Create("hidden later");
  auto* active = o->AddComponent<TweenActive>([](TweenActive& a) { a.timeOut = 0.5f; });
  world.Frames(1);
  std::vector<bool> activeAtEvent;
  active->onOutComplete.AddListener([&] { activeAtEvent.push_back(o->ActiveSelf()); });
  active->Out();
  world.Seconds(0.45);
  EXPECT_TRUE(o->ActiveSelf());
  world.Seconds(0.1);
  // Out uses the opposite order from In: the object is deactivated first and the event follows. A
  // listener therefore reads false in both directions.
  EXPECT_EQ(activeAtEvent, std::vector<bool>{false});
}

TEST_F(ToggleTest, ActiveStateStartsAsTheObjectsOwnFlagSoAFirstInDoesNothing) {
  SceneObject* o = world.Create("visible");
  auto* active = o->AddComponent<TweenActive>();
  tween_fixture::Count in(active->onInComplete);
  world.Frames(1);
  EXPECT_TRUE(active->State());
  // The state was taken from the active object and is already in, so this call starts no timer and
  // the count is still 0 after 1.5 s.
  active->In();
  world.Seconds(1.5);
  EXPECT_EQ(in.n, 0);
}

TEST_F(ToggleTest, ActiveForceInWhenInHidesAtOnceAndShowsAfterTimeIn) {
  SceneObject* o = world.Create("blink");
  auto* active = o->AddComponent<TweenActive>([](TweenActive& a) { a.timeIn = 0.5f; });
  world.Frames(1);
  tween_fixture::Count in(active->onInComplete);
  // Where In would be ignored because the state is already in, ForceIn replays the transition: it
  // hides the object within the call, then shows it once timeIn has run. The timer has to keep
  // running while its own object is inactive.
  active->ForceIn();
  EXPECT_FALSE(o->ActiveSelf());
  world.Seconds(0.55);
  EXPECT_TRUE(o->ActiveSelf());
  EXPECT_EQ(in.n, 1);
}

TEST_F(ToggleTest, ActiveTimerIgnoresTheTimeScaleOnlyWhenAskedTo) {
  for (bool ignoreTimeScale : {true, false}) {
    SceneObject* o = world.Create("timed");
    auto* active = o->AddComponent<TweenActive>([=](TweenActive& a) {
      a.timeOut = 0.2f;
      a.ignoreTimeScale = ignoreTimeScale;
    });
    // The pass before this one left the scale at 0, so it is restored to let the new object have
    // its first frame at normal speed.
    world.SetTimeScale(1);
    world.Frames(1);
    world.SetTimeScale(0);
    active->Out();
    // 0.3 s is past timeOut (0.2 s) by the unscaled clock, but at scale 0 the scaled clock does
    // not advance at all. The object is thus hidden in the first pass and still shown in the
    // second.
    world.Seconds(0.3);
    EXPECT_EQ(o->ActiveSelf(), !ignoreTimeScale);
  }
}

TEST_F(ToggleTest, ActiveZeroDurationCompletesOnTheNextFrame) {
  SceneObject* o = world.Create("instant");
  auto* active = o->AddComponent<TweenActive>([](TweenActive& a) { a.timeOut = 0; });
  world.Frames(1);
  active->Out();
  // Even a zero duration is not carried out inside Out; code that runs right after the call still
  // finds the object active.
  EXPECT_TRUE(o->ActiveSelf());
  world.Frames(1);
  EXPECT_FALSE(o->ActiveSelf());
}

// ---- TweenMaterial

struct MaterialScene {
  SceneObject* object;
  platform::MeshRenderer* renderer;
  TweenMaterial* tween;
  // Two separate allocations, so comparing the references tells them apart although both materials
  // hold default contents.
  platform::MaterialRef in = std::make_shared<platform::Material>();
  platform::MaterialRef out = std::make_shared<platform::Material>();
};

MaterialScene MakeMaterial(testing_support::HeadlessWorld& world, bool startState) {
  MaterialScene s;
  s.object = world.Create("mesh");
  // Added ahead of the tween so that the renderer already exists when the tween is set up and
  // started.
  s.renderer = s.object->AddComponent<platform::MeshRenderer>();
  s.tween = s.object->AddComponent<TweenMaterial>([&](TweenMaterial& t) {
    t.valueIn = s.in;
    t.valueOut = s.out;
    t.startState = startState;
  });
  world.Frames(1);
  return s;
}

TEST_F(ToggleTest, MaterialStartsWithItsStartStatesMaterial) {
  for (bool startState : {true, false}) {
    MaterialScene s = MakeMaterial(world, startState);
    EXPECT_EQ(s.tween->State(), startState);
    EXPECT_EQ(s.renderer->material, startState ? s.in : s.out);
  }
}

TEST_F(ToggleTest, MaterialSwitchTwiceReturnsToTheFirstMaterial) {
  MaterialScene s = MakeMaterial(world, true);
  // The swap is complete when the call returns; no frame is run before the material is read.
  s.tween->Switch();
  EXPECT_EQ(s.renderer->material, s.out);
  s.tween->Switch();
  EXPECT_EQ(s.renderer->material, s.in);
}

TEST_F(ToggleTest, MaterialSameStateDoesNothingWhileForceSetStateAssignsAgain) {
  MaterialScene s = MakeMaterial(world, true);
  // Cleared behind the tween's back to make an assignment visible: had SetState(true) written the
  // material again, the next check would find s.in instead of null.
  s.renderer->material = nullptr;
  s.tween->SetState(true);
  EXPECT_EQ(s.renderer->material, nullptr);
  s.tween->ForceSetState(true);
  EXPECT_EQ(s.renderer->material, s.in);
}

TEST_F(ToggleTest, MaterialForceInEndsWithTheInMaterialAndForceOutWithTheOut) {
  MaterialScene s = MakeMaterial(world, true);
  s.tween->ForceIn();
  EXPECT_TRUE(s.tween->State());
  EXPECT_EQ(s.renderer->material, s.in);
  s.tween->ForceOut();
  EXPECT_FALSE(s.tween->State());
  EXPECT_EQ(s.renderer->material, s.out);
}

TEST_F(ToggleTest, MaterialWithoutAMeshRendererOnlyRecordsItsState) {
  SceneObject* o = world.Create("bare");
  auto* tween = o->AddComponent<TweenMaterial>();
  world.Frames(1);
  tween->Out();
  EXPECT_FALSE(tween->State());
}

// ---- Through a Tweenable reference

TEST_F(ToggleTest, TweenablesAreDrivenThroughTheBaseReference) {
  SceneObject* o = world.Create("widget");
  // None of the driven components, such as a canvas group or an image, is added here, so the loop
  // checks states and not driven values. TweenActive is kept out of the list because it acts on
  // the object that all the parts share.
  std::vector<Tweenable*> parts = {o->AddComponent<TweenAlpha>(),       o->AddComponent<TweenColor>(),
                                   o->AddComponent<TweenMPB>(),         o->AddComponent<TweenPosition>(),
                                   o->AddComponent<TweenRotation>(),    o->AddComponent<TweenScale>(),
                                   o->AddComponent<TweenVolumeWeight>()};
  world.Frames(1);
  for (Tweenable* part : parts) {
    // Forcing out first gives each part a known state whatever it started with, so the In that
    // follows is a real change.
    part->ForceOut();
    EXPECT_FALSE(part->State());
    part->In();
    EXPECT_TRUE(part->State());
    part->SetState(false);
    EXPECT_FALSE(part->State());
  }
  auto* active = o->AddComponent<TweenActive>();
  Tweenable& asBase = *active;
  asBase.ForceOut();
  EXPECT_TRUE(o->ActiveSelf()) << "shown at once, hidden after timeOut";
  // timeOut keeps its default here, and this passes only while that default is shorter than 1.1 s.
  world.Seconds(1.1);
  EXPECT_FALSE(o->ActiveSelf());
}

}  // namespace
