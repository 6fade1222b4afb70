#include "content/scene/welcome_page.h"

#include "content/canvas_kit.h"
#include "content/content_assets.h"
#include "content/scene/screen_button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/core/world.h"
#include "tween/tween_alpha.h"
#include "tween/tween_position.h"

namespace clackworks::content {
namespace {

constexpr glm::vec4 kCollectGreen{0.25f, 0.74f, 0.38f, 1};

// The page's fade and slide, played by its in and out transitions.
void AddSheetMotion(platform::SceneObject& page, UIPage& pageComponent) {
  page.AddComponent<platform::CanvasGroup>();
  auto* fade = page.AddComponent<TweenAlpha>([](TweenAlpha& t) {
    t.timeIn = 0.25f;
    t.timeOut = 0.25f;
    t.startState = Tweenable::StartStateType::Out;
  });
  auto* slide = page.AddComponent<TweenPosition>([](TweenPosition& t) {
    t.valueIn = {0, 0, 0};
    t.valueOut = {0, -kWelcomeSheetHeight, 0};
    t.timeIn = 0.35f;
    t.timeOut = 0.25f;
    t.easeIn = platform::Ease::OutBack;
    t.easeOut = platform::Ease::InCubic;
    t.startState = Tweenable::StartStateType::Out;
  });
  const platform::Ref<TweenAlpha> fadeRef = fade;
  const platform::Ref<TweenPosition> slideRef = slide;
  auto play = [fadeRef, slideRef](bool in) {
    if (fadeRef) fadeRef->SetState(in);
    if (slideRef) slideRef->SetState(in);
  };
  pageComponent.onIn.AddListener([play] { play(true); });
  pageComponent.onOut.AddListener([play] { play(false); });
}

}  // namespace

UIWelcomeBack* BuildWelcomePage(platform::World& world, platform::Transform* canvas, GameAssets& assets) {
  platform::RectTransform* root = UiRect(world, "Page Welcome Back", canvas, anchor::kBottom,
                                         {0, -kWelcomeSheetHeight}, {1080, kWelcomeSheetHeight});
  platform::SceneObject& page = root->sceneObject();

  // The sheet runs on below the screen's edge, so only its upper corners are round.
  constexpr float kBelow = 80;
  platform::RectTransform* sheet =
      UiRect(world, "Sheet", root, anchor::kBottom, {0, -kBelow}, {1080, kWelcomeSheetHeight + kBelow});
  UiShape(sheet->sceneObject(), kPanel, 56, platform::ProceduralShape::RoundedRectangle, true);
  platform::RectTransform* title = UiRect(world, "Title", sheet, {0, 1}, {48, -28}, {600, 90});
  UiText(title->sceneObject(), "WELCOME BACK", 58, kWhite, platform::Alignment::MiddleLeft);
  platform::RectTransform* amount = UiRect(world, "Amount", sheet, {0, 1}, {48, -140}, {560, 120});
  platform::TextLabel* amountText =
      UiText(amount->sceneObject(), "+ $0", 84, kGold, platform::Alignment::MiddleLeft);
  platform::RectTransform* away = UiRect(world, "Time Away", sheet, {0, 1}, {48, -335}, {984, 60});
  platform::TextLabel* awayText =
      UiText(away->sceneObject(), "", 38, kMuted, platform::Alignment::MiddleLeft);

  ButtonParts collect = BuildButtonLook(world, "Collect Button", sheet, {1, 1}, {-48, -150},
                                        {{380, 160}, kCollectGreen, 48, 12});
  UiText(UiStretch(world, "Label", collect.root)->sceneObject(), "COLLECT", 64, kWhite);
  AddPushButton(collect, UIWelcomeBack::kCollectEvent, assets);

  auto* pageComponent = page.AddComponent<UIPage>([&](UIPage& p) {
    p.activeWhenIn = true;
    p.disactiveWhenOut = true;
    p.delayDisactive = 0.35f;
    p.audioIn = assets.sounds.whoosh.get();
    p.audioOut = assets.sounds.whoosh.get();
  });
  AddSheetMotion(page, *pageComponent);
  page.SetActive(false);
  return page.AddComponent<UIWelcomeBack>([&](UIWelcomeBack& w) {
    w.page = pageComponent;
    w.textTimeAway = awayText;
    w.textAmount = amountText;
  });
}

}  // namespace clackworks::content
