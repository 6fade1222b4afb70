#pragma once
// The game's sounds, made in code: no recorded assets. Every function builds its clips afresh
// and the same way each time (noise is seeded), mono at kSoundSampleRate. Sound effects come as
// a few variants that differ a little (a sound definition picks one per play); effects peak at
// -3 dBFS with short fades at both ends, the music loop peaks at -12 dBFS and joins its end to
// its start without a click.
//
//   AudioData clack;
//   clack.clips = MakeClackClips();
#include <vector>

#include "platform/audio/audio_clip.h"

namespace clackworks {

inline constexpr int kSoundSampleRate = 44100;
inline constexpr float kEffectPeakDecibels = -3;
inline constexpr float kMusicPeakDecibels = -12;

using SoundClips = std::vector<platform::AudioClipRef>;

// Two hard balls meeting: a knock and a short ring near 1.3 kHz, little energy in 2-4 kHz.
// 4 variants, about 0.12 s.
SoundClips MakeClackClips();
// A bright two-note metallic ding, B5 then E6. 3 variants, about 0.26 s.
SoundClips MakeCoinClips();
// A soft short tick for buttons. 3 variants, about 0.04 s.
SoundClips MakeButtonClickClips();
// A rising bloop with a sparkle on top, for a merge. 3 variants, about 0.2 s.
SoundClips MakeMergePopClips();
// Four ascending bell notes, for an unlock. 2 variants, about 0.9 s.
SoundClips MakeUnlockJingleClips();
// Band-passed noise sweeping upward, for a page coming or going. 3 variants, about 0.35 s.
SoundClips MakePageWhooshClips();
// A quiet, calm 16 s loop: soft pad chords and a plucked arpeggio on a pentatonic scale.
platform::AudioClipRef MakeMusicLoop();

// Every sound above, made at once.
struct GameSoundClips {
  SoundClips clack;
  SoundClips coin;
  SoundClips buttonClick;
  SoundClips mergePop;
  SoundClips unlockJingle;
  SoundClips pageWhoosh;
  platform::AudioClipRef musicLoop;
};
GameSoundClips MakeGameSounds();

}  // namespace clackworks
