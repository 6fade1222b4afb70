#pragma once
// The toy side of the game core's test world: on top of GameWorld's scene (camera at
// (0, 0, -47), board of six cells at y -10 and -14), BuildToys() adds
//   - a row of hangers at y 6: a group object ("Hanger Group", LatoHangerGroup, a tap box in
//     front of the hangers at z -1 on the layer "Group"), N hangers 4 units apart (tag "Hanger",
//     a 3 x 3 x 1 box, a swinging toy slot child with trails and the clack sound; slots without
//     a level are hidden), and a group line (TubeRenderer + LatoGroupLine) under the group;
//   - optionally a locked row at y 14 built the same way but inactive;
//   - the drag controller ("Drag Manager", DragManger) and its token ("Lato Item": Lato,
//     LatoItem, a trigger sphere of radius 0.5 on the layer "Token"), hidden.
// The token's layer does not touch the toys' layer "Lato" or the tap boxes' layer "Group", so
// only cells and hangers enter and leave it. Both rows are in GameManager.latoHangerGroupList.
//
//   ToyTest: a fixture with `world`, `scene` (the board) and `toys` built, no frame run yet.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "audio/audio_data.h"
#include "game/drag_manger.h"
#include "game/lato.h"
#include "game/lato_group_line.h"
#include "game/lato_hanger.h"
#include "game/lato_hanger_group.h"
#include "game/lato_item.h"
#include "platform/render/tube_renderer.h"
#include "tests/game/game_fixture.h"

namespace toy_fixture {

using game_fixture::GameScene;
using game_fixture::GameWorld;
using platform::Ref;
using platform::SceneObject;
using platform::Transform;

inline constexpr int kNoToy = -1;

struct HangerRow {
  Ref<SceneObject> object;  // the group's object, with the tap box
  Ref<clackworks::LatoHangerGroup> group;
  std::vector<Ref<clackworks::LatoHanger>> hangers;
  std::vector<Ref<clackworks::Lato>> slots;  // the toy slot of each hanger
  Ref<clackworks::LatoGroupLine> line;
  Ref<platform::TubeRenderer> tube;

  clackworks::LatoHanger& Hanger(int i) { return *hangers.at(static_cast<std::size_t>(i)); }
  clackworks::Lato& Slot(int i) { return *slots.at(static_cast<std::size_t>(i)); }
  bool Shown(int i) { return Slot(i).sceneObject().ActiveSelf(); }
};

struct ToyOptions {
  std::vector<int> levels = {0, kNoToy, kNoToy, kNoToy};  // one per hanger; kNoToy: empty slot
  bool lockedRow = true;
};

struct ToyScene {
  HangerRow row;
  HangerRow locked;  // empty when ToyOptions::lockedRow is off
  Ref<clackworks::DragManger> drag;
  Ref<SceneObject> token;
  Ref<clackworks::Lato> tokenLato;
  Ref<clackworks::LatoItem> tokenItem;
};

class ToyWorld : public GameWorld {
 public:
  static constexpr float kRowY = 6;
  static constexpr float kLockedRowY = 14;
  static constexpr float kHangerSpacing = 4;

  // The clack sound of every hanger toy: one short sine to the SoundFX group.
  std::unique_ptr<clackworks::AudioData> clack = std::make_unique<clackworks::AudioData>();

  ToyWorld();

  ToyScene BuildToys(const GameScene& scene, ToyOptions options = {});

  // A row of hangers centred on x 0 at height y; one hanger per entry of `levels`.
  HangerRow MakeRow(const std::string& name, float y, const std::vector<int>& levels);

  static float HangerX(int index, int count) {
    return kHangerSpacing * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
  }

  // Presses at the world point `from`, moves to `to` in ten frames and releases there.
  void DragWorld(glm::vec3 from, glm::vec3 to) { Drag(ScreenPoint(from), ScreenPoint(to)); }
  void DragObjects(const SceneObject& from, const SceneObject& to) {
    DragWorld(from.transform().Position(), to.transform().Position());
  }
};

class ToyTest : public ::testing::Test {
 protected:
  explicit ToyTest(ToyOptions options = {}) : toys(world.BuildToys(scene, options)) {}

  ToyWorld world;
  GameScene scene = world.BuildScene();
  ToyScene toys;

  clackworks::Cell& CellAt(int index) { return *scene.cells.at(static_cast<std::size_t>(index)); }
  SceneObject& CellObject(int index) { return CellAt(index).sceneObject(); }
  SceneObject& HangerObject(int index) { return toys.row.Hanger(index).sceneObject(); }
  // Levels of the cells in order, -1 for an empty cell.
  std::vector<int> BoardLevels() {
    std::vector<int> levels;
    for (auto& cell : scene.cells) levels.push_back(cell->hasLato ? cell->GetItemLevel() : -1);
    return levels;
  }
  // Puts a toy of `level` in cell `index`, as a purchase and merges would leave it.
  void PutInCell(int index, int level) {
    CellAt(index).AddItem();
    CellAt(index).lato->SetLevel(level);
  }
  int Money() { return world.App().Money(); }
  // A point of the group's tap box away from every toy: between the first two hangers.
  glm::vec2 GroupTapPixel() {
    const glm::vec3 a = toys.row.Hanger(0).transform().Position();
    const glm::vec3 b = toys.row.Hanger(1).transform().Position();
    return world.ScreenPoint((a + b) * 0.5f);
  }
};

}  // namespace toy_fixture
