#pragma once
// A page that slides up over the bottom band of the screen, where no collider stands: the options
// sheet and the welcome-back sheet. The page object (a canvas group) fades and slides in with
// its In and out with its Out, with a whoosh; it is active only while shown or hiding.
//
//   BottomSheet sheet = BuildBottomSheet(world, canvas, "Page Options", 440, assets);
//   UiText(..., sheet.panel, ...);   // the page's controls go on the panel
//   sheet.page->sceneObject().SetActive(false);   // hidden until its first In
#include "platform/canvas/rect_transform.h"
#include "platform/packages/easing.h"
#include "ui/ui_page.h"

namespace platform {
class World;
class Transform;
}  // namespace platform

namespace clackworks::content {

struct GameAssets;

struct BottomSheetMotion {
  float timeIn = 0.3f;
  platform::Ease easeIn = platform::Ease::OutCubic;
};

struct BottomSheet {
  UIPage* page = nullptr;                    // on the page object
  platform::RectTransform* panel = nullptr;  // the rounded panel that holds the controls
};

BottomSheet BuildBottomSheet(platform::World& world, platform::Transform* canvas, const char* name,
                             float height, GameAssets& assets, BottomSheetMotion motion = {});

}  // namespace clackworks::content
