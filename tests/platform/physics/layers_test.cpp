/*
 * Checks how layers are named, combined into bit masks and paired for collision. Names are set
 * through a world's LayerTable and read back through the static LayerMask calls, which answer for
 * the world created last, while the pair matrix is tried on a table of its own.
 */
#include <gtest/gtest.h>

#include "platform/physics/layers.h"
#include "tests/support/headless_world.h"

using namespace platform;

namespace {

TEST(Layers, NamesAndMasksBelongToEachWorld) {
  testing_support::HeadlessWorld first;
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Lato"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  first.Get<LayerTable>().SetName(8, "Lato");
  EXPECT_EQ(LayerMask::NameToLayer("Lato"), 8);
  EXPECT_EQ(LayerMask::LayerToName(8), "Lato");
  EXPECT_EQ(LayerMask::LayerToName(9), "");
  EXPECT_EQ(LayerMask::LayerToName(32), "");
  // Layer 8 gives 256 and layer 0 gives 1, so the mask is 257; the unknown name adds no bit.
  EXPECT_EQ(LayerMask::GetMask({"Lato", "Default", "Nowhere"}), (1 << 8) | 1);
  EXPECT_EQ(first.Get<LayerTable>().Define("Lato"), 8) << "an existing name keeps its layer";
  EXPECT_EQ(first.Get<LayerTable>().Define("Cell"), 1) << "a new name takes the first free layer";
  first.Get<LayerTable>().SetName(-1, "Bad");
  EXPECT_EQ(LayerMask::NameToLayer("Bad"), -1);

  testing_support::HeadlessWorld second;  // now the current world
  EXPECT_EQ(LayerMask::NameToLayer("Lato"), -1);
}

TEST(Layers, MasksAndTheCollisionMatrix) {
  EXPECT_TRUE(LayerInMask(31, kAllLayers));
  EXPECT_TRUE(LayerInMask(31, static_cast<int>(0x80000000u)));
  EXPECT_FALSE(LayerInMask(31, 0x7FFFFFFF));
  // 33 modulo 32 is 1, so a shift that wrapped round would wrongly find layer 33 in this mask.
  EXPECT_FALSE(LayerInMask(33, 1 << 1)) << "out-of-range layers are in no mask but 'every layer'";
  EXPECT_TRUE(LayerInMask(33, kAllLayers));
  EXPECT_TRUE(LayerMask(1 << 4).Contains(4));

  LayerTable table;
  EXPECT_TRUE(table.LayersCollide(3, 7));
  table.SetLayersCollide(7, 3, false);
  EXPECT_FALSE(table.LayersCollide(3, 7));
  EXPECT_FALSE(table.LayersCollide(7, 3));
  EXPECT_TRUE(table.LayersCollide(3, 3));
  table.SetLayersCollide(3, 3, false);
  EXPECT_FALSE(table.LayersCollide(3, 3));
  // Layer 40 is out of range, so the call changes nothing.
  table.SetLayersCollide(40, 3, false);
  EXPECT_TRUE(table.LayersCollide(40, 3));
}

}  // namespace
