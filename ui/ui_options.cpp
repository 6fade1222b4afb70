/*
 * Copies the stored sound, haptics and quality settings into the panel's controls once at start,
 * skipping controls that are not set.
 */
#include "ui/ui_options.h"

#include <string>

#include "game/data_manager.h"

namespace clackworks {

void UIOptions::Start() {
  const clackworks::PlayerData& player = DataManager::PlayerData();
  if (buttonSound) buttonSound->SetState(player.enableSound);
  if (buttonHaptic) buttonHaptic->SetState(player.enableHaptic);
  if (buttonQuality) buttonQuality->SetValue(std::string(QualityLevelName(player.qualityLevel)));
}

}  // namespace clackworks
