// What each member writes on the property it drives: targets, axes, relative and multiplier
// values, row layouts, property blocks and switches.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/horizontal_layout_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text_label.h"
#include "platform/render/sprite_renderer.h"
#include "tests/tween/tween_fixture.h"
#include "tests/tween/tween_members.h"

using namespace clackworks;
using namespace tween_fixture;
using platform::RectTransform;
using platform::SceneObject;

namespace {

// GoogleTest constructs the fixture anew for each test, so each one builds its objects in a world
// of its own and moves time on only by stepping frames.
class ApplyTest : public ::testing::Test {
 protected:
  testing_support::HeadlessWorld world;

  // Plays the transition to its end.
  void Finish(double seconds = 1.1) { world.Seconds(seconds); }
};

// ---- TweenAlpha

TEST_F(ApplyTest, AlphaWithMultiplierScalesTheSpritesOwnOpacity) {
  SceneObject* o = world.Create("sprite");
  auto* sprite = o->AddComponent<platform::SpriteRenderer>();
  // Set before the tween is added, because this 0.5 is the base the multiplier scales: the in
  // value 1 gives 1 x 0.5 = 0.5, and the out value 0 gives 0.
  sprite->color = {0.2f, 0.4f, 0.6f, 0.5f};
  auto* alpha = o->AddComponent<TweenAlpha>([](TweenAlpha& a) { a.multiplier = true; });
  alpha->ForceIn();
  Finish();
  EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
  alpha->Out();
  Finish();
  EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
  EXPECT_EQ(glm::vec3(sprite->color), glm::vec3(0.2f, 0.4f, 0.6f)) << "red, green and blue stay";
}

TEST_F(ApplyTest, AlphaDrivesTheFirstTargetPresent) {
  // Both possible targets sit on one object. The canvas group takes the value and the image must
  // keep its full alpha, so the fade is not applied twice.
  SceneObject* both = world.Create("group and image");
  auto* group = both->AddComponent<platform::CanvasGroup>();
  auto* image = both->AddComponent<platform::Image>();
  image->SetColor({1, 0, 0, 1});
  // SetValue writes straight to the target, which is why no frame is run before the checks.
  both->AddComponent<TweenAlpha>()->SetValue(0.3f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.3f);
  EXPECT_EQ(image->Color(), glm::vec4(1, 0, 0, 1));

  SceneObject* canvas = world.CreateWith<RectTransform>("canvas");
  canvas->AddComponent<platform::Canvas>();
  // The label's own object has no canvas group, so here the value lands in the alpha of the text
  // colour.
  SceneObject* label = world.CreateWith<RectTransform>("label", &canvas->transform());
  auto* text = label->AddComponent<platform::TextLabel>();
  label->AddComponent<TweenAlpha>()->SetValue(0.3f);
  EXPECT_FLOAT_EQ(text->Color().a, 0.3f);
}

TEST_F(ApplyTest, ACopiedObjectDrivesItsOwnTargetAndLeavesTheOriginalsTween) {
  SceneObject* original = world.Create("original");
  auto* group = original->AddComponent<platform::CanvasGroup>();
  // Linear easing makes the alpha countable in frames: three before the copy and one after it are
  // 4 of the 60 in a one-second fade, about 0.067.
  auto* alpha = original->AddComponent<TweenAlpha>([](TweenAlpha& a) { a.easeIn = platform::Ease::Linear; });
  alpha->ForceIn();
  world.Frames(3);
  SceneObject* copy = world.Instantiate(*original);
  auto* copyAlpha = copy->GetComponent<TweenAlpha>();
  // The copy was made in mid-fade. If it still drove the original's group or shared its tween,
  // this call would disturb the original's 4/60 below.
  copyAlpha->ForceOut();
  world.Frames(1);
  EXPECT_LT(copy->GetComponent<platform::CanvasGroup>()->Alpha(), 1.0f);
  EXPECT_NEAR(group->Alpha(), 4.0f / 60.0f, 1e-3) << "the original keeps fading in";
  // Long enough for both fades to finish, in opposite directions, which shows that neither tween
  // ended the other.
  world.Seconds(1.0);
  EXPECT_FLOAT_EQ(group->Alpha(), 1);
  EXPECT_FLOAT_EQ(copy->GetComponent<platform::CanvasGroup>()->Alpha(), 0);
}

// ---- TweenColor

TEST_F(ApplyTest, ColorWithIgnoreAlphaKeepsAFadedLabelsAlpha) {
  SceneObject* o = world.Create("label");
  auto* text = o->AddComponent<platform::TextLabel>();
  text->SetColor({1, 1, 1, 0.3f});
  auto* color = o->AddComponent<TweenColor>([](TweenColor& c) {
    c.ignoreAlpha = true;
    // The alpha of 1 here differs from the label's 0.3, so a write that ignored the switch would
    // show up in the comparison.
    c.valueIn = {1, 0, 0, 1};
  });
  color->ForceIn();
  Finish();
  EXPECT_EQ(text->Color(), glm::vec4(1, 0, 0, 0.3f));
  // With the switch off all four channels are written, so the alpha goes from 0.3 to the value's
  // own 1.
  color->ignoreAlpha = false;
  color->valueIn = {0, 2, 0, 1};  // high dynamic range passes unchanged
  color->ForceIn();
  Finish();
  EXPECT_EQ(text->Color(), glm::vec4(0, 2, 0, 1));
}

// ---- TweenMPB

TEST_F(ApplyTest, MpbSetsItsPropertyThroughTheBlockAndKeepsOtherOverrides) {
  SceneObject* o = world.Create("mesh");
  auto* mesh = o->AddComponent<platform::MeshRenderer>();
  // An override that is already on the renderer before the tween writes. The last check of the
  // test needs it to have survived all three value types.
  platform::MaterialPropertyBlock others;
  others.SetColor(platform::kBaseColorProperty, {1, 0, 0, 1});
  mesh->SetPropertyBlock(others);
  auto* mpb = o->AddComponent<TweenMPB>([](TweenMPB& m) {
    m.valueName = "_Glow";
    m.valueIn = {0.1f, 0.2f, 0.3f, 0.4f};
  });
  // Vector and Color must give the same result: both are read back with ColorValue, so both have
  // to be stored as a colour.
  for (TweenMPB::ValueType type : {TweenMPB::ValueType::Vector, TweenMPB::ValueType::Color}) {
    mpb->valueType = type;
    mpb->ForceIn();
    world.Frames(1);
    EXPECT_EQ(mesh->ColorValue("_Glow"), glm::vec4(0.1f, 0.2f, 0.3f, 0.4f)) << "through the colour setter";
  }
  // A float property takes only the first component of valueIn, which is 0.1. The name changes
  // too, so that the value cannot be left over from _Glow.
  mpb->valueType = TweenMPB::ValueType::Float;
  mpb->valueName = "_Width";
  mpb->ForceIn();
  world.Frames(1);
  EXPECT_FLOAT_EQ(mesh->FloatValue("_Width"), 0.1f);
  EXPECT_EQ(mesh->ColorValue(platform::kBaseColorProperty), glm::vec4(1, 0, 0, 1))
      << "set by another component";
}

// ---- TweenPosition

TEST_F(ApplyTest, PositionOnAUIElementDrivesTheAnchoredPositionPerAxisAndRelative) {
  SceneObject* o = world.CreateWith<RectTransform>("panel");
  auto* rect = platform::RectTransformOf(*o);
  // Has to be in place before the first frame, when the origin is captured. The expected y is 20 +
  // 100 = 120, while x stays 10 instead of going to 510.
  rect->SetAnchoredPosition({10, 20});
  auto* position = o->AddComponent<TweenPosition>([](TweenPosition& p) {
    p.x = false;
    p.relative = true;
    p.valueIn = {500, 100, 0};
    p.timeIn = 0.2f;
  });
  world.Frames(1);  // the origin is captured before the first frame
  position->ForceIn();
  // The 0.2 s transition is over after 0.3 s, so the position read is the end value.
  Finish(0.3);
  EXPECT_EQ(rect->AnchoredPosition(), glm::vec2(10, 120)) << "x never changes; y ends 100 above its start";
}

TEST_F(ApplyTest, PositionWithoutARectangleMovesTheLocalOrTheWorldPosition) {
  SceneObject* parent = world.Create("parent");
  // The offset parent makes the two spaces differ: a local (1, 2, 3) is (101, 2, 3) in the world,
  // so each of the two checks fails if the wrong space is written.
  parent->transform().SetPosition({100, 0, 0});
  SceneObject* o = world.Create("child", &parent->transform());
  auto* position = o->AddComponent<TweenPosition>([](TweenPosition& p) { p.valueIn = {1, 2, 3}; });
  position->ForceIn();
  world.Frames(1);
  EXPECT_EQ(o->transform().LocalPosition(), glm::vec3(1, 2, 3));
  // The switch is read when the value is applied, so changing it on a live component affects the
  // next transition.
  position->local = false;
  position->ForceIn();
  world.Frames(1);
  EXPECT_EQ(o->transform().Position(), glm::vec3(1, 2, 3));
}

// ---- TweenRotation

TEST_F(ApplyTest, RotationDrivesOnlyItsEnabledAxes) {
  // The same turn as an absolute and as a relative one: z ends at 90, or at 30 + 90 = 120. A fresh
  // object for each pass keeps the first result out of the second origin.
  for (bool relative : {false, true}) {
    SceneObject* o = world.Create("turned");
    o->transform().SetLocalEulerAngles({10, 20, 30});
    auto* rotation = o->AddComponent<TweenRotation>([relative](TweenRotation& r) {
      r.x = r.y = false;
      r.relative = relative;
      r.valueIn = {0, 0, 90};
      r.startState = false;  // applies valueOut (0) to z: with relative, origin z + 0
    });
    // Applies the start state. In the absolute pass z drops from 30 to 0 here, while x and y must
    // keep their 10 and 20.
    world.Frames(1);
    rotation->In();
    world.Frames(1);
    const glm::vec3 angles = o->transform().LocalEulerAngles();
    EXPECT_NEAR(angles.x, 10, 1e-3);
    EXPECT_NEAR(angles.y, 20, 1e-3);
    EXPECT_NEAR(angles.z, relative ? 120 : 90, 1e-3);
  }
}

// ---- TweenScale

TEST_F(ApplyTest, ScaleDefaultInValueEndsWithZeroDepth) {
  SceneObject* o = world.Create("grown");
  // The in value is left at its default, whose z is 0. A change of that default to a uniform 1
  // would break this test.
  o->AddComponent<TweenScale>()->ForceIn();
  world.Frames(1);
  EXPECT_EQ(o->transform().LocalScale(), glm::vec3(1, 1, 0));
}

TEST_F(ApplyTest, ScaleInsideARowMovesTheOtherElementsAsideFrameByFrame) {
  SceneObject* row = world.CreateWith<RectTransform>("row");
  platform::RectTransformOf(*row)->SetSizeDelta({1000, 100});
  row->AddComponent<platform::HorizontalLayoutGroup>();
  SceneObject* grower = world.CreateWith<RectTransform>("grower", &row->transform());
  SceneObject* neighbour = world.CreateWith<RectTransform>("neighbour", &row->transform());
  // Only the x scale changes, from 1 to 3 over 30 frames of 1/60 s. Linear easing gives each frame
  // the same step of about 0.067, so the neighbour has to move in every one of them.
  auto* scale = grower->AddComponent<TweenScale>([](TweenScale& s) {
    s.valueOut = {1, 1, 1};
    s.valueIn = {3, 1, 1};
    s.timeIn = 0.5f;
    s.easeIn = platform::Ease::Linear;
  });
  // Shows the out scale before the layout runs, so that the neighbour's starting position is
  // measured beside an element of normal width.
  scale->ForceSetState(false);
  world.Frames(1);
  auto* rect = platform::RectTransformOf(*neighbour);
  float last = rect->AnchoredPosition().x;
  // Read inside the tween update, before the row lays itself out after the frame's updates.
  float atCompletion = 0;
  scale->onInComplete.AddListener([&] { atCompletion = rect->AnchoredPosition().x; });
  scale->In();
  // Five frames cover only a sixth of the transition, so the motion is still under way when the
  // loop ends.
  for (int frame = 0; frame < 5; ++frame) {
    world.Frames(1);
    const float x = rect->AnchoredPosition().x;
    EXPECT_GT(x, last) << "frame " << frame;
    last = x;
  }
  // Together with the five frames this passes the 0.5 s of the transition, so the position read
  // next is the resting one.
  world.Seconds(0.5);
  EXPECT_FLOAT_EQ(atCompletion, rect->AnchoredPosition().x) << "the row was rebuilt right after the write";
  EXPECT_GT(atCompletion, last);
}

// ---- TweenVolumeWeight

TEST_F(ApplyTest, VolumeWeightAddsToOrMultipliesTheVolumesOwnWeight) {
  struct Case {
    bool relative, multiplier;
    float expected;
  };
  // The own weight is 0.5 and the in value 1: relative gives 0.5 + 1 = 1.5, multiplier 0.5 x 1 =
  // 0.5, neither gives the plain 1. With both set relative wins, hence 1.5 again.
  for (Case c :
       {Case{true, false, 1.5f}, Case{false, true, 0.5f}, Case{true, true, 1.5f}, Case{false, false, 1.0f}}) {
    SceneObject* o = world.Create("volume");
    auto* volume = o->AddComponent<platform::PostProcessVolume>();
    volume->weight = 0.5f;
    auto* tween = o->AddComponent<TweenVolumeWeight>([c](TweenVolumeWeight& t) {
      t.relative = c.relative;
      t.multiplier = c.multiplier;
    });
    tween->ForceIn();
    Finish();
    // The two flags are printed on failure to tell which row of the table broke.
    EXPECT_FLOAT_EQ(volume->weight, c.expected) << c.relative << c.multiplier;
  }
}

// ---- Audio

TEST_F(ApplyTest, AudioVolumeWithMultiplierAndTheDefaults) {
  SceneObject* o = world.Create("voice");
  auto* source = o->AddComponent<platform::AudioSource>();
  source->SetVolume(0.5f);
  auto* volume = o->AddComponent<TweenAudioVolume>([](TweenAudioVolume& v) { v.multiplier = true; });
  world.Frames(1);  // start state false: 0.5 x 1
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  volume->In();
  world.Frames(1);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f) << "0.5 x 2, not limited";
  // The result is again worked out from the source's original volume, 0.5 x 1. Scaling the current
  // 1.0 instead would leave it at 1.0.
  volume->Out();
  world.Frames(1);
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
}

TEST_F(ApplyTest, AudioPitchRelativeEndsOneAboveTheSourcesOwnPitch) {
  SceneObject* o = world.Create("voice");
  auto* source = o->AddComponent<platform::AudioSource>();
  // The base for relative mode: the in value 1 is added to it, 1.2 + 1 = 2.2, whereas an absolute
  // write would end at 1.
  source->SetPitch(1.2f);
  auto* pitch = o->AddComponent<TweenAudioPitch>([](TweenAudioPitch& p) {
    p.relative = true;
    p.valueIn = 1;
    p.valueOut = 0;
  });
  world.Frames(1);
  pitch->In();
  world.Frames(1);
  EXPECT_FLOAT_EQ(source->Pitch(), 2.2f);
}

TEST_F(ApplyTest, AudioPitchOutLastsTimeOut) {
  SceneObject* o = world.Create("voice");
  o->AddComponent<platform::AudioSource>();
  // The two times are far apart on purpose: an out transition that used timeIn would need 2 s and
  // miss the window checked below.
  auto* pitch = o->AddComponent<TweenAudioPitch>([](TweenAudioPitch& p) {
    p.SetTimeIn(2);
    p.SetTimeOut(0.5f);
  });
  Count out(pitch->onOutComplete);
  // Puts the member in the in state without a transition, so that Out is a real change of state.
  pitch->ForceSetState(true);
  pitch->Out();
  // The checks at 0.45 s and 0.55 s enclose the expected 0.5 s, so finishing too early fails as
  // well as finishing too late.
  world.Seconds(0.45);
  EXPECT_EQ(out.n, 0);
  world.Seconds(0.1);
  EXPECT_EQ(out.n, 1);
}

// ---- TweenSize

TEST_F(ApplyTest, SizeWithYOffMovesOnlyTheWidth) {
  SceneObject* o = world.CreateWith<RectTransform>("panel");
  auto* rect = platform::RectTransformOf(*o);
  rect->SetSizeDelta({10, 20});
  // With y off the height must stay at its own 20, while the width goes to the default in value of
  // 100.
  auto* size = o->AddComponent<TweenSize>([](TweenSize& s) { s.y = false; });
  size->ForceIn();
  world.Frames(1);
  EXPECT_EQ(rect->SizeDelta(), glm::vec2(100, 20));
  size->relative = true;  // origin: the size delta at the first apply that needs it
  size->ForceIn();
  world.Frames(1);
  // The sum is 200: the width of 100 left by the first transition becomes the origin and the in
  // value of 100 is added. An origin taken from the initial width would give 110.
  EXPECT_EQ(rect->SizeDelta(), glm::vec2(50 + 100 + 50, 20));
}

// ---- TweenOutlineWidth

TEST_F(ApplyTest, OutlineDefaultsSwitchTheEffectOnAndOff) {
  SceneObject* o = world.Create("outlined");
  auto* outline = o->AddComponent<platform::Outline>();
  auto* tween = o->AddComponent<TweenOutlineWidth>();
  world.Frames(1);  // start state false: width 0
  // Switched off by hand so that the next check can only pass if In itself enables the effect,
  // before any frame has run.
  outline->SetEnabled(false);
  tween->In();
  EXPECT_TRUE(outline->Enabled()) << "switched on as the transition starts";
  world.Frames(1);
  EXPECT_FLOAT_EQ(outline->OutlineWidth(), 1);
  tween->Out();
  // The effect has to stay enabled while the width shrinks. It is disabled only on completion,
  // together with reaching width 0.
  EXPECT_TRUE(outline->Enabled());
  world.Frames(1);
  EXPECT_FLOAT_EQ(outline->OutlineWidth(), 0);
  EXPECT_FALSE(outline->Enabled());
}

TEST_F(ApplyTest, OutlineRunsInFrameTimeWhileTheOthersIgnoreTheTimeScale) {
  SceneObject* o = world.Create("outlined");
  o->AddComponent<platform::Outline>();
  auto* outline = o->AddComponent<TweenOutlineWidth>([](TweenOutlineWidth& t) { t.SetTimeIn(0.1f); });
  auto* alpha = o->AddComponent<TweenAlpha>([](TweenAlpha& a) { a.timeIn = 0.1f; });
  world.Frames(1);
  // Stops scaled time. The 0.2 s that follow are twice the length of both transitions, so only the
  // one that ignores the scale can complete.
  world.SetTimeScale(0);
  Count outlineIn(outline->onInComplete), alphaIn(alpha->onInComplete);
  outline->In();
  alpha->In();
  world.Seconds(0.2);
  EXPECT_EQ(outlineIn.n, 0);
  EXPECT_EQ(alphaIn.n, 1);
  // Without this switch alpha follows scaled time too, so the forced transition stands still and
  // the count remains 1.
  alpha->ignoreTimeScale = false;
  alpha->ForceIn();
  world.Seconds(0.2);
  EXPECT_EQ(alphaIn.n, 1);
}

// ---- TweenIntensity and TweenParticleEmission

TEST_F(ApplyTest, IntensityWithMultiplierScalesTheLightsOwnIntensity) {
  SceneObject* o = world.Create("lamp");
  auto* light = o->AddComponent<platform::Light>();
  // The light's own intensity is the base: the in value 1 gives 1 x 2 = 2 and the out value 0
  // gives 0.
  light->intensity = 2;
  auto* intensity = o->AddComponent<TweenIntensity>([](TweenIntensity& t) { t.multiplier = true; });
  world.Frames(1);  // start state true: 1 x 2
  EXPECT_FLOAT_EQ(light->intensity, 2);
  intensity->Out();
  Finish();
  EXPECT_FLOAT_EQ(light->intensity, 0);
  // Writes the in value at once, without a transition or a frame, and still applies the
  // multiplier.
  intensity->SetValueIn();
  EXPECT_FLOAT_EQ(light->intensity, 2);
}

TEST_F(ApplyTest, ParticleEmissionDefaultsStartAtOneAndOutTakesOneSecond) {
  SceneObject* o = world.Create("sparks");
  auto* ps = o->AddComponent<platform::ParticleSystem>();
  // An arbitrary rate that the start state must replace: the emission default is absolute, so the
  // first frame leaves 1 and not 7.
  ps->emission.rateOverTimeMultiplier = 7;
  auto* emission = o->AddComponent<TweenParticleEmission>();
  world.Frames(1);
  EXPECT_FLOAT_EQ(ps->emission.rateOverTimeMultiplier, 1);
  emission->Out();
  // Still above zero at 0.5 s and at zero by 1.05 s, which places the end of the transition
  // between the two.
  world.Seconds(0.5);
  EXPECT_GT(ps->emission.rateOverTimeMultiplier, 0);
  world.Seconds(0.55);
  EXPECT_FLOAT_EQ(ps->emission.rateOverTimeMultiplier, 0);
}

TEST_F(ApplyTest, OutWithActiveWhenInOnAnInactiveObjectActivatesIntensityButNotParticles) {
  SceneObject* lamp = world.Create("lamp");
  auto* intensity = lamp->AddComponent<TweenIntensity>([](TweenIntensity& t) { t.activeWhenIn = true; });
  SceneObject* sparks = world.Create("sparks");
  auto* emission =
      sparks->AddComponent<TweenParticleEmission>([](TweenParticleEmission& t) { t.activeWhenIn = true; });
  // Both members get their start state while active, and only then are the objects switched off.
  world.Frames(1);
  lamp->SetActive(false);
  sparks->SetActive(false);
  Count sparksOut(emission->onOutComplete);
  // Both have activeWhenIn set and both are going out: intensity activates its object on this
  // transition as well, particle emission does not.
  intensity->Out();
  emission->Out();
  EXPECT_TRUE(lamp->ActiveSelf());
  EXPECT_FALSE(sparks->ActiveSelf());
  Finish();
  EXPECT_EQ(sparksOut.n, 1) << "completes while inactive";
  EXPECT_FALSE(sparks->ActiveSelf());
}

}  // namespace
