/*
 * Checks a slider's value rules and the rectangles it drives. The rig builds a 300 x 20 bar with a
 * fill and a handle as its children, attaches the slider and records each reported value, so the
 * tests can compare both the reports and the resulting geometry.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/canvas/slider.h"
#include "tests/platform/canvas/ui_fixture.h"

using namespace platform;
using ui_test::ExpectNear;
using ui_test::ExpectRect;
using ui_test::UiWorld;

namespace {

struct SliderRig {
  explicit SliderRig(UiWorld& world, SliderDirection direction = SliderDirection::LeftToRight)
      : bar(world.Rect("bar", {0, 0}, {300, 20})),
        fill(world.Rect("fill", &bar, {0, 0}, {0, 0})),
        handle(world.Rect("handle", &bar, {0, 0}, {10, 30})) {
    slider = bar.sceneObject().AddComponent<Slider>([&](Slider& s) {
      s.fillRect = &fill;
      s.handleRect = &handle;
      s.direction = direction;
    });
    // The listener captures this, so the rig must stay at one address while the slider can report.
    slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
  }
  // Declared first because members are initialised in this order and the fill and handle take the
  // bar as parent.
  RectTransform& bar;
  RectTransform& fill;
  RectTransform& handle;
  Slider* slider = nullptr;
  std::vector<float> changes;
};

TEST(SliderTest, ValueIsClampedAndReportedOnlyWhenItChanges) {
  UiWorld world;
  SliderRig rig(world);
  Slider& s = *rig.slider;
  s.SetMaxValue(10);

  s.SetValue(4);
  s.SetValue(4);   // unchanged: no report
  s.SetValue(12);  // clamped to the maximum
  s.SetValue(-3);  // clamped to the minimum
  s.SetValueWithoutNotify(5);
  // Five calls leave three reports: the repeated 4 and the silent 5 are missing, and the last two
  // hold clamped values.
  EXPECT_EQ(rig.changes, (std::vector<float>{4, 10, 0}));
  EXPECT_FLOAT_EQ(s.Value(), 5);
  EXPECT_FLOAT_EQ(s.NormalizedValue(), 0.5f);

  s.SetMaxValue(2);  // a narrower range pulls the value in
  EXPECT_FLOAT_EQ(s.Value(), 2);
  s.SetWholeNumbers(true);
  s.SetValue(1.4f);
  EXPECT_FLOAT_EQ(s.Value(), 1);
  s.SetNormalizedValue(0.75f);  // 1.5 rounds to the even 2
  EXPECT_FLOAT_EQ(s.Value(), 2);

  s.SetMinValue(2);  // an empty range
  // Minimum and maximum are both 2, so there is no width to divide by and the fraction reads 0.
  EXPECT_FLOAT_EQ(s.NormalizedValue(), 0);
}

TEST(SliderTest, FillAndHandleFollowTheValue) {
  struct Case {
    SliderDirection direction;
    Rect fill;  // in canvas units; the bar spans (-150, -10) .. (150, 10)
    glm::vec2 handleCentre;
  };
  // A quarter of 300 is 75, measured from the left edge at -150 or back from the right edge at
  // 150.
  const Case cases[] = {
      {SliderDirection::LeftToRight, {{-150, -10}, {75, 20}}, {-75, 0}},
      {SliderDirection::RightToLeft, {{75, -10}, {75, 20}}, {75, 0}},
  };
  for (const Case& c : cases) {
    UiWorld world;
    SliderRig rig(world, c.direction);
    rig.slider->SetValue(0.25f);
    ExpectRect(rig.fill.CanvasRect(), c.fill.position, c.fill.size);
    ExpectNear(rig.handle.CanvasRect().Center(), c.handleCentre);
  }

  UiWorld world;
  SliderRig rig(world, SliderDirection::BottomToTop);
  rig.slider->SetValue(1);
  ExpectRect(rig.fill.CanvasRect(), {-150, -10}, {300, 20});
  rig.slider->SetValue(0);
  ExpectRect(rig.fill.CanvasRect(), {-150, -10}, {300, 0});
}

}  // namespace
