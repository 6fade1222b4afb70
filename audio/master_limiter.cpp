/*
 * Computes a worst-case sum of sample peaks each frame and sets the master group's gain from it.
 * LateUpdate asks PeakBound, which multiplies volume, group gain and remaining peak for each
 * playing, unmuted source. The per-clip peak tables are built on first need and kept by clip id,
 * so a clip's samples must not change under the same id.
 */
#include "audio/master_limiter.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/facades.h"
#include "platform/core/world.h"

namespace clackworks {
namespace {

constexpr std::size_t kBlockFrames = 256;

// The group's gain up to, not including, the root: the root's gain is the limiter's own.
float GainBelowMaster(const platform::AudioMixerGroupRef& group) {
  // Counting the root would feed the limiter's own cut back into the bound, which would then look
  // low enough to release.
  float gain = 1;
  for (const platform::AudioMixerGroup* g = group.get(); g && g->Parent(); g = g->Parent().get())
    gain *= platform::DecibelsToGain(g->VolumeDecibels());
  return gain;
}

}  // namespace

const std::vector<float>& MasterLimiter::RemainingPeaks(const platform::AudioClip& clip) const {
  auto [entry, made] = remainingPeaks_.try_emplace(clip.Id());
  if (!made) return entry->second;
  const std::vector<float>& data = clip.Data();
  const std::size_t blockSamples = kBlockFrames * static_cast<std::size_t>(clip.Channels());
  std::vector<float>& peaks = entry->second;
  // Rounds up to whole blocks and adds a closing 0: 600 mono frames give 3 blocks and 4 entries,
  // filled from the back so each takes over the later maximum.
  peaks.resize((data.size() + blockSamples - 1) / blockSamples + 1, 0.0f);
  for (std::size_t b = peaks.size() - 1; b-- > 0;) {
    float peak = peaks[b + 1];
    for (std::size_t i = b * blockSamples; i < std::min(data.size(), (b + 1) * blockSamples); ++i)
      peak = std::max(peak, std::abs(data[i]));
    peaks[b] = peak;
  }
  return peaks;
}

float MasterLimiter::RemainingPeak(const platform::AudioSource& source) const {
  const platform::AudioClip* clip = source.Clip().get();
  if (!clip) return 0;
  if (source.Loop()) return clip->Peak();  // all of a loop is still to come
  const std::vector<float>& peaks = RemainingPeaks(*clip);
  // Rounding down to the block's start can include frames already played, so the peak errs high;
  // past the end the closing 0 is used.
  const std::size_t block = static_cast<std::size_t>(std::max(0, source.TimeSamples())) / kBlockFrames;
  return peaks[std::min(block, peaks.size() - 1)];
}

float MasterLimiter::PeakBound() const {
  float bound = 0;
  for (const platform::AudioSource* source : world().Get<platform::AudioSystem>().Sources()) {
    if (!source->IsPlaying() || source->Mute()) continue;
    const platform::AudioMixerGroupRef& group = source->OutputAudioMixerGroup();
    const float groupGain = group ? GainBelowMaster(group) : 1;
    bound += std::max(0.0f, source->Volume()) * groupGain * RemainingPeak(*source);
  }
  return bound;
}

void MasterLimiter::LateUpdate() {
  if (!mixer) return;
  const float bound = PeakBound();
  // With a ceiling of -4 and a bound of 2, needed is about -10.02 dB; a bound of 0 must not reach
  // log10.
  const float needed = bound > 0 ? std::min(0.0f, ceilingDecibels - 20 * std::log10(bound)) : 0;
  const float released = gainDecibels_ + releaseDecibelsPerSecond * platform::Time::UnscaledDeltaTime();
  // The lower value wins, so a cut applies at once, while at 12 dB per second the gain climbs back
  // 0.2 dB per 1/60 second frame.
  gainDecibels_ = std::min(needed, std::min(0.0f, released));
  mixer->Master()->SetVolumeDecibels(gainDecibels_);
}

}  // namespace clackworks
