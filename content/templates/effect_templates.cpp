/*
 * Describes each effect as a BurstLook and builds them all through BuildBurst: a flash, a spray of
 * sparks and a growing ring under one root, with an optional sound. Wrapping a look in a template
 * builds nothing yet; the objects are created each time the template is called. Every effect is a
 * one-shot that sets its own removal, with the ring timed separately from the root.
 */
#include "content/templates/effect_templates.h"

#include "content/content_assets.h"
#include "content/templates/template_names.h"
#include "fx/fx_line_renderer_circle.h"
#include "fx/fx_scale_curve.h"
#include "fx/fx_utils.h"
#include "platform/audio/audio_source.h"
#include "platform/core/facades.h"
#include "platform/core/space.h"
#include "platform/core/world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"

namespace clackworks::content {
namespace {

// The templates below fill this by position, so swapping two floats here still compiles and
// quietly changes the effects. `name` is a bare pointer, so its text must outlive the template.
struct BurstLook {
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

// Holds what flash and sparks share. With looping off and no steady rate, particles come only from
// the bursts the caller sets. Both lifetime modules are switched on here, so the caller has to
// supply their curves.
platform::ParticleSystem* Emitter(platform::World& world, const char* name, platform::Transform& parent) {
  return world.Create(name, &parent)->AddComponent<platform::ParticleSystem>([](platform::ParticleSystem& p) {
    p.main.loop = false;
    p.main.duration = 0.2f;
    p.main.simulationSpace = platform::ParticleSimulationSpace::World;
    p.emission.rateOverTime = 0;
    p.colorOverLifetime.enabled = true;
    p.sizeOverLifetime.enabled = true;
  });
}

platform::SceneObject* BuildBurst(platform::World& world, platform::Transform* parent, const BurstLook& look,
                                  GameAssets& assets) {
  platform::SceneObject* root = world.Create(look.name, parent);

  platform::ParticleSystem* flash = Emitter(world, "Flash", root->transform());
  flash->main.startLifetime = 0.18f;
  flash->main.startSpeed = 0.0f;
  flash->main.startSize = look.flashSize;
  flash->main.startColor = {look.color.r, look.color.g, look.color.b, 0.85f};
  // A single particle that does not move; with the shape off it is not scattered from the centre
  // either.
  flash->emission.bursts = {{0, 1}};
  flash->shape.enabled = false;
  flash->colorOverLifetime.color = {{1, 1, 1, 1}, {1, 1, 1, 0}};
  // Grows from 0.45 to 1.35 of flashSize while the alpha fades: a flash of 2.6 goes from 1.17 to
  // 3.51 units.
  flash->sizeOverLifetime.size = platform::Curve::EaseInOut(0, 0.45f, 1, 1.35f);

  platform::ParticleSystem* sparks = Emitter(world, "Sparks", root->transform());
  // The longest spark lives 0.5 s, as long as the clack effect's `seconds`, so a longer range here
  // calls for a longer life there.
  sparks->main.startLifetime = {0.25f, 0.5f};
  sparks->main.startSpeed = look.sparkSpeed;
  sparks->main.startSize = look.sparkSize;
  sparks->main.startColor = look.color;
  sparks->main.gravityModifier = 0.35f;
  sparks->emission.bursts = {{0, look.sparks}};
  sparks->shape.shapeType = platform::ParticleShapeType::Sphere;
  sparks->shape.radius = 0.12f;
  // White throughout, so the sparks keep their start colour and only their alpha falls.
  sparks->colorOverLifetime.color = {{1, 1, 1, 1}, {1, 1, 1, 0}};
  sparks->sizeOverLifetime.size = platform::Curve::Linear(0, 1, 1, 0.3f);

  // The ring lies in its object's x-z plane; a quarter turn about x stands it facing the camera.
  platform::SceneObject* ring = world.Create("Ring", &root->transform());
  ring->transform().SetLocalRotation(platform::EulerToQuat({-90, 0, 0}));
  ring->AddComponent<platform::LineRenderer>([&](platform::LineRenderer& line) {
    line.startColor = line.endColor = {look.color.r, look.color.g, look.color.b, 0.8f};
  });
  ring->AddComponent<FXLineRendererCircle>([&](FXLineRendererCircle& circle) {
    circle.SetVertexCount(48);
    circle.SetLineWitdh(look.ringWidth);
    circle.SetRadius(look.ringRadius);
  });
  ring->AddComponent<FXScaleCurve>([&](FXScaleCurve& grow) {
    // Scales the ring from a quarter to its full size, fast at first and slower towards the end.
    // The curve ends at 1, so ringRadius is the final radius: 1.7 starts out at 0.425.
    grow.curve = platform::Curve{{0, 0.25f, 0, 3.2f}, {1, 1, 0.4f, 0}};
    grow.duration = look.ringSeconds;
  });
  ring->AddComponent<FXUtils>([&](FXUtils& fx) {
    fx.enableAutoDestroy = true;
    // The same time as the growth, so the ring goes when it reaches full size while the sparks fly
    // on: 0.3 s against 0.9 s for a merge.
    fx.autoDestroyTime = look.ringSeconds;
  });

  // The check for an empty list comes first because the pick below indexes into it.
  if (look.pop && !assets.sounds.popClips.empty()) {
    const auto& clips = assets.sounds.popClips;
    // Picked while the effect is being built, so each new burst draws its own variant.
    const auto clip =
        clips[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(clips.size())))];
    root->AddComponent<platform::AudioSource>([&](platform::AudioSource& source) {
      source.SetClip(clip);
      source.SetVolume(0.7f);
      source.SetOutputAudioMixerGroup(assets.mixer->Group("SoundFX"));
      source.SetPlayOnAwake(true);
    });
  }

  root->AddComponent<FXUtils>([&](FXUtils& fx) {
    fx.particleSystems = {flash, sparks};
    fx.gameObjects = {ring};
    fx.enableAutoDestroy = true;
    fx.autoDestroyTime = look.seconds;
    fx.autoDestroyDelay = 0.1f;
  });
  return root;
}

platform::Template BurstTemplate(const BurstLook& look, GameAssets& assets) {
  // `look` is copied because the callers pass a temporary that is gone when the template is
  // called. `assets` is held by reference and must outlive the template.
  return {look.name, [look, &assets](platform::World& world, platform::Transform* parent) {
            return BuildBurst(world, parent, look, assets);
          }};
}

}  // namespace

// The small, brief burst: 9 sparks, a ring of 0.55 units over in 0.18 s, and no sound of its own,
// as `pop` is false.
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

// The large burst, and the one that plays the pop. Its values run in BurstLook's order: name,
// colour, flash size, spark count, spark speeds, spark sizes, then the ring's radius, width and
// seconds, the effect's life and the sound switch.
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
