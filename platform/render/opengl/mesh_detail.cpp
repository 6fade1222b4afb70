#include "platform/render/opengl/mesh_detail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform::gl {
namespace {

// Multiples of four: every level reaches the primitive's bounds on both axes across.
constexpr std::array<int, kDetailLevelCount> kSegments = {48, 32, 24, 16, 12, 8, 4};

// The largest radius (pixels) a level draws within the tolerance: a regular polygon of n sides
// inscribed in a circle of radius r lies at most r (1 - cos(pi / n)) inside it.
struct Limits {
  std::array<float, kDetailLevelCount> radius{};
  Limits() {
    for (std::size_t i = 0; i < radius.size(); ++i)
      radius[i] = kOutlineTolerancePixels /
                  (1.0f - std::cos(std::numbers::pi_v<float> / static_cast<float>(kSegments[i])));
  }
};

}  // namespace

int SegmentsOf(int detail) {
  return kSegments[static_cast<std::size_t>(std::clamp(detail, 0, kDetailLevelCount - 1))];
}

bool HasDetailLevels(MeshKind kind) {
  return kind == MeshKind::Sphere || kind == MeshKind::Cylinder || kind == MeshKind::Capsule;
}

int DetailLevelFor(float radiusPixels) {
  static const Limits limits;
  for (int level = kDetailLevelCount - 1; level > 0; --level)
    if (radiusPixels <= limits.radius[static_cast<std::size_t>(level)]) return level;
  return 0;
}

}  // namespace platform::gl
