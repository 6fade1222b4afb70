// Stopping a component's routines (its object deactivated) and cancelling its delayed calls
// reach exactly its own, wherever they sit among the world's others: started before or after
// other components' ones, after some of its own ended, beside one made in a destroyed one's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::HeadlessWorld;

namespace {

struct Ticker : Component {
  std::vector<std::string>* log = nullptr;
  Routine Tick(std::string name, int frames) {
    for (int i = 0; i < frames; ++i) {
      log->push_back(name);
      co_await NextFrame();
    }
  }
};

TEST(RoutineOwners, StoppingAComponentsRoutinesAndCallsReachesExactlyItsOwn) {
  HeadlessWorld world;
  std::vector<std::string> log;
  auto make = [&](const char* name) {
    return world.Create(name)->AddComponent<Ticker>([&](Ticker& t) { t.log = &log; });
  };
  Ticker* a = make("a");
  Ticker* b = make("b");
  a->StartRoutine(a->Tick("a-short", 1));  // ends first, leaving a's later ones
  b->StartRoutine(b->Tick("b1", 100));
  a->StartRoutine(a->Tick("a-long", 100));
  b->StartRoutine(b->Tick("b2", 100));
  a->Invoke([&] { log.push_back("a-call"); }, 0.5f);
  b->Invoke([&] { log.push_back("b-call"); }, 0.5f);
  world.Frames(3);
  Ticker* gone = make("gone");  // its memory may go to the next component made
  gone->StartRoutine(gone->Tick("gone", 100));
  gone->Invoke([&] { log.push_back("gone"); }, 0.5f);  // its entry outlives it by a frame
  world.Destroy(gone->sceneObject());
  world.Frames(1);
  Ticker* c = make("c");
  c->StartRoutine(c->Tick("c", 100));
  c->Invoke([&] { log.push_back("c-call"); }, 0.5f);
  a->sceneObject().SetActive(false);  // stops a's routines for good
  a->sceneObject().SetActive(true);
  a->CancelInvoke();
  c->sceneObject().SetActive(false);
  c->sceneObject().SetActive(true);
  c->CancelInvoke();
  log.clear();
  world.Seconds(1);
  for (const char* stopped : {"a-short", "a-long", "a-call", "gone", "c", "c-call"})
    EXPECT_EQ(std::count(log.begin(), log.end(), stopped), 0) << stopped;
  for (const char* kept : {"b1", "b2", "b-call"})
    EXPECT_GT(std::count(log.begin(), log.end(), kept), 0) << kept;
}

}  // namespace
