// The audio manager's play queue: a burst of requests becomes at most one play per frame, at
// least playQueueGap seconds apart.
#include "audio/audio_manager.h"
#include "platform/core/facades.h"

namespace clackworks {

void AudioManager::PlayQueued(glm::vec3 position, platform::Ref<AudioData> audioData, float volume) {
  // Refused only when more than the maximum wait, so up to playQueueMaxLength + 1 can wait.
  if (static_cast<int>(playQueue.size()) > playQueueMaxLength) return;
  playQueue.push_back(PlayQueueInfo{glm::vec2(position.x, position.y), std::move(audioData), volume});
}

void AudioManager::Update() { PlayNextQueued(); }

void AudioManager::PlayNextQueued() {
  // The timer runs only while something waits: a request into an empty queue waits a full gap.
  if (playQueue.empty()) return;
  playQueueTimer += platform::Time::DeltaTime();
  if (playQueueTimer < playQueueGap) return;
  playQueueTimer = 0;
  PlayQueueInfo next = std::move(playQueue.front());
  playQueue.pop_front();
  Play(next.audioData, glm::vec3(next.pos, 0), next.volume);
}

}  // namespace clackworks
