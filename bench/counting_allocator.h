#pragma once
// Counts heap allocations of the whole program: include it in exactly one source file of a
// benchmark program, which then replaces the global operator new. Single-threaded programs only.
#include <execinfo.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <new>

// These functions are the program's allocator: malloc and free behind new and delete are the pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench_support {
inline std::size_t allocation_count = 0;
// While set, each allocation writes its call stack to stderr: where an unwanted one comes from.
inline bool trace_allocations = false;

inline void TraceAllocation() {
  trace_allocations = false;  // backtrace itself may allocate
  void* frames[24];
  const int depth = backtrace(frames, 24);
  backtrace_symbols_fd(frames, depth, STDERR_FILENO);
  (void)!write(STDERR_FILENO, "--\n", 3);
  trace_allocations = true;
}
}  // namespace bench_support

void* operator new(std::size_t size) {
  ++bench_support::allocation_count;
  if (bench_support::trace_allocations) bench_support::TraceAllocation();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
