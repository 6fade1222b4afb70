// The buy button's tint and price label, and the options panel loading the stored settings.
#include <gtest/gtest.h>

#include "game/app_manager.h"
#include "game/data_manager.h"
#include "game/events.h"
#include "game/game_manager.h"
#include "platform/canvas/procedural_image.h"
#include "platform/canvas/text_label.h"
#include "tests/ui/widget_fixture.h"
#include "ui/ui_button_color_change.h"
#include "ui/ui_button_selector.h"
#include "ui/ui_button_switch.h"
#include "ui/ui_options.h"

namespace ui_widgets {
namespace {

using clackworks::AppManager;
using clackworks::Events;

// The members are built in declaration order and each uses earlier ones: the world, the game, the
// button, then the graphics on or under it, and last the tint component that points at them all.
class BuyButtonTest : public ::testing::Test {
 protected:
  WidgetWorld world;
  clackworks::GameManager& game = *world.Create("GameManager")->AddComponent<clackworks::GameManager>();
  SceneObject& button = world.Target("Buy", {0, -700}, {400, 160});
  platform::ProceduralImage& shape = *button.AddComponent<platform::ProceduralImage>();
  platform::TextLabel& title = *world.Rect("Title", &button.transform(), {0, 30}, {400, 60})
                                    .sceneObject()
                                    .AddComponent<platform::TextLabel>();
  platform::TextLabel& price = *world.Rect("Price", &button.transform(), {0, -30}, {400, 60})
                                    .sceneObject()
                                    .AddComponent<platform::TextLabel>();
  clackworks::UIButtonColorChange& tint =
      *button.AddComponent<clackworks::UIButtonColorChange>([&](clackworks::UIButtonColorChange& c) {
        // The alphas of 0.2 and 0.5 are there to be ignored: ExpectTint is called with alpha 1 for
        // both colours.
        c.enableColor = {0, 1, 0, 0.2f};
        c.unableColor = {1, 0, 0, 0.5f};
        c.mp = &shape;
        // This is the image that Target put on the button as its raycast target.
        c.image = button.GetComponent<platform::Image>();
        c.tmp = &title;
        c.costText = &price;
      });

  // Sets money and price after the game's own start, then runs a frame.
  void Frame(int money, int costPrice) {
    AppManager::Instance()->SetMoney(money);
    game.costPrice = costPrice;
    world.Frames(1);
  }
  void ExpectTint(glm::vec4 color) {
    EXPECT_EQ(shape.Color(), color);
    EXPECT_EQ(button.GetComponent<platform::Image>()->Color(), color);
    EXPECT_EQ(title.Color(), color);
  }
};

TEST_F(BuyButtonTest, TintFollowsAffordabilityAndColoursAreOpaque) {
  // The game's own start has to run before Frame sets values, or it would come after them and
  // could replace them. The other tests here begin with the same frame.
  world.Frames(1);
  Frame(20, 20);
  ExpectTint({0, 1, 0, 1});  // money exactly the price: affordable
  // One unit short is enough to switch the colour: 20 against 20 is affordable, 19 against 20 is
  // not.
  Frame(19, 20);
  ExpectTint({1, 0, 0, 1});
  EXPECT_EQ(price.Color(), glm::vec4(1)) << "the price label is not tinted";
}

TEST_F(BuyButtonTest, PriceLabelKeepsTheHighestPriceWhileTheTintFollowsTheCurrentOne) {
  world.Frames(1);
  Frame(0, 20);
  EXPECT_EQ(price.Text(), "$20");
  // The price rises from 20 to 2400000, so the label follows it, and 30 no longer covers the cost.
  Frame(30, 2400000);
  EXPECT_EQ(price.Text(), "$2400000") << "plain digits, no grouping";
  ExpectTint({1, 0, 0, 1});
  // The price falls to 24. The label keeps the highest price it has shown, while the tint compares
  // 30 with 24 and turns back to the enabled colour. The two therefore disagree on purpose in this
  // test.
  Frame(30, 24);
  EXPECT_EQ(price.Text(), "$2400000");
  ExpectTint({0, 1, 0, 1});
}

TEST_F(BuyButtonTest, WithoutAGameControllerNothingChanges) {
  world.Frames(1);
  // Written after the first frame, in which the component may have set the label itself. The game
  // object is then destroyed at once, and CheckEnable is called directly, so the check does not
  // depend on a further frame.
  price.SetText("as authored");
  world.DestroyImmediate(game.sceneObject());
  tint.CheckEnable();
  EXPECT_EQ(price.Text(), "as authored");
}

// The settings are stored before the panel exists, and the bus counters are subscribed before the
// controls are made, so an event raised at any point of the loading would be counted.
TEST(UIOptionsTest, LoadsTheStoredSettingsWithoutChangingAny) {
  WidgetWorld world;
  clackworks::PlayerData& player = clackworks::DataManager::PlayerData();
  player.enableSound = false;
  player.enableHaptic = true;
  player.qualityLevel = clackworks::QualityLevelType::High;
  auto audioEvents = world.CountEvents(Events::UI_BUTTON_SWITCH_AUDIO);
  auto hapticEvents = world.CountEvents(Events::UI_BUTTON_SWITCH_HAPTIC);
  auto qualityEvents = world.CountEvents(Events::UI_BUTTON_SELECTOR_QUALITY);
  EventLog log;

  auto makeSwitch = [&](const char* name, std::string_view eventName) {
    // On and Off are the switch's own listeners and go to the log, while eventName is what it
    // raises on the bus. Keeping the two apart lets the test see that a state was applied without
    // being announced.
    return world.Target(name, {0, 0}, {100, 100})
        .AddComponent<clackworks::UIButtonSwitch>([&](clackworks::UIButtonSwitch& s) {
          s.eventName = std::string(eventName);
          s.On.AddListener(log.Note(std::string(name) + " on"));
          s.Off.AddListener(log.Note(std::string(name) + " off"));
        });
  };
  auto* sound = makeSwitch("sound", Events::UI_BUTTON_SWITCH_AUDIO);
  auto* haptic = makeSwitch("haptic", Events::UI_BUTTON_SWITCH_HAPTIC);
  auto* quality = world.Target("quality", {0, 0}, {100, 100})
                      .AddComponent<clackworks::UIButtonSelector>([&](clackworks::UIButtonSelector& s) {
                        s.eventName = std::string(Events::UI_BUTTON_SELECTOR_QUALITY);
                        s.values = {"Low", "Medium", "High", "Ultra"};
                      });
  world.Create("Options")->AddComponent<clackworks::UIOptions>([&](clackworks::UIOptions& o) {
    o.buttonSound = sound;
    o.buttonHaptic = haptic;
    o.buttonQuality = quality;
  });
  // Adding the panel does not load anything yet; the values arrive with the first frame.
  EXPECT_TRUE(log.entries.empty()) << "nothing before the first frame";

  world.Frames(1);
  EXPECT_FALSE(sound->State());
  EXPECT_TRUE(haptic->State());
  // The stored quality selects the matching entry in values, the third of the four.
  EXPECT_EQ(quality->Value(), "High");
  // Each switch notifies its own listeners once, sound before haptic, and an off state is reported
  // as well as an on state.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"sound off", "haptic on"}));
  // Loading must not look like a change made by the player, so none of the three bus events may be
  // raised.
  EXPECT_EQ(*audioEvents + *hapticEvents + *qualityEvents, 0);
}

}  // namespace
}  // namespace ui_widgets
