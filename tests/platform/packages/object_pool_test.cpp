/*
 * Checks a pool that hands out idle objects before making new ones. Most tests use a pool of ints
 * numbered from 1 in the order they are made, with each get, release and destroy callback written
 * to a log, so that one list shows both which object was used and in what order. Released objects
 * wait on an idle list of limited length, and those that do not fit are destroyed.
 */
#include "platform/packages/object_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace platform {
namespace {

// A pool of numbered objects that logs every callback as "<callback><id>".
struct LoggedPool {
  // The callbacks capture this, so a LoggedPool must not be copied or moved: the copy's pool would
  // still write to the original.
  explicit LoggedPool(int maxSize = 10, int capacity = 2)
      : pool([this] { return ++made; },
             [this](const int& id) { calls.push_back("get" + std::to_string(id)); },
             [this](const int& id) { calls.push_back("release" + std::to_string(id)); },
             [this](const int& id) { calls.push_back("destroy" + std::to_string(id)); }, capacity, maxSize) {}

  int made = 0;
  std::vector<std::string> calls;
  // Declared last, so the counter and the log its callbacks use are built before it and destroyed
  // after it.
  ObjectPool<int> pool;
};

TEST(ObjectPool, ReusesTheObjectReleasedLastFirst) {
  LoggedPool p;
  const int a = p.pool.Get();
  const int b = p.pool.Get();
  const int c = p.pool.Get();
  EXPECT_EQ(p.made, 3);
  p.pool.Release(a);
  p.pool.Release(c);
  p.pool.Release(b);
  EXPECT_EQ(p.pool.Get(), b);
  EXPECT_EQ(p.pool.Get(), c);
  EXPECT_EQ(p.pool.Get(), a);
  EXPECT_EQ(p.pool.Get(), 4);  // idle list empty again: a new one
  // The idle list works as a stack: released 1, 3, 2, taken back 2, 3, 1.
  EXPECT_EQ(p.calls, (std::vector<std::string>{"get1", "get2", "get3", "release1", "release3", "release2",
                                               "get2", "get3", "get1", "get4"}));
}

TEST(ObjectPool, KeepsAtMostMaxSizeIdleAndDestroysTheRest) {
  LoggedPool p(/*maxSize=*/20);
  std::vector<int> out;
  for (int i = 0; i < 25; ++i) out.push_back(p.pool.Get());
  for (int id : out) p.pool.Release(id);

  EXPECT_EQ(p.pool.CountInactive(), 20);
  // Destroyed objects leave the total: 25 were made, 5 destroyed, 20 remain.
  EXPECT_EQ(p.pool.CountAll(), 20);
  EXPECT_EQ(p.pool.CountActive(), 0);
  // Release is called on every object; the five that found the idle list full are destroyed.
  std::vector<std::string> destroyed;
  for (const std::string& call : p.calls) {
    if (call.rfind("destroy", 0) == 0) destroyed.push_back(call);
  }
  EXPECT_EQ(destroyed,
            (std::vector<std::string>{"destroy21", "destroy22", "destroy23", "destroy24", "destroy25"}));
  EXPECT_EQ(p.pool.Get(), 20);  // the last one kept
}

TEST(ObjectPool, ReleasingAnIdleObjectAgainIsIgnored) {
  LoggedPool p;
  const int a = p.pool.Get();
  const int b = p.pool.Get();
  p.pool.Release(a);
  p.pool.Release(a);
  // The second release does not even reach the callback.
  EXPECT_EQ(p.calls, (std::vector<std::string>{"get1", "get2", "release1"}));
  EXPECT_EQ(p.pool.CountInactive(), 1);
  EXPECT_EQ(p.pool.CountActive(), 1);
  EXPECT_EQ(p.pool.CountAll(), 2);

  // Kept once: two takes give two different objects.
  EXPECT_EQ(p.pool.Get(), a);
  EXPECT_EQ(p.pool.Get(), 3);
  p.pool.Release(b);
  // Objects 1, 2 and 3 were all out, and releasing 2 leaves two.
  EXPECT_EQ(p.pool.CountActive(), 2);
}

TEST(ObjectPool, ClearDestroysTheIdleObjects) {
  LoggedPool p;
  const int a = p.pool.Get();
  const int b = p.pool.Get();
  p.pool.Get();
  p.pool.Release(a);
  p.pool.Release(b);
  p.calls.clear();
  p.pool.Clear();
  EXPECT_EQ(p.calls, (std::vector<std::string>{"destroy1", "destroy2"}));
  EXPECT_EQ(p.pool.CountInactive(), 0);
  // The third object is still out, so Clear neither destroys it nor drops it from the count. The
  // next new one is 4, because the idle list is empty.
  EXPECT_EQ(p.pool.CountAll(), 1);
  EXPECT_EQ(p.pool.Get(), 4);
}

TEST(ObjectPool, WorksWithHandlesAndNoOptionalCallbacks) {
  ObjectPool<std::shared_ptr<std::string>> pool([] { return std::make_shared<std::string>("voice"); });
  auto voice = pool.Get();
  pool.Release(voice);
  // Comparing shared_ptrs compares addresses, so this is the same object and not merely an equal
  // string.
  EXPECT_EQ(pool.Get(), voice);
}

TEST(ObjectPool, SetupErrorsAreLoggedAndHarmless) {
  ScopedLogCapture log;
  ObjectPool<int> noCreate(nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  // Without a create function, Get gives a default int, which is not counted as a pool object.
  EXPECT_EQ(noCreate.Get(), 0);
  EXPECT_EQ(noCreate.CountAll(), 0);

  LoggedPool tooSmall(/*maxSize=*/0);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  // A maximum of 0 is raised to 1, so the first release is kept and the second finds the list
  // full.
  EXPECT_EQ(tooSmall.pool.MaxSize(), 1);
  const int a = tooSmall.pool.Get();
  const int b = tooSmall.pool.Get();
  tooSmall.pool.Release(a);
  tooSmall.pool.Release(b);
  EXPECT_EQ(tooSmall.pool.CountInactive(), 1);
  EXPECT_EQ(tooSmall.calls.back(), "destroy2");
}

}  // namespace
}  // namespace platform
