#pragma once
// QualityData: the four graphics quality levels and the post-processing profile of each.
// Applying a level sets the engine's quality level and, when a CameraManager is in the scene,
// the profile of its post-processing volume (entry i of qualityInfos serves level i).
//
//   quality.SetQuality("High");   // by name, exactly as written; unknown names change nothing
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/post_process_volume.h"

namespace clackworks {

enum class QualityLevelType : int32_t { Low = 0, Medium = 1, High = 2, Ultra = 3 };

// "Low", "Medium", "High", "Ultra"; "" for a value outside the enumeration.
std::string_view QualityLevelName(QualityLevelType level);
// The level of exactly that name (case-sensitive), or none.
std::optional<QualityLevelType> QualityLevelFromName(std::string_view name);

struct QualityInfo {
  QualityLevelType level = QualityLevelType::Low;
  platform::PostProcessProfileRef profile;
};

struct QualityData {
  std::vector<QualityInfo> qualityInfos;  // one per level, in level order
  // The level applied in this run (not stored; Low at the start of every run).
  QualityLevelType qualityLevel = QualityLevelType::Low;

  QualityLevelType QualityLevel() const { return qualityLevel; }
  // Stores v, sets the engine's quality level and the camera volume's profile.
  void SetQualityLevel(QualityLevelType v);
  // Applies the first entry whose level is named `quality`; no match changes nothing.
  void SetQuality(std::string_view quality);
  // Applies the current level again.
  void SetQuality();
};

}  // namespace clackworks
