#pragma once
// Layers: 32 numbered layers, each with an optional name (layer 0 is "Default"), and the layer
// collision matrix that decides which layer pairs make trigger contacts (every pair by default).
// One LayerTable per world (world.Get<LayerTable>()); the LayerMask facade reads the current
// world's table:
//   LayerMask::NameToLayer("Lato")          -> its index, or -1 when no layer has that name
//   LayerMask::GetMask({"Lato", "Cell"})    -> the bits of the named layers (unknown names add none)
// A layer mask is a 32-bit set of layers: bit n stands for layer n; -1 (kAllLayers) is every
// layer, including objects whose layer number is outside 0..31.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int kLayerCount = 32;
inline constexpr int kAllLayers = -1;

// True when `layer` is one of the layers of `mask`. A layer outside 0..31 is only in kAllLayers.
bool LayerInMask(int layer, int mask);

class LayerTable {
 public:
  LayerTable();

  // Names a layer; an index outside 0..31 changes nothing. An empty name clears it.
  void SetName(int layer, std::string name);
  // The index of a named layer, naming the first unnamed layer when none has that name yet;
  // -1 when the name is empty or every layer is named.
  int Define(std::string_view name);
  int NameToLayer(std::string_view name) const;     // -1 when unknown or empty
  const std::string& LayerToName(int layer) const;  // "" when unnamed or out of range
  int GetMask(std::initializer_list<std::string_view> names) const;

  // Collision matrix: symmetric. Indices outside 0..31 change nothing and always collide.
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;

 private:
  std::array<std::string, kLayerCount> names_;
  std::array<std::uint32_t, kLayerCount> collides_;  // row a, bit b
};

// A layer mask as a value (converts to and from int), and the layer facade over the current world.
struct LayerMask {
  int value = kAllLayers;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }
  bool Contains(int layer) const { return LayerInMask(layer, value); }

  static constexpr LayerMask Everything() { return LayerMask(kAllLayers); }
  static constexpr LayerMask Nothing() { return LayerMask(0); }
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace platform
