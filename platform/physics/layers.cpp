/*
 * Keeps the layer names and a collision matrix of one 32-bit row per layer, and tests layers
 * against bit masks. Name lookups scan from layer 0 up, so the lowest index wins when SetName gave
 * several layers one name. The LayerMask functions forward to the current world's table.
 */
#include "platform/physics/layers.h"

#include "platform/core/world.h"

namespace platform {
namespace {
bool InRange(int layer) { return layer >= 0 && layer < kLayerCount; }
// LayerToName returns a reference, so an index out of range needs a string that outlives the call.
const std::string kNoName;
}  // namespace

bool LayerInMask(int layer, int mask) {
  // Comes before the range test so that kAllLayers also takes a layer such as 40. The range test
  // then keeps the shift within 0..31.
  if (mask == kAllLayers) return true;
  if (!InRange(layer)) return false;
  return (static_cast<std::uint32_t>(mask) >> layer) & 1u;
}

LayerTable::LayerTable() {
  names_[0] = "Default";
  collides_.fill(0xFFFFFFFFu);
}

void LayerTable::SetName(int layer, std::string name) {
  if (InRange(layer)) names_[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerTable::Define(std::string_view name) {
  if (name.empty()) return -1;
  // Defining a name twice gives the same index. In a new table the first new name gets layer 1.
  if (int found = NameToLayer(name); found >= 0) return found;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (names_[static_cast<std::size_t>(layer)].empty()) {
      names_[static_cast<std::size_t>(layer)] = std::string(name);
      return layer;
    }
  }
  return -1;
}

int LayerTable::NameToLayer(std::string_view name) const {
  if (name.empty()) return -1;
  for (int layer = 0; layer < kLayerCount; ++layer)
    if (names_[static_cast<std::size_t>(layer)] == name) return layer;
  return -1;
}

const std::string& LayerTable::LayerToName(int layer) const {
  return InRange(layer) ? names_[static_cast<std::size_t>(layer)] : kNoName;
}

int LayerTable::GetMask(std::initializer_list<std::string_view> names) const {
  // Names on layers 3 and 5 give 8 | 32 = 40; layer 31 makes the returned int negative.
  std::uint32_t mask = 0;
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

void LayerTable::SetLayersCollide(int a, int b, bool collide) {
  if (!InRange(a) || !InRange(b)) return;
  // LayersCollide reads only row a, so both rows must change together: for 2 and 5, bit 5 of row 2
  // and bit 2 of row 5.
  auto& rowA = collides_[static_cast<std::size_t>(a)];
  auto& rowB = collides_[static_cast<std::size_t>(b)];
  if (collide) {
    rowA |= 1u << b;
    rowB |= 1u << a;
  } else {
    rowA &= ~(1u << b);
    rowB &= ~(1u << a);
  }
}

bool LayerTable::LayersCollide(int a, int b) const {
  if (!InRange(a) || !InRange(b)) return true;
  return (collides_[static_cast<std::size_t>(a)] >> b) & 1u;
}

int LayerMask::NameToLayer(std::string_view name) {
  return World::Current().Get<LayerTable>().NameToLayer(name);
}
std::string LayerMask::LayerToName(int layer) {
  return World::Current().Get<LayerTable>().LayerToName(layer);
}
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  return World::Current().Get<LayerTable>().GetMask(names);
}

}  // namespace platform
