#include "platform/core/object_memory.h"

#include <iterator>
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
// A block larger than a cache line starts on one and spans whole ones: an object's fields then
// sit on the lines its layout puts them on (a component's flags and links on its first, a
// transform's local values on its second), so reading a few of them touches as few lines as the
// layout promises, wherever the heap put the block.
constexpr std::size_t kLine = 64;

bool OnLines(std::size_t size) { return size > kLine; }
std::size_t Rounded(std::size_t size) {
  const std::size_t unit = OnLines(size) ? kLine : kStep;
  return (size + unit - 1) / unit * unit;
}
std::size_t ClassOf(std::size_t size) { return Rounded(size) / kStep; }

void* NewBlock(std::size_t size) {
  return OnLines(size) ? ::operator new (Rounded(size), std::align_val_t{kLine})
                       : ::operator new(Rounded(size));
}
void DeleteBlock(void* block, std::size_t size) {
  if (OnLines(size)) ::operator delete (block, std::align_val_t{kLine});
  else ::operator delete(block);
}

// Set once the thread's store is gone: objects destroyed later in the thread's exit (a world
// kept in a static, say) go straight to the heap instead of into a destroyed store.
thread_local bool storeGone = false;

struct Store {
  std::vector<void*> free[kLargest / kStep + 1];
  ~Store() {
    storeGone = true;
    for (std::size_t sizeClass = 0; sizeClass < std::size(free); ++sizeClass)
      for (void* block : free[sizeClass]) DeleteBlock(block, sizeClass * kStep);
  }
};

Store& StoreOfThread() {
  thread_local Store store;
  return store;
}

}  // namespace

void* Take(std::size_t size) {
  if (size > kLargest) return ::operator new(size);
  if (storeGone) return NewBlock(size);
  std::vector<void*>& blocks = StoreOfThread().free[ClassOf(size)];
  if (blocks.empty()) return NewBlock(size);
  void* block = blocks.back();
  blocks.pop_back();
  return block;
}

void Give(void* block, std::size_t size) {
  if (!block) return;
  if (size > kLargest) {
    ::operator delete(block);
    return;
  }
  if (storeGone) {
    DeleteBlock(block, size);
    return;
  }
  StoreOfThread().free[ClassOf(size)].push_back(block);
}

}  // namespace platform::object_memory
