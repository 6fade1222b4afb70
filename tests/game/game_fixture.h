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
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "audio/audio_manager.h"
#include "audio/audio_unit.h"
#include "game/app_manager.h"
#include "game/camera_manager.h"
#include "game/cell.h"
#include "game/data_manager.h"
#include "game/events.h"
#include "game/game_manager.h"
#include "game/haptic_manager.h"
#include "game/lato.h"
#include "game/merge_area.h"
#include "game/sdk_manager.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/text_label.h"
#include "platform/packages/event_bus.h"
#include "platform/physics/layers.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/camera_rig.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/post_process_volume.h"
#include "tests/support/headless_world.h"
#include "tests/support/game_test_support.h"

namespace game_fixture {

using platform::Ref;
using platform::SceneObject;
using platform::Transform;

inline constexpr const char* kCollideFx = "FX Lato Collide";
inline constexpr const char* kMergeFx = "FX Merge";
inline constexpr int kCellCount = 6;

// An effect that removes itself a second after it appears, as the effect templates do.
class SelfRemovingEffect : public platform::Component {
 public:
  void Awake() override { platform::Destroy(sceneObject(), 1); }
};

// The data assets of the "SYS Data Manager" template.
struct GameAssets {
  std::shared_ptr<clackworks::PrefabCategory> prefabCategory = std::make_shared<clackworks::PrefabCategory>();
  std::shared_ptr<clackworks::GlobalData> globalData = std::make_shared<clackworks::GlobalData>();
  std::shared_ptr<clackworks::PlayerData> playerData = std::make_shared<clackworks::PlayerData>();
  std::shared_ptr<clackworks::QualityData> qualityData = std::make_shared<clackworks::QualityData>();
  std::shared_ptr<clackworks::LatoData> latoData = std::make_shared<clackworks::LatoData>();

  // GlobalData defaults with simple shapes: the angle factor and the bob rise from 0 at the
  // ends to 1 at the half; no random phases.
  GameAssets() {
    auto& g = *globalData;
    g.latoAnimTimeRange = {1.0f, 0.5f};
    g.latoMovementCurve = platform::Curve{{0, 0}, {0.5f, 1}, {1, 0}};
    g.latoMovementMaxRange = {0.2f, 0.4f};
    g.latoSphereAngleCurve = platform::Curve{{0, 0}, {0.5f, 1}, {1, 0}};
    g.latoSphereAngleMaxRange = {60.0f, 150.0f};
    latoData->levelConfigs = {{{1, 0, 0, 1}}, {{0, 1, 0, 1}}, {{0, 0, 1, 1}}, {{1, 1, 0, 1}}};
    for (const char* name : {"Low", "Medium", "High", "Ultra"}) {
      auto profile = std::make_shared<platform::PostProcessProfile>();
      profile->name = name;
      qualityData->qualityInfos.push_back(
          {*clackworks::QualityLevelFromName(name), profile});
    }
  }
  const platform::PostProcessProfileRef& Profile(clackworks::QualityLevelType level) const {
    return qualityData->qualityInfos[static_cast<int>(level)].profile;
  }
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
  std::shared_ptr<platform::AudioMixer> mixer = std::make_shared<platform::AudioMixer>();

  GameWorld() {
    Get<platform::LayerTable>().Define("Lato");
    RegisterEffect(kCollideFx);
    RegisterEffect(kMergeFx);
    assets.prefabCategory->latoCollideFxPrefab = *FindTemplate(kCollideFx);
    assets.prefabCategory->mergeFxPrefab = *FindTemplate(kMergeFx);
    RegisterTemplate(clackworks::DataManager::kTemplateName, [this](platform::World& w, Transform* parent) {
      SceneObject* root = w.Create(clackworks::DataManager::kTemplateName, parent);
      root->AddComponent<clackworks::DataManager>([this](clackworks::DataManager& d) {
        d.prefabCategory = assets.prefabCategory;
        d.globalData = assets.globalData;
        d.playerData = assets.playerData;
        d.qualityData = assets.qualityData;
        d.latoData = assets.latoData;
      });
      return root;
    });
    testing_support::RegisterTestHolder<clackworks::AppManager>(*this, clackworks::AppManager::kTemplateName);
    testing_support::RegisterTestHolder<clackworks::HapticManager>(*this, clackworks::HapticManager::kTemplateName);
    testing_support::RegisterTestAudioManager(*this, mixer);
  }

  // ---- Scene

  GameScene BuildScene(SceneOptions options = {}) {
    GameScene scene;
    Build([&] {
      SceneObject* cameraObject = Create("Main Camera");
      cameraObject->SetTag("MainCamera");
      cameraObject->transform().SetPosition({0, 0, -47});
      scene.camera = cameraObject->AddComponent<platform::Camera>();
      scene.rig = cameraObject->AddComponent<platform::CameraRig>([&](platform::CameraRig& rig) {
        rig.lens.fieldOfView = scene.camera->fieldOfView;
      });
      scene.volume = cameraObject->AddComponent<platform::PostProcessVolume>([&](platform::PostProcessVolume& v) {
        v.profile = assets.Profile(clackworks::QualityLevelType::Medium);
      });
      if (options.cameraManager)
        scene.cameraManager = cameraObject->AddComponent<clackworks::CameraManager>([&](clackworks::CameraManager& m) {
          m.main = scene.camera;
          m.vc = scene.rig;
          m.postProcessVolume = scene.volume;
        });

      Create("SDK Manager")->AddComponent<clackworks::SDKManager>();

      SceneObject* board = Create("Merge Area");
      for (int i = 0; i < options.cells; ++i) scene.cells.push_back(MakeCell(board->transform(), CellPosition(i)));
      scene.board = board->AddComponent<clackworks::MergeArea>();

      SceneObject* game = Create("GameManager");
      Create("FX Area", &game->transform());
      Create("Debris Area", &game->transform());
      scene.gameManager = game->AddComponent<clackworks::GameManager>([&](clackworks::GameManager& g) {
        g.mergeArea = scene.board;
      });
      return 0;
    });
    return scene;
  }

  // Cells sit in two rows of three on the board plane: x -4, 0, 4; y -10 then -14.
  static glm::vec3 CellPosition(int index) {
    return {-4.0f + 4.0f * static_cast<float>(index % 3), -10.0f - 4.0f * static_cast<float>(index / 3), 0.0f};
  }

  // A board cell at a world position: tag "Cell", a 3 x 3 x 1 trigger box, an empty slot.
  Ref<clackworks::Cell> MakeCell(Transform& parent, glm::vec3 position) {
    SceneObject* cell = Create("Cell", &parent);
    cell->SetTag("Cell");
    cell->transform().SetPosition(position);
    cell->AddComponent<platform::BoxCollider>([](platform::BoxCollider& box) {
      box.size = {3, 3, 1};
      box.isTrigger = true;
    });
    Ref<clackworks::Lato> slot = MakeToy(cell->transform(), false);
    slot->sceneObject().SetActive(false);
    return cell->AddComponent<clackworks::Cell>([&](clackworks::Cell& c) {
      c.hasLato = false;
      c.lato = slot;
    });
  }

  // A toy at its parent's origin: tag "Lato", layer "Lato", a sphere collider, two spheres with
  // mesh renderers, two strings and two labels. Strings of length 3, spheres of radius 0.5.
  Ref<clackworks::Lato> MakeToy(Transform& parent, bool isLatoPlay) {
    SceneObject* toy = Create("Lato", &parent);
    toy->SetTag("Lato");
    toy->SetLayer(platform::LayerMask::NameToLayer("Lato"));
    toy->AddComponent<platform::SphereCollider>([](platform::SphereCollider& c) { c.radius = 1.0f; });
    auto part = [&](const char* name) { return &Create(name, &toy->transform())->transform(); };
    Transform* sphereL = part("Sphere L");
    Transform* sphereR = part("Sphere R");
    for (Transform* sphere : {sphereL, sphereR}) sphere->sceneObject().AddComponent<platform::MeshRenderer>();
    Transform* lineL = part("Line L");
    Transform* lineR = part("Line R");
    auto* textL = part("Text L")->sceneObject().AddComponent<platform::TextLabel>();
    auto* textR = part("Text R")->sceneObject().AddComponent<platform::TextLabel>();
    return toy->AddComponent<clackworks::Lato>([&](clackworks::Lato& lato) {
      lato.sphereL = sphereL;
      lato.sphereR = sphereR;
      lato.lineL = lineL;
      lato.lineR = lineR;
      lato.textL = textL;
      lato.textR = textR;
      lato.lineLengthCurve = platform::Curve::Constant(1);
      lato.lineLengthMax = 3;
      lato.isLatoPlay = isLatoPlay;
    });
  }

  // ---- Reading and driving

  // The screen pixel (origin bottom-left) of a world point, for pointer input.
  glm::vec2 ScreenPoint(glm::vec3 worldPoint) {
    platform::Camera* camera = platform::Camera::Main(*this);
    return camera ? glm::vec2(camera->WorldToScreenPoint(worldPoint)) : glm::vec2(0);
  }
  glm::vec2 ScreenPoint(const SceneObject& object) { return ScreenPoint(object.transform().Position()); }

  clackworks::AppManager& App() { return *clackworks::AppManager::Instance(); }
  platform::EventBus& Bus() { return Get<platform::EventBus>(); }

  // A counter of the raises of `name` from now on.
  std::shared_ptr<int> CountEvents(std::string_view name) {
    auto count = std::make_shared<int>(0);
    Bus().Subscribe(name, [count] { ++*count; }, "");
    return count;
  }

  // The live children of "FX Area" made from the effect template `name`.
  std::vector<SceneObject*> Effects(std::string_view name) const {
    std::vector<SceneObject*> found;
    Transform* area = clackworks::GameManager::FxArea();
    if (!area) return found;
    for (Transform* child : area->Children())
      if (child->sceneObject().IsAlive() && child->sceneObject().Name() == name) found.push_back(&child->sceneObject());
    return found;
  }

  // The analytics records so far, without their time stamps.
  std::vector<nlohmann::json> Analytics() {
    std::vector<nlohmann::json> records = Get<platform::PublisherSdk>().Records();
    for (auto& record : records) record.erase("time");
    return records;
  }

 private:
  void RegisterEffect(const char* name) {
    RegisterTemplate(name, [name](platform::World& w, Transform* parent) {
      SceneObject* effect = w.Create(name, parent);
      effect->AddComponent<SelfRemovingEffect>();
      return effect;
    });
  }
};

// A world with the scene built; nothing has run yet (no frame, no holder).
class GameTest : public ::testing::Test {
 protected:
  GameWorld world;
  GameScene scene = world.BuildScene();

  clackworks::Cell& CellAt(int index) { return *scene.cells.at(static_cast<std::size_t>(index)); }
  // Levels of the cells in order, -1 for an empty cell.
  std::vector<int> BoardLevels() {
    std::vector<int> levels;
    for (auto& cell : scene.cells) levels.push_back(cell->hasLato ? cell->GetItemLevel() : -1);
    return levels;
  }
};

}  // namespace game_fixture
