/*
 * Translates quality levels to names and back, and applies a level to the engine and the scene's
 * camera. Both SetQuality forms end in SetQualityLevel, which stores the level first and then
 * passes it on.
 */
#include "game/quality_data.h"

#include <array>

#include "game/camera_manager.h"
#include "platform/core/facades.h"

namespace clackworks {

namespace {
// Indexed by the numeric value of QualityLevelType, so the order here has to match the
// enumeration; both lookups below rely on it.
constexpr std::array<std::string_view, 4> kNames{"Low", "Medium", "High", "Ultra"};
}

std::string_view QualityLevelName(QualityLevelType level) {
  const auto index = static_cast<int32_t>(level);
  return index >= 0 && index < static_cast<int32_t>(kNames.size()) ? kNames[static_cast<std::size_t>(index)]
                                                                   : "";
}

std::optional<QualityLevelType> QualityLevelFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<QualityLevelType>(i);
  return std::nullopt;
}

void QualityData::SetQualityLevel(QualityLevelType v) {
  qualityLevel = v;
  const int index = static_cast<int>(v);
  platform::Quality::SetLevel(index);
  CameraManager* camera = CameraManager::instance.get();
  // By now the level is stored and the engine has it, so a missing camera or volume skips only the
  // profile.
  if (!camera || !camera->postProcessVolume) return;
  // Entry i serves level i, whatever its `level` field says.
  if (index >= 0 && index < static_cast<int>(qualityInfos.size()))
    camera->postProcessVolume->profile = qualityInfos[static_cast<std::size_t>(index)].profile;
}

void QualityData::SetQuality(std::string_view quality) {
  for (const QualityInfo& info : qualityInfos) {
    // An entry whose level is outside the enumeration is named "", so without the second test an
    // empty request would select it.
    if (QualityLevelName(info.level) == quality && !quality.empty()) {
      SetQualityLevel(info.level);
      return;
    }
  }
}

void QualityData::SetQuality() { SetQualityLevel(qualityLevel); }

}  // namespace clackworks
