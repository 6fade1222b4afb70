/*
 * Checks the layer helpers against bit masks and a small object tree. Contains runs over a table
 * of mask and layer pairs, and SetLayerAllChildren is run on a parented tree with one object left
 * outside it as a control.
 */
#include "util/layer_utils.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/physics/layers.h"
#include "tests/support/headless_world.h"

namespace clackworks {
namespace {

TEST(LayerUtils, ContainsTestsBitLayerMod32AsASignedValue) {
  const struct {
    int mask;
    int layer;
    bool expected;
  } cases[] = {
      {-1, 0, true},
      {-1, 30, true},
      {-1, 31, false},  // the sign bit: the masked value is negative
      {INT_MIN, 31, false},
      {-1, -1, false},  // -1 mod 32 is 31
      {2, 1, true},
      {2, 33, true},  // 33 mod 32 is 1
      {2, 0, false},
      {1, 32, true},
      {0, 5, false},
      {1 << 30, 30, true},
      {platform::LayerMask::Everything(), 31, false},
  };
  // A layer counts when the mask ANDed with its bit is above zero: 33 becomes bit 1, and 2 & 2
  // gives 2, so true.
  for (const auto& c : cases)
    EXPECT_EQ(LayerUtils::Contains(c.mask, c.layer), c.expected) << "mask " << c.mask << " layer " << c.layer;
}

TEST(LayerUtils, SetLayerAllChildrenReachesInactiveDescendants) {
  testing_support::HeadlessWorld world;
  platform::SceneObject* root = world.Create("root");
  platform::SceneObject* child = world.Create("child", &root->transform());
  platform::SceneObject* grandchild = world.Create("grandchild", &child->transform());
  platform::SceneObject* sibling = world.Create("sibling", &root->transform());
  platform::SceneObject* outside = world.Create("outside");
  // The grandchild is now inactive through its parent too, so a walk that skipped inactive objects
  // would leave both on layer 0.
  child->SetActive(false);

  LayerUtils::SetLayerAllChildren(root->transform(), 7);
  for (platform::SceneObject* o : {root, child, grandchild, sibling}) EXPECT_EQ(o->Layer(), 7) << o->Name();
  EXPECT_EQ(outside->Layer(), 0);

  LayerUtils::SetLayerAllChildren(child->transform(), 3);  // a subtree only
  EXPECT_EQ(root->Layer(), 7);
  EXPECT_EQ(grandchild->Layer(), 3);
}

}  // namespace
}  // namespace clackworks
