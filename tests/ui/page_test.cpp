// Pages: delayed in and out transitions in real time, cancelled by the next In or Out and ended
// by deactivation; the deactivation after an out transition.
#include <gtest/gtest.h>

#include "tests/ui/widget_fixture.h"
#include "ui/ui_page.h"

namespace ui_widgets {
namespace {

using clackworks::UIPage;

// Calls In, Out or SetState on a page, lets real time pass and compares the order of the logged
// events with the page's state and its object's active flag. MakePage attaches the two logging
// listeners and then applies the test's settings, and a test may add listeners of its own before
// the first frame. The waits are chosen to land just before and just after a delay ends.
class PageTest : public ::testing::Test {
 protected:
  WidgetWorld world;
  EventLog log;
  SceneObject& object = *world.Create("Page");

  UIPage& MakePage(const std::function<void(UIPage&)>& tweak = {}) {
    return *object.AddComponent<UIPage>([&](UIPage& p) {
      p.onIn.AddListener(log.Note("in"));
      p.onOut.AddListener(log.Note("out"));
      if (tweak) tweak(p);
    });
  }
};

TEST_F(PageTest, TransitionsFireAfterTheirDelaysAndRecordTheState) {
  UIPage& page = MakePage([](UIPage& p) {
    p.delayIn = 0.5f;
    p.delayOut = 0.25f;
  });
  world.Frames(1);
  page.In();
  EXPECT_FALSE(page.State()) << "In returns before the transition";
  world.Seconds(0.4);
  EXPECT_TRUE(log.entries.empty());
  world.Seconds(0.15);
  EXPECT_EQ(log.entries, std::vector<std::string>{"in"});
  EXPECT_TRUE(page.State());

  page.Out();
  world.Seconds(0.3);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"in", "out"}));
  EXPECT_FALSE(page.State());
  EXPECT_TRUE(object.ActiveSelf()) << "Out alone leaves the object active";
}

TEST_F(PageTest, OutRightAfterInCancelsTheInTransition) {
  UIPage& page = MakePage([&](UIPage& p) {
    p.delayIn = 0.2f;
    p.delayOut = 0.5f;
    p.audioIn = world.Sound();
  });
  world.Frames(1);
  page.In();
  page.Out();
  // The in transition was due at 0.2 s and the out one at 0.5 s, so an empty log at 0.4 s shows
  // that Out cancelled the first.
  world.Seconds(0.4);
  EXPECT_TRUE(log.entries.empty());
  world.Seconds(0.2);
  EXPECT_EQ(log.entries, std::vector<std::string>{"out"});
  EXPECT_FALSE(page.State());
  EXPECT_EQ(world.VoicesPlaying(), 0) << "no in sound";
}

TEST_F(PageTest, SoundsPlayWhenTheTransitionsFire) {
  UIPage& page = MakePage([&](UIPage& p) {
    p.delayIn = 0.2f;
    p.audioIn = world.Sound();
  });
  world.Frames(1);
  page.In();
  world.Seconds(0.1);
  EXPECT_EQ(world.VoicesPlaying(), 0);
  world.Seconds(0.15);
  EXPECT_EQ(world.VoicesPlaying(), 1);
}

TEST_F(PageTest, OutDeactivatesAfterTheDelayUnlessInComesFirst) {
  bool activeWhenOutRan = false;
  UIPage& page = MakePage([&](UIPage& p) {
    p.disactiveWhenOut = true;
    p.delayOut = 0.25f;
    p.delayDisactive = 1;
  });
  // Records whether the object was still active while the out event ran, since the deactivation
  // has to come later.
  page.onOut.AddListener([&] { activeWhenOutRan = object.ActiveSelf(); });
  world.Frames(1);

  page.Out();
  // The two delays add up to 1.25 s, so the out event has fired but the deactivation is still
  // pending when In is called.
  world.Seconds(1.0);  // within delayOut + delayDisactive
  EXPECT_EQ(log.Count("out"), 1);
  EXPECT_TRUE(activeWhenOutRan);
  page.In();
  world.Seconds(2);
  EXPECT_TRUE(object.ActiveSelf()) << "In cancelled the pending deactivation";
  EXPECT_EQ(log.Count("in"), 1);

  page.Out();
  // 1.2 s and then 1.3 s lie on either side of the 1.25 s total.
  world.Seconds(1.2);
  EXPECT_TRUE(object.ActiveSelf());
  world.Seconds(0.1);
  EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(PageTest, AnInactivePageRunsNothingUnlessInActivatesIt) {
  UIPage& page = MakePage();
  world.Frames(1);
  object.SetActive(false);
  // The call is dropped, not kept for later: the log holds a single entry after the second In
  // below.
  page.In();
  world.Seconds(1);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_FALSE(object.ActiveSelf());

  page.activeWhenIn = true;
  page.In();
  EXPECT_TRUE(object.ActiveSelf());
  world.Frames(2);
  EXPECT_EQ(log.entries, std::vector<std::string>{"in"});
}

TEST_F(PageTest, DeactivationEndsAPendingTransition) {
  UIPage& page = MakePage([](UIPage& p) { p.delayIn = 0.5f; });
  world.Frames(1);
  page.In();
  world.Seconds(0.1);
  object.SetActive(false);
  // Turning the object on again must not resume the transition that the deactivation ended.
  object.SetActive(true);
  world.Seconds(1);
  EXPECT_TRUE(log.entries.empty());
  EXPECT_FALSE(page.State());
}

TEST_F(PageTest, WritingStateRecordsItAtOnceAndReplaysTheTransition) {
  UIPage& page = MakePage([](UIPage& p) { p.delayIn = 0.5f; });
  world.Frames(1);
  page.SetState(true);
  // Unlike In, which leaves the state alone until the transition fires, SetState changes it at
  // once while the event still waits out delayIn.
  EXPECT_TRUE(page.State());
  EXPECT_TRUE(log.entries.empty());
  world.Seconds(0.6);
  page.SetState(true);  // no same-value guard
  world.Seconds(0.6);
  EXPECT_EQ(log.Count("in"), 2);
  page.SetState(false);
  EXPECT_FALSE(page.State());
}

TEST_F(PageTest, TriggerInOnStartRaisesOnlyTheEventBeforeTheFirstFrame) {
  UIPage& page = MakePage([](UIPage& p) {
    p.triggerInOnStart = true;
    p.delayOut = 0.1f;
  });
  int frameOfIn = -1;
  // Added after the page is made but before the first frame, early enough to hear the event raised
  // at start.
  page.onIn.AddListener([&] { frameOfIn = static_cast<int>(world.Clock().frameCount); });
  world.Frames(1);
  EXPECT_EQ(log.entries, std::vector<std::string>{"in"});
  EXPECT_EQ(frameOfIn, 1);
  // The start trigger raises the event without running the transition, so the state stays false,
  // and Out still works from there.
  EXPECT_FALSE(page.State());
  page.Out();
  world.Seconds(0.2);
  EXPECT_EQ(log.entries, (std::vector<std::string>{"in", "out"}));
}

TEST_F(PageTest, DelaysIgnoreThePausedTimeScale) {
  UIPage& page = MakePage([](UIPage& p) { p.delayIn = 0.5f; });
  world.Frames(1);
  // With scaled time stopped, the 0.5 s delay can end only if it is counted in real time.
  world.SetTimeScale(0);
  page.In();
  world.Seconds(0.6);
  EXPECT_EQ(log.entries, std::vector<std::string>{"in"});
}

}  // namespace
}  // namespace ui_widgets
