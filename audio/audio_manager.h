#pragma once
// AudioManager: plays every sound of the game. It hands out voices (AudioUnit) from a pool of
// idle ones parked under its child "Idle" (voices in use hang under "Playing"), maps the
// player's volume settings onto the mixer's exposed parameters, and offers a play queue that
// spaces out sounds requested in bursts.
//
// It is made on first use from the resource template "SYS Audio Manager" and is not kept
// across scenes: once its object is gone, the next Instance() makes a new one.
//
//   AudioManager::Instance()->SetMusicVolume(enableSound ? 1 : 0);
//   AudioManager::Instance()->Play(sound, position, 0.5f);
//
// Volumes map to decibels linearly: -70 dB below 0, else 70 x min(v, 1) - 70 (0 -> -70,
// 0.5 -> -35, 1 and above -> 0). The stored defaults of 1 are not sent at creation: the mixer
// keeps its authored levels until the first write.
#include <deque>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "audio/audio_category.h"
#include "audio/audio_data.h"
#include "audio/audio_unit.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/component.h"
#include "platform/core/template.h"
#include "platform/packages/object_pool.h"

namespace clackworks {

class AudioManager : public platform::Component {
 public:
  static constexpr float AUDIO_RANGE_MAX = 40.0f;
  static constexpr float AUDIO_RANGE_MAX_SQUARE = 1600.0f;
  static constexpr const char* kTemplateName = "SYS Audio Manager";

  // One request waiting in the play queue; only the x and y of its position are kept.
  struct PlayQueueInfo {
    glm::vec2 pos{0};
    platform::Ref<AudioData> audioData;
    float volume = 1;
  };

  // The last manager created. The current manager; when there is none (or it is gone), one is
  // made from the resource template "SYS Audio Manager". Null, with an error logged, when the
  // template is missing or holds no AudioManager.
  static platform::Ref<AudioManager> instance;
  static AudioManager* Instance();

  AudioManager() = default;
  // A copy takes the authored values; it makes its own pool and queue when it wakes.
  AudioManager(const AudioManager& other);

  // ---- Fields, in declared order (authored ones public)
  platform::Ref<AudioCategory> category;             // sounds by name for Play(name)
  bool enablePooling = true;                         // false: a voice per play, destroyed at its end
  int poolSizeMin = 5;                               // initial capacity of the idle list
  int poolSizeMax = 20;                              // most idle voices kept; at least 1
  std::shared_ptr<platform::AudioMixer> audioMixer;  // receives the five volume parameters

 private:
  float musicVolume = 1;
  float sfxVolume = 1;
  float envVolume = 1;
  platform::Ref<platform::Transform> playingArea;
  platform::Ref<platform::Transform> idleArea;

 public:
  platform::Template audioUnitPrefab;  // the voice: an AudioUnit and an AudioSource
  float playQueueGap = 0;              // least seconds between two plays from the queue
  int playQueueMaxLength = 0;          // more waiting requests than this refuse new ones

 private:
  std::unique_ptr<platform::ObjectPool<platform::Ref<AudioUnit>>> pool;
  std::deque<PlayQueueInfo> playQueue;
  float playQueueTimer = 0;

 public:
  // ---- Volumes, 0..1 (NaN is ignored)
  float MusicVolume() const { return musicVolume; }
  // Sets "Music Volume" and "Overlay Music Volume".
  void SetMusicVolume(float value);
  float SfxVolume() const { return sfxVolume; }
  // Sets "Sound FX Volume" and "UI Volume".
  void SetSfxVolume(float value);
  float EnvVolume() const { return envVolume; }
  // Sets "Env Volume" only.
  void SetEnvVolume(float value);
  // The decibels a volume maps to.
  static float VolumeToDecibels(float value);

  // ---- Playing. Each returns the voice that plays, or none (and takes no voice) when the sound
  // definition is missing, gone or has no clips, or when its `maxVoices` voices all still sound
  // (a burst of one sound stays a few voices, not a wall of them).
  platform::Ref<AudioUnit> Play(platform::Ref<AudioData> audioData, glm::vec3 position, float volume);
  platform::Ref<AudioUnit> Play(platform::Ref<AudioData> audioData, float volume);
  platform::Ref<AudioUnit> Play(platform::Ref<AudioData> audioData);
  // The category's sound of that name; none when the category lacks it.
  platform::Ref<AudioUnit> Play(std::string_view name);

  // Queues a play for a later frame: at most one queued play per frame, at least playQueueGap
  // seconds apart. Dropped when more than playQueueMaxLength requests already wait.
  void PlayQueued(glm::vec3 position, platform::Ref<AudioData> audioData, float volume);
  int PlayQueueLength() const { return static_cast<int>(playQueue.size()); }

  // ---- Voices
  // A voice from the pool (or a new one at the scene root when pooling is off); none when the
  // voice template is missing or holds no AudioUnit.
  platform::Ref<AudioUnit> GetAudioUnit();
  // Back to the pool (a voice already idle is kept once), or destroyed when pooling is off.
  void ReleaseAudioUnit(platform::Ref<AudioUnit> audioUnit);
  // Voices in use that play this sound definition.
  int PlayingVoicesOf(const AudioData& audioData);
  // Idle voices kept by the pool.
  int IdleCount() const { return pool ? pool->CountInactive() : 0; }

  // ---- Pool callbacks, for the pool only
  platform::Ref<AudioUnit> Pool_Create();
  void Pool_Get(const platform::Ref<AudioUnit>& audioUnit);
  void Pool_Release(const platform::Ref<AudioUnit>& audioUnit);
  void Pool_Destroy(const platform::Ref<AudioUnit>& audioUnit);

  void Awake() override;
  void Update() override;

 private:
  // The children "Playing" and "Idle", looked up once; null (the scene root) when missing.
  platform::Transform* PlayingArea();
  platform::Transform* IdleArea();
  platform::Transform* Area(platform::Ref<platform::Transform>& cache, std::string_view name);
  void SetMixer(std::string_view parameter, float value);
  void PlayNextQueued();
};

}  // namespace clackworks
