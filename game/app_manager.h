#pragma once
// AppManager: the app-wide holder of the player's money. Made on first use from the resource
// template "SYS App Manager" and kept across scenes. At creation it sets the frame rate, loads
// the player record and applies the stored settings (settings_wiring.cpp). It saves the record,
// with the running money copied into it, when the app quits, when the window loses focus and
// every kAutosaveSeconds of play, so a crash or a killed app loses at most that much.
//
//   AppManager::Instance()->SetMoney(AppManager::Instance()->Money() - price);
//   AppManager::Instance()->AddMoney(lato.Money());   // a clack: saturates at the 32-bit maximum
//
// Money changes only through SetMoney, which raises MONEY_CHANGED when the value changes.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {

class AppManager : public platform::Component {
 public:
  static constexpr const char* kTemplateName = "SYS App Manager";
  static constexpr float kAutosaveSeconds = 30;

  static platform::Ref<AppManager> instance;
  // The holder, made from its template on first use.
  static AppManager* Instance();

  int32_t money = 0;  // the money of this run; use Money() / SetMoney()

  int32_t Money() const { return money; }
  // Stores v and raises MONEY_CHANGED, if v differs from the current money.
  void SetMoney(int32_t v);
  // Money + amount through SetMoney, held within the 32-bit range instead of wrapping.
  void AddMoney(int32_t amount);
  // a + b held within the 32-bit range.
  static int32_t SaturatingAdd(int32_t a, int32_t b);

  // Saves the player record, with the running money once the game has taken the stored money;
  // with a ProgressKeeper in the scene, the game state goes in the same write.
  void SaveStatis();
  // Applies the player record's sound, haptics and quality settings again (after a reset).
  void ReapplySettings();

  // Settings handlers (settings_wiring.cpp), subscribed at creation.
  void OnSwitchAudio();
  void OnSwitchHaptic();
  void OnSelectorQuality();

  void Awake() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnApplicationFocus(bool focused) override;

 private:
  // The settings part of the creation step: apply the stored settings, subscribe the handlers.
  void ApplySettings();
  // Music and sound-effect volumes: 1 when sound is on, else 0.
  static void ApplySound(bool enableSound);
  static void ApplyHaptic(bool enableHaptic);

  bool moneyInPlay_ = false;  // the game has set the money at least once in this run
  float sinceSave_ = 0;       // unscaled seconds of play since the last autosave
};

}  // namespace clackworks
