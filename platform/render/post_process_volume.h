#pragma once
// PostProcessVolume: a post-processing profile applied to the picture with a weight. The
// renderer blends the profiles of the global volumes by weight (0 none .. 1 full); a quality
// level swaps the profile. Profiles are shared data, so one profile can serve many volumes.
#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/component.h"

namespace platform {

struct PostProcessProfile {
  struct Vignette {
    float intensity = 0;  // 0 none .. 1 dark corners
  };
  struct Bloom {
    float intensity = 0;  // 0 none
    float threshold = 1;  // brightness above which pixels glow
  };
  struct ColorGrading {
    float saturation = 0;    // -100 grey .. 0 unchanged .. 100
    float contrast = 0;      // -100 .. 100
    float temperature = 0;   // -100 cool .. 100 warm
    float tint = 0;          // -100 green .. 100 magenta
    float postExposure = 0;  // in stops
  };

  std::string name;
  Vignette vignette;
  Bloom bloom;
  ColorGrading colorGrading;
};

using PostProcessProfileRef = std::shared_ptr<PostProcessProfile>;

class PostProcessVolume : public Component {
 public:
  PostProcessProfileRef profile;
  float weight = 1;  // written freely (tweens may overshoot); EffectiveWeight() is what draws
  bool isGlobal = true;
  float priority = 0;  // higher blends last

  float EffectiveWeight() const { return std::clamp(weight, 0.0f, 1.0f); }
};

}  // namespace platform
