#pragma once
// The renderer keeps some lists of the world's objects from frame to frame (its mesh renderers,
// its world labels) and finds them again only when they may be out of date: when the world's
// structure has changed since they were found, or when one of their references has gone — a
// reference gone while the structure stayed the same means the list was found in another world.
// An empty list proves nothing about the world it was found in, so it is always looked for again.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace platform::gl {

// Whether `list`, found when the world's structure was `foundForStructure`, still holds; `ref`
// names each entry's reference to its object.
template <class Entry, class Target>
bool KeptListHolds(const std::vector<Entry>& list, Ref<Target> Entry::*ref, std::uint64_t foundForStructure,
                   const World& world) {
  return !list.empty() && foundForStructure == world.StructureVersion() &&
         std::all_of(list.begin(), list.end(),
                     [ref](const Entry& entry) { return static_cast<bool>(entry.*ref); });
}

}  // namespace platform::gl
