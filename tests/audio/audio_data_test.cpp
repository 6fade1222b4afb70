// Sound definitions: the random variations each play draws from the world's seeded generator,
// and the categories that find them by name or index.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "audio/audio_category.h"
#include "platform/core/facades.h"
#include "tests/audio/audio_fixture.h"

using namespace clackworks;
using audio_fixture::AudioTest;
using platform::Random;
using platform::Ref;

namespace {

TEST(AudioDataDefaults, MatchTheAuthoringTable) {
  AudioData sound;
  EXPECT_TRUE(sound.clips.empty());
  EXPECT_EQ(sound.volume, 1);
  EXPECT_EQ(sound.volumeVariant, 0);
  EXPECT_EQ(sound.pitch, 1);
  EXPECT_EQ(sound.pitchVariant, 0);
  EXPECT_FALSE(sound.mixerGroup);
  EXPECT_FALSE(sound.loop);
  EXPECT_FALSE(sound.randomStartPos);
  EXPECT_EQ(sound.delay, glm::vec2(0));
  EXPECT_EQ(sound.fade, glm::vec2(0));
  EXPECT_EQ(sound.spatialBlend, 1);
  EXPECT_EQ(static_cast<int>(AudioData::MixerGroup::OverlayMusic), 4);
  // The parameter is the group's name with its words spaced out, followed by "Volume": SoundFX
  // gives "Sound FX Volume".
  EXPECT_EQ(AudioData::VolumeParameter(AudioData::MixerGroup::SoundFX), "Sound FX Volume");
  EXPECT_EQ(AudioData::VolumeParameter(AudioData::MixerGroup::OverlayMusic), "Overlay Music Volume");
}

// Many plays of one sound, each stopped at once; what each voice's source was given.
struct Drawn {
  // Entry i of each vector comes from the same play. The clips are a set, so its size is the
  // number of different clips that were heard.
  std::vector<float> volumes, pitches, delays;
  std::vector<int> starts;
  std::set<const platform::AudioClip*> clips;
};

class Variation : public AudioTest {
 protected:
  // Plays the sound `count` times and reads each voice straight after Play. No frame is stepped in
  // between, so the values are the ones drawn at the start, and stopping the voice before the next
  // turn keeps plays from piling up.
  Drawn PlayMany(AudioData& sound, int count = 300) {
    Drawn out;
    for (int i = 0; i < count; ++i) {
      Ref<AudioUnit> unit = sound.Play();
      platform::AudioSource& source = *unit->AudioSource();
      out.volumes.push_back(source.Volume());
      out.pitches.push_back(source.Pitch());
      out.delays.push_back(unit->CurDelay());
      out.starts.push_back(source.TimeSamples());
      out.clips.insert(source.Clip().get());
      unit->Stop();
    }
    return out;
  }
};

TEST_F(Variation, VolumeVariesWithinItsRangeAndIsLimitedToZeroToOne) {
  // A fixed seed makes the draws, and so the counts below, the same on each run.
  Random::InitState(7);
  const Drawn high = PlayMany(Sound(0.1f, [](AudioData& s) {
    s.volume = 0.9f;
    s.volumeVariant = 0.3f;
  }));
  // 0.9 plus or minus 0.3 spans 0.6 to 1.2. The part above 1 is 0.2 of 0.6, about 100 of the 300
  // plays, and limiting turns those into exactly 1; asking for more than 30 leaves a wide margin.
  EXPECT_GE(*std::min_element(high.volumes.begin(), high.volumes.end()), 0.6f - 1e-6f);
  EXPECT_EQ(*std::max_element(high.volumes.begin(), high.volumes.end()), 1.0f);
  EXPECT_GT(std::count(high.volumes.begin(), high.volumes.end(), 1.0f), 30)
      << "a third of the draws land above 1";
  // Shows that draws also reach the low end of the range, which the bounds above would not reveal.
  EXPECT_LT(*std::min_element(high.volumes.begin(), high.volumes.end()), 0.7f);

  const Drawn low = PlayMany(Sound(0.1f, [](AudioData& s) {
    s.volume = 0.1f;
    s.volumeVariant = 0.3f;
  }));
  // The mirror case: 0.1 plus or minus 0.3 spans -0.2 to 0.4, and the third below zero becomes
  // exactly 0.
  EXPECT_EQ(*std::min_element(low.volumes.begin(), low.volumes.end()), 0.0f);
  EXPECT_GT(std::count(low.volumes.begin(), low.volumes.end(), 0.0f), 30);
  EXPECT_LE(*std::max_element(low.volumes.begin(), low.volumes.end()), 0.4f + 1e-6f);
}

TEST_F(Variation, PitchVariesWithinItsRangeAndIsNotLimited) {
  Random::InitState(11);
  const Drawn normal = PlayMany(Sound(0.1f, [](AudioData& s) { s.pitchVariant = 0.1f; }));
  const auto [lo, hi] = std::minmax_element(normal.pitches.begin(), normal.pitches.end());
  // The outer bounds allow for float rounding. The inner ones, 0.92 and 1.08, fail if the draws
  // cluster around 1 or fall on one side only.
  EXPECT_GE(*lo, 0.9f - 1e-6f);
  EXPECT_LE(*hi, 1.1f + 1e-6f);
  EXPECT_LT(*lo, 0.92f);
  EXPECT_GT(*hi, 1.08f);

  const Drawn low = PlayMany(Sound(0.1f, [](AudioData& s) {
    s.pitch = 0.05f;
    s.pitchVariant = 0.1f;
  }));
  // 0.05 plus or minus 0.1 spans -0.05 to 0.15, so about a third of the plays have a negative
  // pitch. A limit at zero would make this fail.
  EXPECT_LT(*std::min_element(low.pitches.begin(), low.pitches.end()), 0.0f);
}

TEST_F(Variation, DelayClipAndStartAreDrawnPerPlay) {
  Random::InitState(3);
  // With both ends of the delay range equal, there is just one value to draw.
  const Drawn fixed = PlayMany(Sound(0.1f, [](AudioData& s) { s.delay = {0.2f, 0.2f}; }), 20);
  for (float d : fixed.delays) EXPECT_FLOAT_EQ(d, 0.2f);
  const Drawn none = PlayMany(Sound(0.1f), 20);
  for (float d : none.delays) EXPECT_EQ(d, 0);
  for (int start : none.starts) EXPECT_EQ(start, 0);
  EXPECT_EQ(none.clips.size(), 1u) << "a sound with one clip always plays it";

  const Drawn varied = PlayMany(Sound(0.1f, [](AudioData& s) {
    // Replaces the single clip that Sound put in. The three lengths differ, so the range of
    // possible start positions depends on the clip drawn.
    s.clips = {audio_fixture::SineClip(0.1f), audio_fixture::SineClip(0.2f), audio_fixture::SineClip(0.3f)};
    s.delay = {0.1f, 0.3f};
    s.randomStartPos = true;
  }));
  EXPECT_EQ(varied.clips.size(), 3u);
  const auto [lo, hi] = std::minmax_element(varied.delays.begin(), varied.delays.end());
  EXPECT_GE(*lo, 0.1f);
  EXPECT_LE(*hi, 0.3f);
  // The range is 0.2 wide, so a spread above 0.15 shows that most of it is used.
  EXPECT_GT(*hi - *lo, 0.15f);
  // At 8000 samples a second the clips hold about 800, 1600 and 2400 samples, so 300 random starts
  // repeat seldom enough to give well over 100 different ones.
  EXPECT_GT(std::set<int>(varied.starts.begin(), varied.starts.end()).size(), 100u);
}

TEST_F(Variation, TheSameSeedGivesTheSamePlays) {
  AudioData& sound = Sound(0.1f, [](AudioData& s) {
    s.volume = 0.5f;
    s.volumeVariant = 0.2f;
    s.pitchVariant = 0.2f;
    s.randomStartPos = true;
  });
  // Seeding comes right before each run. The draws share one sequence, so an extra draw between
  // the seeding and the plays would shift the values that follow.
  Random::InitState(42);
  const Drawn first = PlayMany(sound, 20);
  Random::InitState(42);
  const Drawn second = PlayMany(sound, 20);
  // Compared exactly, without a tolerance: the same seed has to repeat the same floats in the same
  // order.
  EXPECT_EQ(first.volumes, second.volumes);
  EXPECT_EQ(first.pitches, second.pitches);
  EXPECT_EQ(first.starts, second.starts);
}

TEST(AudioDataDerived, DrawTheSameRulesAsAPlay) {
  // No voice is played here, but the draws come from a world's generator, so a world has to exist.
  testing_support::HeadlessWorld world;
  AudioData sound;
  EXPECT_EQ(sound.Clip(), nullptr) << "no clips, no clip";
  sound.volume = 0.95f;
  sound.volumeVariant = 0.5f;
  sound.delay = {0.5f, 0.5f};
  for (int i = 0; i < 50; ++i) {
    const float v = sound.Volume();
    // 0.95 plus or minus 0.5 spans 0.45 to 1.45, and the upper part is limited to 1 just as in a
    // play.
    EXPECT_GE(v, 0.45f - 1e-6f);
    EXPECT_LE(v, 1.0f);
    EXPECT_FLOAT_EQ(sound.Delay(), 0.5f);
  }
}

TEST(AudioCategoryLookup, FindsByNameAndIndexAndGivesNoneOutside) {
  AudioData a, b;
  AudioCategory category;
  category.audioDataList = {&a, &b};
  category.audioDataDictionary["a"] = &a;
  EXPECT_EQ(category["a"], &a);
  EXPECT_FALSE(category["b"]) << "the dictionary is not derived from the list";
  EXPECT_EQ(category[0], &a);
  EXPECT_EQ(category[1], &b);
  // With two sounds in the list the valid indices are 0 and 1. One step outside on either side
  // gives an empty result rather than a read past the list.
  EXPECT_FALSE(category[-1]);
  EXPECT_FALSE(category[2]);

  EXPECT_FALSE(category.isAudioClipsLoaded);
  // Neither sound has a clip, and Load still marks the category as loaded.
  category.Load();
  EXPECT_TRUE(category.isAudioClipsLoaded);
}

}  // namespace
