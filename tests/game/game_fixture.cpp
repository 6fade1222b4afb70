/*
 * Builds the world the game tests run in: shared game assets, templates for the holders and
 * effects, and a scene with camera, board and game manager. The GameWorld constructor registers
 * layers and templates, which the holders and toys need later, so it has to run before BuildScene
 * creates objects. The data holder receives the same asset pointers that tests reach through
 * world.assets, so a test can edit an asset and the game sees it. The remaining helpers turn world
 * points into pixels and report events, effects, analytics records and board levels in a form that
 * is easy to compare.
 */
#include "tests/game/game_fixture.h"

#include <nlohmann/json.hpp>

#include "game/haptic_manager.h"
#include "game/sdk_manager.h"
#include "platform/audio/audio_mixer.h"
#include "platform/canvas/text_label.h"
#include "platform/packages/event_bus.h"
#include "platform/packages/publisher_sdk.h"
#include "platform/physics/layers.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "tests/support/game_test_support.h"

namespace game_fixture {
namespace {

// An effect that removes itself a second after it appears, as the effect templates do.
class SelfRemovingEffect : public platform::Component {
 public:
  // Removal is scheduled on appearance, so a test that counts effects has to look within a second
  // of game time.
  void Awake() override { platform::Destroy(sceneObject(), 1); }
};

}  // namespace

// Fills the assets with simple values that tests can calculate with. Both movement curves rise
// from 0 to 1 at the midpoint and return to 0, and the level table has four distinct colours for
// levels 0 to 3.
GameAssets::GameAssets() {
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
    // The entries must be added in the order of the enum, because Profile() uses the level as an
    // index. The lookup result is dereferenced unchecked, so each name in the list has to be a
    // known level name.
    qualityData->qualityInfos.push_back({*clackworks::QualityLevelFromName(name), profile});
  }
}

// High has the value 2 and so reads the third entry. There is no range check; the level must be
// one of the four filled in by the constructor.
const platform::PostProcessProfileRef& GameAssets::Profile(clackworks::QualityLevelType level) const {
  return qualityData->qualityInfos[static_cast<std::size_t>(level)].profile;
}

GameWorld::GameWorld() : mixer(std::make_shared<platform::AudioMixer>()) {
  // MakeToy looks this layer up by name, so it must be defined before the first toy is made.
  Get<platform::LayerTable>().Define("Lato");
  RegisterEffect(kCollideFx);
  RegisterEffect(kMergeFx);
  // FindTemplate's result is dereferenced directly, so both effects must be registered above.
  assets.prefabCategory->latoCollideFxPrefab = *FindTemplate(kCollideFx);
  assets.prefabCategory->mergeFxPrefab = *FindTemplate(kMergeFx);
  // The builder runs only when the holder is first needed and reads the assets at that moment. It
  // captures this world, which therefore must not move while the template is registered.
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
  testing_support::RegisterTestHolder<clackworks::HapticManager>(*this,
                                                                 clackworks::HapticManager::kTemplateName);
  testing_support::RegisterTestAudioManager(*this, mixer);
}

// Creates the objects inside one Build call and returns handles to them. Parts come before the
// components that refer to them: the camera before its rig, the cells before the merge area, and
// the board before the game manager.
GameScene GameWorld::BuildScene(SceneOptions options) {
  GameScene scene;
  Build([&] {
    SceneObject* cameraObject = Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -47});
    scene.camera = cameraObject->AddComponent<platform::Camera>();
    // The rig takes over the camera's field of view, so the two agree from the start.
    scene.rig = cameraObject->AddComponent<platform::CameraRig>(
        [&](platform::CameraRig& rig) { rig.lens.fieldOfView = scene.camera->fieldOfView; });
    scene.volume =
        cameraObject->AddComponent<platform::PostProcessVolume>([&](platform::PostProcessVolume& v) {
          v.profile = assets.Profile(clackworks::QualityLevelType::Medium);
        });
    // When the option is off, scene.cameraManager stays empty and the volume keeps its Medium
    // profile.
    if (options.cameraManager)
      scene.cameraManager =
          cameraObject->AddComponent<clackworks::CameraManager>([&](clackworks::CameraManager& m) {
            m.main = scene.camera;
            m.vc = scene.rig;
            m.postProcessVolume = scene.volume;
          });

    Create("SDK Manager")->AddComponent<clackworks::SDKManager>();

    SceneObject* board = Create("Merge Area");
    // Cells are added in index order, so scene.cells[i] stands at CellPosition(i).
    for (int i = 0; i < options.cells; ++i)
      scene.cells.push_back(MakeCell(board->transform(), CellPosition(i)));
    scene.board = board->AddComponent<clackworks::MergeArea>();

    SceneObject* game = Create("GameManager");
    Create("FX Area", &game->transform());
    Create("Debris Area", &game->transform());
    scene.gameManager = game->AddComponent<clackworks::GameManager>(
        [&](clackworks::GameManager& g) { g.mergeArea = scene.board; });
    return 0;
  });
  return scene;
}

// Lays cells out in rows of three, 4 units apart. Index 4 gives column 1 and row 1, so x is 0 and
// y is -14.
glm::vec3 GameWorld::CellPosition(int index) {
  return {-4.0f + 4.0f * static_cast<float>(index % 3), -10.0f - 4.0f * static_cast<float>(index / 3), 0.0f};
}

// Makes an empty cell. Its toy slot exists from the start but is inactive, and hasLato tells
// whether the cell is occupied. The box is 3 units wide on a 4-unit grid, so neighbouring cells
// leave a gap of 1 and do not overlap.
Ref<clackworks::Cell> GameWorld::MakeCell(Transform& parent, glm::vec3 position) {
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

// Builds a toy with its spheres, lines and labels as children, then connects them to the Lato
// component. Board slots pass false for isLatoPlay.
Ref<clackworks::Lato> GameWorld::MakeToy(Transform& parent, bool isLatoPlay) {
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
    // A constant curve gives the factor 1 at every time, so the line length does not vary with it.
    lato.lineLengthCurve = platform::Curve::Constant(1);
    lato.lineLengthMax = 3;
    lato.isLatoPlay = isLatoPlay;
  });
}

// Without a main camera the result is (0, 0), which looks like a real pixel, so pointer tests need
// a scene with a camera.
glm::vec2 GameWorld::ScreenPoint(glm::vec3 worldPoint) {
  platform::Camera* camera = platform::Camera::Main(*this);
  return camera ? glm::vec2(camera->WorldToScreenPoint(worldPoint)) : glm::vec2(0);
}

platform::EventBus& GameWorld::Bus() { return Get<platform::EventBus>(); }

// Counts events from this call on. The handler shares ownership of the counter, so it stays valid
// even if the test drops its copy.
std::shared_ptr<int> GameWorld::CountEvents(std::string_view name) {
  auto count = std::make_shared<int>(0);
  Bus().Subscribe(
      name, [count] { ++*count; }, "");
  return count;
}

// Only live direct children of the game manager's effect area count, matched by exact name.
// Without an area the list is empty.
std::vector<SceneObject*> GameWorld::Effects(std::string_view name) const {
  std::vector<SceneObject*> found;
  Transform* area = clackworks::GameManager::FxArea();
  if (!area) return found;
  for (Transform* child : area->Children())
    if (child->sceneObject().IsAlive() && child->sceneObject().Name() == name)
      found.push_back(&child->sceneObject());
  return found;
}

std::vector<nlohmann::json> GameWorld::Analytics() {
  std::vector<nlohmann::json> records = Get<platform::PublisherSdk>().Records();
  // The time differs from run to run, so it is removed to let tests compare whole records. This
  // changes the local copy only.
  for (auto& record : records) record.erase("time");
  return records;
}

// The builder keeps the pointer and not a copy of the text, so the name must outlive the template.
// The created object bears this name, which is what Effects() searches for.
void GameWorld::RegisterEffect(const char* name) {
  RegisterTemplate(name, [name](platform::World& w, Transform* parent) {
    SceneObject* effect = w.Create(name, parent);
    effect->AddComponent<SelfRemovingEffect>();
    return effect;
  });
}

// An empty cell reads as -1. The hasLato flag decides this, since an empty cell still has its
// hidden slot. A lone level-2 toy in cell 1 of six gives -1, 2, -1, -1, -1, -1.
std::vector<int> GameTest::BoardLevels() {
  std::vector<int> levels;
  for (auto& cell : scene.cells) levels.push_back(cell->hasLato ? cell->GetItemLevel() : -1);
  return levels;
}

}  // namespace game_fixture
