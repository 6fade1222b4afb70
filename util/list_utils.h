#pragma once
// ListUtils: random picks and shuffles of lists.
//   Random(list)   an element at a random index, drawn from the engine's random generator
//                  (the current world's); an empty or missing list gives T{} and draws nothing.
//   Shuffle(list)  Fisher–Yates from the end with a generator of its own, made once per program
//                  run and seeded from the clock; lists of 0 or 1 elements draw nothing.
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/facades.h"
#include "platform/core/random_generator.h"

namespace clackworks {

struct ListUtils {
  template <class T> static T Random(const std::vector<T>& list);
  template <class T> static T Random(const std::vector<T>* list) { return list ? Random(*list) : T{}; }
  template <class T> static void Shuffle(std::vector<T>& list);

  // The generator Shuffle draws from: shared by every shuffle in the program and not
  // synchronised (main thread only). Tests may seed it for a known order.
  static platform::RandomGenerator& ShuffleGenerator();
};

template <class T> T ListUtils::Random(const std::vector<T>& list) {
  if (list.empty()) return T{};
  return list[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
}

template <class T> void ListUtils::Shuffle(std::vector<T>& list) {
  platform::RandomGenerator& generator = ShuffleGenerator();
  for (std::size_t n = list.size(); n >= 2; --n) {
    const auto k = static_cast<std::size_t>(generator.Range(0, static_cast<int>(n)));
    using std::swap;
    swap(list[k], list[n - 1]);
  }
}

}  // namespace clackworks
