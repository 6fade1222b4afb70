// Buying toys: the price series, what a purchase takes and where the toy goes, and the
// purchases that are refused (too little money, a full board).
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/app_manager.h"
#include "game/cell.h"
#include "game/game_manager.h"
#include "tests/game/game_fixture.h"

using namespace clackworks;
using game_fixture::GameTest;
using game_fixture::kMergeFx;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Each price is fed back in, so the truncation carries forward: 24 x 1.2 = 28.8 gives 28, and 28 x
// 1.2 = 33.6 gives 33.
TEST(PriceSeries, GrowsByOnePointTwoInSinglePrecisionTruncated) {
  const std::vector<int32_t> expected{20, 24, 28, 33, 39, 46, 55, 66, 79, 94, 112, 134, 160};
  std::vector<int32_t> prices{20};
  while (prices.size() < expected.size()) prices.push_back(GameManager::NextPrice(prices.back()));
  EXPECT_EQ(prices, expected);

  // A price of 1 stays at 1, since 1.2 truncates back to it, and 0 stays 0. From 1800000000 the
  // product is 2160000000, past the 32-bit maximum, so the result stops at kMax.
  const struct {
    int32_t price, next;
  } edges[] = {{0, 0}, {1, 1}, {5, 6}, {1800000000, kMax}, {2000000000, kMax}, {kMax, kMax}};
  for (const auto& e : edges) EXPECT_EQ(GameManager::NextPrice(e.price), e.next) << e.price;
}

class PurchaseTest : public GameTest {
 protected:
  // One frame runs before every test body, so the tests act on a scene that is already running.
  PurchaseTest() { world.Frames(1); }
  GameManager& game() { return *scene.gameManager; }
  AppManager& app() { return world.App(); }
};

// The five prices are 20 + 24 + 28 + 33 + 39 = 144, and 46 is the next in the series. A level of
// -1 in BoardLevels() marks an empty cell.
TEST_F(PurchaseTest, FivePurchasesCost144AndLeaveThePriceAt46) {
  app().SetMoney(200);
  for (int i = 0; i < 5; ++i) game().AddLatoItem();
  EXPECT_EQ(app().Money(), 200 - 144);
  EXPECT_EQ(game().costPrice, 46);
  EXPECT_EQ(BoardLevels(), (std::vector<int>{0, 0, 0, 0, 0, -1}));
  EXPECT_EQ(world.Effects(kMergeFx).size(), 5u);
}

TEST_F(PurchaseTest, ExactlyThePriceBuysAndLeavesZeroWithOneMoneyChange) {
  app().SetMoney(20);
  auto changes = world.CountEvents(Events::MONEY_CHANGED);
  game().AddLatoItem();
  EXPECT_EQ(app().Money(), 0);
  EXPECT_EQ(*changes, 1);
  EXPECT_EQ(game().costPrice, 24);
  EXPECT_TRUE(CellAt(0).hasLato);
}

// One short of the first price of 20. A refusal must leave everything alone: the money, its event,
// the price, the board and the effects.
TEST_F(PurchaseTest, TooLittleMoneyBuysNothing) {
  app().SetMoney(19);
  auto changes = world.CountEvents(Events::MONEY_CHANGED);
  game().AddLatoItem();
  EXPECT_EQ(app().Money(), 19);
  EXPECT_EQ(*changes, 0);
  EXPECT_EQ(game().costPrice, 20);
  EXPECT_EQ(BoardLevels(), std::vector<int>(6, -1));
  EXPECT_TRUE(world.Effects(kMergeFx).empty());
}

TEST_F(PurchaseTest, BoughtToysTakeTheFirstFreeCellInChildOrder) {
  app().SetMoney(1000);
  for (int i = 0; i < 3; ++i) game().AddLatoItem();
  EXPECT_EQ(BoardLevels(), (std::vector<int>{0, 0, 0, -1, -1, -1}));
  CellAt(1).HideItem();  // its toy was dragged away
  // Level 2 marks the toy in cell 0, so the levels below show that the purchase filled cell 1 and
  // left its neighbour untouched.
  CellAt(0).lato->SetLevel(2);
  game().AddLatoItem();
  EXPECT_EQ(BoardLevels(), (std::vector<int>{2, 0, 0, -1, -1, -1}));
  EXPECT_TRUE(CellAt(1).lato->sceneObject().ActiveSelf());
}

TEST_F(PurchaseTest, AFullBoardRefusesThePurchaseAndKeepsMoneyAndPrice) {
  // Six toys cost 144 + 46 = 190, so plenty of money is left and the seventh purchase can only be
  // refused for lack of a free cell.
  app().SetMoney(10000);
  for (int i = 0; i < 6; ++i) game().AddLatoItem();
  const int32_t money = app().Money();
  const int32_t price = game().costPrice;
  auto changes = world.CountEvents(Events::MONEY_CHANGED);

  game().AddLatoItem();
  EXPECT_EQ(app().Money(), money);
  EXPECT_EQ(game().costPrice, price);
  EXPECT_EQ(*changes, 0);
  EXPECT_EQ(world.Effects(kMergeFx).size(), 6u);

  // A freed cell takes the next purchase at the kept price.
  CellAt(3).HideItem();
  // Costs exactly the price remembered before the refusal, which shows that the refused attempt
  // did not raise it.
  game().AddLatoItem();
  EXPECT_EQ(app().Money(), money - price);
  EXPECT_TRUE(CellAt(3).hasLato);
}

TEST(PurchaseWithoutBoard, IsRefused) {
  game_fixture::GameWorld world;
  world.BuildScene();
  world.Frames(1);
  GameManager& game = *GameManager::instance;
  // Takes the board away while 100 still covers the price of 20, so the missing board is the only
  // reason to refuse.
  game.mergeArea = nullptr;
  world.App().SetMoney(100);
  game.AddLatoItem();
  EXPECT_EQ(world.App().Money(), 100);
  EXPECT_EQ(game.costPrice, 20);
}

}  // namespace
