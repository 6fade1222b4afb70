/*
 * Fills in the welcome-back page and swaps it with the game page; open_ pairs each effective Close
 * with an earlier Open.
 */
#include "game/ui_welcome_back.h"

#include <algorithm>

#include "game/ui_game.h"
#include "util/text_utils.h"

namespace clackworks {
namespace {

// Null when there is no screen or it has no game page; callers then move only their own page.
UIPage* GamePage() { return UIGame::instance ? UIGame::instance->pageGame.get() : nullptr; }

std::string TwoDigits(int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

void UIWelcomeBack::Open(int64_t secondsAway, int64_t secondsPaid, int32_t amount) {
  std::string away = captionTimeAway + TimeAwayText(secondsAway);
  // With the default caption, 10800 s away and 7200 s paid reads "AWAY FOR 3 h 00 min", then the
  // dot and "2 h 00 min PAID".
  if (secondsPaid < secondsAway) away += "  \u00B7  " + TimeAwayText(secondsPaid) + " PAID";
  if (textTimeAway) textTimeAway->SetText(away);
  if (textAmount) textAmount->SetText(AmountText(amount));
  open_ = true;
  if (UIPage* game = GamePage()) game->Out();
  if (page) page->In();
}

void UIWelcomeBack::Close() {
  // Without this test, a Close with no Open before it would bring the game page in regardless of
  // what is showing.
  if (!open_) return;
  open_ = false;
  if (page) page->Out();
  if (UIPage* game = GamePage()) game->In();
}

std::string UIWelcomeBack::TimeAwayText(int64_t seconds) {
  // Negative input counts as 0, and remainders are cut, not rounded: 119 s gives "1 min", 93600 s
  // gives "1 d 2 h".
  const int64_t minutes = std::max<int64_t>(seconds, 0) / 60;
  const int64_t hours = minutes / 60, days = hours / 24;
  if (days > 0) return std::to_string(days) + " d " + std::to_string(hours % 24) + " h";
  if (hours > 0) return std::to_string(hours) + " h " + TwoDigits(minutes % 60) + " min";
  return std::to_string(minutes) + " min";
}

std::string UIWelcomeBack::AmountText(int32_t amount) { return "+ $" + TextUtils::Comma(amount); }

}  // namespace clackworks
