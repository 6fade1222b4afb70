#pragma once
// RaycastTargets: the world's graphics that can take the pointer now (enabled, on an active
// object, `raycastTarget` set), kept as they join and leave: Graphic lists itself. The pointer's
// raycast runs every frame over canvases full of labels that never take it; with this list it
// walks only the transforms that hold a target at or below them.
#include <cstdint>
#include <vector>

namespace platform {

class Graphic;
class Transform;
class World;

class RaycastTargets {
 public:
  // In no particular order.
  const std::vector<Graphic*>& Graphics() const { return graphics_; }

  // Finds the transforms at or above a target, unless no target joined or left and nothing
  // moved in the hierarchy since the last time.
  void FindHolders(const World& world);
  // Whether a target lies at or below the transform, as the last FindHolders found.
  bool Holds(const Transform& transform) const;

 private:
  friend class Graphic;
  void Add(Graphic& graphic);
  void Remove(Graphic& graphic);

  std::vector<Graphic*> graphics_;
  std::vector<const Transform*> holders_;  // sorted
  std::uint64_t changes_ = 0;              // joins and leaves
  bool holdersFound_ = false;
  std::uint64_t holdersAtChanges_ = 0;
  std::uint64_t holdersAtStructure_ = 0;
};

}  // namespace platform
