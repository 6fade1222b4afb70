// The play queue: at most one queued play per frame, a gap between them, and a bounded wait.
#include <gtest/gtest.h>

#include <vector>

#include "tests/audio/audio_fixture.h"

using namespace clackworks;
using audio_fixture::AudioTest;
using platform::Ref;

namespace {

// Reads the queue's effect from the scene: a voice hangs under "Playing" while in use, so the
// tests use clips of 1 s, longer than they run, to keep earlier plays in the list.
class PlayQueue : public AudioTest {
 protected:
  // The sounds of the voices now playing, in the order they were taken.
  std::vector<const AudioData*> Playing() {
    std::vector<const AudioData*> out;
    // Relies on new voices being added as the last child, and on each child carrying an AudioUnit,
    // since the component is dereferenced unchecked.
    for (platform::Transform* child : Manager().transform().Find("Playing")->Children())
      out.push_back(child->sceneObject().GetComponent<AudioUnit>()->AudioData().get());
    return out;
  }
};

TEST_F(PlayQueue, WithGapZeroQueuedPlaysComeOnePerFrameInOrder) {
  AudioData& a = Sound(1);
  AudioData& b = Sound(1);
  AudioData& c = Sound(1);
  setup.playQueueMaxLength = 5;
  // All three requests are made before any frame runs, so only the queue can spread them over
  // frames.
  for (AudioData* s : {&a, &b, &c}) Manager().PlayQueued({0, 0, 0}, s, 1);
  EXPECT_TRUE(Playing().empty()) << "nothing plays before a frame";

  world.Step(0.01);
  EXPECT_EQ(Playing(), (std::vector<const AudioData*>{&a}));
  world.Step(0.01);
  EXPECT_EQ(Playing(), (std::vector<const AudioData*>{&a, &b}));
  world.Step(0.01);
  EXPECT_EQ(Playing(), (std::vector<const AudioData*>{&a, &b, &c}));
  EXPECT_EQ(Manager().PlayQueueLength(), 0);
}

// A request is taken while no more than maxLength others wait, so maxLength + 1 can wait at once.
// With 2, the fourth request finds 3 waiting and is refused. With -1, even an empty queue is too
// long.
struct LengthCase {
  int maxLength;
  int queued;
  int played;
};

class PlayQueueLength : public PlayQueue, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(PlayQueueLength, RefusesRequestsOnceMoreThanTheMaximumWait) {
  const auto [maxLength, queued, played] = GetParam();
  setup.playQueueMaxLength = maxLength;
  AudioData& sound = Sound(1);
  for (int i = 0; i < queued; ++i) Manager().PlayQueued({0, 0, 0}, &sound, 1);
  EXPECT_EQ(Manager().PlayQueueLength(), played);
  // One play leaves the queue per frame, so queued + 2 frames empty it with some to spare, well
  // before the 1 s clips end.
  world.Frames(queued + 2, 0.01);
  EXPECT_EQ(Playing().size(), static_cast<std::size_t>(played));
}

INSTANTIATE_TEST_SUITE_P(Lengths, PlayQueueLength,
                         ::testing::Values(LengthCase{0, 1, 1}, LengthCase{0, 2, 1}, LengthCase{2, 3, 3},
                                           LengthCase{2, 4, 3}, LengthCase{-1, 1, 0}));

TEST_F(PlayQueue, QueuedPlaysLieAtLeastTheGapApartAndTheFirstWaitsAWholeGap) {
  // The gap is exactly four frames of 1/32 s, and both numbers are exact in binary, so no rounding
  // can shift a play by a frame. The plays fall on frames 4 and 8.
  setup.playQueueGap = 0.125f;
  setup.playQueueMaxLength = 5;
  AudioData& sound = Sound(1);
  Manager().PlayQueued({0, 0, 0}, &sound, 1);
  Manager().PlayQueued({0, 0, 0}, &sound, 1);
  std::vector<int> playedAtFrame;
  // 30 frames last about 0.94 s, less than the clip, so the number of playing voices never falls
  // and each rise marks a play.
  for (int frame = 1; frame <= 30; ++frame) {
    const std::size_t before = Playing().size();
    world.Step(1.0 / 32);
    if (Playing().size() > before) playedAtFrame.push_back(frame);
  }
  EXPECT_EQ(playedAtFrame, (std::vector<int>{4, 8}));
}

TEST_F(PlayQueue, AQueuedPlayKeepsOnlyXAndYAndItsVolume) {
  setup.playQueueMaxLength = 1;
  Manager().PlayQueued({1, 2, 3}, &Sound(1), 0.5f);
  world.Step(0.01);
  platform::Transform* voice = Manager().transform().Find("Playing")->GetChild(0);
  ASSERT_NE(voice, nullptr);
  AudioUnit& unit = *voice->sceneObject().GetComponent<AudioUnit>();
  EXPECT_EQ(unit.Position(), glm::vec3(1, 2, 0));
  EXPECT_FLOAT_EQ(unit.Volume(), 0.5f);
}

TEST_F(PlayQueue, ASoundGoneWhileQueuedPlaysNothingAndTheQueueMovesOn) {
  setup.playQueueMaxLength = 5;
  auto gone = std::make_unique<AudioData>();
  gone->clips = {audio_fixture::SineClip(1)};
  AudioData& kept = Sound(1);
  Manager().PlayQueued({0, 0, 0}, gone.get(), 1);
  Manager().PlayQueued({0, 0, 0}, &kept, 1);
  // The sound dies after it was queued and before its turn. Its entry still uses up the first
  // frame, so the kept sound starts on the second.
  gone.reset();
  world.Step(0.01);
  EXPECT_TRUE(Playing().empty());
  world.Step(0.01);
  EXPECT_EQ(Playing(), (std::vector<const AudioData*>{&kept}));
}

}  // namespace
