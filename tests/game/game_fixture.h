#pragma once
// The game core's test world: a headless world with the game's resource templates and a small
// game scene, built the way the content builds the real one.
//
// GameWorld registers, at construction:
//   "SYS Data Manager"    a DataManager holding `assets` (small defaults; tweak them freely, the
//                         holder shares the same objects)
//   "SYS App Manager", "SYS Haptic Manager", "SYS Audio Manager" (a fresh mixer, `mixer`)
//   "FX Lato Collide", "FX Merge"   effect templates that remove themselves after 1 s
// and defines the layer "Lato". Nothing is instantiated until a test asks for it.
//
// BuildScene() makes the scene: a main camera at (0, 0, -47) looking +z (depth 47 is the board
// plane z = 0) with a camera rig, a post-processing volume and a CameraManager; an SDK manager;
// a GameManager with children "FX Area" and "Debris Area"; and the board, six cells in two
// rows of three (tag "Cell", trigger box), each with a hidden level-0 toy slot (tag "Lato", layer
// "Lato", sphere collider). Holders are made on first use, so the saved record and the assets
// may be set up until the first frame.
//
//   GameTest: a fixture with `world` and `scene` already built.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "game/app_manager.h"
#include "game/camera_manager.h"
#include "game/cell.h"
#include "game/data_manager.h"
#include "game/events.h"
#include "game/game_manager.h"
#include "game/lato.h"
#include "game/merge_area.h"
#include "platform/packages/event_bus.h"
#include "platform/render/camera.h"
#include "platform/render/camera_rig.h"
#include "platform/render/post_process_volume.h"
#include "tests/support/headless_world.h"

namespace platform {
class AudioMixer;
}

namespace game_fixture {

using platform::Ref;
using platform::SceneObject;
using platform::Transform;

inline constexpr const char* kCollideFx = "FX Lato Collide";
inline constexpr const char* kMergeFx = "FX Merge";
inline constexpr int kCellCount = 6;

// The data assets of the "SYS Data Manager" template.
struct GameAssets {
  std::shared_ptr<clackworks::PrefabCategory> prefabCategory = std::make_shared<clackworks::PrefabCategory>();
  std::shared_ptr<clackworks::GlobalData> globalData = std::make_shared<clackworks::GlobalData>();
  std::shared_ptr<clackworks::PlayerData> playerData = std::make_shared<clackworks::PlayerData>();
  std::shared_ptr<clackworks::QualityData> qualityData = std::make_shared<clackworks::QualityData>();
  std::shared_ptr<clackworks::LatoData> latoData = std::make_shared<clackworks::LatoData>();

  // GlobalData defaults with simple shapes: the angle factor and the bob rise from 0 at the
  // ends to 1 at the half; no random phases.
  GameAssets();
  const platform::PostProcessProfileRef& Profile(clackworks::QualityLevelType level) const;
};

// The pieces BuildScene() made.
struct GameScene {
  Ref<platform::Camera> camera;
  Ref<platform::CameraRig> rig;
  Ref<platform::PostProcessVolume> volume;
  Ref<clackworks::CameraManager> cameraManager;
  Ref<clackworks::GameManager> gameManager;
  Ref<clackworks::MergeArea> board;
  std::vector<Ref<clackworks::Cell>> cells;  // in child order
};

struct SceneOptions {
  bool cameraManager = true;
  int cells = kCellCount;
};

class GameWorld : public testing_support::HeadlessWorld {
 public:
  GameAssets assets;
  std::shared_ptr<platform::AudioMixer> mixer;

  GameWorld();

  // ---- Scene

  GameScene BuildScene(SceneOptions options = {});

  // Cells sit in two rows of three on the board plane: x -4, 0, 4; y -10 then -14.
  static glm::vec3 CellPosition(int index);

  // A board cell at a world position: tag "Cell", a 3 x 3 x 1 trigger box, an empty slot.
  Ref<clackworks::Cell> MakeCell(Transform& parent, glm::vec3 position);

  // A toy at its parent's origin: tag "Lato", layer "Lato", a sphere collider, two spheres with
  // mesh renderers, two strings and two labels. Strings of length 3, spheres of radius 0.5.
  Ref<clackworks::Lato> MakeToy(Transform& parent, bool isLatoPlay);

  // ---- Reading and driving

  // The screen pixel (origin bottom-left) of a world point, for pointer input.
  glm::vec2 ScreenPoint(glm::vec3 worldPoint);
  glm::vec2 ScreenPoint(const SceneObject& object) { return ScreenPoint(object.transform().Position()); }

  clackworks::AppManager& App() { return *clackworks::AppManager::Instance(); }
  platform::EventBus& Bus();

  // A counter of the raises of `name` from now on.
  std::shared_ptr<int> CountEvents(std::string_view name);

  // The live children of "FX Area" made from the effect template `name`.
  std::vector<SceneObject*> Effects(std::string_view name) const;

  // The analytics records so far, without their time stamps.
  std::vector<nlohmann::json> Analytics();

 private:
  void RegisterEffect(const char* name);
};

// A world with the scene built; nothing has run yet (no frame, no holder).
class GameTest : public ::testing::Test {
 protected:
  GameWorld world;
  GameScene scene = world.BuildScene();

  clackworks::Cell& CellAt(int index) { return *scene.cells.at(static_cast<std::size_t>(index)); }
  // Levels of the cells in order, -1 for an empty cell.
  std::vector<int> BoardLevels();
};

}  // namespace game_fixture
