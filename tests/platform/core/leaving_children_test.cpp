// Children that leave in numbers (a frame's effects and HUD items going from one parent): every
// way of reading the children afterwards sees them closed up, in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::HeadlessWorld;

namespace {

std::string Names(const Transform& parent) {
  std::string names;
  for (const Transform* child : parent.Children()) names += child->sceneObject().Name();
  return names;
}

TEST(LeavingChildren, ChildrenCloseUpInOrderWhicheverWayTheyAreReadNext) {
  struct Case {
    const char* name;
    std::function<std::string(Transform& parent, std::vector<SceneObject*>& kids)> read;
    std::string expected;
  };
  // Of the children a..h, b, c, f and h leave before each read.
  const Case cases[] = {
      {"children", [](Transform& p, auto&) { return Names(p); }, "adeg"},
      {"count and by index",
       [](Transform& p, auto&) {
         std::string s = std::to_string(p.ChildCount());
         for (int i = 0; i < p.ChildCount(); ++i) s += p.GetChild(i)->sceneObject().Name();
         return s;
       },
       "4adeg"},
      {"sibling index", [](Transform&, auto& k) { return std::to_string(k[6]->transform().SiblingIndex()); },
       "3"},
      {"moved to a place",
       [](Transform& p, auto& k) {
         k[6]->transform().SetSiblingIndex(1);
         return Names(p);
       },
       "agde"},
      {"added at the end and at a place",
       [](Transform& p, auto& k) {
         k[1]->transform().SetParent(&p);  // back at the end
         k[2]->transform().SetParent(&p);
         k[2]->transform().SetAsFirstSibling();
         return Names(p);
       },
       "cadegb"},
      {"found by name", [](Transform& p, auto&) { return p.Find("g") ? std::string("g") : std::string("-"); },
       "g"},
  };
  for (const Case& c : cases) {
    HeadlessWorld world;
    SceneObject* parent = world.Create("parent");
    SceneObject* elsewhere = world.Create("elsewhere");
    std::vector<SceneObject*> kids;
    for (char name = 'a'; name <= 'h'; ++name)
      kids.push_back(world.Create(std::string(1, name), &parent->transform()));
    kids[1]->transform().SetParent(&elsewhere->transform());
    kids[2]->transform().SetParent(&elsewhere->transform());
    world.Destroy(*kids[5]);
    world.Destroy(*kids[7]);
    world.Frames(1);
    EXPECT_EQ(c.read(parent->transform(), kids), c.expected) << c.name;
  }
}

TEST(LeavingChildren, AParentNobodyReadsStillHoldsOnlyWhatIsThere) {
  HeadlessWorld world;
  SceneObject* parent = world.Create("parent");
  // Objects come and go for many frames while nobody reads the parent's children.
  for (int frame = 0; frame < 50; ++frame) {
    for (int i = 0; i < 10; ++i) world.Destroy(*world.Create("burst", &parent->transform()));
    world.Frames(1);
  }
  SceneObject* last = world.Create("last", &parent->transform());
  ASSERT_EQ(parent->transform().ChildCount(), 1);
  EXPECT_EQ(parent->transform().GetChild(0), &last->transform());
  EXPECT_LE(parent->transform().Children().capacity(), 64u) << "the holes were closed up on the way";
}

}  // namespace
