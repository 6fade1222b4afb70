/*
 * Puts the shared button look, a label and the push behaviour together, then adds UIResetProgress
 * to the same root object and hands it the label, whose text it owns from then on.
 */
#include "content/scene/reset_button.h"

#include "content/canvas_kit.h"
#include "content/scene/screen_button.h"
#include "platform/core/world.h"

namespace clackworks::content {

UIResetProgress* BuildResetButton(platform::World& world, platform::Transform* sheet, GameAssets& assets) {
  // Between the title and the close button, in the sheet's top row.
  ButtonParts parts = BuildButtonLook(world, "Reset Button", sheet, {1, 1}, {-160, -30},
                                      {{420, 90}, {0.72f, 0.26f, 0.30f, 1}, 45, 8});
  platform::TextLabel* label =
      UiText(UiStretch(world, "Label", parts.root)->sceneObject(), "RESET PROGRESS", 31, kWhite);
  // The event name comes from UIResetProgress, so the button and its handler share one definition.
  AddPushButton(parts, UIResetProgress::kEventName, assets);
  return parts.root->sceneObject().AddComponent<UIResetProgress>(
      [&](UIResetProgress& r) { r.label = label; });
}

}  // namespace clackworks::content
