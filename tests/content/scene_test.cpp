// The game scene as authored: it loads headless with the board, the rows, the locks, the
// controllers and the screen the game needs, every button carries its event name, and no button
// sits over a collider of the scene, on the reference screen and on a tall one.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "content/content_assets.h"
#include "content/data/economy.h"
#include "content/templates/template_names.h"
#include "game/camera_manager.h"
#include "game/data_manager.h"
#include "game/drag_manger.h"
#include "game/events.h"
#include "game/lato_item.h"
#include "game/ui_game.h"
#include "game/ui_welcome_back.h"
#include "platform/audio/audio_source.h"
#include "platform/packages/event_bus.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "tests/content/content_fixture.h"
#include "ui/ui_button.h"
#include "ui/ui_button_selector.h"
#include "ui/ui_button_switch.h"

namespace {

using clackworks::Events;
using content_fixture::GameWorld;

// Every TEST_F gets a fresh fixture and so a fresh GameWorld, which means unlocking a row or
// changing money in one test can't leak into the next. The fixture runs no frame itself: tests
// that look at the running scene call Step first, while the button-name test reads the scene
// before any frame has run.
class SceneTest : public ::testing::Test {
 protected:
  GameWorld world;
};

// An empty cell is not a cell without a toy object. The toy exists as the cell's child from the
// start and is merely inactive, so emptiness shows in two places that must agree: hasLato is false
// and the toy's own active flag is off.
TEST_F(SceneTest, BoardOfTwelveEmptyCells) {
  world.Step(GameWorld::kFrame);
  const auto cells = world.Cells();
  ASSERT_EQ(cells.size(), 12u);
  for (clackworks::Cell* cell : cells) {
    EXPECT_TRUE(cell->sceneObject().CompareTag("Cell"));
    EXPECT_FALSE(cell->hasLato);
    ASSERT_TRUE(cell->lato);
    EXPECT_FALSE(cell->lato->sceneObject().ActiveSelf());
    EXPECT_FALSE(cell->lato->isLatoPlay);
    EXPECT_TRUE(cell->lato->sceneObject().CompareTag("Lato"));
    EXPECT_EQ(cell->lato->transform().Parent(), &cell->transform());  // picked toys name their cell
  }
}

// Relies on Groups() listing inactive rows too, and in an order that puts the open row first; the
// lock test below indexes the same list.
TEST_F(SceneTest, ThreeRowsOfFourHangersTheFirstOpenWithOneToy) {
  world.Step(GameWorld::kFrame);
  const auto groups = world.Groups();
  ASSERT_EQ(groups.size(), 3u);
  for (std::size_t row = 0; row < groups.size(); ++row) {
    clackworks::LatoHangerGroup& group = *groups[row];
    EXPECT_EQ(group.sceneObject().ActiveSelf(), row == 0) << "row " << row;
    ASSERT_EQ(group.hangers.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      clackworks::LatoHanger& hanger = *group.hangers[i];
      EXPECT_TRUE(hanger.sceneObject().CompareTag("Hanger"));
      ASSERT_TRUE(hanger.Lato);
      EXPECT_TRUE(hanger.Lato->isLatoPlay);
      EXPECT_TRUE(hanger.Lato->audioCollide);
      EXPECT_TRUE(hanger.Lato->trailL && hanger.Lato->trailR);
      const bool holdsToy = row == 0 && i == 0;
      // The toy's own flag is compared, not its state in the hierarchy. Under a closed row a toy
      // left switched on would still look inactive in the hierarchy, and would then appear on its
      // hanger the moment the row opened.
      EXPECT_EQ(hanger.Lato->sceneObject().ActiveSelf(), holdsToy) << "row " << row << " hanger " << i;
      if (holdsToy) {
        EXPECT_EQ(hanger.Lato->Level(), 0);
      }
    }
    // Passing true includes inactive objects in the search, which the second and third rows need
    // because they start switched off.
    auto* line = group.sceneObject().GetComponentInChildren<clackworks::LatoGroupLine>(true);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->latoHangers.size(), 4u);
  }
}

TEST_F(SceneTest, TwoLocksHideTheLowerRowsAndShowTheirPrices) {
  world.Step(GameWorld::kFrame);
  const auto groups = world.Groups();
  const auto locks = world.Locks();
  ASSERT_EQ(locks.size(), 2u);
  // Keyed by areaLevel so that the checks don't depend on the order in which Locks() returns them.
  // Two locks sharing a level would collapse into one entry and fail the size check, and at(i)
  // then demands that the levels are exactly 0 and 1.
  std::map<int, clackworks::LockArea*> byLevel;
  for (clackworks::LockArea* lock : locks) byLevel[lock->areaLevel] = lock;
  ASSERT_EQ(byLevel.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    clackworks::LockArea& lock = *byLevel.at(i);
    EXPECT_EQ(lock.cost, clackworks::content::kRowUnlockCost[i]);
    // A lock's level is one less than the index of the row it opens, because the first row has no
    // lock: level 0 belongs to groups[1] and level 1 to groups[2].
    EXPECT_EQ(lock.latoHangerGroup.get(), &groups[static_cast<std::size_t>(i + 1)]->sceneObject());
    ASSERT_TRUE(lock.textCost);
    EXPECT_EQ(lock.textCost->Text(), "$" + std::to_string(lock.cost));
    EXPECT_TRUE(lock.sceneObject().ActiveInHierarchy());
  }
}

TEST_F(SceneTest, ControllersHoldersAndAssets) {
  world.Step(GameWorld::kFrame);
  clackworks::GameManager& game = world.Game();
  EXPECT_EQ(game.costPrice, clackworks::content::kFirstToyPrice);
  EXPECT_TRUE(game.transform().Find("FX Area"));
  EXPECT_TRUE(game.transform().Find("Debris Area"));
  EXPECT_EQ(game.latoHangerGroupList.size(), 3u);

  // The fresh install's money reaches the counter at once.
  EXPECT_EQ(world.Money(), clackworks::content::kStartMoney);
  ASSERT_TRUE(clackworks::UIGame::instance);
  clackworks::UIGame& screen = *clackworks::UIGame::instance;
  EXPECT_EQ(screen.money->Count(), clackworks::content::kStartMoney);
  EXPECT_TRUE(screen.pageGame && screen.pageOptions && screen.popTip && screen.notification &&
              screen.areaHud && screen.areaHealthBar);

  // The drag token: a toy with a LatoItem and a trigger, hidden.
  ASSERT_TRUE(clackworks::DragManger::instance);
  platform::SceneObject* token = clackworks::DragManger::instance->latoItem.get();
  ASSERT_TRUE(token);
  EXPECT_FALSE(token->ActiveSelf());
  EXPECT_TRUE(token->GetComponent<clackworks::Lato>() && token->GetComponent<clackworks::LatoItem>());

  // The camera's volume starts with the Medium profile, the one a saved Medium leaves in place.
  ASSERT_TRUE(clackworks::CameraManager::instance);
  const auto& quality = clackworks::DataManager::QualityData();
  // Must stop the test on a mismatch, since the loop and the profile check below index into this
  // list. The loop then pins each entry's position to its enum value, which is what makes index 1
  // mean Medium.
  ASSERT_EQ(quality.qualityInfos.size(), 4u);
  for (int level = 0; level < 4; ++level)
    EXPECT_EQ(static_cast<int>(quality.qualityInfos[static_cast<std::size_t>(level)].level), level);
  EXPECT_EQ(clackworks::CameraManager::instance->postProcessVolume->profile, quality.qualityInfos[1].profile);

  // The effect templates and the resource templates are there.
  const auto& prefabs = clackworks::DataManager::PrefabCategory();
  EXPECT_EQ(prefabs.latoCollideFxPrefab.name, clackworks::content::names::kClackEffect);
  EXPECT_EQ(prefabs.mergeFxPrefab.name, clackworks::content::names::kMergeEffect);
  for (const char* name :
       {clackworks::content::names::kDataManager, clackworks::content::names::kAppManager,
        clackworks::content::names::kHapticManager, clackworks::content::names::kAudioManager,
        clackworks::content::names::kPoolManager})
    EXPECT_TRUE(world.FindTemplate(name)) << name;

  // The audio manager parks its voices under "Playing" and "Idle"; the music loops on Music.
  clackworks::AudioManager* audio = clackworks::AudioManager::Instance();
  ASSERT_TRUE(audio);
  EXPECT_TRUE(audio->transform().Find("Playing") && audio->transform().Find("Idle"));
  platform::SceneObject* music = world.Named("Music");
  ASSERT_TRUE(music);
  auto* source = music->GetComponent<platform::AudioSource>();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->Loop());
  // Routing through the mixer's Music group is checked apart from playing and looping, as a source
  // with no group or the wrong one would still pass both of those.
  EXPECT_EQ(source->OutputAudioMixerGroup(), clackworks::content::Assets(world).mixer->Group("Music"));
}

TEST_F(SceneTest, EveryButtonCarriesItsEventName) {
  struct Expected {
    const char* object;
    std::string_view event;
  };
  // The names tie the authored scene to the code that listens for these events. A button whose
  // name drifts would still draw and still take presses, but it would raise something else, so the
  // link is checked here by value.
  const Expected buttons[] = {{"Speed Button", Events::SPEED_UP},
                              {"Buy Button", Events::ADD_LATOITEM},
                              {"Options Button", Events::UI_OPTIONS_OPEN},
                              {"Close Button", Events::UI_OPTIONS_CLOSE}};
  for (const Expected& e : buttons) {
    platform::SceneObject* object = world.Named(e.object);
    ASSERT_TRUE(object) << e.object;
    auto* button = object->GetComponent<clackworks::UIButton>();
    ASSERT_TRUE(button) << e.object;
    EXPECT_EQ(button->eventName, e.event) << e.object;
  }
  const Expected switches[] = {{"Sound Switch", Events::UI_BUTTON_SWITCH_AUDIO},
                               {"Haptics Switch", Events::UI_BUTTON_SWITCH_HAPTIC}};
  for (const Expected& e : switches) {
    auto* button = world.Named(e.object)->GetComponent<clackworks::UIButtonSwitch>();
    ASSERT_TRUE(button) << e.object;
    EXPECT_EQ(button->eventName, e.event) << e.object;
  }
  auto* quality = world.Named("Quality Selector")->GetComponent<clackworks::UIButtonSelector>();
  ASSERT_TRUE(quality);
  EXPECT_EQ(quality->eventName, Events::UI_BUTTON_SELECTOR_QUALITY);
  // Order counts here, not just content: it runs the same way as the quality levels 0 to 3, and
  // the play test expects a single tap on this selector to arrive at High, level 2.
  EXPECT_EQ(quality->values, (std::vector<std::string>{"Low", "Medium", "High", "Ultra"}));
}

// The drag token meets only cells and hangers, and is never inside two of their boxes at once
// (leaving one would clear the target it just entered).
TEST_F(SceneTest, TheTokenMeetsOneDropBoxAtATime) {
  world.Step(GameWorld::kFrame);
  const auto& layers = world.Get<platform::LayerTable>();
  const int token = layers.NameToLayer("Token");
  for (const char* other : {"Lato", "Group", "Lock"})
    EXPECT_FALSE(layers.LayersCollide(token, layers.NameToLayer(other))) << other;
  // The token's diameter, the widest gap its sphere can bridge. With a radius of 0.3 the reach is
  // 0.6, so boxes 0.5 apart could both be touched at once.
  const float reach =
      2 * clackworks::DragManger::instance->latoItem->GetComponent<platform::SphereCollider>()->radius;

  std::vector<platform::Bounds> boxes;
  for (clackworks::Cell* cell : world.Cells())
    boxes.push_back(cell->GetComponent<platform::BoxCollider>()->bounds());
  // The locks are opened before the hangers' boxes are gathered, so the rows that start inactive
  // are measured in the state in which they accept a drop.
  for (clackworks::LockArea* lock : world.Locks()) lock->UnlockLatoHangerGroup();
  for (clackworks::LatoHangerGroup* group : world.Groups())
    for (auto& hanger : group->hangers)
      boxes.push_back(hanger->GetComponent<platform::BoxCollider>()->bounds());
  ASSERT_EQ(boxes.size(), 12u + 12u);
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      // Per axis, the distance between the two boxes, negative where they overlap. For x ranges 0
      // to 1 and 1.5 to 2.5 it is max(0 - 2.5, 1.5 - 1) = 0.5. One axis wider than the reach is
      // enough to keep the token out of one of the boxes, hence the larger of x and y; depth is
      // left out. The test is stricter than the true distance for diagonal neighbours.
      const glm::vec3 gap = glm::max(boxes[i].Min() - boxes[j].Max(), boxes[j].Min() - boxes[i].Max());
      EXPECT_GT(std::max(gap.x, gap.y), reach) << "boxes " << i << " and " << j;
    }
}

// Every pointer target of the screen that is not the full-screen relay: the buttons' faces.
std::vector<platform::RectTransform*> ButtonRects(GameWorld& world) {
  std::vector<platform::RectTransform*> rects;
  // Widgets on a closed page are dropped here, so the result depends on which page is open at the
  // time of the call. The three widget types are looked up separately and share this filter.
  auto add = [&](platform::Component* button) {
    if (button->sceneObject().ActiveInHierarchy())
      rects.push_back(platform::RectTransformOf(button->sceneObject()));
  };
  for (auto* b : world.FindObjectsOfType<clackworks::UIButton>()) add(b);
  for (auto* b : world.FindObjectsOfType<clackworks::UIButtonSwitch>()) add(b);
  for (auto* b : world.FindObjectsOfType<clackworks::UIButtonSelector>()) add(b);
  return rects;
}

// The colliders under a grid of points over the rectangle, by name.
std::vector<std::string> CollidersUnder(GameWorld& world, const platform::RectTransform& rect) {
  std::vector<std::string> hits;
  platform::Camera* camera = platform::Camera::Main(world);
  const platform::Rect r = rect.ScreenRect();
  // Five steps per axis give 25 points, with the edges and corners included: a rectangle from x =
  // 100 with width 200 is probed at 100, 150, 200, 250 and 300. A collider is listed once per
  // point that hits it, so names can repeat, and an empty list means that no ray hit anything.
  for (int i = 0; i <= 4; ++i)
    for (int j = 0; j <= 4; ++j) {
      const glm::vec2 p =
          r.position + r.size * glm::vec2(static_cast<float>(i) / 4.0f, static_cast<float>(j) / 4.0f);
      platform::RaycastHit hit;
      // The ray runs to the far plane and takes in all layers, so a collider counts even if it
      // sits on a layer that the game's own picking might skip.
      if (world.Get<platform::Physics>().Cast(camera->ScreenPointToRay(p), camera->farClipPlane,
                                              platform::kAllLayers, &hit))
        hits.push_back(hit.sceneObject()->Name());
    }
  return hits;
}

class ButtonsOffColliders : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(ButtonsOffColliders, OnTheGamePageAndTheOptionsPage) {
  GameWorld world;
  // The size is set before the first frame runs, so the layout and the camera work with the tested
  // screen from the start.
  world.App().screenWidth = GetParam().x;
  world.App().screenHeight = GetParam().y;
  // Every row unlocked: their tap boxes are the largest colliders.
  for (clackworks::LockArea* lock : world.Locks()) lock->UnlockLatoHangerGroup();
  world.Seconds(0.5);
  std::size_t checked = 0;
  for (platform::RectTransform* rect : ButtonRects(world)) {
    EXPECT_EQ(CollidersUnder(world, *rect), std::vector<std::string>{}) << rect->sceneObject().Name();
    ++checked;
  }
  // Guards the loop above against passing with nothing to check: if no button were found, none of
  // its expectations would run. A button added to the page has to be counted here.
  EXPECT_EQ(checked, 3u);  // speed-up, buy, options

  // Raises the event that the Options button carries, so the page opens without a simulated tap.
  // The second that follows gives it time to finish opening before its rectangles are read.
  world.Get<platform::EventBus>().Raise(Events::UI_OPTIONS_OPEN);
  world.Seconds(1.0);
  checked = 0;
  for (platform::RectTransform* rect : ButtonRects(world)) {
    // Buttons outside the options page may still be active behind it, so they are left out of both
    // the check and the count.
    if (!rect->sceneObject().transform().IsChildOf(world.Named("Page Options")->transform())) continue;
    EXPECT_EQ(CollidersUnder(world, *rect), std::vector<std::string>{}) << rect->sceneObject().Name();
    ++checked;
  }
  EXPECT_EQ(checked, 6u);  // close, reset, sound, music, haptics, quality
}

TEST_P(ButtonsOffColliders, OnTheWelcomeBackPage) {
  GameWorld world;
  world.App().screenWidth = GetParam().x;
  world.App().screenHeight = GetParam().y;
  for (clackworks::LockArea* lock : world.Locks()) lock->UnlockLatoHangerGroup();
  // The page is looked up with inactive objects included and opened directly, so the test doesn't
  // have to bring about a real return to the game.
  world.FindObjectOfType<clackworks::UIWelcomeBack>(true)->Open(600, 600, 1234);
  world.Seconds(1.0);
  std::size_t checked = 0;
  for (platform::RectTransform* rect : ButtonRects(world)) {
    if (!rect->sceneObject().transform().IsChildOf(world.Named("Page Welcome Back")->transform())) continue;
    EXPECT_EQ(CollidersUnder(world, *rect), std::vector<std::string>{}) << rect->sceneObject().Name();
    ++checked;
  }
  EXPECT_EQ(checked, 1u);  // collect
}

// Both tests run once per size, six runs in all. The first and last sizes share the 9:16 shape at
// different scales, while 1080 x 2400 is taller at 9:20 and shifts the canvas against the scene.
INSTANTIATE_TEST_SUITE_P(Screens, ButtonsOffColliders,
                         ::testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1080, 2400),
                                           glm::ivec2(720, 1280)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& screen) {
                           // Names the runs by size, such as 1080x1920, where the default would be
                           // a bare index. The letter x joins the numbers because GoogleTest
                           // accepts only letters, digits and underscores in these names, and they
                           // must be unique.
                           return std::to_string(screen.param.x) + "x" + std::to_string(screen.param.y);
                         });

}  // namespace
