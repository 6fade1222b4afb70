// The audio manager as the game meets it: made on first use, the mixer volumes, and which
// plays it refuses.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/audio_category.h"
#include "platform/core/log.h"
#include "tests/audio/audio_fixture.h"

using namespace clackworks;
using audio_fixture::AudioTest;
using platform::Ref;

namespace {

// The count goes through the world and not through Instance(), so that counting never makes a
// manager itself.
int ManagerCount(platform::World& world) {
  return static_cast<int>(world.FindObjectsOfType<AudioManager>(true).size());
}

TEST_F(AudioTest, TheManagerIsMadeFromItsTemplateOnFirstUseAndAgainAfterItIsGone) {
  // Nothing in the fixture may have made a manager yet, or the test would not see the first use.
  EXPECT_EQ(ManagerCount(world), 0);
  AudioManager* first = AudioManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->sceneObject().Name(), "SYS Audio Manager");
  EXPECT_EQ(AudioManager::Instance(), first);
  EXPECT_EQ(ManagerCount(world), 1);

  platform::Destroy(first->sceneObject());
  // The check for an empty handle comes a frame after Destroy, not straight after it.
  world.Step(0.01);
  // The static handle is read directly here, because Instance() would make a new manager and hide
  // that the old one is gone.
  EXPECT_FALSE(AudioManager::instance);
  AudioManager* second = AudioManager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(ManagerCount(world), 1);
  EXPECT_TRUE(AudioManager::instance);
}

TEST_F(AudioTest, TheManagerIsNotKeptAcrossScenes) {
  world.RegisterScene("Other", [](platform::World&) {});
  // A Ref turns false once its object is destroyed, so it can show that the scene change took the
  // manager away. A raw pointer would stay non-null.
  Ref<AudioManager> first = AudioManager::Instance();
  ASSERT_TRUE(world.LoadScene("Other"));
  EXPECT_FALSE(first);
  EXPECT_NE(AudioManager::Instance(), nullptr);
  EXPECT_EQ(ManagerCount(world), 1);
}

TEST_F(AudioTest, PlayingASoundMakesTheManagerWhenThereIsNone) {
  Ref<AudioUnit> unit = Sound().Play();
  ASSERT_TRUE(unit);
  EXPECT_EQ(ManagerCount(world), 1);
  EXPECT_EQ(ParentName(*unit), "Playing");
}

TEST(AudioManagerWithoutTemplate, InstanceAndPlaysSayWhatIsMissingAndGiveNone) {
  // A plain headless world is used in place of the AudioTest fixture, so the manager has no
  // template to be made from.
  testing_support::HeadlessWorld world;
  platform::ScopedLogCapture log;
  AudioData sound;
  // The sound gets a real clip, so an empty clip list cannot be the reason for the refused play.
  sound.clips = {audio_fixture::SineClip(0.1f)};
  EXPECT_EQ(AudioManager::Instance(), nullptr);
  EXPECT_FALSE(sound.Play());
  // This must be an ASSERT: front() on an empty list of lines in the next check is undefined.
  ASSERT_GE(log.Count(platform::LogLevel::Error), 1);
  EXPECT_NE(log.Lines().front().message.find("SYS Audio Manager"), std::string::npos);
}

// The expected level is -70 * (1 - volume), with the volume held to 0..1 first. So 0.25 gives -70
// * 0.75 = -52.5, while 2 counts as 1 and gives 0, and -1 counts as 0 and gives -70.
struct DecibelCase {
  float volume;
  float decibels;
};

class MixerVolume : public AudioTest, public ::testing::WithParamInterface<DecibelCase> {
 protected:
  float Read(const char* parameter) {
    // 999 matches no expected level, so a read that leaves the value alone also fails the caller's
    // comparison. EXPECT is used because gtest's ASSERT macros need a function that returns void.
    float value = 999;
    EXPECT_TRUE(mixer->GetFloat(parameter, value)) << parameter;
    return value;
  }
};

TEST_P(MixerVolume, EachSettingSetsItsOwnPairOfParameters) {
  const auto [volume, decibels] = GetParam();
  AudioManager& manager = Manager();

  manager.SetMusicVolume(volume);
  // The getter gives back the number as it was set, even outside 0..1: after a set of 2 it reads
  // 2, although the mixer gets the level for 1.
  EXPECT_EQ(manager.MusicVolume(), volume);
  EXPECT_FLOAT_EQ(Read("Music Volume"), decibels);
  EXPECT_FLOAT_EQ(Read("Overlay Music Volume"), decibels);
  // Each group is checked for an untouched 0 before its own setter runs, so the order music,
  // effects, environment matters. Setting effects earlier would make this line fail.
  EXPECT_EQ(Read("Sound FX Volume"), 0);

  manager.SetSfxVolume(volume);
  EXPECT_EQ(manager.SfxVolume(), volume);
  EXPECT_FLOAT_EQ(Read("Sound FX Volume"), decibels);
  EXPECT_FLOAT_EQ(Read("UI Volume"), decibels);
  EXPECT_EQ(Read("Env Volume"), 0);

  manager.SetEnvVolume(volume);
  EXPECT_EQ(manager.EnvVolume(), volume);
  EXPECT_FLOAT_EQ(Read("Env Volume"), decibels);
}

INSTANTIATE_TEST_SUITE_P(LinearInDecibels, MixerVolume,
                         ::testing::Values(DecibelCase{0, -70}, DecibelCase{0.5f, -35}, DecibelCase{1, 0},
                                           DecibelCase{2, 0}, DecibelCase{-1, -70},
                                           DecibelCase{0.25f, -52.5f}));

TEST_F(AudioTest, TheMixerKeepsItsAuthoredLevelsUntilTheFirstWrite) {
  // The levels are written before the first call to Manager(), so they show whether making the
  // manager overwrites them.
  mixer->SetFloat("Music Volume", -12);
  mixer->SetFloat("Env Volume", -6);
  AudioManager& manager = Manager();
  float music = 0, env = 0;
  mixer->GetFloat("Music Volume", music);
  mixer->GetFloat("Env Volume", env);
  EXPECT_EQ(music, -12);
  EXPECT_EQ(env, -6);
  // The setting reads 1 although the mixer stands at -12: the manager reports its own number and
  // does not work it out from the mixer.
  EXPECT_EQ(manager.MusicVolume(), 1);

  manager.SetMusicVolume(std::nanf(""));  // ignored
  mixer->GetFloat("Music Volume", music);
  EXPECT_EQ(music, -12);
  EXPECT_EQ(manager.MusicVolume(), 1);
}

TEST_F(AudioTest, PlaysOfMissingGoneOrEmptySoundsGiveNoneAndTakeNoVoice) {
  AudioManager& manager = Manager();
  auto gone = std::make_unique<AudioData>();
  gone->clips = {audio_fixture::SineClip(0.1f)};
  // The Ref is taken while the sound is alive and outlives it, which gives a handle to a destroyed
  // sound as distinct from the null one.
  Ref<AudioData> goneRef = gone.get();
  gone.reset();
  AudioData& empty = Sound(0.1f, [](AudioData& s) { s.clips.clear(); });

  EXPECT_FALSE(manager.Play(Ref<AudioData>()));
  EXPECT_FALSE(manager.Play(goneRef, 1));
  EXPECT_FALSE(empty.Play());
  EXPECT_FALSE(manager.Play("no such sound"));  // no category at all
  EXPECT_EQ(manager.transform().Find("Playing")->ChildCount(), 0);
  // The search covers the whole world, so it also catches a voice that was made and then parked or
  // left outside "Playing".
  EXPECT_EQ(world.FindObjectsOfType<AudioUnit>(true).size(), 0u);
}

TEST_F(AudioTest, PlayByNameUsesTheCategoryDictionary) {
  AudioCategory category;
  AudioData& pop = Sound();
  category.audioDataDictionary["pop"] = &pop;
  // The setup is filled in before Manager() is first called, the order kept by the other tests
  // that change it.
  setup.category = &category;

  Ref<AudioUnit> unit = Manager().Play("pop");
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->AudioData(), &pop);
  EXPECT_EQ(unit->Position(), glm::vec3(0));
  EXPECT_FALSE(Manager().Play("missing"));
}

TEST_F(AudioTest, APlaySetsUpTheSourceFromTheSoundAndTheCaller) {
  platform::AudioClipRef clip = audio_fixture::SineClip(0.4f);
  AudioData& sound = Sound(0.4f, [&](AudioData& s) {
    s.clips = {clip};
    s.volume = 0.5f;
    s.pitch = 1.5f;
    s.spatialBlend = 0.7f;
    s.mixerGroup = mixer->Group("UI");
  });
  Ref<AudioUnit> unit = sound.Play({1, 2, 3}, 0.5f);
  ASSERT_TRUE(unit);
  platform::AudioSource& source = *unit->AudioSource();
  EXPECT_EQ(source.Clip(), clip);
  // The sound's volume times the caller's: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(source.Volume(), 0.25f);
  EXPECT_FLOAT_EQ(source.Pitch(), 1.5f);
  EXPECT_FLOAT_EQ(source.SpatialBlend(), 0.7f);
  EXPECT_EQ(source.OutputAudioMixerGroup(), mixer->Group("UI"));
  EXPECT_FALSE(source.Loop());
  EXPECT_EQ(source.TimeSamples(), 0);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(unit->Position(), glm::vec3(1, 2, 3));

  // The setters scale the sound's own values, not the current ones: pitch becomes 1.5 * 2 = 3.
  // Volume 1 replaces the caller's earlier 0.5, so the source goes to 0.5 * 1 = 0.5.
  unit->SetPitch(2);
  EXPECT_FLOAT_EQ(source.Pitch(), 3);
  unit->SetVolume(1);
  EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
}

TEST_F(AudioTest, ASoundWithAVoiceLimitSkipsPlaysWhileThatManySoundAndPlaysAgainOnceOneEnds) {
  AudioData& limited = Sound(0.1f, [](AudioData& s) { s.maxVoices = 2; });
  AudioData& other = Sound(0.5f);
  EXPECT_TRUE(limited.Play());
  EXPECT_TRUE(limited.Play());
  EXPECT_FALSE(limited.Play()) << "a third voice of the same sound";
  EXPECT_TRUE(other.Play()) << "another sound is not held back";
  EXPECT_EQ(Manager().PlayingVoicesOf(limited), 2);
  // 0.2 s outlasts the 0.1 s clips, so both voices of the limited sound are over and its count is
  // back to 0.
  world.Seconds(0.2, 0.01);
  EXPECT_EQ(Manager().PlayingVoicesOf(limited), 0);
  EXPECT_TRUE(limited.Play());
}

}  // namespace
