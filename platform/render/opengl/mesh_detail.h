#pragma once
// Levels of detail of the round primitives (sphere, capsule, cylinder): level 0 is the finest,
// each next level has fewer segments around its axis. A renderer's level is chosen each frame
// from the radius its mesh covers on the screen: the coarsest level whose outline strays from
// the true circle by at most kOutlineTolerancePixels. A ball ten pixels across so costs a few
// dozen vertices, one filling the screen the full mesh. Box and quad have one level.
#include "platform/render/mesh_renderer.h"

namespace platform::gl {

inline constexpr int kDetailLevelCount = 7;
// How far (pixels) a level's polygon outline may fall inside the circle it stands for: below
// what multisampling shows.
inline constexpr float kOutlineTolerancePixels = 1.0f / 3.0f;

// Opaque balls up to this radius on the screen are drawn as one quad each whose fragments solve
// the ball (lit_pass.h): exact at any size, four vertices instead of a mesh's hundreds.
inline constexpr float kSolvedSphereMaxRadiusPixels = 64;

// Segments around the axis at `detail` (48 at level 0).
int SegmentsOf(int detail);
bool HasDetailLevels(MeshKind kind);
// The level for a round outline of `radiusPixels` on the screen.
int DetailLevelFor(float radiusPixels);

}  // namespace platform::gl
