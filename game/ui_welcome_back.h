#pragma once
// UIWelcomeBack: the welcome-back page's controller. The progress keeper opens it over the game
// page with the time away and its earnings; its COLLECT button raises kCollectEvent, on which
// the keeper credits the money and closes it. Like the options page it takes the bottom band:
// opening it slides the game page's buttons away, closing it brings them back.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas/text_label.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "ui/ui_page.h"

namespace clackworks {

class UIWelcomeBack : public platform::Component {
 public:
  static constexpr std::string_view kCollectEvent = "ui_welcome_collect";

  platform::Ref<UIPage> page;                       // the welcome-back page
  platform::Ref<platform::TextLabel> textTimeAway;  // captionTimeAway and the time away
  std::string captionTimeAway = "AWAY FOR ";
  platform::Ref<platform::TextLabel> textAmount;  // "+ $<amount>"

  // Writes the texts (naming the time paid for when it is less than the time away), then the
  // game page out and this page in.
  void Open(int64_t secondsAway, int64_t secondsPaid, int32_t amount);
  // This page out and the game page in; nothing when it is not open.
  void Close();
  bool IsOpen() const { return open_; }

  // "45 min", "1 h 05 min", "30 d 4 h".
  static std::string TimeAwayText(int64_t seconds);
  // "+ $18,000".
  static std::string AmountText(int32_t amount);

 private:
  bool open_ = false;
};

}  // namespace clackworks
