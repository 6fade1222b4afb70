// The music: four bars of soft pad chords under a plucked arpeggio, on C pentatonic at 60 beats
// a minute (16 s). Every note is mixed into the loop with its tail wrapped round to the start
// and the echo reads the loop round too, so the loop is exactly periodic: its last sample runs
// on into its first.
#include <array>
#include <map>

#include "content/sounds/game_sounds.h"
#include "content/sounds/sound_shaping.h"
#include "platform/audio/synth_filter.h"

namespace clackworks {

namespace {

using namespace sound_shaping;
namespace synth = platform::synth;

constexpr float kBeat = 1.0f;  // seconds
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 4;
constexpr float kBar = kBeat * kBeatsPerBar;

struct Bar {
  std::array<float, 4> pad;  // chord notes, as note numbers (60 = C4)
  std::array<float, 4> arp;  // notes the arpeggio walks
};

// C, A minor, then D and G without their thirds: every note on C D E G A.
constexpr Bar kBarsOfTheLoop[kBars] = {
    {{48, 55, 62, 64}, {72, 76, 79, 81}},
    {{45, 52, 60, 67}, {69, 72, 76, 79}},
    {{50, 57, 60, 64}, {74, 76, 81, 84}},
    {{43, 55, 62, 69}, {67, 69, 74, 79}},
};
// Eighth notes of a bar: an index into the bar's arpeggio notes, or -1 for a rest.
constexpr int kArpPattern[2 * kBeatsPerBar] = {0, 2, 1, 3, 2, -1, 1, -1};

// A warm pad note: two slightly detuned sines and a soft triangle, low-passed, held for a bar
// with a slow attack and a release that overlaps the next chord.
Samples PadNote(float note) {
  constexpr float kAttack = 1.2f, kRelease = 1.5f;
  const float hz = NoteToHz(note);
  const float seconds = kBar + kRelease;
  Samples pad = synth::Tone(synth::Wave::Sine, seconds, hz * 0.9985f, kSoundSampleRate);
  synth::MixInto(pad, synth::Tone(synth::Wave::Sine, seconds, hz * 1.0015f, kSoundSampleRate));
  synth::MixInto(pad, synth::Tone(synth::Wave::Triangle, seconds, hz, kSoundSampleRate), 0.3f);
  synth::Apply(synth::OnePoleLowPass(1200, kSoundSampleRate), pad);
  synth::Multiply(pad, synth::Adsr(pad.size(), kSoundSampleRate, kAttack, 0, 1, kRelease));
  return pad;
}

// A gentle pluck: a struck tone whose overtones fade quickly, its attack softened.
Samples Pluck(float note) {
  static constexpr Partial kPartials[] = {{1, 1, 1}, {2, 0.35f, 0.5f}, {3, 0.12f, 0.35f}};
  Samples pluck = Struck(NoteToHz(note), kPartials, 1.6f, 0.35f);
  synth::Apply(synth::OnePoleLowPass(3000, kSoundSampleRate), pluck);
  Fade(pluck, 0.004f, 0.2f);
  return pluck;
}

// Echoes of `dry` every `delaySeconds`, each `feedback` times the last, read round the loop.
Samples LoopEcho(const Samples& dry, float delaySeconds, float feedback, int taps) {
  Samples wet(dry.size(), 0.0f);
  float gain = 1;
  for (int tap = 1; tap <= taps; ++tap) {
    gain *= feedback;
    MixIntoLoop(wet, dry, gain, Count(delaySeconds * static_cast<float>(tap)));
  }
  return wet;
}

// Notes recur across the bars: each is rendered once by `make` and mixed wherever it plays.
class NoteCache {
 public:
  explicit NoteCache(Samples (*make)(float note)) : make_(make) {}
  const Samples& operator()(float note) {
    auto [it, fresh] = rendered_.try_emplace(note);
    if (fresh) it->second = make_(note);
    return it->second;
  }

 private:
  Samples (*make_)(float);
  std::map<float, Samples> rendered_;
};

Samples RenderMusicLoop() {
  const std::size_t length = Count(kBar * kBars);
  Samples pads(length, 0.0f), plucks(length, 0.0f);
  NoteCache pad(PadNote), pluck(Pluck);
  for (int b = 0; b < kBars; ++b) {
    const Bar& bar = kBarsOfTheLoop[b];
    const float barStart = kBar * static_cast<float>(b);
    for (float note : bar.pad) MixIntoLoop(pads, pad(note), 0.12f, Count(barStart));
    for (int e = 0; e < 2 * kBeatsPerBar; ++e) {
      if (kArpPattern[e] < 0) continue;
      const float accent = e == 0 ? 1.0f : (e % 2 == 0 ? 0.8f : 0.65f);
      MixIntoLoop(plucks, pluck(bar.arp[static_cast<std::size_t>(kArpPattern[e])]), 0.2f * accent,
                  Count(barStart + kBeat * 0.5f * static_cast<float>(e)));
    }
  }
  Samples music = pads;
  synth::MixInto(music, plucks);
  synth::MixInto(music, LoopEcho(plucks, 0.75f * kBeat, 0.35f, 3));
  synth::Normalize(music, DecibelsToGain(kMusicPeakDecibels));
  return music;
}

}  // namespace

// The loop's length and peak are known without rendering it, so a source can play it silently
// (as a run without an audio output does) and the limiter can count it without making it.
platform::AudioClipRef MakeMusicLoop() {
  return DeferredClip(
      "music loop", RenderMusicLoop,
      {.frames = static_cast<int>(Count(kBar * kBars)), .peak = DecibelsToGain(kMusicPeakDecibels)});
}

}  // namespace clackworks
