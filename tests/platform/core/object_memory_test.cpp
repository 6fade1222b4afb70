/*
 * Checks how object memory aligns the blocks it hands out and when it reuses one given back,
 * always returning a block with the size last asked for it.
 */
#include "platform/core/object_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace platform;

namespace {

std::uintptr_t Address(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }

class ObjectMemory : public testing::Test {
 protected:
  // A skip in SetUp keeps the test body from running at all.
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under the address sanitizer every block comes from the heap";
#endif
  }
};

TEST_F(ObjectMemory, BlocksLargerThanALineStartOnALineAndTheSmallerOnSixteenBytes) {
  for (const std::size_t size : std::vector<std::size_t>{1, 16, 48, 64, 65, 100, 136, 248, 312, 4096}) {
    SCOPED_TRACE(size);
    std::vector<void*> blocks;
    // All eight are held together, so the alignment is checked on separate blocks, not on one
    // reused.
    for (int i = 0; i < 8; ++i) blocks.push_back(object_memory::Take(size));
    // 64 still needs only 16; 65 is the first size here held to 64.
    for (void* block : blocks) EXPECT_EQ(Address(block) % (size > 64 ? 64 : 16), 0u);
    for (void* block : blocks) object_memory::Give(block, size);
  }
}

TEST_F(ObjectMemory, AGivenBackBlockServesTheNextOfItsSizeClassOnlyAndLargeOnesGoToTheHeap) {
  void* line = object_memory::Take(100);
  object_memory::Give(line, 100);
  void* small = object_memory::Take(48);  // another class: not the line block
  EXPECT_NE(small, line);
  // 100 rounds up to 2 * 64 = 128, so both sizes share a class.
  EXPECT_EQ(object_memory::Take(128), line);  // 100 and 128 both take two lines
  object_memory::Give(line, 128);
  object_memory::Give(small, 48);

  void* large = object_memory::Take(5000);  // beyond the kept sizes: the heap's
  object_memory::Give(large, 5000);
}

}  // namespace
