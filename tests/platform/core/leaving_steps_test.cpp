#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::HeadlessWorld;
using Step = component_types::Step;

namespace {

// Writes its name at each Update (and name + "'" at each LateUpdate), then runs its hook.
struct Ticker : Component {
  std::vector<std::string>* log = nullptr;
  std::string name;
  std::function<void()> onUpdate;
  void Update() override {
    log->push_back(name);
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { log->push_back(name + "'"); }
  using Component::LeaveStep;
  using Component::RejoinStep;
};

class LeavingSteps : public ::testing::Test {
 protected:
  HeadlessWorld world;
  std::vector<std::string> log;

  Ticker* Make(const std::string& name) {
    return world.Create(name)->AddComponent<Ticker>([&](Ticker& t) {
      t.log = &log;
      t.name = name;
    });
  }
  // The Updates of one frame, without the LateUpdates.
  std::vector<std::string> UpdatesOfAFrame() {
    log.clear();
    world.Frames(1);
    std::vector<std::string> updates;
    for (const std::string& entry : log)
      if (entry.back() != '\'') updates.push_back(entry);
    return updates;
  }
};

using Names = std::vector<std::string>;

TEST_F(LeavingSteps, ALeaverIsCalledToTheEndOfItsFrameThenNotUntilItRejoinsInItsPlace) {
  Make("a");
  Ticker* b = Make("b");
  Make("c");
  world.Frames(1);
  b->LeaveStep(Step::Update);
  EXPECT_EQ(UpdatesOfAFrame(), (Names{"a", "b", "c"}));  // it leaves at the end of this frame
  EXPECT_EQ(UpdatesOfAFrame(), (Names{"a", "c"}));
  EXPECT_EQ(UpdatesOfAFrame(), (Names{"a", "c"}));
  Make("d");
  b->RejoinStep(Step::Update);
  EXPECT_EQ(UpdatesOfAFrame(), (Names{"a", "b", "c", "d"}));
  // Its other step is its own: it still has its LateUpdate, and keeps it while out of Update.
  b->LeaveStep(Step::Update);
  world.Frames(1);
  log.clear();
  world.Frames(1);
  EXPECT_EQ(log, (Names{"a", "c", "d", "a'", "b'", "c'", "d'"}));
}

TEST_F(LeavingSteps, ARejoinBeforeTheLeaveIsDoneKeepsItInTheStep) {
  Ticker* a = Make("a");
  Make("b");
  world.Frames(1);
  a->LeaveStep(Step::Update);
  a->RejoinStep(Step::Update);
  world.Frames(1);
  EXPECT_EQ(UpdatesOfAFrame(), (Names{"a", "b"}));
}

TEST_F(LeavingSteps, ARejoinDuringThePassKeepsTheOrderAndEveryOtherRunsOnce) {
  Ticker* a = Make("a");
  Ticker* b = Make("b");
  Ticker* c = Make("c");
  Ticker* d = Make("d");
  world.Frames(1);
  a->LeaveStep(Step::Update);
  d->LeaveStep(Step::Update);
  world.Frames(1);
  ASSERT_EQ(UpdatesOfAFrame(), (Names{"b", "c"}));
  // b puts back d, still to come in this pass, and c puts back a, passed already.
  b->onUpdate = [&] { d->RejoinStep(Step::Update); };
  c->onUpdate = [&] { a->RejoinStep(Step::Update); };
  EXPECT_EQ(UpdatesOfAFrame(), (Names{"b", "c", "d"}));
  b->onUpdate = c->onUpdate = nullptr;
  EXPECT_EQ(UpdatesOfAFrame(), (Names{"a", "b", "c", "d"}));
}

TEST_F(LeavingSteps, ALeaverDestroyedBeforeItLeavesGoesLikeAnyOther) {
  Ticker* a = Make("a");
  Make("b");
  world.Frames(1);
  a->LeaveStep(Step::Update);
  Destroy(a->sceneObject());
  EXPECT_EQ(UpdatesOfAFrame(), (Names{"a", "b"}));
  Make("c");
  world.Frames(1);
  EXPECT_EQ(UpdatesOfAFrame(), (Names{"b", "c"}));
}

}  // namespace
