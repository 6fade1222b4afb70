#pragma once
// Where things stand in the game scene. The camera looks along +z from (0, 0, -47), so the
// plane z = 0 is at depth 47, where the drag token travels: the board cells and the hangers
// stand on that plane so that the token's trigger meets their colliders. With the 45-degree
// field of view a 1080 x 1920 screen shows about 21.9 x 38.9 units of that plane
// (49.4 pixels a unit): from top to bottom the money counter's band (no colliders), three rows
// of four hangers, the board of 2 x 6 cells and the band of the bottom buttons (no colliders).
#include <glm/glm.hpp>

namespace clackworks::content::layout {

inline constexpr float kCameraDepth = 47;  // the token's depth, DragManger::kTokenDepth
inline constexpr float kFieldOfView = 45;  // degrees, vertical
// The camera stands above the layout's centre, which balances the bands of the counter and of
// the buttons and leaves the floating amounts of the top row room below the hint line.
inline constexpr float kCameraY = 1.9f;
inline constexpr float kPixelsPerUnit = 1920.0f / 38.94f;  // on the 1080 x 1920 reference

// Rows of hangers: the pivots' height, four hangers 5 apart (a toy is 5 wide when its spheres
// fly out sideways, so neighbours never overlap).
inline constexpr int kRowCount = 3;
inline constexpr int kHangersPerRow = 4;
inline constexpr float kRowY[kRowCount] = {12.3f, 6.65f, 1.0f};
inline constexpr float kHangerSpacing = 5.0f;
// A row's card, from the pivots: 2.45 above (an accelerated swing with the hanger's bob rises to
// 2.2) to 2.55 below (the spheres at rest with the bob reach 2.3); the end toys' spheres stay
// 0.5 inside its sides.
inline constexpr float kRowCardTop = 2.45f;
inline constexpr float kRowCardBottom = 2.55f;
inline constexpr float kRowCardWidth = 21.0f;
// The floating amounts of a row's clacks stand on a lane this far above its pivots, just over
// the highest its spheres reach (2.2 with the bob).
inline constexpr float kAmountLaneAbovePivot = 2.6f;
// A hanger's drop box, hanging from its pivot.
inline constexpr glm::vec3 kHangerBoxCenter{0, -1.0f, 0};
inline constexpr glm::vec3 kHangerBoxSize{4.6f, 3.8f, 1};  // 0.4 apart; 0.4 above the board

// The board: two rows of six cells.
inline constexpr int kBoardColumns = 6;
inline constexpr int kBoardRows = 2;
inline constexpr float kCellPitch = 3.35f;
inline constexpr float kCellSize = 3.0f;  // drop box and slot sprite; 0.35 apart
inline constexpr float kBoardTopCellY = -3.8f;
inline constexpr glm::vec2 kBoardPanelSize{kCellPitch * kBoardColumns + 0.5f, kCellPitch* kBoardRows + 0.5f};
// A toy stands in its cell hanging from a pivot near the cell's top, at 70 % of a hanger toy's
// size (2.8 wide at rest in a cell of 3).
inline constexpr float kCellPivotY = 0.95f;
inline constexpr float kCellToyScale = 0.7f;

// Depths in front of (negative) and behind (positive) the play plane.
inline constexpr float kBackgroundZ = 30;
inline constexpr float kCardZ = 1.2f;     // row cards and the board panel
inline constexpr float kSlotZ = 0.8f;     // cell slots
inline constexpr float kTapBoxZ = -1.8f;  // a row's tap box, in front of its toys
inline constexpr float kLockZ = 1.1f;  // a lock's cover: just in front of its row's card (the row is hidden)

inline glm::vec3 HangerPosition(int index) {
  return {kHangerSpacing * (static_cast<float>(index) - (kHangersPerRow - 1) * 0.5f), 0, 0};
}
inline glm::vec3 CellPosition(int index) {
  const int column = index % kBoardColumns, row = index / kBoardColumns;
  return {kCellPitch * (static_cast<float>(column) - (kBoardColumns - 1) * 0.5f),
          kBoardTopCellY - kCellPitch * static_cast<float>(row), 0};
}
inline float BoardCenterY() { return kBoardTopCellY - kCellPitch * (kBoardRows - 1) * 0.5f; }

// World units to sprite pixels for panels drawn on the play plane.
inline int SpritePixels(float units) { return static_cast<int>(units * 52.0f + 0.5f); }

}  // namespace clackworks::content::layout
