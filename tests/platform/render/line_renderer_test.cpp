/*
 * Checks what LineRenderer reports after its points and settings change: segment count, drawn
 * points, bounds, width, colour and version. The fixture puts one renderer on an object in a world
 * of its own, and no test steps a frame, so each answer must be right as soon as it is read.
 * Positions gives the points as stored, while WorldPoints adds a loop's closing point and, in
 * local space, applies the object's transform.
 */
#include "platform/render/line_renderer.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::HeadlessWorld;

namespace {

class Line : public ::testing::Test {
 protected:
  HeadlessWorld world;
  LineRenderer* line = world.Create("circle")->AddComponent<LineRenderer>();
};

TEST_F(Line, PositionCountKeepsExistingPointsAndOutOfRangeIndicesChangeNothing) {
  line->SetPositions({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  // Growing keeps the three points and fills the two new ones with zero; shrinking cuts from the
  // end.
  line->SetPositionCount(5);
  EXPECT_EQ(line->GetPosition(2), glm::vec3(3, 0, 0));
  EXPECT_EQ(line->GetPosition(4), glm::vec3(0));
  line->SetPositionCount(2);
  EXPECT_EQ(line->Positions(), (std::vector<glm::vec3>{{1, 0, 0}, {2, 0, 0}}));

  line->SetPosition(2, {9, 9, 9});
  line->SetPosition(-1, {9, 9, 9});
  EXPECT_EQ(line->PositionCount(), 2);
  EXPECT_EQ(line->GetPosition(5), glm::vec3(0));
  line->SetPositionCount(-3);
  EXPECT_EQ(line->PositionCount(), 0);
}

TEST_F(Line, LoopClosesTheLineOnceItHasThreePoints) {
  struct Case {
    int count;
    bool loop;
    int segments;
  };
  // A loop of two points would only retrace its one segment, so it counts 1 like an open line;
  // with three points closing adds a segment, 3 instead of 2.
  for (Case c : {Case{0, true, 0}, Case{1, true, 0}, Case{2, false, 1}, Case{2, true, 1}, Case{3, false, 2},
                 Case{3, true, 3}, Case{40, true, 40}}) {
    line->loop = c.loop;
    line->SetPositionCount(c.count);
    EXPECT_EQ(line->SegmentCount(), c.segments) << c.count << (c.loop ? " looped" : " open");
  }
}

// What is drawn: a point more than the segments once there is one, a loop ending where it began.
TEST_F(Line, TheDrawnPointsHoldEverySegmentTheClosingOneOfALoopToo) {
  for (const bool worldSpace : {true, false}) {
    line->useWorldSpace = worldSpace;
    for (const int count : {0, 1, 2, 3, 48}) {
      for (const bool loop : {false, true}) {
        line->loop = loop;
        line->SetPositionCount(count);
        for (int i = 0; i < count; ++i) line->SetPosition(i, {static_cast<float>(i), 1, 0});
        const std::vector<glm::vec3> drawn = line->WorldPoints();
        const int segments = line->SegmentCount();
        // A single point has no segment but is still returned, so the size falls back to the count
        // there; 3 looped points give 3 + 1 = 4.
        EXPECT_EQ(static_cast<int>(drawn.size()), segments > 0 ? segments + 1 : count) << count << loop;
        if (loop && count >= 3) {
          EXPECT_EQ(drawn.back(), drawn.front());
        }
      }
    }
  }
}

TEST_F(Line, LocalSpacePointsFollowTheObjectAndWorldSpacePointsDoNot) {
  line->transform().SetPosition({10, 0, 0});
  line->transform().SetLocalScale({2, 2, 2});
  line->SetPositions({{1, 0, 0}, {0, 0, 1}});
  EXPECT_EQ(line->WorldPoints(), line->Positions());
  line->useWorldSpace = false;
  const std::vector<glm::vec3> world = line->WorldPoints();
  // The scale applies before the offset: 1 x 2 + 10 = 12.
  EXPECT_EQ(world[0], glm::vec3(12, 0, 0));
  EXPECT_EQ(world[1], glm::vec3(10, 0, 2));
  const Bounds b = line->WorldBounds();
  EXPECT_TRUE(b.Contains({12.5f, 0, 0}));  // grown by half the width
}

TEST_F(Line, WidthAndColourRunFromStartToEnd) {
  line->widthMultiplier = 0.5f;
  line->startWidth = 1;
  line->endWidth = 3;
  line->startColor = {1, 0, 0, 1};
  line->endColor = {0, 0, 1, 0};
  EXPECT_FLOAT_EQ(line->WidthAt(0), 0.5f);
  EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 1.0f);
  // A position past the end is held at 1: 3 x 0.5 = 1.5.
  EXPECT_FLOAT_EQ(line->WidthAt(7), 1.5f);
  EXPECT_EQ(line->ColorAt(0.5f), glm::vec4(0.5f, 0, 0.5f, 0.5f));
}

TEST_F(Line, EveryWriteOfThePositionsMovesTheVersion) {
  const std::vector<std::function<void()>> writes = {
      [&] { line->SetPositionCount(3); },
      [&] {
        line->SetPosition(1, {1, 2, 3});
      },
      [&] {
        line->SetPositions({{1, 0, 0}, {2, 0, 0}});
      },
      [&] {
        line->EditPositions(4)[3] = {4, 0, 0};
      },
  };
  // The writes run in order on the same line, so the list checked below is cumulative: the third
  // leaves two points, and EditPositions(4) extends them with zeros before the fourth is written.
  for (std::size_t i = 0; i < writes.size(); ++i) {
    SCOPED_TRACE(i);
    const std::uint64_t before = line->PositionsVersion();
    writes[i]();
    EXPECT_NE(line->PositionsVersion(), before);
  }
  EXPECT_EQ(line->Positions(), (std::vector<glm::vec3>{{1, 0, 0}, {2, 0, 0}, {0, 0, 0}, {4, 0, 0}}));
  const std::uint64_t settled = line->PositionsVersion();
  line->widthMultiplier = 3;
  (void)line->Positions();
  EXPECT_EQ(line->PositionsVersion(), settled);
}

}  // namespace
