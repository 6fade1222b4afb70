#include "platform/packages/tween_engine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

// Every allocation of this test program is counted, so the steady-state test can see that
// starting and finishing tweens allocates nothing.
namespace {
std::size_t g_allocations = 0;
}  // namespace

// The replacements pair malloc with free on purpose; the optimiser's new/delete matching check
// cannot see that they replace the global pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace platform {
namespace {

// An object whose destruction the test decides.
class Probe : public Object {
 public:
  void Destroy() { MarkDestroyed(); }
};

// A float property and a record of what its tween did to it.
struct Prop {
  float value = 0;
  int gets = 0;
  std::vector<float> sets;
  int completions = 0;

  auto Getter() {
    return [this] {
      ++gets;
      return value;
    };
  }
  auto Setter() {
    return [this](float v) {
      value = v;
      sets.push_back(v);
    };
  }
  auto Completion() {
    return [this] { ++completions; };
  }
};

class TweenEngineTest : public ::testing::Test {
 protected:
  TweenBuilder Tween(Prop& p, float end, float duration) {
    return engine.To<float>(p.Getter(), p.Setter(), end, duration).OnComplete(p.Completion());
  }
  TweenEngine engine;
};

TEST_F(TweenEngineTest, NothingRunsInsideStartOrConfigureAndZeroDurationCompletesOnTheNextUpdate) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float duration : {0.0f, -1.0f, nan}) {  // a bad duration counts as zero
    SCOPED_TRACE(duration);
    Prop p;
    p.value = 3;
    const TweenHandle h = Tween(p, 7, duration).SetEase(Ease::OutBack).SetDelay(-2).SetUnscaled(false);
    EXPECT_EQ(p.gets, 0);
    EXPECT_TRUE(p.sets.empty());
    EXPECT_EQ(p.completions, 0);
    EXPECT_TRUE(engine.IsActive(h));
    EXPECT_EQ(engine.ActiveCount(), 1u);

    engine.Update(0, 0);  // no time passes, yet it finishes
    EXPECT_EQ(p.sets, std::vector<float>{7});
    EXPECT_EQ(p.completions, 1);
    EXPECT_FALSE(engine.IsActive(h));
    EXPECT_EQ(engine.ActiveCount(), 0u);

    engine.Update(1, 1);
    EXPECT_EQ(p.sets.size(), 1u);
    EXPECT_EQ(p.completions, 1);
  }
}

TEST_F(TweenEngineTest, EachUpdateSetsTheEasedValueAndTheLastSetsExactlyTheEnd) {
  Prop p;
  p.value = 0.1f;
  float valueAtCompletion = -1;
  engine.To<float>(p.Getter(), p.Setter(), 0.7f, 1.0f).SetEase(Ease::OutCubic).OnComplete([&] {
    ++p.completions;
    valueAtCompletion = p.value;
  });

  float elapsed = 0;
  for (int frame = 0; frame < 20 && p.completions == 0; ++frame) {
    engine.Update(0.1f, 0.1f);
    elapsed += 0.1f;
    if (elapsed < 1.0f) {
      EXPECT_NEAR(p.sets.back(), 0.1f + 0.6f * Evaluate(Ease::OutCubic, elapsed), 1e-5f);
    }
  }
  ASSERT_GE(p.sets.size(), 10u);
  EXPECT_EQ(p.sets.back(), 0.7f);
  EXPECT_EQ(valueAtCompletion, 0.7f);  // the end value is set before the completion runs
  EXPECT_EQ(p.completions, 1);
  EXPECT_EQ(p.gets, 1);

  const std::size_t sets = p.sets.size();
  engine.Update(0.1f, 0.1f);
  EXPECT_EQ(p.sets.size(), sets);
}

TEST_F(TweenEngineTest, KillStopsWhereItIsWithoutFinalSetOrCompletion) {
  Prop p, other;
  const TweenHandle h = Tween(p, 10, 1);
  Tween(other, 1, 5).SetDelay(10);
  engine.Update(0.5f, 0.5f);
  EXPECT_EQ(p.sets, std::vector<float>{5});

  engine.Kill(h);
  EXPECT_FALSE(engine.IsActive(h));
  EXPECT_EQ(engine.ActiveCount(), 1u);
  engine.Update(1, 1);
  EXPECT_EQ(p.sets, std::vector<float>{5});
  EXPECT_EQ(p.completions, 0);

  engine.Kill(h);              // already killed
  engine.Kill(TweenHandle{});  // names no tween
  EXPECT_EQ(engine.ActiveCount(), 1u);

  engine.KillAll();  // also the one still in its delay
  EXPECT_EQ(engine.ActiveCount(), 0u);
  engine.Update(10, 10);
  EXPECT_EQ(other.gets, 0);
  EXPECT_TRUE(other.sets.empty());
  EXPECT_EQ(other.completions, 0);
}

TEST_F(TweenEngineTest, StaleHandleNeverTouchesANewerTweenInTheSameSlot) {
  Prop finished, killed, newer;
  const TweenHandle finishedHandle = Tween(finished, 1, 0);
  engine.Update(0, 0);
  const TweenHandle killedHandle = Tween(killed, 1, 1);
  ASSERT_EQ(killedHandle.index, finishedHandle.index);  // the slot was reused
  engine.Kill(killedHandle);
  const TweenHandle newerHandle = Tween(newer, 1, 1);
  ASSERT_EQ(newerHandle.index, finishedHandle.index);

  engine.Kill(finishedHandle);
  engine.Kill(killedHandle);
  EXPECT_FALSE(engine.IsActive(finishedHandle));
  EXPECT_FALSE(engine.IsActive(killedHandle));
  EXPECT_TRUE(engine.IsActive(newerHandle));
  engine.Update(1, 1);
  EXPECT_EQ(newer.sets, std::vector<float>{1});
  EXPECT_EQ(newer.completions, 1);
}

TEST_F(TweenEngineTest, StartValueIsReadWhenTheDelayEnds) {
  Prop p, q;
  Tween(p, 20, 1).SetDelay(1);
  q.value = 4;
  Tween(q, 20, 1).SetDelay(0.25f);

  engine.Update(0.5f, 0.5f);
  EXPECT_EQ(p.gets, 0);
  EXPECT_TRUE(p.sets.empty());
  EXPECT_EQ(q.sets, std::vector<float>{8});  // time left over after the delay counts as motion
  p.value = 10;                              // changed while the tween waits: this is where it starts from
  engine.Update(0.75f, 0.75f);
  EXPECT_EQ(p.gets, 1);
  EXPECT_EQ(p.sets, std::vector<float>{12.5f});  // 0.25 s of motion from 10 toward 20
  EXPECT_EQ(q.sets.back(), 20);
  engine.Update(1, 1);
  EXPECT_EQ(p.sets.back(), 20);
  EXPECT_EQ(p.gets, 1);
  EXPECT_EQ(p.completions, 1);
}

TEST_F(TweenEngineTest, ScaledAndUnscaledTweensCountTheirOwnTime) {
  Prop scaled, unscaled;
  Tween(scaled, 1, 1).SetDelay(0.5f);
  Tween(unscaled, 1, 1).SetDelay(0.5f).SetUnscaled();

  engine.Update(0, 0.5f);  // time scale 0: only unscaled time passes
  engine.Update(0, 0.5f);
  EXPECT_TRUE(scaled.sets.empty());
  EXPECT_EQ(unscaled.sets, (std::vector<float>{0.0f, 0.5f}));

  engine.Update(1.5f, 0);  // only scaled time passes: delay and whole duration at once
  EXPECT_EQ(scaled.sets, std::vector<float>{1});
  EXPECT_EQ(scaled.completions, 1);
  EXPECT_EQ(unscaled.sets.back(), 0.5f);  // set again, where it was
  EXPECT_EQ(unscaled.completions, 0);

  engine.Update(0, -3);  // a negative frame time is no time
  EXPECT_EQ(unscaled.sets.back(), 0.5f);
  EXPECT_EQ(unscaled.completions, 0);
  engine.Update(0, 0.5f);
  EXPECT_EQ(unscaled.completions, 1);
}

// Ends a linked tween at each point of its life by destroying the object; the property is never
// touched again and the completion never runs.
TEST(TweenEngineLink, DestroyedLinkedObjectIsNeverTouchedAgain) {
  enum class When { Never, BeforeLinking, DuringDelay, WhileMoving, InTheFinalSetter };
  for (When when :
       {When::Never, When::BeforeLinking, When::DuringDelay, When::WhileMoving, When::InTheFinalSetter}) {
    SCOPED_TRACE(static_cast<int>(when));
    TweenEngine engine;
    Probe owner;
    bool destroyed = false;
    int touchedAfterDestroy = 0;
    int completions = 0;
    auto destroy = [&] {
      owner.Destroy();
      destroyed = true;
    };
    auto getter = [&] {
      touchedAfterDestroy += destroyed;
      return 0.0f;
    };
    auto setter = [&](float v) {
      touchedAfterDestroy += destroyed;
      if (when == When::InTheFinalSetter && v == 1.0f) destroy();
    };

    if (when == When::BeforeLinking) destroy();
    engine.To<float>(getter, setter, 1.0f, 1.0f).SetDelay(0.5f).SetLink(owner).OnComplete([&] {
      touchedAfterDestroy += destroyed;
      ++completions;
    });
    engine.Update(0.25f, 0.25f);  // in the delay
    if (when == When::DuringDelay) destroy();
    engine.Update(0.5f, 0.5f);  // moving
    if (when == When::WhileMoving) destroy();
    engine.Update(0.5f, 0.5f);
    engine.Update(0.5f, 0.5f);  // past the end

    EXPECT_EQ(touchedAfterDestroy, 0);
    EXPECT_EQ(completions, when == When::Never ? 1 : 0);
    EXPECT_EQ(destroyed, when != When::Never);
    EXPECT_EQ(engine.ActiveCount(), 0u);
  }
}

TEST_F(TweenEngineTest, CallbacksStartAndKillTweensDuringUpdate) {
  // A's completion starts `chained`; it must wait for the next Update although it lands in a
  // slot that this pass still visits (the one `spare` frees below).
  Prop a, chained;
  engine.To<float>(a.Getter(), a.Setter(), 1, 0).OnComplete([&] {
    ++a.completions;
    Tween(chained, 5, 0);
  });
  Prop spare;
  const TweenHandle spareHandle = Tween(spare, 1, 1);

  // A setter that kills its own tween and goes on using its captures.
  Prop self;
  TweenHandle selfHandle;
  selfHandle = engine
                   .To<float>(
                       self.Getter(),
                       [&, alive = std::make_shared<int>(0)](float v) {
                         engine.Kill(selfHandle);
                         self.sets.push_back(v + static_cast<float>(*alive));
                       },
                       1, 1)
                   .OnComplete(self.Completion());

  // A setter that kills a tween later in the same pass.
  Prop killer, victim;
  TweenHandle victimHandle;
  engine.To<float>(
      killer.Getter(),
      [&](float v) {
        killer.sets.push_back(v);
        engine.Kill(victimHandle);
      },
      1, 1);
  victimHandle = Tween(victim, 1, 1);

  // A completion that kills its own, finished tween and calls Update again (ignored).
  Prop own;
  TweenHandle ownHandle;
  ownHandle = engine.To<float>(own.Getter(), own.Setter(), 1, 0).OnComplete([&] {
    ++own.completions;
    engine.Kill(ownHandle);
    engine.Update(10, 10);
  });

  engine.Kill(spareHandle);
  engine.Update(0.5f, 0.5f);
  EXPECT_EQ(a.completions, 1);
  EXPECT_EQ(chained.gets, 0);
  EXPECT_TRUE(chained.sets.empty());
  EXPECT_EQ(self.sets, std::vector<float>{0.5f});
  EXPECT_FALSE(engine.IsActive(selfHandle));
  EXPECT_EQ(killer.sets, std::vector<float>{0.5f});
  EXPECT_EQ(victim.gets, 0);
  EXPECT_TRUE(victim.sets.empty());
  EXPECT_EQ(own.completions, 1);
  EXPECT_EQ(own.sets, std::vector<float>{1});
  EXPECT_EQ(engine.ActiveCount(), 2u);  // killer and chained

  engine.Update(0.5f, 0.5f);
  EXPECT_EQ(chained.sets, std::vector<float>{5});
  EXPECT_EQ(chained.completions, 1);
  EXPECT_EQ(self.sets.size(), 1u);
  EXPECT_EQ(self.completions, 0);
  EXPECT_EQ(victim.completions, 0);
  EXPECT_EQ(killer.sets, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(engine.ActiveCount(), 0u);
}

TEST_F(TweenEngineTest, CallbackThatGrowsTheTableKeepsRunningOnItsOwnCaptures) {
  std::vector<Prop> started(2000);
  Prop grower;
  int grown = 0;
  engine.To<float>(
      grower.Getter(),
      [this, &started, &grower, &grown](float v) {
        for (Prop& p : started) Tween(p, 1, 0);
        grower.sets.push_back(v);  // the captures above must still be there
        ++grown;
      },
      1, 0);

  engine.Update(0, 0);
  EXPECT_EQ(grown, 1);
  EXPECT_EQ(grower.sets, std::vector<float>{1});
  EXPECT_EQ(engine.ActiveCount(), started.size());
  engine.Update(0, 0);
  EXPECT_EQ(engine.ActiveCount(), 0u);
  for (const Prop& p : started) ASSERT_EQ(p.completions, 1);
}

template <class T> T Ramp(float first) {
  if constexpr (std::is_same_v<T, float>) {
    return first;
  } else {
    T v;
    for (int i = 0; i < T::length(); ++i) v[i] = first + 0.37f * static_cast<float>(i);
    return v;
  }
}

template <class T> class TweenValueKinds : public ::testing::Test {};
using Kinds = ::testing::Types<float, glm::vec2, glm::vec3, glm::vec4>;
TYPED_TEST_SUITE(TweenValueKinds, Kinds);

TYPED_TEST(TweenValueKinds, EveryComponentMovesAndEndsExactly) {
  using T = TypeParam;
  TweenEngine engine;
  const T start = Ramp<T>(0.1f);
  const T end = Ramp<T>(-2.3f);
  T value = start;
  engine.To<T>([&] { return value; }, [&](T v) { value = v; }, end, 2.0f).SetEase(Ease::InQuad);

  engine.Update(1, 1);
  const T expected = start + (end - start) * 0.25f;
  if constexpr (std::is_same_v<T, float>) {
    EXPECT_NEAR(value, expected, 1e-5f);
  } else {
    for (int i = 0; i < T::length(); ++i) EXPECT_NEAR(value[i], expected[i], 1e-5f);
  }
  engine.Update(1, 1);
  EXPECT_EQ(value, end);
}

TEST(TweenEngineAllocations, StartingAndFinishingTweensAllocatesNothingOnceWarm) {
  constexpr std::size_t kCount = 1000;
  TweenEngine engine;
  std::vector<Probe> owners(kCount);
  std::vector<float> values(kCount);
  std::vector<glm::vec4> colours(kCount);
  std::size_t completions = 0;
  auto startAll = [&] {
    for (std::size_t i = 0; i < kCount; ++i) {
      TweenBuilder b = i % 2 == 0 ? engine.To<float>([&values, i] { return values[i]; },
                                                     [&values, i](float v) { values[i] = v; }, 1.0f, 0.5f)
                                  : engine.To<glm::vec4>([&colours, i] { return colours[i]; },
                                                         [&colours, i](glm::vec4 c) { colours[i] = c; },
                                                         glm::vec4(1, 0.5f, 0.25f, 1), 0.25f);
      b.SetEase(Ease::OutCubic)
          .SetDelay(0.1f)
          .SetUnscaled(i % 3 == 0)
          .SetLink(owners[i])
          .OnComplete([&completions] { ++completions; });
    }
  };
  auto runToEnd = [&] {
    for (int frame = 0; frame < 120 && engine.ActiveCount() > 0; ++frame) engine.Update(1 / 60.0f, 1 / 60.0f);
  };
  startAll();
  runToEnd();
  ASSERT_EQ(completions, kCount);

  const std::size_t before = g_allocations;
  startAll();
  runToEnd();
  const std::size_t allocations = g_allocations - before;

  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(completions, 2 * kCount);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Each Update moves the running tweens in the order they were started, whatever ended between:
// a tween started into a freed slot still comes after every older tween, and the tweens
// behind one that ends keep their order.
TEST(TweenEngineOrder, TweensMoveAndCompleteInStartOrderWhateverEndsBetween) {
  TweenEngine engine;
  std::string moves;  // one letter per setter call, "|" at each completion
  auto tween = [&](char name, float duration) {
    return engine.To<float>([] { return 0.0f; }, [&moves, name](float) { moves += name; }, 1.0f, duration)
        .OnComplete([&moves, name] { moves += std::string("|") + name; });
  };
  const TweenHandle a = tween('a', 0.5f);  // finishes in the second Update
  const TweenHandle b = tween('b', 10);
  tween('c', 10);
  tween('d', 10);
  engine.Update(0.25f, 0.25f);
  EXPECT_EQ(moves, "abcd");

  engine.Kill(b);
  const TweenHandle e = tween('e', 10);
  ASSERT_EQ(e.index, b.index);  // the freed slot, ahead of c and d in the slots
  moves.clear();
  engine.Update(0.25f, 0.25f);
  EXPECT_EQ(moves, "a|acde");
  EXPECT_FALSE(engine.IsActive(a));

  // Started from a completion during Update: behind all of them, from the next Update on.
  engine.To<float>([] { return 0.0f; }, [&moves](float) { moves += 'f'; }, 1.0f, 0.0f).OnComplete([&] {
    moves += "|f";
    tween('g', 10);
  });
  tween('h', 10);
  moves.clear();
  engine.Update(0.25f, 0.25f);
  EXPECT_EQ(moves, "cdef|fh");
  moves.clear();
  engine.Update(0.25f, 0.25f);
  EXPECT_EQ(moves, "cdehg");
}

// Ended tweens stay in the list until they are half of it: until then and after the close-up, a
// handle still reaches its own tween and the others keep moving in start order.
TEST(TweenEngineOrder, HandlesAndOrderHoldWhileEndedTweensWaitAndAfterTheyAreDropped) {
  TweenEngine engine;
  std::string moves;
  std::vector<TweenHandle> handles;
  for (char name = 'a'; name <= 'h'; ++name)
    handles.push_back(
        engine.To<float>([] { return 0.0f; }, [&moves, name](float) { moves += name; }, 1.0f, 10));
  const auto kill = [&](char name) { engine.Kill(handles[static_cast<std::size_t>(name - 'a')]); };
  const auto step = [&] {
    moves.clear();
    engine.Update(0.25f, 0.25f);
    return moves;
  };
  kill('b');
  kill('e');
  EXPECT_EQ(step(), "acdfgh");  // two of eight ended: they wait in place
  kill('g');
  EXPECT_EQ(step(), "acdfh");
  kill('a');  // now half: dropped before the next walk
  EXPECT_EQ(step(), "cdfh");
  kill('f');
  EXPECT_EQ(step(), "cdh");
  EXPECT_TRUE(engine.IsActive(handles[2]));
  EXPECT_FALSE(engine.IsActive(handles[5]));
  EXPECT_EQ(engine.ActiveCount(), 3u);
}

// A setter small enough to be stored beside the running tweens starts so many tweens that the
// tables grow and move, then goes on using its own capture.
TEST(TweenEngineGrowth, SmallSetterThatGrowsTheTablesKeepsItsCapture) {
  struct Context {
    TweenEngine engine;
    std::vector<float> values = std::vector<float>(3000);
    std::vector<float> sets;
  } context;
  Context* c = &context;
  context.engine.To<float>([] { return 0.0f; },
                           [c](float v) {
                             for (float& value : c->values)
                               c->engine.To<float>([&value] { return value; },
                                                   [&value](float x) { value = x; }, 1.0f, 0.0f);
                             c->sets.push_back(v);  // read through the capture after the tables moved
                           },
                           1.0f, 1.0f);

  context.engine.Update(0.5f, 0.5f);
  EXPECT_EQ(context.sets, std::vector<float>{0.5f});
  EXPECT_EQ(context.engine.ActiveCount(), 3001u);
  context.engine.Update(0.25f, 0.25f);
  EXPECT_EQ(context.sets.size(), 2u);
  EXPECT_EQ(context.values.front(), 1.0f);
  EXPECT_EQ(context.values.back(), 1.0f);
}

std::vector<int> g_counts;

// A setter that changes its own captures (mutable) keeps those changes from frame to frame.
TEST(TweenEngineGrowth, MutableSetterKeepsItsStateAcrossFrames) {
  TweenEngine engine;
  g_counts.clear();
  engine.To<float>([] { return 0.0f; }, [n = 0](float) mutable { g_counts.push_back(++n); }, 1.0f, 1.0f);
  for (int frame = 0; frame < 3; ++frame) engine.Update(0.25f, 0.25f);
  EXPECT_EQ(g_counts, (std::vector<int>{1, 2, 3}));
}

// Tweens killed between Updates leave their places for the next walk to drop; starting more
// before that reuses the places rather than growing past the warm size.
TEST(TweenEngineAllocations, KillingAndStartingBetweenUpdatesAllocatesNothingOnceWarm) {
  constexpr std::size_t kCount = 500;
  TweenEngine engine;
  std::vector<float> values(kCount);
  std::vector<TweenHandle> handles(kCount);
  auto startAll = [&] {
    for (std::size_t i = 0; i < kCount; ++i)
      handles[i] = engine.To<float>([&values, i] { return values[i]; },
                                    [&values, i](float v) { values[i] = v; }, 1.0f, 1.0f);
  };
  auto rounds = [&] {
    for (int round = 0; round < 20; ++round) {
      if (round % 2 == 0) engine.KillAll();
      else
        for (std::size_t i = 0; i < kCount; i += 2) engine.Kill(handles[i]);
      startAll();
    }
  };
  startAll();
  rounds();  // warm: the largest number running is kCount + kCount / 2

  const std::size_t before = g_allocations;
  rounds();
  EXPECT_EQ(g_allocations - before, 0u);

  engine.Update(0.5f, 0.5f);
  EXPECT_EQ(engine.ActiveCount(), kCount + kCount / 2);
  // Where an older tween of the same value survived, it moved first and the newer one started
  // from there.
  for (std::size_t i = 0; i < kCount; ++i) ASSERT_EQ(values[i], i % 2 == 1 ? 0.75f : 0.5f) << i;
}

}  // namespace
}  // namespace platform
