/*
 * Finds sound definitions by name or by position and loads the clips of the listed ones once.
 */
#include "audio/audio_category.h"

namespace clackworks {

platform::Ref<AudioData> AudioCategory::operator[](std::string_view name) const {
  auto it = audioDataDictionary.find(name);
  return it == audioDataDictionary.end() ? platform::Ref<AudioData>() : it->second;
}

platform::Ref<AudioData> AudioCategory::operator[](int index) const {
  // The sign is tested before the cast below, which would turn -1 into a huge index.
  if (index < 0 || index >= static_cast<int>(audioDataList.size())) return {};
  return audioDataList[static_cast<std::size_t>(index)];
}

void AudioCategory::Load() {
  if (isAudioClipsLoaded) return;
  for (const platform::Ref<AudioData>& data : audioDataList) {
    if (!data) continue;
    for (const platform::AudioClipRef& clip : data->clips)
      if (clip) clip->LoadAudioData();
  }
  isAudioClipsLoaded = true;
}

}  // namespace clackworks
