// The next goal in sight: a lock the player can pay for looks it (its pixels differ clearly from
// the same lock while it is too dear), and a press on a dear lock says what it takes.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text_label.h"
#include "tests/content/picture_fixture.h"

namespace {

class LockLookTest : public content_fixture::PictureTest {
 protected:
  void SetUp() override {
    Open(540, 960);
    if (IsSkipped()) return;
    for (clackworks::LockArea* lock : world->Locks())
      if (lock->areaLevel == 0) second = lock;
    ASSERT_TRUE(second);
  }
  clackworks::LockArea* second = nullptr;
};

TEST_F(LockLookTest, AnAffordableLockLooksDifferentFromADearOne) {
  // The lock's card on the screen (top-left pixels): the row's whole width, its card's height.
  const glm::vec2 centre = world->ScreenPoint(second->transform().Position());
  const int top = 960 - static_cast<int>(centre.y) - 55, bottom = 960 - static_cast<int>(centre.y) + 55;
  auto differing = [&](const platform::RgbaImage& a, const platform::RgbaImage& b) {
    int count = 0, total = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = 30; x < 510; ++x, ++total) {
        const glm::ivec4 d = glm::ivec4(a.At(x, y)) - glm::ivec4(b.At(x, y));
        if (std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 24) ++count;
      }
    return static_cast<double>(count) / total;
  };
  world->SetMoney(second->cost / 2);  // the starter toy keeps earning meanwhile
  const platform::RgbaImage dear = Shot(0.5);
  const platform::RgbaImage dearLater = Shot(0.3);
  world->SetMoney(second->cost);
  const platform::RgbaImage affordable = Shot(0.5);
  std::printf("the affordable lock differs from the dear one in %.1f %% of its pixels\n",
              100 * differing(dear, affordable));
  EXPECT_LT(differing(dear, dearLater), 0.01) << "a dear lock stands still";
  EXPECT_GT(differing(dear, affordable), 0.08) << "the affordable look is plain to see";
}

TEST_F(LockLookTest, APressOnADearLockSaysWhatItTakesAndChangesNothing) {
  world->SetMoney(second->cost - 1);
  world->Tap(world->ScreenPoint(second->transform().Position()));
  world->Seconds(0.5);
  bool shown = false;
  for (auto* label : world->FindObjectsOfType<platform::TextLabel>())
    shown = shown || (label->Text() == "NEED $500" && platform::GroupAlpha(label->sceneObject()) > 0.5f);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(second->sceneObject().ActiveSelf());
  EXPECT_GE(world->Money(), second->cost - 1);
}

}  // namespace
