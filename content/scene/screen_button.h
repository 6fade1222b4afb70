#pragma once
// The look shared by the screen's buttons: a rounded face (the raycast target) over a darker
// edge that gives it depth, and a squash when pressed. The button component goes on the
// returned object (events from the face reach it), the labels on `Face`'s object.
#include <string_view>

#include <glm/glm.hpp>

#include "platform/canvas/image.h"
#include "platform/canvas/procedural_image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/event.h"
#include "tween/tween_scale.h"
#include "ui/ui_button.h"

namespace platform {
class World;
}

namespace clackworks::content {

struct GameAssets;

struct ButtonLook {
  glm::vec2 size{220, 200};
  glm::vec4 face{1, 1, 1, 1};
  float radius = 44;
  float edgeDepth = 12;  // pixels of edge below the face
};

struct ButtonParts {
  platform::RectTransform* root = nullptr;    // carries the button component
  platform::ProceduralImage* face = nullptr;  // the raycast target
  platform::Image* edge = nullptr;            // tinted like the face, darker by its sprite
  TweenScale* squash = nullptr;               // ForceIn on pointer down
};

// Plays the squash on every raise of a button's pointer-down event.
void SquashOnPress(platform::Event<>& pointerDown, TweenScale* squash);

ButtonParts BuildButtonLook(platform::World& world, const char* name, platform::Transform* parent,
                            glm::vec2 anchorPoint, glm::vec2 position, const ButtonLook& look);

// A push button on the look: emits `eventName` on click, with the click sound, a light haptic
// tick and the squash on press.
UIButton* AddPushButton(const ButtonParts& parts, std::string_view eventName, GameAssets& assets);

}  // namespace clackworks::content
