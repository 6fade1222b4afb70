/*
 * Builds the hangers, toys and drag token that the game tests play with, and wires them into the
 * game manager. The constructor must run first: it defines the "Token" and "Group" layers that the
 * builders later look up by name. BuildToys makes one or two rows through MakeRow, then the hidden
 * token and its drag controller, and registers the rows with the scene's manager at the end. The
 * returned structs hold references for the tests to reach into.
 */
#include "tests/game/toy_fixture.h"

#include "platform/audio/audio_mixer.h"
#include "platform/audio/synth.h"
#include "platform/physics/layers.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/trail_renderer.h"

namespace toy_fixture {
namespace {

// The trail starts disabled and not emitting, so a fresh toy draws none until other code turns it
// on.
Ref<platform::TrailRenderer> AddTrail(Transform& sphere) {
  return sphere.sceneObject().AddComponent<platform::TrailRenderer>([](platform::TrailRenderer& trail) {
    trail.emitting = false;
    trail.SetEnabled(false);
  });
}

}  // namespace

ToyWorld::ToyWorld() {
  auto& layers = Get<platform::LayerTable>();
  const int token = layers.Define("Token");
  layers.SetLayersCollide(token, layers.Define("Group"), false);
  layers.SetLayersCollide(token, layers.Define("Lato"), false);
  // The same 8000 goes to Tone and to ToClip, so the clip plays at the rate its samples were made
  // for.
  auto samples = platform::synth::Tone(platform::synth::Wave::Sine, 0.2f, 880, 8000);
  clack->clips = {platform::synth::ToClip("clack", samples, 8000)};
  clack->mixerGroup = mixer->Group("SoundFX");
}

ToyScene ToyWorld::BuildToys(const GameScene& scene, ToyOptions options) {
  ToyScene toys;
  Build([&] {
    toys.row = MakeRow("Hanger Group", kRowY, options.levels);
    if (options.lockedRow) {
      // The locked row is built in full and only then switched off, so its references are filled
      // although it is inactive.
      toys.locked = MakeRow("Locked Hanger Group", kLockedRowY, options.levels);
      toys.locked.object->SetActive(false);
    }

    SceneObject* dragObject = Create("Drag Manager");
    toys.tokenLato = MakeToy(dragObject->transform(), false);
    toys.token = &toys.tokenLato->sceneObject();
    toys.token->SetName("Lato Item");
    toys.token->SetTag("Untagged");
    toys.token->SetLayer(platform::LayerMask::NameToLayer("Token"));
    auto* trigger = toys.token->GetComponent<platform::SphereCollider>();
    trigger->radius = 0.5f;
    trigger->isTrigger = true;
    toys.tokenItem = toys.token->AddComponent<clackworks::LatoItem>();
    toys.token->SetActive(false);
    // The controller receives the token in its setup callback, so the token has to be built before
    // it.
    toys.drag = dragObject->AddComponent<clackworks::DragManger>(
        [&](clackworks::DragManger& d) { d.latoItem = toys.token; });
    return 0;
  });
  scene.gameManager->latoHangerGroupList.push_back(toys.row.group);
  // The playable row is pushed first and the locked one after it. Without a locked row the group
  // reference is empty and nothing is pushed.
  if (toys.locked.group) scene.gameManager->latoHangerGroupList.push_back(toys.locked.group);
  return toys;
}

HangerRow ToyWorld::MakeRow(const std::string& name, float y, const std::vector<int>& levels) {
  HangerRow row;
  const int count = static_cast<int>(levels.size());
  SceneObject* groupObject = Create(name);
  groupObject->transform().SetPosition({0, y, 0});
  groupObject->SetLayer(platform::LayerMask::NameToLayer("Group"));
  groupObject->AddComponent<platform::BoxCollider>([&](platform::BoxCollider& box) {
    box.center = {0, -1.5f, -1};
    // Four hangers give 4 * 4 + 2 = 18 units. They stand at x -6, -2, 2 and 6, so the box reaches
    // 3 units past the outer ones.
    box.size = {kHangerSpacing * static_cast<float>(count) + 2, 7, 0.5f};
  });
  row.object = groupObject;

  for (int i = 0; i < count; ++i) {
    SceneObject* hanger = Create("Hanger", &groupObject->transform());
    hanger->SetTag("Hanger");
    hanger->transform().SetLocalPosition({HangerX(i, count), 0, 0});
    hanger->AddComponent<platform::BoxCollider>([](platform::BoxCollider& box) { box.size = {3, 3, 1}; });
    // The hanger's component comes first, so it moves before its toy reads it each frame.
    Ref<clackworks::LatoHanger> latoHanger = hanger->AddComponent<clackworks::LatoHanger>();
    Ref<clackworks::Lato> slot = MakeToy(hanger->transform(), true);
    latoHanger->Lato = slot;
    // Toys borrow the sound through a raw pointer; the world keeps ownership.
    slot->audioCollide = clack.get();
    slot->trailL = AddTrail(*slot->sphereL);
    slot->trailR = AddTrail(*slot->sphereR);
    const int level = levels[static_cast<std::size_t>(i)];
    // An empty slot keeps its toy object, merely inactive, so slots and hangers share the same
    // indices.
    if (level == kNoToy) slot->sceneObject().SetActive(false);
    else slot->level = level;
    row.slots.push_back(slot);
    row.hangers.push_back(latoHanger);
  }

  SceneObject* lineObject = Create("Group Line", &groupObject->transform());
  row.tube = lineObject->AddComponent<platform::TubeRenderer>();
  // The line and the group both take the finished hanger list, so they come after the loop that
  // fills it.
  row.line = lineObject->AddComponent<clackworks::LatoGroupLine>(
      [&](clackworks::LatoGroupLine& line) { line.latoHangers = row.hangers; });
  row.group = groupObject->AddComponent<clackworks::LatoHangerGroup>(
      [&](clackworks::LatoHangerGroup& g) { g.hangers = row.hangers; });
  return row;
}

}  // namespace toy_fixture
