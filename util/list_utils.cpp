/*
 * Keeps the shuffle generator as a function-local static: the first call builds it, later calls
 * continue its sequence.
 */
#include "util/list_utils.h"

#include <chrono>
#include <cstdint>

namespace clackworks {

platform::RandomGenerator& ListUtils::ShuffleGenerator() {
  static platform::RandomGenerator generator(
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return generator;
}

}  // namespace clackworks
