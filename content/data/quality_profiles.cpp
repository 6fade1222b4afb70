#include "content/data/quality_profiles.h"

namespace clackworks::content {
namespace {

platform::PostProcessProfileRef Profile(const char* name, float vignette, float bloom, float threshold) {
  auto profile = std::make_shared<platform::PostProcessProfile>();
  profile->name = name;
  profile->vignette.intensity = vignette;
  profile->bloom.intensity = bloom;
  profile->bloom.threshold = threshold;
  return profile;
}

}  // namespace

std::shared_ptr<QualityData> MakeQualityData() {
  auto data = std::make_shared<QualityData>();
  auto low = Profile("Low", 0.0f, 0.0f, 1.0f);
  auto medium = Profile("Medium", 0.18f, 0.18f, 1.1f);
  // High and Ultra grade their colours too, so each reads as a step up from the level below on
  // any driver (their extra MSAA samples may be capped, and bloom alone touches few pixels).
  auto high = Profile("High", 0.28f, 0.5f, 0.9f);
  high->colorGrading.saturation = 7;
  high->colorGrading.contrast = 6;
  auto ultra = Profile("Ultra", 0.34f, 0.75f, 0.82f);
  ultra->colorGrading.saturation = 16;
  ultra->colorGrading.contrast = 12;
  ultra->colorGrading.temperature = 4;
  ultra->colorGrading.postExposure = 0.05f;
  data->qualityInfos = {{QualityLevelType::Low, low},
                        {QualityLevelType::Medium, medium},
                        {QualityLevelType::High, high},
                        {QualityLevelType::Ultra, ultra}};
  return data;
}

}  // namespace clackworks::content
