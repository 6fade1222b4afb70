/*
 * Checks how the quality level and the scene's post-process volumes together decide the look of a
 * frame. The first tests ask gl::ResolvePostProfile and gl::MsaaSamplesFor directly about a
 * headless world, so they need no GL context. The last one draws real frames through the fixture
 * and compares a corner pixel and the renderer's stats between levels. Both kinds build their
 * volumes with the same two helpers.
 */
#include "platform/render/opengl/quality_settings.h"
#include "platform/render/post_process_volume.h"
#include "tests/platform/opengl/headless_fixture.h"

using namespace platform;

namespace opengl_test {
namespace {

// ---- Which profile a frame uses (no GL needed)

PostProcessProfileRef Profile(float vignette, float bloom) {
  auto profile = std::make_shared<PostProcessProfile>();
  profile->vignette.intensity = vignette;
  profile->bloom.intensity = bloom;
  return profile;
}

// Returns the volume so that a test can still disable it after it was added.
PostProcessVolume* AddVolume(testing_support::HeadlessWorld& world, PostProcessProfileRef profile,
                             float weight, float priority = 0) {
  return world.Create("Volume")->AddComponent<PostProcessVolume>([&](PostProcessVolume& v) {
    v.profile = std::move(profile);
    v.weight = weight;
    v.priority = priority;
  });
}

// The volume has full weight and strong effects, so a missing profile can come only from level 0.
TEST(PostProfileTest, LowDrawsNoPostProcessingWhateverTheVolumes) {
  testing_support::HeadlessWorld world;
  AddVolume(world, Profile(1, 1), 1);
  EXPECT_FALSE(gl::ResolvePostProfile(world, 0).has_value());
  EXPECT_EQ(gl::MsaaSamplesFor(0), 0);
}

TEST(PostProfileTest, WithoutVolumesEachLevelHasItsOwnStrongerLook) {
  testing_support::HeadlessWorld world;
  // Starting from zero makes level 1 prove itself too: it must have some vignette, some bloom and
  // at least one sample.
  float lastVignette = 0, lastBloom = 0;
  int lastSamples = 0;
  for (int level = 1; level <= 3; ++level) {
    const auto profile = gl::ResolvePostProfile(world, level);
    ASSERT_TRUE(profile.has_value());
    EXPECT_GT(profile->vignette.intensity, lastVignette) << "level " << level;
    EXPECT_GT(profile->bloom.intensity, lastBloom) << "level " << level;
    EXPECT_GT(gl::MsaaSamplesFor(level), lastSamples) << "level " << level;
    lastVignette = profile->vignette.intensity;
    lastBloom = profile->bloom.intensity;
    lastSamples = gl::MsaaSamplesFor(level);
  }
}

// Blending starts from a vignette of 0, not from the level's own look: A at weight 0.5 gives 0.8 *
// 0.5 = 0.4. B at 0.5 then pulls A's full 0.8 halfway to 0, again 0.4. A weight of 3 must give
// 0.8, not 2.4.
TEST(PostProfileTest, VolumesBlendByWeightInPriorityOrder) {
  struct Case {
    const char* what;
    float weightA, weightB;
    bool enableB;
    float vignette;
  };
  // A (priority 0) has vignette 0.8; B (priority 1, blended after A) has vignette 0.
  const Case cases[] = {
      {"A alone at full weight", 1, 0, true, 0.8f},
      {"A at half weight", 0.5f, 0, true, 0.4f},
      {"B over A at half weight", 1, 0.5f, true, 0.4f},
      {"B at full weight wins", 1, 1, true, 0.0f},
      {"a disabled volume counts for nothing", 1, 1, false, 0.8f},
      {"weights beyond 1 count as 1", 3, 0, true, 0.8f},
  };
  for (const Case& c : cases) {
    // A new world for each case, or the volumes of earlier cases would join the blend.
    testing_support::HeadlessWorld world;
    AddVolume(world, Profile(0.8f, 0), c.weightA, 0);
    AddVolume(world, Profile(0.0f, 0), c.weightB, 1)->SetEnabled(c.enableB);
    const auto profile = gl::ResolvePostProfile(world, 2);
    ASSERT_TRUE(profile.has_value()) << c.what;
    EXPECT_NEAR(profile->vignette.intensity, c.vignette, 1e-5f) << c.what;
  }
}

// ---- What a person sees

class QualityPictureTest : public HeadlessRenderTest {
 protected:
  // A light background, so the vignette shows in the corners.
  glm::vec3 Corner(int level) {
    World().App().qualityLevel = level;
    Render("quality_" + std::to_string(level));
    return PixelAt({2, 2});
  }
};

TEST_F(QualityPictureTest, LevelsChangeMultisamplingAndTheVignette) {
  AddCamera({0.8f, 0.8f, 0.8f, 1});
  AddMesh(MeshKind::Sphere, {0, 0, 0}, {1, 0, 0, 1}, 4);
  const glm::vec3 low = Corner(0);
  EXPECT_EQ(View().Renderer().Stats().msaaSamples, 0);
  EXPECT_FALSE(View().Renderer().Stats().postProcessing);
  const glm::vec3 ultra = Corner(3);
  EXPECT_GT(View().Renderer().Stats().msaaSamples, 0);
  EXPECT_TRUE(View().Renderer().Stats().postProcessing);
  EXPECT_LT(ultra.g, low.g - 0.1f);  // darker corners

  // A volume at weight 0 takes the look away again, multisampling stays.
  AddVolume(World(), Profile(1, 1), 0);
  // A volume in the scene replaces the level's own look even when its weight adds nothing, so the
  // corner returns to the plain background seen at level 0.
  const glm::vec3 weightless = Corner(3);
  EXPECT_NEAR(weightless.g, low.g, 0.02f);
  EXPECT_GT(View().Renderer().Stats().msaaSamples, 0);
}

}  // namespace
}  // namespace opengl_test
