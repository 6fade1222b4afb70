#pragma once
// Events: the names of the game's events on the event bus. Every component that raises or
// handles a game event uses these constants; buttons carry the same literals as authored text.
//
//   platform::Service<platform::EventBus>().Raise(Events::MONEY_CHANGED);
#include <string_view>

namespace clackworks {

struct Events {
  static constexpr std::string_view GAME_STATE_CHANGED = "game_state_changed";
  static constexpr std::string_view INPUT_POINTER_DOWN = "input_pointer_down";
  static constexpr std::string_view INPUT_POINTER_UP = "input_pointer_up";
  // Data slot: vector2, the frame's pointer movement / (screen width + screen height).
  static constexpr std::string_view INPUT_POINTER_MOVE = "input_pointer_move";
  static constexpr std::string_view UI_OPTIONS_OPEN = "ui_options_open";
  static constexpr std::string_view UI_OPTIONS_CLOSE = "ui_options_close";
  static constexpr std::string_view UI_BUTTON_PAUSE = "ui_button_pause";
  // Data slot: bool, the new switch state.
  static constexpr std::string_view UI_BUTTON_SWITCH_AUDIO = "ui_button_switch_audio";
  // Data slot: bool, the new switch state.
  static constexpr std::string_view UI_BUTTON_SWITCH_HAPTIC = "ui_button_switch_haptic";
  // Data slot: string, the selected quality level name ("Low", "Medium", "High", "Ultra").
  static constexpr std::string_view UI_BUTTON_SELECTOR_QUALITY = "ui_button_selector_quality";
  static constexpr std::string_view MONEY_CHANGED = "money_changed";
  static constexpr std::string_view ADD_LATOITEM = "add_latoitem";
  static constexpr std::string_view SPEED_UP = "speed_up";
};

}  // namespace clackworks
