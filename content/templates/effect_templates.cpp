/*
 * Builds the spawnable templates for the clack and merge effects from one shared recipe. Each
 * public function fills in an EffectLook, and BurstTemplate turns it at once into an immutable
 * burst look, kept in the template's closure. Each spawn then runs BuildBurst, which makes one
 * object that points at the shared look, adds a pop sound if asked, and leaves its removal to
 * FXUtils. The templates keep a reference to the GameAssets, which must outlive them.
 */
#include "content/templates/effect_templates.h"

#include <memory>

#include "content/content_assets.h"
#include "content/templates/template_names.h"
#include "fx/fx_utils.h"
#include "platform/audio/audio_source.h"
#include "platform/core/facades.h"
#include "platform/core/space.h"
#include "platform/core/world.h"
#include "platform/render/burst.h"

namespace clackworks::content {
namespace {

// Both tables below fill these fields by position, so a field added or moved here must be added or
// moved there too; neighbouring floats would otherwise swap meanings without a compile error.
struct EffectLook {
  const char* name;
  glm::vec4 color;  // may be brighter than 1: the bloom of High and Ultra picks it up
  float flashSize;  // world units
  int sparks;
  platform::ParticleRange sparkSpeed;
  platform::ParticleRange sparkSize;
  float ringRadius;  // world units, at the end of its growth
  float ringWidth;
  float ringSeconds;
  float seconds;  // until the effect is removed
  bool pop;       // play the merge pop
};

// Switches on both over-lifetime modules but leaves their curves to the caller, which sets colour
// and size for each emitter.
platform::BurstParticles Emitter(int count) {
  platform::BurstParticles emitter;
  emitter.count = count;
  emitter.colorOverLifetime.enabled = true;
  emitter.sizeOverLifetime.enabled = true;
  return emitter;
}

// A burst is data of the world's burst field, not objects of its own: a clack makes one object.
std::shared_ptr<const platform::BurstLook> MakeLook(const EffectLook& look) {
  auto made = std::make_shared<platform::BurstLook>();

  // The single disc has no speed and no emission shape, so it swells in place. Its size curve
  // scales flashSize: the clack's 0.9 runs from about 0.41 to 1.22 world units.
  platform::BurstParticles flash = Emitter(1);
  flash.main.startLifetime = 0.18f;
  flash.main.startSpeed = 0.0f;
  flash.main.startSize = look.flashSize;
  flash.main.startColor = {look.color.r, look.color.g, look.color.b, 0.85f};
  flash.shape.enabled = false;
  flash.colorOverLifetime.color = {{1, 1, 1, 1}, {1, 1, 1, 0}};
  flash.sizeOverLifetime.size = platform::Curve::EaseInOut(0, 0.45f, 1, 1.35f);
  made->particles.push_back(flash);

  // A spark may live 0.5 s, which just fits the clack's removal time of 0.5 s plus the 0.1 s
  // delay. Longer lifetimes need a larger EffectLook::seconds.
  platform::BurstParticles sparks = Emitter(look.sparks);
  sparks.main.startLifetime = {0.25f, 0.5f};
  sparks.main.startSpeed = look.sparkSpeed;
  sparks.main.startSize = look.sparkSize;
  sparks.main.startColor = look.color;
  sparks.main.gravityModifier = 0.35f;
  sparks.shape.shapeType = platform::ParticleShapeType::Sphere;
  sparks.shape.radius = 0.12f;
  sparks.colorOverLifetime.color = {{1, 1, 1, 1}, {1, 1, 1, 0}};
  sparks.sizeOverLifetime.size = platform::Curve::Linear(0, 1, 1, 0.3f);
  made->particles.push_back(sparks);

  // The ring lies in the x-z plane; a quarter turn about x stands it facing the camera.
  made->ring = {.points = 48,
                .radius = look.ringRadius,
                .width = look.ringWidth,
                .color = {look.color.r, look.color.g, look.color.b, 0.8f},
                .scale = platform::Curve{{0, 0.25f, 0, 3.2f}, {1, 1, 0.4f, 0}},
                .seconds = look.ringSeconds,
                .rotation = platform::EulerToQuat({-90, 0, 0})};
  return made;
}

platform::SceneObject* BuildBurst(platform::World& world, platform::Transform* parent, const EffectLook& look,
                                  const std::shared_ptr<const platform::BurstLook>& shown,
                                  GameAssets& assets) {
  platform::SceneObject* root = world.Create(look.name, parent);
  root->AddComponent<platform::Burst>([&](platform::Burst& burst) { burst.look = shown; });

  // Without clips the effect is still built, only silent, and no index is drawn from an empty
  // list. The choice is made at each spawn, so repeated merges can sound different.
  if (look.pop && !assets.sounds.popClips.empty()) {
    const auto& clips = assets.sounds.popClips;
    const auto clip =
        clips[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(clips.size())))];
    root->AddComponent<platform::AudioSource>([&](platform::AudioSource& source) {
      source.SetClip(clip);
      source.SetVolume(0.7f);
      source.SetOutputAudioMixerGroup(assets.mixer->Group("SoundFX"));
      source.SetPlayOnAwake(true);
    });
  }

  // The delay adds to the time: 0.5 + 0.1 gives the clack 0.6 s, and 0.9 + 0.1 gives the merge 1
  // s.
  root->AddComponent<FXUtils>([&](FXUtils& fx) {
    fx.enableAutoDestroy = true;
    fx.autoDestroyTime = look.seconds;
    fx.autoDestroyDelay = 0.1f;
  });
  return root;
}

platform::Template BurstTemplate(const EffectLook& look, GameAssets& assets) {
  // The look is captured by value because the caller's is a temporary. MakeLook runs once, in the
  // capture, so spawns share its result.
  return {look.name,
          [look, shown = MakeLook(look), &assets](platform::World& world, platform::Transform* parent) {
            return BuildBurst(world, parent, look, shown, assets);
          }};
}

}  // namespace

platform::Template ClackEffectTemplate(GameAssets& assets) {
  return BurstTemplate({names::kClackEffect,
                        {1.6f, 1.5f, 1.3f, 1},
                        0.9f,
                        9,
                        {2.0f, 4.0f},
                        {0.07f, 0.13f},
                        0.55f,
                        0.05f,
                        0.18f,
                        0.5f,
                        false},
                       assets);
}

platform::Template MergeEffectTemplate(GameAssets& assets) {
  return BurstTemplate({names::kMergeEffect,
                        {1.9f, 1.55f, 0.7f, 1},
                        2.6f,
                        22,
                        {3.0f, 6.5f},
                        {0.1f, 0.22f},
                        1.7f,
                        0.09f,
                        0.3f,
                        0.9f,
                        true},
                       assets);
}

}  // namespace clackworks::content
