/*
 * Fills a bottom sheet with the title, the amount, the time away and the COLLECT button, then
 * gives UIWelcomeBack the page and the two labels whose text changes. The button is linked to that
 * component only by its event name, not by a pointer.
 */
#include "content/scene/welcome_page.h"

#include "content/canvas_kit.h"
#include "content/scene/bottom_sheet.h"
#include "content/scene/screen_button.h"
#include "platform/core/world.h"

namespace clackworks::content {
namespace {

constexpr glm::vec4 kCollectGreen{0.25f, 0.74f, 0.38f, 1};

}  // namespace

UIWelcomeBack* BuildWelcomePage(platform::World& world, platform::Transform* canvas, GameAssets& assets) {
  const BottomSheet bottomSheet = BuildBottomSheet(world, canvas, "Page Welcome Back", kWelcomeSheetHeight,
                                                   assets, {0.35f, platform::Ease::OutBack});
  platform::RectTransform* sheet = bottomSheet.panel;
  platform::RectTransform* title = UiRect(world, "Title", sheet, {0, 1}, {48, -28}, {600, 90});
  UiText(title->sceneObject(), "WELCOME BACK", 58, kWhite, platform::Alignment::MiddleLeft);
  // On a 1080-wide canvas this ends at 48 + 560 = 608, and the COLLECT button starts at 1080 - 48
  // - 380 = 652, so a long amount has 44 units to spare before the button.
  platform::RectTransform* amount = UiRect(world, "Amount", sheet, {0, 1}, {48, -140}, {560, 120});
  platform::TextLabel* amountText =
      UiText(amount->sceneObject(), "+ $0", 84, kGold, platform::Alignment::MiddleLeft);
  // The width of 984 is 1080 less the margin of 48 on both sides; the line ends 395 down, inside
  // the sheet's 440.
  platform::RectTransform* away = UiRect(world, "Time Away", sheet, {0, 1}, {48, -335}, {984, 60});
  platform::TextLabel* awayText =
      UiText(away->sceneObject(), "", 38, kMuted, platform::Alignment::MiddleLeft);

  ButtonParts collect = BuildButtonLook(world, "Collect Button", sheet, {1, 1}, {-48, -150},
                                        {{380, 160}, kCollectGreen, 48, 12});
  UiText(UiStretch(world, "Label", collect.root)->sceneObject(), "COLLECT", 64, kWhite);
  AddPushButton(collect, UIWelcomeBack::kCollectEvent, assets);

  platform::SceneObject& page = bottomSheet.page->sceneObject();
  // Switched off before UIWelcomeBack is added, so the component joins an already inactive object
  // and the sheet does not show at the start.
  page.SetActive(false);
  return page.AddComponent<UIWelcomeBack>([&](UIWelcomeBack& w) {
    w.page = bottomSheet.page;
    w.textTimeAway = awayText;
    w.textAmount = amountText;
  });
}

}  // namespace clackworks::content
