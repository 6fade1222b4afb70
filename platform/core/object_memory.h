#pragma once
// The memory of scene objects and components: a destroyed one's block is kept, by size, and
// handed to the next object of that size, so the objects a frame makes and destroys (a clack's
// effect, a HUD item) do not go to the general heap each time. Blocks are never given back;
// the store is as large as the most objects of each size alive at once. One store per thread.
// A block larger than a cache line (64 bytes) starts on a line and spans whole lines.
#include <cstddef>

namespace platform::object_memory {

void* Take(std::size_t size);
void Give(void* block, std::size_t size);

// An allocator over the same store, for the small lists every object keeps.
template <class T> struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U> Allocator(const Allocator<U>& /*other*/) {}
  T* allocate(std::size_t count) { return static_cast<T*>(Take(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) { Give(block, count * sizeof(T)); }
  friend bool operator==(const Allocator&, const Allocator&) { return true; }
};

}  // namespace platform::object_memory
