/*
 * Keeps an unordered list of targets, each knowing its own index, and derives from it a sorted set
 * of holder transforms. Add and Remove raise changes_, which makes the next FindHolders rebuild
 * that set.
 */
#include "platform/canvas/raycast_targets.h"

#include <algorithm>

#include "platform/canvas/graphic.h"
#include "platform/core/world.h"

namespace platform {

void RaycastTargets::Add(Graphic& graphic) {
  graphic.targetIndex_ = graphics_.size();
  graphics_.push_back(&graphic);
  ++changes_;
}

void RaycastTargets::Remove(Graphic& graphic) {
  // The last entry fills the gap: removing A from [A, B, C] leaves [C, B]. The removed graphic's
  // index is reset at the end, since it may itself be the last entry.
  Graphic* last = graphics_.back();
  graphics_[graphic.targetIndex_] = last;
  last->targetIndex_ = graphic.targetIndex_;
  graphics_.pop_back();
  graphic.targetIndex_ = Graphic::kNotListed;
  ++changes_;
}

void RaycastTargets::FindHolders(const World& world) {
  // A target's ancestors change only through a move in the hierarchy, which the structure
  // version counts.
  if (holdersFound_ && holdersAtChanges_ == changes_ && holdersAtStructure_ == world.StructureVersion())
    return;
  holders_.clear();
  for (const Graphic* graphic : graphics_)
    for (const Transform* at = &graphic->transform(); at; at = at->Parent()) holders_.push_back(at);
  // Targets share ancestors, hence the duplicates; Holds needs the order for its binary search.
  std::sort(holders_.begin(), holders_.end());
  holders_.erase(std::unique(holders_.begin(), holders_.end()), holders_.end());
  holdersFound_ = true;
  holdersAtChanges_ = changes_;
  holdersAtStructure_ = world.StructureVersion();
}

bool RaycastTargets::Holds(const Transform& transform) const {
  return std::binary_search(holders_.begin(), holders_.end(), &transform);
}

}  // namespace platform
