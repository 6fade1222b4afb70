/*
 * Builds a page parked one sheet height below the screen's bottom edge and ties its In and Out
 * events to a fade and a slide that run together. Both tweens start in their Out state, which
 * matches the parked position. The page and the panel go back to the caller, who adds the
 * controls.
 */
#include "content/scene/bottom_sheet.h"

#include "content/canvas_kit.h"
#include "content/content_assets.h"
#include "platform/canvas/canvas_group.h"
#include "platform/core/world.h"
#include "tween/tween_alpha.h"
#include "tween/tween_position.h"

namespace clackworks::content {

BottomSheet BuildBottomSheet(platform::World& world, platform::Transform* canvas, const char* name,
                             float height, GameAssets& assets, BottomSheetMotion motion) {
  platform::RectTransform* root = UiRect(world, name, canvas, anchor::kBottom, {0, -height}, {1080, height});
  platform::SceneObject& object = root->sceneObject();
  object.AddComponent<platform::CanvasGroup>();
  auto* fade = object.AddComponent<TweenAlpha>([](TweenAlpha& t) {
    t.timeIn = 0.25f;
    t.timeOut = 0.25f;
    t.startState = Tweenable::StartStateType::Out;
  });
  auto* slide = object.AddComponent<TweenPosition>([&](TweenPosition& t) {
    t.valueIn = {0, 0, 0};
    t.valueOut = {0, -height, 0};
    t.timeIn = motion.timeIn;
    t.timeOut = 0.25f;
    t.easeIn = motion.easeIn;
    t.easeOut = platform::Ease::InCubic;
    t.startState = Tweenable::StartStateType::Out;
  });

  BottomSheet sheet;
  // The panel runs on below the screen's edge, so only its upper corners are round.
  constexpr float kBelow = 80;
  // For a height of 440 the panel is 520 tall and starts at -80, so its top still lines up with
  // the page's.
  sheet.panel = UiRect(world, "Sheet", root, anchor::kBottom, {0, -kBelow}, {1080, height + kBelow});
  UiShape(sheet.panel->sceneObject(), kPanel, 56, platform::ProceduralShape::RoundedRectangle, true);

  sheet.page = object.AddComponent<UIPage>([&](UIPage& p) {
    p.activeWhenIn = true;
    p.disactiveWhenOut = true;
    // Longer than the 0.25 s of the fade and the slide, so the page stays active until both have
    // finished.
    p.delayDisactive = 0.35f;
    p.audioIn = assets.sounds.whoosh.get();
    p.audioOut = assets.sounds.whoosh.get();
  });
  // The listeners hold Refs and test them before use, so a tween that no longer exists is skipped.
  const platform::Ref<TweenAlpha> fadeRef = fade;
  const platform::Ref<TweenPosition> slideRef = slide;
  auto play = [fadeRef, slideRef](bool in) {
    if (fadeRef) fadeRef->SetState(in);
    if (slideRef) slideRef->SetState(in);
  };
  sheet.page->onIn.AddListener([play] { play(true); });
  sheet.page->onOut.AddListener([play] { play(false); });
  return sheet;
}

}  // namespace clackworks::content
