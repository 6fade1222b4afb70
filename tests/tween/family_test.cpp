// The transition rules of every value member, run as one table (tween_fixture.h): completion
// orders, start states, what a repeated state does, activation, inactive objects, external time,
// zero-length transitions, interruptions and missing targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tween/tween_fixture.h"
#include "tests/tween/tween_members.h"

using namespace tween_fixture;

namespace {

// Each member starts from the settled out look, and the probe hides which property it drives, so
// the same numbers hold for the whole table.
TEST_P(MemberTest, InAndOutReachTheirValuesAndRaiseTheirEventsOnce) {
  Probe p = MakeSettled();
  Count in(*p.onIn), out(*p.onOut);
  p.in();
  EXPECT_TRUE(p.state()) << "the state is in as soon as the in transition starts";
  EXPECT_NEAR(p.read(), kOut, kEps) << "nothing has moved yet";
  world.Seconds(kTransition);
  EXPECT_NEAR(p.read(), kIn, kEps);
  EXPECT_EQ(in.n, 1);
  // A repeated In is ignored even by members that restart when their state is assigned again.
  p.in();  // already in: nothing
  world.Seconds(kTransition);
  EXPECT_EQ(in.n, 1);
  p.out();
  EXPECT_FALSE(p.state());
  world.Seconds(kTransition);
  EXPECT_NEAR(p.read(), kOut, kEps);
  EXPECT_EQ(out.n, 1);
  EXPECT_EQ(in.n, 1);
}

TEST_P(MemberTest, OutCompletionDeactivatesBeforeOrAfterItsEventAsTheMemberSays) {
  const MemberCase& c = GetParam();
  Probe p = MakeSettled();
  // The setter reports whether the member has this switch at all. Without it the object must
  // simply stay active.
  const bool hasSwitch = p.disactiveWhenOut(true);
  std::vector<bool> activeAtEvent;
  // Records whether the object is still active at the moment of the event, the only point where
  // the two orders can be told apart.
  p.onOut->AddListener([&] { activeAtEvent.push_back(p.object->ActiveSelf()); });
  // Starts from the in state so that Out is a real transition with a completion to observe.
  p.forceSetState(true);
  p.out();
  world.Seconds(kTransition);
  ASSERT_EQ(activeAtEvent.size(), 1u);
  if (!hasSwitch) {
    EXPECT_TRUE(p.object->ActiveSelf());
    return;
  }
  EXPECT_EQ(activeAtEvent[0], !c.deactivatesBeforeOutEvent);
  EXPECT_FALSE(p.object->ActiveSelf());
}

TEST_P(MemberTest, ForceSetStateDuringATweenShowsThatEndAndTheTweenStillCompletes) {
  const MemberCase& c = GetParam();
  Probe p = MakeSettled();
  Count in(*p.onIn);
  p.in();
  world.Frames(2);
  // Forcing writes the state and the look but leaves the running tween alone, so the value goes
  // back to following the tween and ends at kIn.
  p.forceSetState(false);
  EXPECT_FALSE(p.state());
  EXPECT_NEAR(p.read(), kOut, kEps);
  world.Seconds(kTransition);
  EXPECT_EQ(in.n, 1);
  EXPECT_NEAR(p.read(), kIn, kEps);
  // Members that record the state on completion read in again; the others keep what was forced.
  EXPECT_EQ(p.state(), c.recordsStateOnComplete);
}

// A separate suite, so that only members with the trigger-out switch are run through it.
class TriggerOutTest : public MemberTest {};

TEST_P(TriggerOutTest, TriggerOutWhenInCompletePlaysInThenOut) {
  const MemberCase& c = GetParam();
  Probe p = MakeSettled();
  ASSERT_TRUE(p.triggerOut(true));
  std::vector<std::string> log;
  float atInEvent = 0;
  p.onIn->AddListener([&] {
    log.push_back(p.state() ? "in, state in" : "in, state out");
    atInEvent = p.read();
  });
  p.onOut->AddListener([&] { log.push_back("out"); });
  p.in();
  // Long enough for the in transition but not for the out transition that follows, so exactly one
  // event is logged so far.
  world.Seconds(kTransition);
  ASSERT_EQ(log.size(), 1u);
  // TweenOutlineWidth starts the out transition before it raises onInComplete.
  EXPECT_EQ(log[0], c.outStartsBeforeInEvent ? "in, state out" : "in, state in");
  EXPECT_NEAR(atInEvent, kIn, kEps);
  EXPECT_FALSE(p.state()) << "the out transition has started";
  world.Seconds(kTransition);
  EXPECT_EQ(log, (std::vector<std::string>{log[0], "out"}));
  EXPECT_NEAR(p.read(), kOut, kEps);
}

TEST_P(MemberTest, AssigningTheSameStateAgainRestartsOrIsIgnored) {
  const MemberCase& c = GetParam();
  Probe p = MakeSettled();
  Count in(*p.onIn);
  p.in();
  world.Seconds(kTransition);
  ASSERT_EQ(in.n, 1);
  // Assigns the state directly, unlike In, which does nothing when already in. Some members treat
  // this as a new transition and raise the event a second time.
  p.setState(true);
  world.Seconds(kTransition);
  EXPECT_EQ(in.n, c.restartsOnSameState ? 2 : 1);
  EXPECT_NEAR(p.read(), kIn, kEps) << "a restart runs from the value reached to the same end";
}

TEST_P(MemberTest, ActiveWhenInActivatesOnInOrOnEveryTransition) {
  const MemberCase& c = GetParam();
  Probe in = MakeSettled();
  const bool hasSwitch = in.activeWhenIn(true);
  EXPECT_EQ(hasSwitch, c.activates != Activates::Never);
  in.object->SetActive(false);
  in.in();
  EXPECT_EQ(in.object->ActiveSelf(), c.activates != Activates::Never);

  // A second object checks the other direction: only members that activate on every transition may
  // switch it on when going out.
  Probe out = MakeSettled();
  out.activeWhenIn(true);
  out.forceSetState(true);
  out.object->SetActive(false);
  out.out();
  EXPECT_EQ(out.object->ActiveSelf(), c.activates == Activates::Every);
}

TEST_P(MemberTest, UnderAnInactiveParentTheValueJumpsOrTheTweenStillRuns) {
  const MemberCase& c = GetParam();
  platform::SceneObject* parent = world.Create("parent");
  parent->SetActive(false);
  // The object itself is active and only its parent is not, so activating the object could not
  // make it visible.
  Probe p = c.make(world, &parent->transform(), true);
  world.Frames(1);
  Count in(*p.onIn);
  p.in();
  EXPECT_TRUE(p.state());
  if (c.jumpsWhenInactive) {
    EXPECT_NEAR(p.read(), kIn, kEps) << "shown at once";
  }
  world.Seconds(kTransition);
  // A member that jumps shows the value without a tween, and so never raises its completion event.
  EXPECT_EQ(in.n, c.jumpsWhenInactive ? 0 : 1);
}

TEST_P(MemberTest, TheInTransitionWaitsItsDelayThenFollowsItsEasing) {
  Probe p = MakeSettled();
  p.setInEaseAndDelay(platform::Ease::OutCubic, 0.2f);
  p.setTimes(0.2f, 0.2f);
  p.in();
  world.Seconds(0.15);
  EXPECT_NEAR(p.read(), kOut, kEps) << "still in the delay";
  // The clock now stands at 0.3 s, less the delay of 0.2 s. Halfway through, out-cubic gives 1 -
  // 0.5 x 0.5 x 0.5 = 0.875.
  world.Seconds(0.15);  // 0.1 s into the motion, half of it: out-cubic has covered 7/8
  EXPECT_NEAR(p.read(), kOut + (kIn - kOut) * 0.875f, 0.02f);
}

TEST_P(MemberTest, ZeroDurationCompletesOnTheNextFrameNotInsideTheCall) {
  Probe p = MakeSettled();
  p.setTimes(0, 0);
  Count in(*p.onIn);
  p.in();
  // Callers may therefore add listeners right after the call and still receive the event.
  EXPECT_EQ(in.n, 0);
  EXPECT_NEAR(p.read(), kOut, kEps);
  world.Frames(1);
  EXPECT_EQ(in.n, 1);
  EXPECT_NEAR(p.read(), kIn, kEps);
}

TEST_P(MemberTest, InDuringAnOutTransitionSnapsToOutAndPlaysTheWholeIn) {
  Probe p = MakeSettled();
  Count in(*p.onIn), out(*p.onOut);
  p.forceSetState(true);
  p.out();
  world.Frames(3);
  // Makes sure the interruption comes in mid-motion, at neither end, or the snap below would prove
  // nothing.
  ASSERT_GT(p.read(), kOut + 0.01f);
  ASSERT_LT(p.read(), kIn - 0.01f);
  p.in();
  EXPECT_NEAR(p.read(), kOut, kEps) << "snapped to the full out look";
  world.Frames(3);
  EXPECT_LT(p.read(), kIn - 0.01f) << "the in transition is played whole";
  // Ample time for the abandoned out transition to complete as well, had it been left running.
  world.Seconds(kTransition * 3);
  EXPECT_NEAR(p.read(), kIn, kEps);
  EXPECT_EQ(in.n, 1);
  EXPECT_EQ(out.n, 0) << "the interrupted out transition never completes";
}

class ExternalTimeTest : public MemberTest {};

TEST_P(ExternalTimeTest, ExternalTimeReplacesTheStoredTimeForThatTransitionOnly) {
  Probe p = MakeSettled();
  // The stored out time of 2 s is far longer than the one supplied below, so the moment of
  // completion tells which of them was used.
  p.setTimes(kTime, 2.0f);
  int calls = 0;
  ASSERT_TRUE(p.external(nullptr, [&] {
    ++calls;
    return kTime;
  }));
  Count in(*p.onIn), out(*p.onOut);
  p.in();  // externalTimeIn is empty: timeIn
  world.Seconds(kTransition);
  EXPECT_EQ(in.n, 1);
  EXPECT_EQ(calls, 0);
  p.out();
  EXPECT_EQ(calls, 1) << "called once, as the transition starts";
  world.Seconds(kTransition);
  EXPECT_EQ(out.n, 1) << "lasted what externalTimeOut returned";
  // The stored timeOut is untouched: without the source the out transition takes 2 s.
  p.external(nullptr, nullptr);
  // The member is already out, so a plain Out would do nothing.
  p.forceOut();
  world.Seconds(1.0);
  EXPECT_EQ(out.n, 1);
  // 2.1 s since the forced start, just past the stored 2 s.
  world.Seconds(1.1);
  EXPECT_EQ(out.n, 2);
}

TEST_P(MemberTest, WithoutItsTargetTransitionsAndEventsStillRun) {
  // The value is not checked here, since there is no target to read it from. State and events must
  // not depend on one.
  Probe p = MakeSettled(/*withTarget=*/false);
  Count in(*p.onIn), out(*p.onOut);
  p.in();
  world.Seconds(kTransition);
  p.out();
  world.Seconds(kTransition);
  EXPECT_EQ(in.n, 1);
  EXPECT_EQ(out.n, 1);
  EXPECT_FALSE(p.state());
}

TEST_P(MemberTest, ADestroyedObjectEndsItsTweenSilently) {
  Probe p = MakeSettled();
  Count in(*p.onIn);
  p.in();
  world.Frames(2);
  // From here on the test reads only the counter, because the probe's object is gone.
  platform::Destroy(*p.object);
  world.Seconds(kTransition);
  EXPECT_EQ(in.n, 0);
}

// ---- Start states

TEST_P(MemberTest, StartStateIsAppliedBeforeTheFirstFrame) {
  for (bool startIn : {true, false}) {
    Probe p = GetParam().make(world, nullptr, true);
    // Has to be set before the first frame, which is when the start state is applied.
    p.startIn(startIn);
    world.Frames(1);
    EXPECT_EQ(p.state(), startIn);
    EXPECT_NEAR(p.read(), startIn ? kIn : kOut, kEps);
  }
}

class StartNoneTest : public MemberTest {};

TEST_P(StartNoneTest, StartStateNoneTouchesNothing) {
  Probe p = GetParam().make(world, nullptr, true);
  p.startNone();
  // Whatever the target happens to hold is the expected value, since nothing may be written.
  const float before = p.read();
  world.Frames(1);
  EXPECT_FALSE(p.state());
  EXPECT_NEAR(p.read(), before, kEps);
}

TEST_P(MemberTest, AStateWriteBeforeTheFirstFrameSkipsTheStartStateOnlyWhereTheMemberSaysSo) {
  const MemberCase& c = GetParam();
  Probe p = c.make(world, nullptr, true);
  // The start state is the opposite of what In sets next, so the state after the first frame shows
  // which of the two won.
  p.startIn(false);
  p.in();  // another component shows it at creation
  world.Frames(1);
  const bool skipped = c.start == Start::EnumerationUnlessSet || c.start == Start::AlwaysUnlessSet;
  EXPECT_EQ(p.state(), skipped);
}

TEST_P(MemberTest, ForceSetStateBeforeTheFirstFrameDoesNotPreventTheStartState) {
  Probe p = GetParam().make(world, nullptr, true);
  p.startIn(false);
  // Unlike In, a forced state does not count as set by another component, so the start state
  // replaces it for every member.
  p.forceSetState(true);
  world.Frames(1);
  EXPECT_FALSE(p.state());
  EXPECT_NEAR(p.read(), kOut, kEps);
}

// Runs the common rules for the whole table. The filtered suites below pick the members that have
// the feature they test.
INSTANTIATE_TEST_SUITE_P(Members, MemberTest, ::testing::ValuesIn(ValueMembers()), CaseName);
INSTANTIATE_TEST_SUITE_P(Members, TriggerOutTest,
                         ::testing::ValuesIn(Where([](const MemberCase& c) { return c.hasTriggerOut; })),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(Members, ExternalTimeTest,
                         ::testing::ValuesIn(Where([](const MemberCase& c) { return c.hasExternalTime; })),
                         CaseName);
// Only members whose start state is an enumeration can be told to have none.
INSTANTIATE_TEST_SUITE_P(Members, StartNoneTest, ::testing::ValuesIn(Where([](const MemberCase& c) {
                           return c.start == Start::Enumeration || c.start == Start::EnumerationUnlessSet;
                         })),
                         CaseName);

// ---- Missing targets: the apply step still records curValue, and the next tween starts from it.

class LateTargetTest : public MemberTest {};

TEST_P(LateTargetTest, ATargetAddedLaterIsDrivenFromTheValueRecordedMeanwhile) {
  Probe p = MakeSettled(/*withTarget=*/false);
  p.in();
  world.Seconds(kTransition);  // curValue = kIn, nothing written
  // Each target arrives with a value of its own, 0.1, that differs from the recorded kIn. The
  // names have to agree with the filter below, or a member would run without a target.
  if (GetParam().name == "TweenAlpha") p.object->AddComponent<platform::CanvasGroup>()->SetAlpha(0.1f);
  if (GetParam().name == "TweenColor") p.object->AddComponent<platform::Image>()->SetColor(glm::vec4(0.1f));
  if (GetParam().name == "TweenVolumeWeight")
    p.object->AddComponent<platform::PostProcessVolume>()->weight = 0.1f;
  if (GetParam().name == "TweenOutlineWidth")
    p.object->AddComponent<platform::Outline>()->SetOutlineWidth(0.1f);
  if (GetParam().name == "TweenIntensity") p.object->AddComponent<platform::Light>()->intensity = 0.1f;
  p.setState(false);  // tweens from curValue, not from the target's own 0.1
  // One frame moves the value only slightly, so it has to be just under kIn.
  world.Frames(1);
  EXPECT_GT(p.read(), kIn - 0.1f);
  EXPECT_LT(p.read(), kIn);
}

INSTANTIATE_TEST_SUITE_P(Members, LateTargetTest, ::testing::ValuesIn(Where([](const MemberCase& c) {
                           for (const char* name : {"TweenAlpha", "TweenColor", "TweenVolumeWeight",
                                                    "TweenOutlineWidth", "TweenIntensity"})
                             if (c.name == name) return true;
                           return false;
                         })),
                         CaseName);

}  // namespace
