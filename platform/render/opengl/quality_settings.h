#pragma once
// What each quality level changes in the picture, so a person can tell them apart:
//   Low     no multisampling, no post-processing
//   Medium  2x multisampling, post-processing
//   High    4x multisampling, post-processing
//   Ultra   8x multisampling (or the most the driver has), post-processing
// The post-processing profile is the scene's global PostProcessVolumes blended by their weights
// in priority order; without any volume holding a profile, the level's own default profile.
#include <optional>
#include <vector>

#include "platform/render/post_process_volume.h"

namespace platform {
class World;
}

namespace platform::gl {

int MsaaSamplesFor(int qualityLevel);
bool PostProcessingFor(int qualityLevel);

// The profile of a level when the scene has no volume: stronger bloom, vignette and grading
// as the level rises (Low's is neutral).
PostProcessProfile DefaultProfileFor(int qualityLevel);
// Every value of `a` moved toward `b` by t (0..1).
PostProcessProfile LerpProfile(const PostProcessProfile& a, const PostProcessProfile& b, float t);
// The profile the frame uses, or nothing when the level draws no post-processing.
std::optional<PostProcessProfile> ResolvePostProfile(const World& world, int qualityLevel);
// The same with storage for the volumes that a renderer keeps from frame to frame.
std::optional<PostProcessProfile> ResolvePostProfile(const World& world, int qualityLevel,
                                                     std::vector<const PostProcessVolume*>& volumes);

}  // namespace platform::gl
