#include "platform/core/object_memory.h"

#include <new>
#include <vector>

namespace platform::object_memory {
namespace {

#if defined(__SANITIZE_ADDRESS__)
#define PLATFORM_OBJECT_MEMORY_KEPT 0  // the sanitizer sees every use after destruction
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLATFORM_OBJECT_MEMORY_KEPT 0
#endif
#endif
#ifndef PLATFORM_OBJECT_MEMORY_KEPT
#define PLATFORM_OBJECT_MEMORY_KEPT 1
#endif

constexpr std::size_t kStep = 16;  // sizes are rounded up to this
// Larger objects (and, under the address sanitizer, all) go to the heap each time.
constexpr std::size_t kLargest = PLATFORM_OBJECT_MEMORY_KEPT ? 4096 : 0;

// Set once the thread's store is gone: objects destroyed later in the thread's exit (a world
// kept in a static, say) go straight to the heap instead of into a destroyed store.
thread_local bool storeGone = false;

struct Store {
  std::vector<void*> free[kLargest / kStep + 1];
  ~Store() {
    storeGone = true;
    for (auto& blocks : free)
      for (void* block : blocks) ::operator delete(block);
  }
};

Store& StoreOfThread() {
  thread_local Store store;
  return store;
}

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep; }

}  // namespace

void* Take(std::size_t size) {
  if (size > kLargest || storeGone) return ::operator new(size);
  std::vector<void*>& blocks = StoreOfThread().free[ClassOf(size)];
  if (blocks.empty()) return ::operator new(ClassOf(size) * kStep);
  void* block = blocks.back();
  blocks.pop_back();
  return block;
}

void Give(void* block, std::size_t size) {
  if (!block) return;
  if (size > kLargest || storeGone) {
    ::operator delete(block);
    return;
  }
  StoreOfThread().free[ClassOf(size)].push_back(block);
}

}  // namespace platform::object_memory
