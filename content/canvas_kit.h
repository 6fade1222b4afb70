#pragma once
// Small builders for screen elements, so the screen and its templates read as layout:
//
//   RectTransform* bar = UiRect(world, "Bottom Bar", canvas, Anchor::Bottom, {0, 250}, {1080, 300});
//   UiText(bar->sceneObject(), "BUY", 64, kWhite);
//
// Graphics made here take no pointer events unless they are meant to (`hit`): only buttons and
// the full-screen input relay do, so nothing else hides them from the pointer.
#include <string>

#include <glm/glm.hpp>

#include "platform/canvas/image.h"
#include "platform/canvas/procedural_image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text_label.h"

namespace platform {
class World;
}

namespace clackworks::content {

// Anchor points (and pivots) as fractions of the parent's rectangle.
namespace anchor {
inline constexpr glm::vec2 kCenter{0.5f, 0.5f};
inline constexpr glm::vec2 kTop{0.5f, 1};
inline constexpr glm::vec2 kBottom{0.5f, 0};
inline constexpr glm::vec2 kLeft{0, 0.5f};
inline constexpr glm::vec2 kRight{1, 0.5f};
}  // namespace anchor

inline constexpr glm::vec4 kWhite{1, 1, 1, 1};
inline constexpr glm::vec4 kInk{0.08f, 0.10f, 0.20f, 1};  // dark text on light faces
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.28f, 1};
inline constexpr glm::vec4 kPanel{0.10f, 0.12f, 0.22f, 0.92f};   // dark panels
inline constexpr glm::vec4 kMuted{0.62f, 0.68f, 0.85f, 1};       // secondary text
inline constexpr glm::vec4 kReachGreen{0.42f, 0.95f, 0.52f, 1};  // a goal the player can pay now

// A rectangle anchored (and pivoted) at `anchorPoint` of its parent.
platform::RectTransform* UiRect(platform::World& world, std::string name, platform::Transform* parent,
                                glm::vec2 anchorPoint, glm::vec2 position, glm::vec2 size);
// A rectangle filling its parent, inset by `inset` on every side.
platform::RectTransform* UiStretch(platform::World& world, std::string name, platform::Transform* parent,
                                   float inset = 0);

platform::TextLabel* UiText(platform::SceneObject& object, std::string text, float size, glm::vec4 color,
                            platform::Alignment alignment = platform::Alignment::MiddleCenter);
platform::ProceduralImage* UiShape(
    platform::SceneObject& object, glm::vec4 color, float radius,
    platform::ProceduralShape shape = platform::ProceduralShape::RoundedRectangle, bool hit = false);
platform::Image* UiImage(platform::SceneObject& object, platform::SpriteRef sprite, glm::vec4 color,
                         bool hit = false);

}  // namespace clackworks::content
