// The pointer's raycast walks only what lies above the listed raycast targets. Whatever changes
// between (or inside) frames, it must hit what a walk over every graphic of every canvas hits.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic_raycaster.h"
#include "platform/canvas/image.h"
#include "platform/canvas/raycast_targets.h"
#include "platform/canvas/text_label.h"
#include "tests/platform/canvas/ui_fixture.h"

using namespace platform;
using ui_test::UiWorld;

namespace {

// Every canvas graphic front to back, filtered as the raycast filters them.
std::vector<Graphic*> HitsOfEveryGraphic(const World& world, glm::vec2 screen) {
  // GraphicsInDrawOrder lists back to front, so the walk runs in reverse and the first hit is the
  // topmost. It never consults RaycastTargets, which makes it an independent reference for the
  // listed raycast.
  std::vector<Graphic*> all = GraphicsInDrawOrder(world), hits;
  for (auto graphic = all.rbegin(); graphic != all.rend(); ++graphic) {
    const RectTransform* rect = (*graphic)->rectTransform();
    // The rect is checked for null before it is dereferenced. The group test comes last and can
    // reject a graphic that passed all the others.
    if ((*graphic)->raycastTarget && rect && RectangleContainsScreenPoint(*rect, screen) &&
        GroupsBlockRaycasts((*graphic)->sceneObject()))
      hits.push_back(*graphic);
  }
  return hits;
}

// The listed targets are exactly the graphics that are active, enabled and targets.
std::vector<Graphic*> Sorted(std::vector<Graphic*> graphics) {
  // Ordering by address lets two lists be compared as sets, whatever order they were gathered in.
  // Duplicates stay in, so a graphic listed twice still makes the comparison fail.
  std::sort(graphics.begin(), graphics.end());
  return graphics;
}

// Builds a page with two overlapping buttons, a grid of labels that are not targets, a button
// inside a CanvasGroup and a popup on a second canvas. ExpectSameHits then compares the raycast
// and its target list with full walks over the scene. The raw pointers don't own anything: the
// scene objects belong to the world, and a pointer dangles once a change has destroyed its object.
class RaycastTargetsTest : public ::testing::Test {
 protected:
  RaycastTargetsTest() {
    overlay = world.MakeCanvas("overlay", 5);
    page = &world.Rect("page", {0, 0}, {600, 600});
    pageImage = page->sceneObject().AddComponent<Image>();
    buttonA = Button("A", page, {-50, 0});
    buttonB = Button("B", page, {50, 0});
    bLabel = Label(world.Rect("B label", &buttonB->transform(), {0, 0}, {200, 200}));
    hud = &world.Rect("hud", {0, 0}, {800, 800});
    // Thirty labels in six columns and five rows, 60 units apart, with x from -150 to 150 and y
    // from -150 to 90. At 300 x 90 each they overlap heavily. Label 14, for example, is in column
    // 2, row 2, at (-30, -30).
    for (float i = 0; i < 30; ++i) {
      RectTransform& item =
          world.Rect("+ $", hud, {std::fmod(i, 6.0f) * 60 - 150, std::floor(i / 6) * 60 - 150}, {300, 90});
      items.push_back(Label(world.Rect("Text", &item, {0, 0}, {300, 90})));
    }
    group = world.Rect("group", {0, 200}, {400, 200}).sceneObject().AddComponent<CanvasGroup>();
    buttonC = Button("C", &group->transform(), {0, 0});
    popup = Button("popup", &overlay->transform(), {0, -200});
    // The pointer is placed once, before the first frame, and no change moves it, so the hover
    // check at the end of each round can rely on the centre.
    world.MoveTo(world.At({0, 0}));
    world.Frames(1);
  }

  Image* Button(const std::string& name, Transform* parent, glm::vec2 at) {
    return world.Rect(name, parent, at, {200, 200}).sceneObject().AddComponent<Image>();
  }
  TextLabel* Label(RectTransform& rect) {
    return rect.sceneObject().AddComponent<TextLabel>([](TextLabel& l) { l.raycastTarget = false; });
  }
  Image* Target(Transform& parent, glm::vec2 at) { return Button("made", &parent, at); }

  void ExpectSameHits(const std::string& when) {
    // The points pick out different stacks. Button A spans x -150 to 50 and B -50 to 150, so (0,
    // 0) lies in both and tests their order, while (-100, 0) is in A alone and (100, 0) in B
    // alone. (0, 200) is on C, (0, -200) on the popup, and (250, 250) is on the page clear of the
    // buttons.
    for (glm::vec2 point : {glm::vec2(0, 0), glm::vec2(-100, 0), glm::vec2(100, 0), glm::vec2(0, 200),
                            glm::vec2(0, -200), glm::vec2(-150, -150), glm::vec2(250, 250)}) {
      const glm::vec2 screen = world.At(point);
      const std::vector<Graphic*> expected = HitsOfEveryGraphic(world, screen);
      // Vector equality also compares order, so the same graphics in a different front-to-back
      // order fail.
      EXPECT_EQ(RaycastAll(world, screen), expected) << when << " at " << point.x << "," << point.y;
      EXPECT_EQ(RaycastTopmost(world, screen), expected.empty() ? nullptr : expected.front())
          << when << " at " << point.x << "," << point.y;
    }
    std::vector<Graphic*> able;
    world.ForEachObjectOfType<Graphic>(
        [&](Graphic& g) {
          // The rule for being listed, applied to the scene's graphics directly. Position and
          // groups play no part in it; those are judged per raycast.
          if (g.IsActiveAndEnabled() && g.raycastTarget) able.push_back(&g);
        },
        true);
    const RaycastTargets* targets = world.Find<RaycastTargets>();
    // Guards the dereference below. A failed ASSERT returns from this helper only, so the test
    // goes on to its next change.
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(Sorted(targets->Graphics()), Sorted(able)) << when;
  }

  UiWorld world;
  Canvas* overlay = nullptr;
  RectTransform* page = nullptr;
  RectTransform* hud = nullptr;
  Image* pageImage = nullptr;
  Image* buttonA = nullptr;
  Image* buttonB = nullptr;
  Image* buttonC = nullptr;
  Image* popup = nullptr;
  TextLabel* bLabel = nullptr;
  CanvasGroup* group = nullptr;
  std::vector<TextLabel*> items;
  Image* made = nullptr;  // a target a change made
};

// The changes are cumulative: each one starts from the scene the previous ones left, so reordering
// or removing an entry alters what the later ones test.
TEST_F(RaycastTargetsTest, HitsWhatAWalkOverEveryGraphicHitsThroughEveryChange) {
  Transform& canvas = world.canvas->transform();
  // The lambdas capture by reference and read `made` when they run. It is still null while this
  // table is built, and several entries point it at a new target.
  const struct Change {
    const char* what;
    std::function<void()> make;
  } changes[] = {
      {"a label becomes a target", [&] { items[14]->raycastTarget = true; }},
      {"and stops being one", [&] { items[14]->raycastTarget = false; }},
      {"a label over a button becomes one", [&] { bLabel->raycastTarget = true; }},
      {"a target is made among the labels",
       [&] {
         // The parent label is not a target itself, so the raycast has to find a target nested
         // below a graphic it would otherwise skip.
         made = Target(items[20]->transform(), {0, 0});
       }},
      {"it is disabled", [&] { made->SetEnabled(false); }},
      {"its raycastTarget is turned off while disabled", [&] { made->raycastTarget = false; }},
      {"it is enabled again, not a target", [&] { made->SetEnabled(true); }},
      {"and a target again", [&] { made->raycastTarget = true; }},
      {"its label's object is deactivated", [&] { items[20]->sceneObject().SetActive(false); }},
      {"and activated", [&] { items[20]->sceneObject().SetActive(true); }},
      {"it moves to the overlay canvas", [&] { made->transform().SetParent(&overlay->transform()); }},
      {"it moves under another label", [&] { made->transform().SetParent(&items[3]->transform()); }},
      {"the labels move under the page",
       [&] {
         // The parent has to change first, because the sibling order is the one under the current
         // parent. As first sibling, the labels draw before the page's buttons and so end up
         // behind them.
         hud->SetParent(page);
         hud->SetAsFirstSibling();
       }},
      {"a button is brought to the front", [&] { buttonA->transform().SetAsLastSibling(); }},
      {"a group lets the pointer through", [&] { group->blocksRaycasts = false; }},
      {"and blocks it again", [&] { group->blocksRaycasts = true; }},
      {"a see-through group is added above the page",
       [&] {
         page->sceneObject().AddComponent<CanvasGroup>([](CanvasGroup& g) { g.blocksRaycasts = false; });
       }},
      {"and disabled", [&] { page->sceneObject().GetComponent<CanvasGroup>()->SetEnabled(false); }},
      {"the overlay canvas is disabled", [&] { overlay->SetEnabled(false); }},
      {"and enabled", [&] { overlay->SetEnabled(true); }},
      {"a nested canvas on the page", [&] { page->sceneObject().AddComponent<Canvas>(); }},
      {"a target is made disabled",
       [&] { made = page->sceneObject().AddComponent<Image>([](Image& i) { i.SetEnabled(false); }); }},
      {"and enabled", [&] { made->SetEnabled(true); }},
      {"a target made on an inactive object",
       [&] {
         // The object is deactivated before the Image is added, so the target is created while
         // inactive and must stay unlisted until the next change activates the object.
         RectTransform& hidden = world.Rect("hidden", &canvas, {0, 0}, {100, 100});
         hidden.sceneObject().SetActive(false);
         made = hidden.sceneObject().AddComponent<Image>();
       }},
      {"which is activated", [&] { made->sceneObject().SetActive(true); }},
      {"a live tree is copied", [&] { Instantiate(buttonB->sceneObject(), &canvas); }},
      {"a target is destroyed at the end of the frame", [&] { Destroy(buttonA->sceneObject()); }},
      {"a target is destroyed at once", [&] { DestroyImmediate(made->sceneObject()); }},
      {"made, moved and destroyed in one frame",
       [&] {
         Image* brief = Target(items[0]->transform(), {0, 0});
         brief->transform().SetParent(&overlay->transform());
         // Destroys just the Image component, right after it moved to another canvas; its object
         // stays behind under the overlay. The target on the next line is destroyed with its
         // object, and only at the end of the frame.
         DestroyImmediate(*brief);
         Destroy(Target(canvas, {0, 0})->sceneObject());
       }},
      {"turned off and on in one frame",
       [&] {
         // The flag ends where it began, so buttonB must be listed exactly once afterwards,
         // neither dropped nor doubled.
         buttonB->raycastTarget = false;
         buttonB->raycastTarget = true;
       }},
      {"the labels are destroyed", [&] { Destroy(hud->sceneObject()); }},
      {"the page is destroyed", [&] { DestroyImmediate(page->sceneObject()); }},
  };
  ExpectSameHits("at the start");
  for (const Change& change : changes) {
    change.make();
    // Checked before a frame runs, so a raycast made straight after a change must already see it.
    // The check after the frame also covers objects whose destruction was put off to the frame's
    // end.
    ExpectSameHits(std::string(change.what) + ", in the frame");
    world.Frames(1);
    ExpectSameHits(std::string(change.what) + ", a frame later");
    // The frame's own dispatch hovers what the pointer, held still at the centre, is over.
    world.Frames(1);
    const std::vector<Graphic*> under = HitsOfEveryGraphic(world, world.At({0, 0}));
    // The hovered object is the topmost graphic's own object, or null when nothing is under the
    // pointer.
    EXPECT_EQ(world.Ui().Hovered(), under.empty() ? nullptr : &under.front()->sceneObject()) << change.what;
  }
}

}  // namespace
