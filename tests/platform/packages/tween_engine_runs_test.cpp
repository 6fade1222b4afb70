// Update sets neighbouring tweens of one setter type in runs. These tests make the callbacks of a
// run change what the run would touch next: kill tweens behind them, start tweens, destroy or set
// links, and mix setter types, value sizes and steps, so a run that read on past a change would
// set a tween it must not, set a wrong value or break the start order.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/packages/tween_engine.h"

namespace platform {
namespace {

class Probe : public Object {
 public:
  void Destroy() { MarkDestroyed(); }
};

// One tween's record. Its setter captures only a pointer to it, so every tween of one value kind
// shares one held setter type: tweens started one after another form one run.
template <class T> struct Track {
  std::string* log = nullptr;
  std::string name;
  T value{};
  int sets = 0;
  std::function<void()> onSet;  // run at the next set, once

  void Set(T v) {
    value = v;
    ++sets;
    *log += name + " ";
    if (auto action = std::move(onSet)) {
      onSet = nullptr;
      action();
    }
  }
};

template <class T> T Splat(float v) {
  if constexpr (std::is_same_v<T, float>) return v;
  else return T(v);
}

// Starts t's tween from the one setter expression of its kind, so all share its type.
template <class T> TweenBuilder StartTrack(TweenEngine& engine, Track<T>* t, T end, float duration) {
  return engine.To<T>([t] { return t->value; }, [t](T v) { t->Set(v); }, end, duration);
}

template <class T> class TweenRuns : public ::testing::Test {
 protected:
  // Tracks 0..count-1, tween i moving linearly from 0 to i + 1 over 2 s, all started and moved
  // by 0.5 s, so that the next Update walks them and moves them to half their way.
  void StartAll(std::size_t count) {
    tracks.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      Track<T>* t = &tracks[i];
      t->log = &log;
      t->name = std::to_string(i);
      builders.push_back(StartTrack(engine, t, Splat<T>(static_cast<float>(i + 1)), 2.0f));
    }
    engine.Update(0.5f, 0.5f);
    log.clear();
  }
  void ExpectMovedHalfway(std::size_t i) {
    EXPECT_EQ(tracks[i].sets, 2) << i;
    EXPECT_EQ(tracks[i].value, Splat<T>(static_cast<float>(i + 1) * 0.5f)) << i;
  }
  void Kill(std::size_t i) { engine.Kill(builders[i]); }

  TweenEngine engine;
  std::string log;
  std::vector<Track<T>> tracks;
  std::vector<TweenBuilder> builders;
};

using RunKinds = ::testing::Types<float, glm::vec3>;
TYPED_TEST_SUITE(TweenRuns, RunKinds);

// Kills from inside a run: the next tween, one far behind, one across the walk's block boundary,
// the setter's own tween and one already set. The killed ones behind are never set; everyone
// else gets its own value, however many were skipped before it.
TYPED_TEST(TweenRuns, SetterThatKillsLaterTweensStopsTheRunBeforeThem) {
  this->StartAll(600);
  auto& tracks = this->tracks;
  tracks[10].onSet = [this] {
    this->Kill(11);
    this->Kill(300);
    this->Kill(10);
    this->Kill(3);
  };
  tracks[254].onSet = [this] {
    this->Kill(255);
    this->Kill(257);
  };

  this->engine.Update(0.5f, 0.5f);
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (i == 11 || i == 300 || i == 255 || i == 257) {
      EXPECT_EQ(tracks[i].sets, 1) << i;  // only in the first Update
    } else {
      this->ExpectMovedHalfway(i);
    }
  }
  EXPECT_EQ(this->engine.ActiveCount(), 600u - 6u);

  this->log.clear();
  this->engine.Update(0.5f, 0.5f);
  EXPECT_EQ(this->log.find(" 3 "), std::string::npos);
  EXPECT_EQ(this->log.find(" 10 "), std::string::npos);
  EXPECT_EQ(tracks[599].sets, 3);
}

// A setter in the middle of a run starts enough tweens of the same setter type to move the
// tables. The rest of the run is set from where the tables are now, the new tweens not before
// the next Update, and then behind all the older ones.
TYPED_TEST(TweenRuns, SetterThatStartsTweensOfItsOwnTypeLeavesThemForTheNextUpdate) {
  using T = TypeParam;
  this->StartAll(8);
  std::vector<Track<T>> started(3000);
  this->tracks[2].onSet = [&] {
    for (std::size_t i = 0; i < started.size(); ++i) {
      Track<T>* t = &started[i];
      t->log = &this->log;
      t->name = "n" + std::to_string(i);
      StartTrack(this->engine, t, Splat<T>(1.0f), 0.0f);
    }
  };

  this->engine.Update(0.5f, 0.5f);
  EXPECT_EQ(this->log, "0 1 2 3 4 5 6 7 ");
  for (std::size_t i = 0; i < 8; ++i) this->ExpectMovedHalfway(i);
  for (const Track<T>& t : started) ASSERT_EQ(t.sets, 0);

  this->log.clear();
  this->engine.Update(0.5f, 0.5f);
  EXPECT_EQ(this->log.substr(0, 19), "0 1 2 3 4 5 6 7 n0 ");
  for (const Track<T>& t : started) ASSERT_EQ(t.value, Splat<T>(1.0f));
  EXPECT_EQ(this->engine.ActiveCount(), 8u);
}

// A setter changes the ease of a later tween of its run and the clock of another: both move by
// what they were changed to in this same Update, as if changed before it.
TYPED_TEST(TweenRuns, SetterThatChangesALaterTweensEaseOrClockMovesItByThemAtOnce) {
  using T = TypeParam;
  this->StartAll(5);
  this->tracks[1].onSet = [this] {
    this->builders[2].SetEase(Ease::InQuad);
    this->builders[3].SetUnscaled();
  };
  this->engine.Update(0.5f, 1.0f);
  EXPECT_EQ(this->tracks[2].value, Splat<T>(3 * 0.25f));  // InQuad at half the way
  EXPECT_EQ(this->tracks[3].value, Splat<T>(4 * 0.75f));  // 0.5 s, then 1 s of unscaled time
  for (std::size_t i : {0u, 1u, 4u}) this->ExpectMovedHalfway(i);
}

// Destroying linked objects, or linking a tween to a destroyed one, from a setter earlier in the
// same Update: in the block before, in the same block of linked tweens, and in the same run of
// unlinked ones. Those tweens are not set again and never complete; their neighbours go on.
TYPED_TEST(TweenRuns, LinkEndedByAnEarlierSetterIsNeverSet) {
  Probe probes[3], dead;
  dead.Destroy();
  int completions = 0;
  this->tracks.reserve(6);
  this->StartAll(0);
  for (std::size_t i = 0; i < 6; ++i) {
    auto& t = this->tracks.emplace_back();
    t.log = &this->log;
    t.name = std::to_string(i);
    TweenBuilder b = StartTrack(this->engine, &t, Splat<TypeParam>(1.0f), 2.0f).OnComplete([&completions] {
      ++completions;
    });
    if (i >= 1 && i <= 3) b.SetLink(probes[i - 1]);
    this->builders.push_back(b);
  }
  this->engine.Update(0.5f, 0.5f);

  this->tracks[0].onSet = [&] { probes[1].Destroy(); };              // tween 2
  this->tracks[1].onSet = [&] { probes[2].Destroy(); };              // tween 3, linked beside it
  this->tracks[4].onSet = [&] { this->builders[5].SetLink(dead); };  // 5, walked with 4, unlinked
  this->log.clear();
  this->engine.Update(0.5f, 0.5f);
  EXPECT_EQ(this->log, "0 1 4 ");
  EXPECT_EQ(this->engine.ActiveCount(), 3u);

  this->engine.Update(2, 2);
  EXPECT_EQ(completions, 3);
  for (std::size_t i : {2u, 3u, 5u}) EXPECT_EQ(this->tracks[i].sets, 1) << i;
}

// Tweens of every kind side by side: setters of different held types, setters too large to be
// held, floats and colours, a linked one, one in its delay and one that finishes. Each Update
// calls them in start order, a completion right after its tween's last set.
TEST(TweenRunsMixed, SetterTypesValueSizesAndStepsKeepStartOrder) {
  TweenEngine engine;
  Probe owner;
  std::string log;
  std::vector<Track<float>> floats(16);
  std::vector<Track<glm::vec4>> colours(16);
  std::array<char, 32> big{};  // makes a setter too large to be held
  std::size_t next = 0;
  auto track = [&](auto& tracks, const char* name) {
    auto* t = &tracks[next++];
    t->log = &log;
    t->name = name;
    return t;
  };
  enum Kind { HeldA, HeldB, Large };
  auto floatTween = [&](const char* name, Kind kind, float duration = 2) {
    Track<float>* t = track(floats, name);
    auto get = [t] { return t->value; };
    TweenBuilder b = kind == HeldA ? engine.To<float>(
                                         get, [t](float x) { t->Set(x); }, 1.0f, duration)
                     : kind == HeldB ? engine.To<float>(
                                           get, [t](float x) { t->Set(x); }, 1.0f, duration)
                                     : engine.To<float>(
                                           get, [t, big](float x) { t->Set(x); }, 1.0f, duration);
    return b.OnComplete([&log, name] { log += std::string("|") + name + " "; });
  };
  auto colourTween = [&](const char* name, Kind kind) {
    Track<glm::vec4>* t = track(colours, name);
    auto get = [t] { return t->value; };
    const glm::vec4 end(1, 2, 3, 4);
    return kind == HeldA ? engine.To<glm::vec4>(
                               get, [t](glm::vec4 x) { t->Set(x); }, end, 2.0f)
                         : engine.To<glm::vec4>(
                               get, [t, big](glm::vec4 x) { t->Set(x); }, end, 2.0f);
  };
  floatTween("a", HeldA);
  floatTween("b", HeldA);
  floatTween("c", HeldB);
  floatTween("d", Large);
  colourTween("e", HeldA);
  floatTween("f", HeldA);
  colourTween("g", Large);
  colourTween("h", HeldA);
  floatTween("i", HeldA).SetLink(owner);
  floatTween("j", HeldA, 0.75f);  // finishes in the second Update
  floatTween("k", HeldA).SetDelay(0.75f);
  floatTween("l", Large);
  floatTween("m", HeldA);

  engine.Update(0.5f, 0.5f);
  EXPECT_EQ(log, "a b c d e f g h i j l m ");
  log.clear();
  engine.Update(0.5f, 0.5f);
  EXPECT_EQ(log, "a b c d e f g h i j |j k l m ");
  log.clear();
  engine.Update(0.5f, 0.5f);
  EXPECT_EQ(log, "a b c d e f g h i k l m ");

  // 1.5 s of 2 s, linear from 0: three quarters of the way, whichever path set them.
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 8u, 11u, 12u})
    EXPECT_EQ(floats[i].value, 0.75f) << floats[i].name;
  for (std::size_t i : {4u, 6u, 7u})
    EXPECT_EQ(colours[i].value, glm::vec4(0.75f, 1.5f, 2.25f, 3.0f)) << colours[i].name;
  EXPECT_EQ(floats[9].value, 1.0f);
  EXPECT_EQ(floats[10].value, 0.375f);  // 0.75 s of motion after its delay
}

// One tween of each ease, floats and pairs alternating, so the walk changes curve at every tween:
// each moves along its own curve.
TEST(TweenRunsMixed, EveryEaseMovesAlongItsOwnCurve) {
  TweenEngine engine;
  std::vector<float> floats(kEaseCount);
  std::vector<glm::vec2> pairs(kEaseCount);
  for (int i = 0; i < kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    float* f = &floats[static_cast<std::size_t>(i)];
    glm::vec2* p = &pairs[static_cast<std::size_t>(i)];
    engine.To<float>([f] { return *f; }, [f](float x) { *f = x; }, 1.0f, 1.0f).SetEase(ease);
    engine.To<glm::vec2>([p] { return *p; }, [p](glm::vec2 x) { *p = x; }, glm::vec2(1, -1), 1.0f)
        .SetEase(ease);
  }
  engine.Update(0.25f, 0.25f);  // starts them
  engine.Update(0.25f, 0.25f);  // walks them
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE(i);
    const float e = Evaluate(static_cast<Ease>(i), 0.5f);
    EXPECT_EQ(floats[static_cast<std::size_t>(i)], e);
    EXPECT_EQ(pairs[static_cast<std::size_t>(i)], glm::vec2(e, -e));
  }
}

}  // namespace
}  // namespace platform
