#pragma once
// Counts heap allocations of the whole program: include it in exactly one source file of a
// benchmark program, which then replaces the global operator new. Single-threaded programs only.
#include <cstddef>
#include <cstdlib>
#include <new>

// These functions are the program's allocator: malloc and free behind new and delete are the pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench_support {
inline std::size_t allocation_count = 0;
}

void* operator new(std::size_t size) {
  ++bench_support::allocation_count;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
