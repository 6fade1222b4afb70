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
  auto high = Profile("High", 0.26f, 0.45f, 0.95f);
  auto ultra = Profile("Ultra", 0.32f, 0.7f, 0.85f);
  ultra->colorGrading.saturation = 12;
  ultra->colorGrading.contrast = 10;
  ultra->colorGrading.temperature = 4;
  ultra->colorGrading.postExposure = 0.05f;
  data->qualityInfos = {{QualityLevelType::Low, low},
                        {QualityLevelType::Medium, medium},
                        {QualityLevelType::High, high},
                        {QualityLevelType::Ultra, ultra}};
  return data;
}

}  // namespace clackworks::content
