// FXLineRendererCircle: the circle it builds, rebuilds on property writes, and copies.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fx/fx_line_renderer_circle.h"
#include "platform/render/line_renderer.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

using testing_support::HeadlessWorld;

// Members initialise in declaration order: the world must exist before it creates the object, and
// the line is added before the circle so that the circle can find it without any property write.
class LineCircle : public ::testing::Test {
 protected:
  HeadlessWorld world;
  platform::SceneObject* object = world.Create("ring");
  platform::LineRenderer* line = object->AddComponent<platform::LineRenderer>();
  FXLineRendererCircle* circle = object->AddComponent<FXLineRendererCircle>();

  // Every point lies on the circle of `radius` in the local x-z plane, `count` of them evenly
  // spaced from local +x.
  void ExpectCircle(const platform::LineRenderer& l, int count, float radius) {
    // A wrong count ends this helper before GetPosition can index past the points; the calling
    // test still carries on.
    ASSERT_EQ(l.PositionCount(), count);
    for (int i = 0; i < count; ++i) {
      // With count 4 and radius 3, i = 1 gives a quarter turn and the point (0, 0, 3). The start
      // is not repeated as a last point, since i stops at count - 1.
      const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
      const glm::vec3 p = l.GetPosition(i);
      EXPECT_NEAR(p.x, radius * std::cos(a), 1e-4f) << i;
      EXPECT_EQ(p.y, 0.0f) << i;
      EXPECT_NEAR(p.z, radius * std::sin(a), 1e-4f) << i;
    }
  }
};

TEST_F(LineCircle, EnablingMakesAClosedLocalCircleOfFortyPointsRadiusTwoWidthPointTwo) {
  EXPECT_EQ(circle->VertexCount(), 40);
  EXPECT_FLOAT_EQ(circle->Radius(), 2.0f);
  EXPECT_FLOAT_EQ(circle->LineWitdh(), 0.2f);
  ExpectCircle(*line, 40, 2.0f);
  EXPECT_EQ(line->GetPosition(0), glm::vec3(2, 0, 0));
  EXPECT_FLOAT_EQ(line->widthMultiplier, 0.2f);
  EXPECT_TRUE(line->loop);
  EXPECT_FALSE(line->useWorldSpace);
  // Forty points give 39 segments between neighbours, plus the closing one that loop adds.
  EXPECT_EQ(line->SegmentCount(), 40);
}

TEST_F(LineCircle, PropertyWritesRebuildAtOnce) {
  circle->SetRadius(3);
  ExpectCircle(*line, 40, 3.0f);
  circle->SetVertexCount(4);
  ExpectCircle(*line, 4, 3.0f);
  circle->SetLineWitdh(0.5f);
  EXPECT_FLOAT_EQ(line->widthMultiplier, 0.5f);
  // Zero is kept as written, not raised to a minimum, and empties the line.
  circle->SetVertexCount(0);
  EXPECT_EQ(line->PositionCount(), 0);
  EXPECT_EQ(circle->VertexCount(), 0);
}

TEST_F(LineCircle, ALineAddedLaterIsFoundOnTheNextWrite) {
  platform::SceneObject* late = world.Create("late ring");
  auto* lateCircle = late->AddComponent<FXLineRendererCircle>();
  lateCircle->SetRadius(1);  // no line yet: nothing to do
  auto* lateLine = late->AddComponent<platform::LineRenderer>();
  lateCircle->SetRadius(1.5f);
  ExpectCircle(*lateLine, 40, 1.5f);
}

TEST_F(LineCircle, ACopiedRingShapesItsOwnLine) {
  platform::SceneObject* copy = world.Instantiate(*object);
  // The radii must differ afterwards: a copy still tied to the source's line would reshape that
  // one to 5.
  copy->GetComponent<FXLineRendererCircle>()->SetRadius(5);
  ExpectCircle(*copy->GetComponent<platform::LineRenderer>(), 40, 5.0f);
  ExpectCircle(*line, 40, 2.0f);
}

TEST_F(LineCircle, AWriteRebuildsALineChangedBehindItsBackOrReplaced) {
  line->SetPosition(3, {9, 9, 9});
  circle->SetLineWitdh(0.3f);  // the radius and count are unchanged, the line is not
  ExpectCircle(*line, 40, 2.0f);

  line->SetPositionCount(7);
  // The radius is already 2, so skipping equal values would leave seven points.
  circle->SetRadius(2);
  ExpectCircle(*line, 40, 2.0f);

  // The fixture's line pointer is dead from here on, so the checks use the replacement.
  world.DestroyImmediate(*line);
  auto* replacement = object->AddComponent<platform::LineRenderer>();
  circle->SetLineWitdh(0.4f);
  ExpectCircle(*replacement, 40, 2.0f);
  EXPECT_FLOAT_EQ(replacement->widthMultiplier, 0.4f);
}

}  // namespace
}  // namespace clackworks
