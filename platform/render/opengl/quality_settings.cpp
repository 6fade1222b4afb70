/*
 * Turns an integer quality level into a sample count, a post-processing switch and the profile to
 * draw with. ResolvePostProfile gives up at once where PostProcessingFor says no; otherwise it
 * gathers the usable global volumes and folds them through LerpProfile in rising priority, so the
 * highest one is applied last. With no such volume it falls back to DefaultProfileFor. The
 * gathered pointers are borrowed from the world and are collected anew for each resolve.
 */
#include "platform/render/opengl/quality_settings.h"

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/world.h"

namespace platform::gl {

int MsaaSamplesFor(int qualityLevel) {
  switch (qualityLevel) {
    case 0:
      return 0;
    case 1:
      return 2;
    case 2:
      return 4;
    default:
      // Levels above 2 share 8 samples, and negative ones behave like 0.
      return qualityLevel < 0 ? 0 : 8;
  }
}

bool PostProcessingFor(int qualityLevel) { return qualityLevel >= 1; }

PostProcessProfile DefaultProfileFor(int qualityLevel) {
  PostProcessProfile p;
  p.name = "Default";
  if (qualityLevel <= 0) return p;
  // The cap makes level 7 equal level 3: vignette 0.15 + 0.21 = 0.36, bloom 0.9, saturation and
  // contrast 12.
  const float level = static_cast<float>(std::min(qualityLevel, 3));  // 1 .. 3
  p.vignette.intensity = 0.15f + 0.07f * level;
  p.bloom.intensity = 0.3f * level;
  p.bloom.threshold = 1.25f;  // highlights and emission glow, plain white surfaces do not
  p.colorGrading.saturation = 4.0f * level;
  p.colorGrading.contrast = 4.0f * level;
  return p;
}

PostProcessProfile LerpProfile(const PostProcessProfile& a, const PostProcessProfile& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  // Whatever is not mixed below, such as the name, cannot be interpolated and comes whole from the
  // nearer profile; at exactly 0.5 that is b.
  PostProcessProfile out = t >= 0.5f ? b : a;
  out.vignette.intensity = mix(a.vignette.intensity, b.vignette.intensity);
  out.bloom.intensity = mix(a.bloom.intensity, b.bloom.intensity);
  out.bloom.threshold = mix(a.bloom.threshold, b.bloom.threshold);
  out.colorGrading.saturation = mix(a.colorGrading.saturation, b.colorGrading.saturation);
  out.colorGrading.contrast = mix(a.colorGrading.contrast, b.colorGrading.contrast);
  out.colorGrading.temperature = mix(a.colorGrading.temperature, b.colorGrading.temperature);
  out.colorGrading.tint = mix(a.colorGrading.tint, b.colorGrading.tint);
  out.colorGrading.postExposure = mix(a.colorGrading.postExposure, b.colorGrading.postExposure);
  return out;
}

std::optional<PostProcessProfile> ResolvePostProfile(const World& world, int qualityLevel) {
  std::vector<const PostProcessVolume*> volumes;
  return ResolvePostProfile(world, qualityLevel, volumes);
}

std::optional<PostProcessProfile> ResolvePostProfile(const World& world, int qualityLevel,
                                                     std::vector<const PostProcessVolume*>& volumes) {
  if (!PostProcessingFor(qualityLevel)) return std::nullopt;
  volumes.clear();
  world.ForEachObjectOfType<PostProcessVolume>([&](const PostProcessVolume& volume) {
    if (volume.IsActiveAndEnabled() && volume.isGlobal && volume.profile) volumes.push_back(&volume);
  });
  if (volumes.empty()) return DefaultProfileFor(qualityLevel);
  // By priority, equal ones in the world's order: an insertion sort keeps that order and, unlike
  // std::stable_sort, needs no buffer (a scene has a handful of volumes).
  for (std::size_t i = 1; i < volumes.size(); ++i)
    for (std::size_t j = i; j > 0 && volumes[j]->priority < volumes[j - 1]->priority; --j)
      std::swap(volumes[j], volumes[j - 1]);
  PostProcessProfile blended;  // neutral
  // Starting at the first volume's own threshold keeps the first blend from moving it, whatever
  // the weight; only the other values fade in from neutral.
  blended.bloom.threshold = volumes.front()->profile->bloom.threshold;
  // A weight of 1 replaces everything blended so far: saturation 10 at weight 1, then 20 at weight
  // 0.5, ends at 15.
  for (const PostProcessVolume* volume : volumes)
    blended = LerpProfile(blended, *volume->profile, volume->EffectiveWeight());
  return blended;
}

}  // namespace platform::gl
