/*
 * Builds the rows in order, each from separate root objects: a card, a group with the hangers,
 * rope and tap box, and, after the first row, a lock cover. The roots are kept apart because a
 * locked row's group is switched off while its card and lock go on showing. BuildHangerRows sets
 * the order: the group comes first since the lock keeps a pointer to it, and it is hidden only
 * once the lock is made. Within a lock, LockArea and LockLook share one price label.
 */
#include "content/scene/hanger_rows.h"

#include <cmath>
#include <string>

#include "content/content_assets.h"
#include "content/data/economy.h"
#include "content/scene/lock_look.h"
#include "content/scene/scene_layout.h"
#include "content/templates/hanger_template.h"
#include "game/lato_group_line.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/text_label.h"
#include "platform/core/world.h"
#include "platform/physics/layers.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/tube_renderer.h"

namespace clackworks::content {
namespace {

// The card reaches kRowCardTop above the pivots and kRowCardBottom below them, both taken as
// positive lengths. With 1 above and 4 below, say, the height is 5 and the centre lies at (1 - 4)
// / 2 = -1.5.
constexpr float kCardHeight = layout::kRowCardTop + layout::kRowCardBottom;
constexpr float kCardCenterY = (layout::kRowCardTop - layout::kRowCardBottom) * 0.5f;  // from the pivots

void BuildCard(platform::World& world, int row, GameAssets& assets) {
  platform::SceneObject* card = world.Create("Row Card " + std::to_string(row + 1));
  card->transform().SetPosition({0, layout::kRowY[row] + kCardCenterY, layout::kCardZ});
  card->AddComponent<platform::SpriteRenderer>([&](platform::SpriteRenderer& s) {
    s.sprite = assets.sprites.rowCard;
    s.size = {layout::kRowCardWidth, kCardHeight};
  });
}

LatoHangerGroup* BuildGroup(platform::World& world, int row, GameAssets& assets) {
  platform::SceneObject* group = world.Create("Hanger Group " + std::to_string(row + 1));
  group->transform().SetPosition({0, layout::kRowY[row], 0});
  group->SetLayer(world.Get<platform::LayerTable>().NameToLayer("Group"));
  // Taps anywhere on the row: the box stands in front of the toys, whose own colliders still
  // take the drag controller's ray (it casts on the layer "Lato" only).
  group->AddComponent<platform::BoxCollider>([](platform::BoxCollider& box) {
    // The offset counts from the group's origin at pivot height, so the box covers the card's area
    // instead of being centred on the pivots.
    box.center = {0, kCardCenterY, layout::kTapBoxZ};
    box.size = {layout::kRowCardWidth, kCardHeight, 0.4f};
  });

  std::vector<platform::Ref<LatoHanger>> hangers;
  for (int i = 0; i < layout::kHangersPerRow; ++i) {
    const int level = row == 0 && i == 0 ? 0 : kEmptySlot;
    hangers.push_back(BuildHanger(world, group->transform(), layout::HangerPosition(i), level, assets));
  }

  platform::SceneObject* line = world.Create("Group Line", &group->transform());
  line->AddComponent<platform::TubeRenderer>([&](platform::TubeRenderer& tube) {
    tube.radius = 0.075f;
    tube.sides = 10;
    tube.material = assets.materials.rope;
    // The rope runs through the same HangerPosition values the hangers were built with, so a
    // change of spacing there moves both together.
    std::vector<glm::vec3> points;
    for (int i = 0; i < layout::kHangersPerRow; ++i) points.push_back(layout::HangerPosition(i));
    tube.SetPoints(points);
  });
  line->AddComponent<LatoGroupLine>([&](LatoGroupLine& l) { l.latoHangers = hangers; });

  // On the first row, which is not hidden here, a source that plays on awake would sound at scene
  // start.
  if (row > 0) {
    // Heard when the row appears.
    group->AddComponent<platform::AudioSource>([&](platform::AudioSource& source) {
      source.SetClip(assets.sounds.unlockJingle);
      source.SetVolume(0.8f);
      source.SetOutputAudioMixerGroup(assets.mixer->Group("UI"));
      source.SetPlayOnAwake(true);
    });
  }
  return group->AddComponent<LatoHangerGroup>([&](LatoHangerGroup& g) { g.hangers = hangers; });
}

// The label is returned because a caller may hand it on, as BuildLock does with the price.
// raycastTarget is off, so the text does not catch a pointer ray aimed at what lies behind it.
platform::TextLabel* Label(platform::World& world, const char* name, platform::Transform& parent,
                           glm::vec3 at, std::string text, float size, glm::vec4 color) {
  platform::SceneObject* object = world.Create(name, &parent);
  object->transform().SetLocalPosition(at);
  return object->AddComponent<platform::TextLabel>([&](platform::TextLabel& label) {
    label.SetText(std::move(text));
    label.fontSize = size;
    label.SetColor(color);
    label.raycastTarget = false;
  });
}

// A padlock of brass: a body and a shackle (a tube bent over it).
void BuildPadlock(platform::World& world, platform::Transform& parent, glm::vec3 at, GameAssets& assets) {
  platform::SceneObject* padlock = world.Create("Padlock", &parent);
  padlock->transform().SetLocalPosition(at);
  platform::SceneObject* body = world.Create("Body", &padlock->transform());
  body->transform().SetLocalScale({1.1f, 0.85f, 0.4f});
  body->AddComponent<platform::MeshRenderer>([&](platform::MeshRenderer& r) {
    r.mesh = platform::MeshKind::Box;
    r.material = assets.materials.brass;
  });
  platform::SceneObject* shackle = world.Create("Shackle", &padlock->transform());
  shackle->AddComponent<platform::TubeRenderer>([&](platform::TubeRenderer& tube) {
    tube.radius = 0.08f;
    tube.sides = 10;
    tube.material = assets.materials.brass;
    std::vector<glm::vec3> points;
    constexpr int kSteps = 12;
    // Thirteen points trace half an ellipse from right to left: k = 0 gives (0.34, 0.35), k = 6
    // the top at (0, 0.71) and k = 12 gives (-0.34, 0.35).
    for (int k = 0; k <= kSteps; ++k) {
      const float a = 3.14159265f * static_cast<float>(k) / kSteps;
      points.push_back({0.34f * std::cos(a), 0.35f + 0.36f * std::sin(a), 0});
    }
    // The two ends are pulled down from 0.35 to 0.2 so the legs end inside the body, whose top is
    // at 0.85 / 2 = 0.425 for a unit box.
    points.front().y = points.back().y = 0.2f;
    tube.SetPoints(points);
  });
  platform::SceneObject* hole = world.Create("Keyhole", &padlock->transform());
  // For a unit box the body's front face lies at z = -0.4 / 2 = -0.2, so a centre at -0.21 lets
  // the flattened sphere stand out of the brass.
  hole->transform().SetLocalPosition({0, -0.05f, -0.21f});
  hole->transform().SetLocalScale({0.16f, 0.16f, 0.05f});
  hole->AddComponent<platform::MeshRenderer>(
      [](platform::MeshRenderer& r) { r.mesh = platform::MeshKind::Sphere; });
  platform::Renderer& holeRenderer = *hole->GetComponent<platform::MeshRenderer>();
  // The dark colour goes into a property block, so it applies to this renderer alone and needs no
  // material of its own.
  platform::MaterialPropertyBlock block;
  block.SetColor(platform::kBaseColorProperty, {0.12f, 0.08f, 0.04f, 1});
  holeRenderer.SetPropertyBlock(block);
}

// The lock sits at the card's centre, so its box and cover need no offset, unlike the group's tap
// box, which is measured from the pivots.
LockArea* BuildLock(platform::World& world, int row, int areaLevel, int cost, platform::SceneObject& group,
                    GameAssets& assets) {
  platform::SceneObject* lock = world.Create("Lock Area " + std::to_string(row + 1));
  lock->transform().SetPosition({0, layout::kRowY[row] + kCardCenterY, layout::kLockZ});
  lock->SetLayer(world.Get<platform::LayerTable>().NameToLayer("Lock"));
  lock->AddComponent<platform::BoxCollider>([](platform::BoxCollider& box) {
    box.size = {layout::kRowCardWidth, kCardHeight, 0.4f};
  });
  lock->AddComponent<platform::SpriteRenderer>([&](platform::SpriteRenderer& s) {
    s.sprite = assets.sprites.lock;
    s.size = {layout::kRowCardWidth, kCardHeight};
  });
  // The glow of an affordable lock, behind the padlock and the price.
  platform::SceneObject* glow = world.Create("Glow", &lock->transform());
  // Smaller z is nearer the viewer: the cover is at 0, the glow at -0.05, the texts at -0.1 and
  // the padlock at -0.3. Keep that order, or the glow would lie over the price.
  glow->transform().SetLocalPosition({-0.6f, -0.1f, -0.05f});
  auto* glowSprite = glow->AddComponent<platform::SpriteRenderer>([&](platform::SpriteRenderer& s) {
    s.sprite = assets.sprites.glow;
    s.size = {13.0f, 5.2f};
  });
  BuildPadlock(world, lock->transform(), {-3.3f, -0.1f, -0.3f}, assets);
  Label(world, "Title", lock->transform(), {1.2f, 0.75f, -0.1f}, "UNLOCK ROW " + std::to_string(row + 1),
        0.62f, {0.78f, 0.84f, 1.0f, 1});
  platform::TextLabel* price = Label(world, "Price", lock->transform(), {1.2f, -0.45f, -0.1f},
                                     "$" + std::to_string(cost), 1.3f, {1.0f, 0.84f, 0.3f, 1});
  LockArea* area = lock->AddComponent<LockArea>([&](LockArea& a) {
    a.areaLevel = areaLevel;
    a.cost = cost;
    a.textCost = price;
    a.latoHangerGroup = &group;
  });
  lock->AddComponent<LockLook>([&](LockLook& look) {
    look.lock = area;
    look.price = price;
    look.glow = glowSprite;
  });
  return area;
}

}  // namespace

HangerRows BuildHangerRows(platform::World& world, GameAssets& assets) {
  HangerRows rows;
  for (int row = 0; row < layout::kRowCount; ++row) {
    BuildCard(world, row, assets);
    LatoHangerGroup* group = BuildGroup(world, row, assets);
    rows.groups.push_back(group);
    if (row == 0) continue;
    // The first unlock completes the mission the game start reported (mission 1).
    const int areaLevel = row - 1;
    // Costs are indexed from the first locked row: row 1 takes kRowUnlockCost[0] and is titled
    // UNLOCK ROW 2, so the table needs kRowCount - 1 entries.
    rows.locks.push_back(
        BuildLock(world, row, areaLevel, kRowUnlockCost[row - 1], group->sceneObject(), assets));
    group->sceneObject().SetActive(false);
  }
  return rows;
}

}  // namespace clackworks::content
