// The curve-driven effects: values over time, the loop and hold at the end, the clocks, and
// when each player restarts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fx/fx_alpha_curve.h"
#include "fx/fx_intensity_curve.h"
#include "fx/fx_rotation_curve.h"
#include "fx/fx_scale_curve.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/core/space.h"
#include "platform/render/light.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

using platform::Curve;
using testing_support::HeadlessWorld;

// A player built on a fresh object, and a reader of the property it drives.
struct Built {
  platform::SceneObject* object;
  // Captures raw pointers into the world given to the builder, so call it only while that world is
  // alive; the tests make a new world for each case.
  std::function<float()> read;
};

// One row per player, so a test that loops over Players() covers a new player as soon as its row
// is added. Expected values are written as a fraction of `full`, which lets one check serve
// opacity, intensity, degrees and scale.
struct PlayerCase {
  std::string name;
  // Builds the player with `curve` over `duration`.
  std::function<Built(HeadlessWorld&, Curve, float)> build;
  float full;             // the driven value when the curve reads 1
  bool restartsOnEnable;  // else it starts once, before its first frame
};

// The fields are set inside the AddComponent callback because alpha and scale players already
// apply curve(0) before AddComponent returns. Setting the curve on the returned pointer would be
// too late for that first reading.
template <class Player> Player* AddPlayer(platform::SceneObject* object, const Curve& curve, float duration) {
  return object->AddComponent<Player>([&](Player& fx) {
    fx.curve = curve;
    fx.duration = duration;
  });
}

// Each multiplying player starts from a driven value of 2 (opacity 0.5, as it is clamped to
// 0 .. 1); the rotation player turns its z angle to the curve value in degrees.
std::vector<PlayerCase> Players() {
  return {
      {"alpha",
       [](HeadlessWorld& world, Curve curve, float duration) {
         platform::SceneObject* object = world.Create("fade");
         auto* group = object->AddComponent<platform::CanvasGroup>();
         // Set before the player is added, since the player takes its origin from the opacity it
         // finds while being added.
         group->SetAlpha(0.5f);
         AddPlayer<FXAlphaCurve>(object, curve, duration);
         return Built{object, [group] { return group->Alpha(); }};
       },
       0.5f, true},
      {"intensity",
       [](HeadlessWorld& world, Curve curve, float duration) {
         platform::SceneObject* object = world.Create("flash");
         auto* light = object->AddComponent<platform::Light>([](platform::Light& l) { l.intensity = 2; });
         AddPlayer<FXIntensityCurve>(object, curve, duration);
         return Built{object, [light] { return light->intensity; }};
       },
       2.0f, false},
      {"rotation",
       [](HeadlessWorld& world, Curve curve, float duration) {
         platform::SceneObject* object = world.Create("spinner");
         // Choosing the axis after AddPlayer still works here: this player does not start until
         // just before its first frame.
         AddPlayer<FXRotationCurve>(object, curve, duration)->z = true;
         return Built{object, [object] { return object->transform().LocalEulerAngles().z; }};
       },
       1.0f, false},
      {"scale",
       [](HeadlessWorld& world, Curve curve, float duration) {
         platform::SceneObject* object = world.Create("pop");
         object->transform().SetLocalScale({2, 2, 2});
         AddPlayer<FXScaleCurve>(object, curve, duration);
         return Built{object, [object] { return object->transform().LocalScale().y; }};
       },
       2.0f, true},
  };
}

// The clock reads 0, then 0.5 after five frames, then 1.1 after six more, so the third check is
// already past the duration of 1. Intensity, for instance, goes 0, 1, 2. The last 20 frames show
// that the value stays at the end.
TEST(CurvePlayers, MultiplyTheOriginFromStartThroughMiddleToEndAndHold) {
  for (const PlayerCase& c : Players()) {
    SCOPED_TRACE(c.name);
    HeadlessWorld world;
    Built player = c.build(world, Curve::Linear(0, 0, 1, 1), 1.0f);
    world.Frames(1, 0);  // the start step reads curve(0) before any time passes
    EXPECT_NEAR(player.read(), 0.0f, 1e-5f);
    world.Frames(5, 0.1);
    EXPECT_NEAR(player.read(), 0.5f * c.full, 1e-4f);
    world.Frames(6, 0.1);
    EXPECT_NEAR(player.read(), c.full, 1e-5f);
    world.Frames(20, 0.1);
    EXPECT_NEAR(player.read(), c.full, 1e-5f);
  }
}

// With the duration left at 1, the frames fall at 0.3, 0.6, 0.9 and 1.2. The fifth frame then
// shows curve(0) when looping, or curve(1) = 1 when not. The 0.2 s of overshoot is dropped, not
// carried into the next round, which is why the sixth looped value is 0.3.
TEST(CurvePlayers, LoopRestartsAtZeroTheFrameAfterPassingTheEndAndOthersHold) {
  // The curve runs on past 1, so the frame that passes the duration shows its reading above 1.
  struct Case {
    bool loop;
    std::vector<float> expected;  // scale after each frame of 0.3 s
  };
  for (const Case& c : {Case{true, {0.3f, 0.6f, 0.9f, 1.2f, 0.0f, 0.3f}},
                        Case{false, {0.3f, 0.6f, 0.9f, 1.2f, 1.0f, 1.0f}}}) {
    SCOPED_TRACE(c.loop ? "loop" : "once");
    HeadlessWorld world;
    platform::SceneObject* object = world.Create("pulse");
    object->AddComponent<FXScaleCurve>([&](FXScaleCurve& fx) {
      fx.curve = Curve::Linear(0, 0, 2, 2);
      fx.loop = c.loop;
      // Without the multiplier the scale is the curve's own reading, so the expected values need
      // no origin.
      fx.mutiplier = false;
    });
    for (float expected : c.expected) {
      world.Step(0.3);
      EXPECT_NEAR(object->transform().LocalScale().x, expected, 1e-5f);
    }
  }
}

// The starting scale of 2 is there to be ignored: the end value is 1, where a multiplying player
// would reach 2.
TEST(CurvePlayers, ScaleWithoutMultiplierGrowsToTheCurveValueItself) {
  HeadlessWorld world;
  platform::SceneObject* object = world.Create("pop");
  object->transform().SetLocalScale({2, 2, 2});
  object->AddComponent<FXScaleCurve>([](FXScaleCurve& fx) {
    fx.curve = Curve::Linear(0, 0, 1, 1);
    fx.duration = 0.5f;
    fx.mutiplier = false;
  });
  // No frame has run yet; the player applied curve(0) while it was being added.
  EXPECT_EQ(object->transform().LocalScale(), glm::vec3(0));
  world.Seconds(0.25);
  EXPECT_NEAR(object->transform().LocalScale().z, 0.5f, 0.02f);
  world.Seconds(1);
  EXPECT_EQ(object->transform().LocalScale(), glm::vec3(1));
}

// Group and image start with different opacities to show which one becomes the shared origin. Half
// way the curve reads 0.5, so both show 0.8 * 0.5 = 0.4; a group keeping its own origin would show
// 0.25.
TEST(CurvePlayers, AlphaDrivesGroupAndImageAlikeFromTheImagesAlpha) {
  HeadlessWorld world;
  platform::SceneObject* object = world.Create("badge");
  auto* group = object->AddComponent<platform::CanvasGroup>();
  group->SetAlpha(0.5f);
  auto* image = object->AddComponent<platform::Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
  object->AddComponent<FXAlphaCurve>([](FXAlphaCurve& fx) { fx.curve = Curve::Linear(0, 1, 1, 0); });

  EXPECT_FLOAT_EQ(group->Alpha(), 0.8f);
  EXPECT_FLOAT_EQ(image->Color().a, 0.8f);
  world.Frames(5, 0.1);
  EXPECT_NEAR(group->Alpha(), 0.4f, 1e-5f);
  EXPECT_NEAR(image->Color().a, 0.4f, 1e-5f);
  // Writing the opacity must leave the red, green and blue of the image untouched.
  EXPECT_EQ(glm::vec3(image->Color()), glm::vec3(0.2f, 0.4f, 0.6f));
}

TEST(CurvePlayers, RotationSetsOnlySelectedAxesToTheCurveAngle) {
  HeadlessWorld world;
  platform::SceneObject* object = world.Create("spinner");
  object->transform().SetLocalEulerAngles({30, 0, 10});
  object->AddComponent<FXRotationCurve>([](FXRotationCurve& fx) {
    fx.curve = Curve::Linear(0, 0, 1, 360);
    fx.y = true;
  });
  struct Sample {
    // Time since the previous sample, not since the start: three steps of 0.25 s reach 0.75 s,
    // where the curve reads 270.
    double afterSeconds;
    float y;
  };
  for (Sample s : {Sample{0.25, 90}, Sample{0.25, 180}, Sample{0.25, 270}}) {
    // Adding 0.5 rounds to the nearest frame count, so a quotient slightly under 5 is not cut down
    // to 4.
    world.Frames(static_cast<int>(s.afterSeconds / 0.05 + 0.5), 0.05);
    const glm::vec3 angles = object->transform().LocalEulerAngles();
    EXPECT_NEAR(angles.y, s.y, 0.01f);
    EXPECT_NEAR(angles.x, 30, 0.01f);
    EXPECT_NEAR(angles.z, 10, 0.01f);
  }
  // Ten frames more bring the clock to 1.25 s, past the duration, so the angle rests at 360.
  // Rotations are compared because 0 and 360 degrees are the same pose, and the absolute dot
  // product because q and -q are the same rotation.
  world.Frames(10, 0.05);  // a whole turn: back where it began
  const glm::quat expected = platform::EulerToQuat({30, 0, 10});
  EXPECT_NEAR(std::abs(glm::dot(object->transform().LocalRotation(), expected)), 1.0f, 1e-5f);
}

// The players still start while time is stopped, so they show curve(0) = 0 rather than their
// untouched origin. With ignoreTimeScale, five frames of 0.1 s count in full and the fade reaches
// 0.5.
TEST(CurvePlayers, OnlyAlphaWithIgnoreTimeScaleRunsWhileTimeIsStopped) {
  for (const PlayerCase& c : Players()) {
    SCOPED_TRACE(c.name);
    HeadlessWorld world;
    Built player = c.build(world, Curve::Linear(0, 0, 1, 1), 1.0f);
    world.SetTimeScale(0);
    world.Frames(5, 0.1);
    EXPECT_NEAR(player.read(), 0.0f, 1e-5f);
  }
  HeadlessWorld world;
  platform::SceneObject* object = world.Create("pause menu");
  auto* group = object->AddComponent<platform::CanvasGroup>();
  object->AddComponent<FXAlphaCurve>([](FXAlphaCurve& fx) {
    fx.curve = Curve::Linear(0, 0, 1, 1);
    fx.ignoreTimeScale = true;
  });
  world.SetTimeScale(0);
  world.Frames(5, 0.1);
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5f);
}

// After 0.5 s of 10 the curve reads 0.05. Switching the object off and on puts alpha and scale
// back to curve(0) at once, without a frame. One more frame gives 0.01 for those and 0.06 for the
// others.
TEST(CurvePlayers, AlphaAndScaleRestartOnEnableIntensityAndRotationCarryOn) {
  for (const PlayerCase& c : Players()) {
    SCOPED_TRACE(c.name);
    HeadlessWorld world;
    Built player = c.build(world, Curve::Linear(0, 0, 1, 1), 10.0f);  // a tenth of the way a second
    world.Frames(5, 0.1);
    const float halfSecond = player.read();
    ASSERT_NEAR(halfSecond, 0.05f * c.full, 1e-5f);
    player.object->SetActive(false);
    player.object->SetActive(true);
    EXPECT_NEAR(player.read(), c.restartsOnEnable ? 0.0f : halfSecond, 1e-5f);
    world.Frames(1, 0.1);
    // Also shows that a restart keeps the first origin. For scale the result is 0.01 * 2 = 0.02;
    // taking the origin again from the half-second value of 0.1 would give 0.001.
    EXPECT_NEAR(player.read(), (c.restartsOnEnable ? 0.01f : 0.06f) * c.full, 1e-5f);
  }
}

// Looping wins over destroyWhenComplete: with both set, the object stays.
TEST(CurvePlayers, AlphaRemovesItsObjectAtTheEndOfTheFrameItsTimeRunsOut) {
  struct Case {
    bool destroyWhenComplete;
    bool loop;
    bool removed;
  };
  for (Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    SCOPED_TRACE(std::to_string(c.destroyWhenComplete) + std::to_string(c.loop));
    HeadlessWorld world;
    platform::SceneObject* object = world.Create("fade out");
    object->AddComponent<platform::Image>();
    object->AddComponent<FXAlphaCurve>([&](FXAlphaCurve& fx) {
      fx.curve = Curve::Linear(0, 1, 1, 0);
      fx.duration = 0.5f;
      fx.loop = c.loop;
      fx.destroyWhenComplete = c.destroyWhenComplete;
    });
    // Checked in place of `object`, which dangles once the object has been removed.
    platform::Ref<platform::SceneObject> ref(object);
    world.Frames(2, 0.25);  // the timer reaches the duration exactly
    ASSERT_TRUE(ref);
    world.Frames(1, 0.25);  // this frame finds the time used up
    EXPECT_EQ(!ref, c.removed);
    world.Frames(4, 0.25);
    EXPECT_EQ(!ref, c.removed);
  }
}

// The bare object has no canvas group, image or light, so its two players have nothing to drive
// and must get through three frames without failing. The instant one multiplies its default scale
// of 1 by the curve's end value of 3.
TEST(CurvePlayers, PlayersWithoutTheirTargetOrWithNoDurationStayQuiet) {
  HeadlessWorld world;
  platform::SceneObject* bare = world.Create("bare");
  bare->AddComponent<FXAlphaCurve>([](FXAlphaCurve& fx) { fx.curve = Curve::Linear(0, 0, 1, 1); });
  bare->AddComponent<FXIntensityCurve>([](FXIntensityCurve& fx) { fx.curve = Curve::Linear(0, 0, 1, 1); });
  platform::SceneObject* instant = world.Create("instant");
  instant->AddComponent<FXScaleCurve>([](FXScaleCurve& fx) {
    fx.curve = Curve::Linear(0, 0, 1, 3);
    fx.duration = 0;  // shows the curve's end instead of dividing by zero
  });
  world.Frames(3);
  EXPECT_EQ(instant->transform().LocalScale(), glm::vec3(3));
}

}  // namespace
}  // namespace clackworks
