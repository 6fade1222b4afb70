// A steady frame of the full game allocates nothing on the heap, stepped alone or stepped and
// drawn. The program counts every operator new; frames in which a toy clacked are left out,
// since a clack instantiates its effect and HUD item. Every row is open and every hanger and
// cell holds a toy, sped up, so the frames are the busiest the game has.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "bench/counting_allocator.h"
#include "bench/game_bench_world.h"
#include "game/game_stats.h"
#include "platform/window/headless_view.h"
#include "tests/support/temp_folder.h"

namespace {

class SteadyFrame : public testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator stands in for operator new";
#endif
    bench_support::LoadGame(world_, folder_.Path());
    bench_support::FillGame(world_);
  }

  // Runs `frame` (a step of 1/60 s) until effects, HUD items and scratch storage are at full
  // size, then counts what the frames without a clack allocate. With CLACKWORKS_TRACE_ALLOCATIONS
  // set, every allocation of the measured frames prints its call stack (clack frames included):
  // where to look when this fails.
  void ExpectNoAllocations(const std::function<void()>& frame, int settle, int measured) {
    for (int i = 0; i < settle; ++i) {
      bench_support::KeepSpedUp();
      frame();
    }
    const bool trace = std::getenv("CLACKWORKS_TRACE_ALLOCATIONS") != nullptr;
    int clackFreeFrames = 0;
    std::size_t allocated = 0;
    for (int i = 0; i < measured; ++i) {
      bench_support::KeepSpedUp();
      const auto clacks = world_.Get<clackworks::GameStats>().clacks;
      const std::size_t before = bench_support::allocation_count;
      bench_support::trace_allocations = trace;
      frame();
      bench_support::trace_allocations = false;
      if (world_.Get<clackworks::GameStats>().clacks != clacks) continue;
      ++clackFreeFrames;
      allocated += bench_support::allocation_count - before;
    }
    ASSERT_GT(clackFreeFrames, measured / 12) << "too few frames without a clack to tell";
    EXPECT_EQ(allocated, 0u) << "heap allocations in " << clackFreeFrames << " frames without a clack";
  }

  testing_support::TempFolder folder_;
  platform::World world_;
};

TEST_F(SteadyFrame, FullGameFrameWithoutAClackAllocatesNothing) {
  ExpectNoAllocations([&] { world_.Step(1.0 / 60); }, 240, 600);
}

TEST_F(SteadyFrame, DrawnFullGameFrameWithoutAClackAllocatesNothing) {
  std::string error;
  auto view = platform::HeadlessView::Create(270, 480, &error);
  if (!view) GTEST_SKIP() << error;
  ExpectNoAllocations([&] { view->Frame(world_); }, 240, 240);
}

}  // namespace
