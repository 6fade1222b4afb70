#pragma once
// MasterLimiter: keeps the whole mix below a ceiling. Every frame, after the game has started
// its sounds and before the frame's audio is rendered, it adds up the loudest sample still to
// come of every playing source (its volume, its mixer group's gain and the clip's peak from the
// source's position on) and, when that sum could pass the ceiling, turns the mixer's "Master"
// group down by just enough. The sum is an upper bound of what can be heard, so a burst of
// clacks or two unlock jingles at once never clip; the gain comes back up at a gentle rate once
// the loud moment is over.
//
//   limiter.mixer = assets.mixer;  // the mixer the game's sounds play through
//   limiter.ceilingDecibels = -4;
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/component.h"

namespace platform {
class AudioSource;
}

namespace clackworks {

class MasterLimiter : public platform::Component {
 public:
  std::shared_ptr<platform::AudioMixer> mixer;  // its "Master" group is the one turned down
  float ceilingDecibels = -4;                   // the loudest the mix may get
  float releaseDecibelsPerSecond = 12;          // how fast the gain returns after a loud moment

  // The gain the "Master" group has now, in decibels (0 when nothing is limited).
  float GainDecibels() const { return gainDecibels_; }
  // The loudest the playing sources can still get together, before this limiter's gain.
  float PeakBound() const;

  void LateUpdate() override;

 private:
  // The peak of a clip from each block of samples to its end.
  const std::vector<float>& RemainingPeaks(const platform::AudioClip& clip) const;
  float RemainingPeak(const platform::AudioSource& source) const;

  float gainDecibels_ = 0;
  mutable std::unordered_map<std::uint64_t, std::vector<float>> remainingPeaks_;  // by clip id
};

}  // namespace clackworks
