#pragma once
// AudioCategory: a data asset that groups sound definitions so they can be found by name (the
// audio manager's play-by-name) or by index, and their sample data loaded ahead of use. The
// list and the dictionary are authored separately; neither is derived from the other.
//
//   Ref<AudioData> pop = (*category)["pop"];   // none when there is no such name
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_data.h"
#include "platform/core/object.h"

namespace clackworks {

class AudioCategory : public platform::Object {
 public:
  // ---- Authored values
  platform::Ref<AudioData> hitMarker;   // held for the game; nothing reads it
  platform::Ref<AudioData> killMarker;  // held for the game; nothing reads it
  std::vector<platform::Ref<AudioData>> audioDataList;
  std::map<std::string, platform::Ref<AudioData>, std::less<>> audioDataDictionary;
  // Set once Load has run in this run; not stored with the asset.
  bool isAudioClipsLoaded = false;

  // The dictionary entry for `name`; none when there is no such key.
  platform::Ref<AudioData> operator[](std::string_view name) const;
  // The list element at `index`; none when the index is outside the list.
  platform::Ref<AudioData> operator[](int index) const;

  // Loads the sample data of every clip of the list's sound definitions, once per run.
  // Definitions that stand only in the dictionary are not loaded; empty entries are skipped.
  void Load();
};

}  // namespace clackworks
