/*
 * Checks the easing curves by value and by shape. One table pairs each curve with its name, and
 * the tests walk it or index it by enum value, so its order must match the enum; the first test
 * checks that. The others compare exact end points, known values inside the range, the mirror
 * relation between in and out forms, and which curves leave the range from 0 to 1. The mirror test
 * also relies on the enum's order of in, out, in-out within each family.
 */
#include "platform/packages/easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

struct Named {
  Ease ease;
  const char* name;
};

// The table is built once, on the first call, and the returned reference stays valid for the rest
// of the program.
const std::vector<Named>& AllEases() {
  static const std::vector<Named> all = {
      {Ease::Linear, "Linear"},
      {Ease::InSine, "InSine"},
      {Ease::OutSine, "OutSine"},
      {Ease::InOutSine, "InOutSine"},
      {Ease::InQuad, "InQuad"},
      {Ease::OutQuad, "OutQuad"},
      {Ease::InOutQuad, "InOutQuad"},
      {Ease::InCubic, "InCubic"},
      {Ease::OutCubic, "OutCubic"},
      {Ease::InOutCubic, "InOutCubic"},
      {Ease::InQuart, "InQuart"},
      {Ease::OutQuart, "OutQuart"},
      {Ease::InOutQuart, "InOutQuart"},
      {Ease::InQuint, "InQuint"},
      {Ease::OutQuint, "OutQuint"},
      {Ease::InOutQuint, "InOutQuint"},
      {Ease::InExpo, "InExpo"},
      {Ease::OutExpo, "OutExpo"},
      {Ease::InOutExpo, "InOutExpo"},
      {Ease::InCirc, "InCirc"},
      {Ease::OutCirc, "OutCirc"},
      {Ease::InOutCirc, "InOutCirc"},
      {Ease::InElastic, "InElastic"},
      {Ease::OutElastic, "OutElastic"},
      {Ease::InOutElastic, "InOutElastic"},
      {Ease::InBack, "InBack"},
      {Ease::OutBack, "OutBack"},
      {Ease::InOutBack, "InOutBack"},
      {Ease::InBounce, "InBounce"},
      {Ease::OutBounce, "OutBounce"},
      {Ease::InOutBounce, "InOutBounce"},
  };
  return all;
}

TEST(Easing, EveryCurveStartsAtExactlyZeroAndEndsAtExactlyOne) {
  // Both checks are ASSERTs because the loops here index the table up to kEaseCount, and a wrong
  // size or order would make the names in later messages wrong too.
  ASSERT_EQ(static_cast<int>(AllEases().size()), kEaseCount);
  for (int i = 0; i < kEaseCount; ++i)
    ASSERT_EQ(static_cast<int>(AllEases()[static_cast<std::size_t>(i)].ease), i);  // table in enum order
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const Named& e : AllEases()) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(Evaluate(e.ease, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(e.ease, 1.0f), 1.0f);
    // Outside [0, 1] the progress is clamped.
    EXPECT_EQ(Evaluate(e.ease, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(e.ease, 3.0f), 1.0f);
    // Every comparison with NaN is false, so a plain clamp could let it through; the rule is that
    // it counts as no progress.
    EXPECT_EQ(Evaluate(e.ease, nan), 0.0f);
  }
}

// Values worked out by hand from the textbook formulas; one or more per curve, so a wrong
// constant, a swapped in/out or a wrong half of an in-out form shows.
TEST(Easing, KnownValuesInsideTheRange) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // For most families the first half of the in-out form is the in form at double speed and half
  // height: InQuad at 0.5 is 0.25, so InOutQuad at 0.25 is 0.125. Back and Elastic do not follow
  // this: InBack at 0.5 is -0.0877, but InOutBack at 0.25 is -0.0997. Their values can't be
  // derived from the in rows.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InOutSine, 0.75f, 0.8535534f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InOutExpo, 0.75f, 0.984375f},
      {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InOutCirc, 0.25f, 0.0669873f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InOutElastic, 0.25f, 0.0119694f},
      {Ease::InOutElastic, 0.75f, 0.9880306f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::InOutBack, 0.75f, 1.0996818f},
      {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.9f, 0.988125f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::InOutBounce, 0.75f, 0.8828125f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(AllEases()[static_cast<std::size_t>(c.ease)].name) + " at " +
                 std::to_string(c.t));
    // The expected values have about seven digits, so the tolerance covers their rounding and
    // float error in the curve.
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-6f);
  }
}

TEST(Easing, OutFormMirrorsInFormForEveryFamily) {
  // Linear comes before InSine and has no mirror. From there each family takes three enum values,
  // so in + 1 is the out form and a step of 3 reaches the next family.
  for (int in = static_cast<int>(Ease::InSine); in < kEaseCount; in += 3) {
    const Ease inEase = static_cast<Ease>(in);
    const Ease outEase = static_cast<Ease>(in + 1);
    SCOPED_TRACE(AllEases()[static_cast<std::size_t>(in)].name);
    // Samples run from 0.05 to about 0.95. For the quadratic pair at 0.05, the out form is 1 -
    // 0.95 * 0.95 = 0.0975. The running sum of t drifts slightly, which does no harm since both
    // sides use the same t.
    for (float t = 0.05f; t < 1.0f; t += 0.1f)
      EXPECT_NEAR(Evaluate(outEase, t), 1.0f - Evaluate(inEase, 1.0f - t), 1e-5f);
  }
}

// Only Back and Elastic leave [0, 1]; everything but Bounce also never goes backwards.
TEST(Easing, OnlyBackAndElasticOvershoot) {
  for (const Named& e : AllEases()) {
    SCOPED_TRACE(e.name);
    const std::string name = e.name;
    // The expectation comes from the name, so a new curve that overshoots needs one of these words
    // in its name or a change here.
    const bool overshoots =
        name.find("Back") != std::string::npos || name.find("Elastic") != std::string::npos;
    const bool monotone = !overshoots && name.find("Bounce") == std::string::npos;
    // Starting at the bounds 0 and 1 means only a value outside them can move lowest or highest.
    // previous starts at the curve's value at 0.
    float lowest = 0.0f, highest = 1.0f, previous = 0.0f;
    bool wentBack = false;
    // This takes 199 samples from 0.005 to 0.995; the ends are checked exactly in the first test.
    for (int i = 1; i < 200; ++i) {
      const float v = Evaluate(e.ease, static_cast<float>(i) / 200.0f);
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
      wentBack = wentBack || v < previous;
      previous = v;
    }
    // The comparison works both ways: Back and Elastic must leave the range, and the others must
    // stay inside it.
    EXPECT_EQ(lowest < 0.0f || highest > 1.0f, overshoots);
    if (monotone) {
      EXPECT_FALSE(wentBack);
    }
  }
}

}  // namespace
}  // namespace platform
