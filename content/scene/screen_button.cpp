/*
 * Builds a screen button in two steps. BuildButtonLook makes the root, edge and face and puts a
 * squash tween on the root; AddPushButton then adds the UIButton to that root and ties its
 * pointer-down event to the tween. ButtonParts carries the pointers from the first step to the
 * second.
 */
#include "content/scene/screen_button.h"

#include <string>

#include "content/canvas_kit.h"
#include "content/content_assets.h"
#include "content/sprites/sprite_shapes.h"
#include "platform/core/world.h"

namespace clackworks::content {

void SquashOnPress(platform::Event<>& pointerDown, TweenScale* squash) {
  // The listener captures a Ref instead of the raw pointer and checks it on each press before
  // using it.
  const platform::Ref<TweenScale> tween = squash;
  pointerDown.AddListener([tween] {
    if (tween) tween->ForceIn();
  });
}

ButtonParts BuildButtonLook(platform::World& world, const char* name, platform::Transform* parent,
                            glm::vec2 anchorPoint, glm::vec2 position, const ButtonLook& look) {
  ButtonParts parts;
  parts.root = UiRect(world, name, parent, anchorPoint, position, look.size);
  // Made before the face, so it is drawn behind it. It has the face's size and is shifted down, so
  // only a strip of edgeDepth shows below.
  platform::RectTransform* edge =
      UiRect(world, "Edge", parts.root, anchor::kCenter, {0, -look.edgeDepth}, look.size);
  // The edge's sprite is a darker grey, so the shared tint makes it a shade of the face.
  const PanelStyle edgeStyle{{0.6f, 0.6f, 0.6f, 1}, {0, 0, 0, 0}, 0, look.radius, 1};
  // The tint multiplies the grey: a face red of 0.72 gives an edge red of about 0.43.
  parts.edge = UiImage(edge->sceneObject(),
                       PanelSprite(static_cast<int>(look.size.x), static_cast<int>(look.size.y), edgeStyle),
                       look.face);
  parts.face = UiShape(UiStretch(world, "Face", parts.root)->sceneObject(), look.face, look.radius,
                       platform::ProceduralShape::RoundedRectangle, true);
  // ForceIn plays from the out value to the in value: a press drops the button to 92 % and OutBack
  // springs it slightly past full size before it settles.
  parts.squash = parts.root->sceneObject().AddComponent<TweenScale>([](TweenScale& t) {
    t.valueOut = {0.92f, 0.92f, 1};
    t.valueIn = {1, 1, 1};
    t.timeIn = 0.18f;
    t.easeIn = platform::Ease::OutBack;
  });
  return parts;
}

UIButton* AddPushButton(const ButtonParts& parts, std::string_view eventName, GameAssets& assets) {
  auto* button = parts.root->sceneObject().AddComponent<UIButton>([&](UIButton& b) {
    b.eventName = std::string(eventName);
    b.audioClick = assets.sounds.click.get();
    b.hapticType = platform::HapticPreset::LightImpact;
  });
  SquashOnPress(button->PointerDown, parts.squash);
  return button;
}

}  // namespace clackworks::content
