/*
 * Checks where a renderer takes its colours and numbers from, how its bounds are derived, and when
 * it is visible. The mesh renderers share one material, so a change to it reaches them all, while
 * a property block changes a single renderer. A lookup tries the block first, then the material,
 * then a default.
 */
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::HeadlessWorld;

namespace {

const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};

class Renderers : public ::testing::Test {
 protected:
  HeadlessWorld world;
  MaterialRef shared = std::make_shared<Material>(Material{.name = "toy", .baseColor = kGrey});

  MeshRenderer* Sphere(const char* name) {
    return world.Create(name)->AddComponent<MeshRenderer>([&](MeshRenderer& r) { r.material = shared; });
  }
};

TEST_F(Renderers, PropertyBlocksOverrideOneRendererAndLeaveTheSharedMaterialAlone) {
  MeshRenderer* left = Sphere("left");
  MeshRenderer* right = Sphere("right");

  MaterialPropertyBlock block;
  block.SetColor(kBaseColorProperty, kRed);
  left->SetPropertyBlock(block);
  block.SetColor(kBaseColorProperty, glm::vec4(0, 1, 0, 1));  // the renderer keeps its own copy

  EXPECT_EQ(left->ColorValue(), kRed);
  EXPECT_EQ(right->ColorValue(), kGrey);
  EXPECT_FALSE(right->HasPropertyBlock());
  EXPECT_EQ(shared->baseColor, kGrey);
  EXPECT_EQ(left->material, right->material);

  // Read, add, write back: overrides set by others stay.
  MaterialPropertyBlock read;
  // Planted to show that GetPropertyBlock replaces the contents of its target and does not merge
  // into them.
  read.SetFloat("_Stale", 1);
  left->GetPropertyBlock(read);
  EXPECT_FALSE(read.GetFloat("_Stale"));
  read.SetFloat("_Glow", 2);
  left->SetPropertyBlock(read);
  EXPECT_EQ(left->ColorValue(), kRed);
  EXPECT_FLOAT_EQ(left->FloatValue("_Glow"), 2);

  // An empty block removes the overrides, so the material's value shows again.
  left->SetPropertyBlock(MaterialPropertyBlock{});
  EXPECT_EQ(left->ColorValue(), kGrey);
}

TEST_F(Renderers, ValuesFallBackFromBlockToMaterialToDefaults) {
  MeshRenderer* r = Sphere("r");
  shared->vectors["_EmissionColor"] = kRed;
  shared->floats["_Smooth"] = 0.25f;
  EXPECT_EQ(r->ColorValue("_EmissionColor"), kRed);
  EXPECT_FLOAT_EQ(r->FloatValue("_Smooth"), 0.25f);
  EXPECT_FLOAT_EQ(r->FloatValue("_Missing", 7), 7);
  // Without a material the colour falls back to opaque white.
  r->material = nullptr;
  EXPECT_EQ(r->ColorValue(), glm::vec4(1));
}

TEST_F(Renderers, WorldBoundsFollowThePrimitiveAndTheTransform) {
  MeshRenderer* r = Sphere("r");
  r->mesh = MeshKind::Cylinder;
  r->transform().SetPosition({0, 5, 0});
  r->transform().SetLocalScale({2, 1, 2});
  const Bounds b = r->WorldBounds();
  EXPECT_EQ(b.center, glm::vec3(0, 5, 0));
  // The unscaled cylinder is 1 x 2 x 1, so a scale of (2, 1, 2) makes a cube of side 2.
  EXPECT_EQ(b.Size(), glm::vec3(2, 2, 2));

  auto sprite =
      std::make_shared<Sprite>(Sprite{.name = "dot", .width = 50, .height = 100, .pixelsPerUnit = 100});
  auto* s = world.Create("s")->AddComponent<SpriteRenderer>([&](SpriteRenderer& sr) { sr.sprite = sprite; });
  // Pixels divided by pixels per unit: 50 / 100 and 100 / 100.
  EXPECT_EQ(s->DrawSize(), glm::vec2(0.5f, 1));
  // An explicit size replaces the one derived from the sprite. Bounds stay flat in z.
  s->size = {3, 3};
  EXPECT_EQ(s->WorldBounds().Size(), glm::vec3(3, 3, 0));
}

TEST_F(Renderers, OnlyEnabledRenderersOnActiveObjectsAreVisible) {
  MeshRenderer* r = Sphere("r");
  EXPECT_TRUE(r->IsVisible());
  r->SetEnabled(false);
  EXPECT_FALSE(r->IsVisible());
  r->SetEnabled(true);
  // The renderer itself is enabled here; the inactive object alone hides it.
  r->sceneObject().SetActive(false);
  EXPECT_FALSE(r->IsVisible());
}

}  // namespace
