/*
 * Sets up what the game scene is seen and heard through: the camera object, three lights, the
 * backdrop with its glows, and the music source. BuildStage makes the camera object first and
 * returns its CameraManager, which holds the camera, the rig and the post-processing volume. The
 * lights, sky and music are separate objects that nothing here keeps a pointer to. The sprites,
 * sounds and mixer in GameAssets must be ready before the call.
 */
#include "content/scene/world_stage.h"

#include "content/content_assets.h"
#include "content/scene/scene_layout.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/render/light.h"
#include "platform/render/sprite_renderer.h"

namespace clackworks::content {
namespace {

// A strong warm key light, with a weaker bluish fill and rim to lift the shaded sides. The two
// directional lights need only a rotation; the fill is placed by position and keeps Light's
// default type.
void BuildLights(platform::World& world) {
  platform::SceneObject* key = world.Create("Key Light");
  key->transform().SetEulerAngles({38, 28, 0});
  key->AddComponent<platform::Light>([](platform::Light& l) {
    l.type = platform::LightType::Directional;
    l.intensity = 1.05f;
    l.color = {1, 0.96f, 0.9f, 1};
  });
  platform::SceneObject* fill = world.Create("Fill Light");
  fill->transform().SetPosition({-11, 9, -16});
  fill->AddComponent<platform::Light>([](platform::Light& l) {
    l.intensity = 0.55f;
    // Reaches the whole play plane: the far lower corner of the portrait view, near (11, -18, 0),
    // is about 38 units from the light.
    l.range = 60;
    l.color = {0.62f, 0.74f, 1, 1};
  });
  platform::SceneObject* rim = world.Create("Rim Light");
  rim->transform().SetEulerAngles({-25, -35, 0});
  rim->AddComponent<platform::Light>([](platform::Light& l) {
    l.type = platform::LightType::Directional;
    l.intensity = 0.25f;
    l.color = {0.75f, 0.8f, 1, 1};
  });
}

void BuildSky(platform::World& world, GameAssets& assets) {
  platform::SceneObject* sky = world.Create("Sky");
  sky->transform().SetPosition({0, 0, layout::kBackgroundZ});
  sky->AddComponent<platform::SpriteRenderer>([&](platform::SpriteRenderer& s) {
    s.sprite = assets.sprites.background;
    // Larger than the view at this depth. The sky is 47 + 30 = 77 from the camera, where 45
    // degrees show about 64 units of height and, on a 9:16 screen, 36 of width.
    s.size = {80, 120};
  });
  // A few soft lights far behind, out of focus.
  struct Glow {
    glm::vec3 at;
    float size;
    glm::vec4 color;
  };
  // Position, size and colour of each glow. The alphas stay between 0.06 and 0.10, so the large
  // glows tint the sky without standing out against the toys.
  const Glow glows[] = {{{-14, 20, 24}, 26, {0.35f, 0.45f, 1.0f, 0.10f}},
                        {{16, 9, 26}, 30, {0.65f, 0.4f, 1.0f, 0.08f}},
                        {{-12, -8, 22}, 22, {0.3f, 0.8f, 0.9f, 0.06f}},
                        {{13, -22, 24}, 28, {1.0f, 0.6f, 0.35f, 0.06f}},
                        {{2, 30, 28}, 34, {0.5f, 0.55f, 1.0f, 0.08f}}};
  for (const Glow& g : glows) {
    platform::SceneObject* light = world.Create("Sky Glow", &sky->transform());
    light->transform().SetPosition(g.at);
    light->AddComponent<platform::SpriteRenderer>([&](platform::SpriteRenderer& s) {
      s.sprite = assets.sprites.glow;
      s.size = glm::vec2(g.size);
      s.color = g.color;
    });
  }
}

void BuildMusic(platform::World& world, GameAssets& assets) {
  world.Create("Music")->AddComponent<platform::AudioSource>([&](platform::AudioSource& source) {
    source.SetClip(assets.sounds.music);
    source.SetLoop(true);
    source.SetVolume(0.55f);
    // Through the Music group the loop follows that group's level, on top of its own volume of
    // 0.55.
    source.SetOutputAudioMixerGroup(assets.mixer->Group("Music"));
    source.SetPlayOnAwake(true);
  });
}

}  // namespace

CameraManager* BuildStage(platform::World& world, GameAssets& assets) {
  platform::SceneObject* cameraObject = world.Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0, layout::kCameraY, -layout::kCameraDepth});
  auto* camera = cameraObject->AddComponent<platform::Camera>([](platform::Camera& c) {
    c.fieldOfView = layout::kFieldOfView;
    c.nearClipPlane = 1;
    // The sky, 77 units away, lies well inside this range, as does the play plane at 47.
    c.farClipPlane = 200;
    c.backgroundColor = {0.09f, 0.11f, 0.19f, 1};
  });
  auto* rig = cameraObject->AddComponent<platform::CameraRig>([&](platform::CameraRig& r) {
    // The rig has a lens of its own; taking the angle from the same constant keeps it equal to the
    // camera's.
    r.lens.fieldOfView = layout::kFieldOfView;
    r.camera = camera;
  });
  auto* volume = cameraObject->AddComponent<platform::PostProcessVolume>(
      [&](platform::PostProcessVolume& v) { v.profile = assets.AuthoredProfile(); });
  cameraObject->AddComponent<platform::AudioListener>();
  // Added after the camera, rig and volume, because it stores pointers to all three.
  auto* manager = cameraObject->AddComponent<CameraManager>([&](CameraManager& m) {
    m.main = camera;
    m.vc = rig;
    m.postProcessVolume = volume;
  });

  BuildLights(world);
  BuildSky(world, assets);
  BuildMusic(world, assets);
  return manager;
}

}  // namespace clackworks::content
