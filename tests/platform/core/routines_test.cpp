/*
 * Checks when coroutines and delayed calls on a component run, and what stops them. A test starts
 * work on a Host, advances the world by frames or seconds, and then reads the log or a counter.
 * Deactivating the object ends its routines but leaves its delayed calls pending, while destroying
 * it ends the calls as well.
 */
#include <gtest/gtest.h>

#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::HeadlessWorld;

namespace {

struct Host : Component {
  std::vector<std::string> log;
  // The wait is taken by value, so the coroutine holds its own copy while suspended.
  Routine Sequence(RoutineAwait first) {
    log.push_back("begin");
    co_await first;
    log.push_back("end");
  }
  void Update() override { log.push_back("update"); }
};

class Routines : public ::testing::Test {
 protected:
  HeadlessWorld world;
  // Declared after world because members are initialised in that order and this one needs the
  // world.
  Host* host = world.Create("host")->AddComponent<Host>();
};

TEST_F(Routines, StartRunsToTheFirstWaitAndNextFrameResumesAfterThatFramesUpdate) {
  world.Frames(1);
  host->log.clear();
  host->StartRoutine(host->Sequence(NextFrame()));
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin"}));
  world.Frames(1);
  EXPECT_EQ(host->log, (std::vector<std::string>{"begin", "update", "end"}));
}

TEST_F(Routines, ScaledWaitFollowsTheTimeScaleAndRealWaitIgnoresIt) {
  struct Case {
    RoutineAwait wait;
    double secondsBeforeEnd;
  };
  // Time scale 0.5: one scaled second takes two real seconds.
  for (const Case& c : {Case{WaitForSeconds(1.0), 2.0}, Case{WaitForSecondsRealtime(1.0), 1.0}}) {
    HeadlessWorld w;
    auto* h = w.Create("h")->AddComponent<Host>();
    w.SetTimeScale(0.5);
    h->StartRoutine(h->Sequence(c.wait));
    // At half speed 1.95 real seconds are 0.975 scaled ones, just short of the wait; the next 0.1
    // brings them to 1.025.
    w.Seconds(c.secondsBeforeEnd - 0.05);
    EXPECT_EQ(std::count(h->log.begin(), h->log.end(), "end"), 0);
    w.Seconds(0.1);
    EXPECT_EQ(std::count(h->log.begin(), h->log.end(), "end"), 1);
  }
}

TEST_F(Routines, DeactivationStopsRoutinesForGood) {
  host->StartRoutine(host->Sequence(WaitForSeconds(0.1)));
  host->sceneObject().SetActive(false);
  host->sceneObject().SetActive(true);
  world.Seconds(0.5);
  EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "end"), 0);
}

TEST_F(Routines, StopAllRoutinesAndStartOnInactiveObjectDoNothingFurther) {
  host->StartRoutine(host->Sequence(NextFrame()));
  host->StopAllRoutines();
  world.Frames(2);
  EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "end"), 0);

  host->sceneObject().SetActive(false);
  host->log.clear();
  // An inactive object refuses the routine and returns 0, and the body never begins, so not even
  // "begin" is logged.
  EXPECT_EQ(host->StartRoutine(host->Sequence(NextFrame())), 0u);
  EXPECT_TRUE(host->log.empty());
}

TEST_F(Routines, ARoutineMayStopItselfAndStartItsSuccessor) {
  struct Page : Component {
    int ins = 0;
    Routine In() {
      ++ins;
      co_await NextFrame();
      if (ins < 3) Restart();
    }
    void Restart() {
      // Called from inside In, this stops the very routine that is running, whose state must last
      // until control returns to it.
      StopAllRoutines();
      StartRoutine(In());
    }
  };
  auto* page = world.Create("page")->AddComponent<Page>();
  page->Restart();
  // The chain counts 1, 2, 3 and then ends; the spare frames would expose a further restart.
  world.Frames(5);
  EXPECT_EQ(page->ins, 3);
}

TEST_F(Routines, DelayedCallsCountScaledTimeCanBeCancelledAndSurviveDeactivation) {
  int calls = 0;
  world.SetTimeScale(2);
  host->Invoke([&] { ++calls; }, 1.0f);
  const InvokeId cancelled = host->Invoke([&] { calls += 100; }, 0.2f);
  host->CancelInvoke(cancelled);
  host->sceneObject().SetActive(false);
  // At double speed 0.45 real seconds are 0.9 scaled ones, so the call due at 1.0 has not run; 0.1
  // more makes 1.1.
  world.Seconds(0.45);
  EXPECT_EQ(calls, 0);
  world.Seconds(0.1);
  EXPECT_EQ(calls, 1);
}

TEST_F(Routines, DelayedCallOfADestroyedComponentNeverRuns) {
  int calls = 0;
  host->Invoke([&] { ++calls; }, 0.1f);
  // From here on host must not be used, as the coming frames free it.
  Destroy(host->sceneObject());
  world.Seconds(0.5);
  EXPECT_EQ(calls, 0);
}

TEST_F(Routines, ZeroDelayCallRunsInTheNextFrameNotInsideTheCall) {
  int calls = 0;
  host->Invoke([&] { ++calls; }, 0);
  EXPECT_EQ(calls, 0);
  world.Frames(1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
