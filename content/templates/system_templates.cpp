/*
 * Registers builders for the game's managers and for the audio voice. Each builder creates a root
 * under the given parent, adds its components and returns the root; nothing is created at
 * registration. The data and audio builders hold the GameAssets by reference and read it when they
 * run, so it must outlive the templates.
 */
#include "content/templates/system_templates.h"

#include "audio/audio_manager.h"
#include "audio/audio_unit.h"
#include "audio/master_limiter.h"
#include "content/content_assets.h"
#include "content/templates/template_names.h"
#include "game/app_manager.h"
#include "game/data_manager.h"
#include "game/haptic_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/packages/pool_manager.h"

namespace clackworks::content {
namespace {

// Serves managers that need no setup: an object with a bare T. The lambda keeps the pointer
// `name`, not a copy of the text, so pass a string that lives as long as the template, such as the
// constants in names.
template <class T> void RegisterHolder(platform::World& world, const char* name) {
  world.RegisterTemplate(name, [name](platform::World& w, platform::Transform* parent) {
    platform::SceneObject* root = w.Create(name, parent);
    root->AddComponent<T>();
    return root;
  });
}

}  // namespace

void RegisterSystemTemplates(platform::World& world, GameAssets& assets) {
  world.RegisterTemplate(names::kDataManager, [&assets](platform::World& w, platform::Transform* parent) {
    platform::SceneObject* root = w.Create(names::kDataManager, parent);
    root->AddComponent<DataManager>([&](DataManager& d) {
      d.prefabCategory = assets.prefabCategory;
      d.globalData = assets.globalData;
      d.playerData = assets.playerData;
      d.qualityData = assets.qualityData;
      d.latoData = assets.latoData;
    });
    return root;
  });
  RegisterHolder<AppManager>(world, names::kAppManager);
  RegisterHolder<HapticManager>(world, names::kHapticManager);
  RegisterHolder<platform::PoolManager>(world, names::kPoolManager);

  world.RegisterTemplate(names::kAudioUnit, [](platform::World& w, platform::Transform* parent) {
    platform::SceneObject* voice = w.Create(names::kAudioUnit, parent);
    voice->AddComponent<platform::AudioSource>();
    voice->AddComponent<AudioUnit>();
    return voice;
  });
  world.RegisterTemplate(names::kAudioManager, [&assets](platform::World& w, platform::Transform* parent) {
    platform::SceneObject* root = w.Create(names::kAudioManager, parent);
    w.Create("Playing", &root->transform());
    w.Create("Idle", &root->transform());
    root->AddComponent<AudioManager>([&](AudioManager& m) {
      m.category = assets.sounds.category.get();
      m.enablePooling = true;
      m.poolSizeMin = 8;
      m.poolSizeMax = 32;
      m.audioMixer = assets.mixer;
      // The voice template is looked up when the manager is built, so it only has to be registered
      // by then. If it is not found, audioUnitPrefab keeps its default.
      if (const platform::Template* voice = w.FindTemplate(names::kAudioUnit)) m.audioUnitPrefab = *voice;
      m.playQueueGap = 0.05f;
      // A full queue of 8 requests, 0.05 s apart, takes about 0.4 s to play out.
      m.playQueueMaxLength = 8;
    });
    // Headroom for the busiest moments: the whole mix stays under -4 dBFS.
    root->AddComponent<MasterLimiter>([&](MasterLimiter& limiter) {
      // This is the same mixer the AudioManager gets above. At 30 dB per second a cut of 6 dB is
      // given back in 0.2 s.
      limiter.mixer = assets.mixer;
      limiter.ceilingDecibels = -4;
      limiter.releaseDecibelsPerSecond = 30;
    });
    return root;
  });
}

}  // namespace clackworks::content
