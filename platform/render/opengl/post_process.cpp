/*
 * Draws the scene into a floating-point target and turns it into the finished picture. BeginScene
 * sizes, binds and clears that target; once the scene is drawn, Finish resolves the samples, runs
 * Bloom when the profile gives it an intensity, and draws the composite. The fullscreen passes
 * share one vertex shader and a triangle without vertex data. size_ and samples_ carry the choice
 * made in BeginScene over to Finish, so Finish must come after it.
 */
#include "platform/render/opengl/post_process.h"

#include <algorithm>

namespace platform::gl {
namespace {

// Each level halves the one before: 1920 x 1080 gives 960 x 540, 480 x 270, 240 x 135, 120 x 67
// and 60 x 33.
constexpr int kBloomLevels = 5;

// Vertices 0, 1 and 2 give p = (0,0), (2,0) and (0,2), so clip positions (-1,-1), (3,-1) and
// (-1,3). The triangle overhangs the screen, and on the visible part vUv runs from 0 to 1.
const char* kFullscreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Bright parts of the scene, with a soft knee around the threshold, at half size.
const char* kPrefilterFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uThreshold;
out vec4 fragColor;
void main() {
  vec3 c = texture(uSource, vUv + uTexel * vec2(-0.5, -0.5)).rgb
         + texture(uSource, vUv + uTexel * vec2(0.5, -0.5)).rgb
         + texture(uSource, vUv + uTexel * vec2(-0.5, 0.5)).rgb
         + texture(uSource, vUv + uTexel * vec2(0.5, 0.5)).rgb;
  c = min(c * 0.25, vec3(64.0));
  float brightness = max(c.r, max(c.g, c.b));
  float knee = uThreshold * 0.2;
  float soft = clamp(brightness - uThreshold + knee, 0.0, 2.0 * knee);
  soft = soft * soft / (4.0 * knee + 1e-4);
  float contribution = max(soft, brightness - uThreshold) / max(brightness, 1e-4);
  fragColor = vec4(c * contribution, 1.0);
}
)";

// The centre counts 4 and the four diagonal taps 1 each; dividing by 8 keeps a flat area at its
// brightness. uTexel is one texel of the larger level being read.
const char* kDownsampleFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
  vec3 c = texture(uSource, vUv).rgb * 4.0;
  c += texture(uSource, vUv + uTexel * vec2(-1.0, -1.0)).rgb;
  c += texture(uSource, vUv + uTexel * vec2(1.0, -1.0)).rgb;
  c += texture(uSource, vUv + uTexel * vec2(-1.0, 1.0)).rgb;
  c += texture(uSource, vUv + uTexel * vec2(1.0, 1.0)).rgb;
  fragColor = vec4(c / 8.0, 1.0);
}
)";

// A tent filter over the smaller level, added onto the larger one.
const char* kUpsampleFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
out vec4 fragColor;
void main() {
  vec3 c = texture(uSource, vUv).rgb * 4.0;
  c += (texture(uSource, vUv + uTexel * vec2(-1.0, 0.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, 0.0)).rgb
      + texture(uSource, vUv + uTexel * vec2(0.0, -1.0)).rgb + texture(uSource, vUv + uTexel * vec2(0.0, 1.0)).rgb) * 2.0;
  c += texture(uSource, vUv + uTexel * vec2(-1.0, -1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, -1.0)).rgb
     + texture(uSource, vUv + uTexel * vec2(-1.0, 1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, 1.0)).rgb;
  fragColor = vec4(c / 16.0, 1.0);
}
)";

// The order matters: bloom, exposure and white balance act on linear light, then the shoulder and
// toSrgb run, and contrast, saturation and vignette work on encoded values. The shoulder leaves
// 0.5 alone and takes 1.0 to about 0.93. Contrast pivots on 0.5: at 2, a value of 0.6 becomes 0.7.
// The closing noise, at most half an 8-bit step either way, breaks up bands in smooth gradients.
const char* kCompositeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform int uGrade;          // 0: tone-map and sRGB only
uniform float uBloomIntensity;
uniform float uExposure;     // multiplier
uniform vec3 uWhiteBalance;  // multipliers
uniform float uContrast;     // 1 unchanged
uniform float uSaturation;   // 1 unchanged
uniform float uVignette;     // 0 none
uniform vec2 uAspect;
out vec4 fragColor;

// Identity below the knee, then a smooth shoulder toward 1: authored colours stay as they are,
// highlights roll off instead of clipping.
vec3 shoulder(vec3 x) {
  const float k = 0.8;
  vec3 over = max(x - k, 0.0);
  return min(x, vec3(k)) + (1.0 - k) * (1.0 - exp(-over / (1.0 - k)));
}
vec3 toSrgb(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, c));
}
float noise(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  vec3 c = texture(uScene, vUv).rgb;
  if (uGrade == 1) {
    c += texture(uBloom, vUv).rgb * uBloomIntensity;
    c *= uExposure * uWhiteBalance;
  }
  c = toSrgb(shoulder(c));
  if (uGrade == 1) {
    c = (c - 0.5) * uContrast + 0.5;
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(luma), c, uSaturation);
    vec2 d = (vUv - 0.5) * uAspect;
    float falloff = smoothstep(0.25, 0.85, length(d) * 1.2);
    c *= 1.0 - uVignette * falloff;
  }
  c += (noise(gl_FragCoord.xy) - 0.5) / 255.0;
  fragColor = vec4(c, 1.0);
}
)";

GLuint MakeTexture(glm::ivec2 size, GLenum internalFormat) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), size.x, size.y, 0, GL_RGBA, GL_FLOAT,
               nullptr);
  // The default minifying filter expects mipmaps, and with only level 0 the texture would be
  // incomplete. The blurs also rely on linear filtering to average neighbouring texels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Blur taps near the border reach outside 0 to 1; clamping repeats the edge instead of bringing
  // in light from the opposite side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

PostProcess::PostProcess()
    : prefilter_("bloom prefilter", kFullscreenVertex, kPrefilterFragment),
      downsample_("bloom downsample", kFullscreenVertex, kDownsampleFragment),
      upsample_("bloom upsample", kFullscreenVertex, kUpsampleFragment),
      composite_("composite", kFullscreenVertex, kCompositeFragment) {
  glGenVertexArrays(1, &emptyVao_);
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
#if CLACKWORKS_GLES
  // WebGL 2 may multisample float targets less than its other formats (or not at all).
  GLint floatSamples = 0;
  // GL_SAMPLES lists the counts from largest to smallest, so asking for one value gives the
  // maximum. If the format has none, floatSamples stays 0 and the scene is drawn without
  // multisampling.
  glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA16F, GL_SAMPLES, 1, &floatSamples);
  maxSamples_ = std::min<int>(maxSamples_, floatSamples);
#endif
}

PostProcess::~PostProcess() {
  Release();
  if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
}

void PostProcess::Release() {
  auto release = [](Target& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.color) {
      glDeleteTextures(1, &t.color);  // resolved and bloom targets hold textures
    }
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    t = {};
  };
  // This colour is a renderbuffer, so it is deleted and zeroed first; otherwise the lambda would
  // hand its name to glDeleteTextures.
  if (msaa_.color) glDeleteRenderbuffers(1, &msaa_.color);
  msaa_.color = 0;
  release(msaa_);
  release(resolved_);
  for (Target& t : bloom_) release(t);
  bloom_.clear();
}

// Depth and stencil go with the target the scene is drawn into: msaa_ when samples is above 0,
// resolved_ otherwise. The resolved colour texture is made in both cases, since the later passes
// sample it.
void PostProcess::Allocate(glm::ivec2 size, int samples) {
  Release();
  size_ = size;
  samples_ = samples;
  if (samples > 0) {
    glGenFramebuffers(1, &msaa_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, msaa_.framebuffer);
    glGenRenderbuffers(1, &msaa_.color);
    glBindRenderbuffer(GL_RENDERBUFFER, msaa_.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA16F, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaa_.color);
    glGenRenderbuffers(1, &msaa_.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, msaa_.depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaa_.depth);
    msaa_.size = size;
  }
  glGenFramebuffers(1, &resolved_.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_.framebuffer);
  resolved_.color = MakeTexture(size, GL_RGBA16F);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolved_.color, 0);
  if (samples == 0) {
    glGenRenderbuffers(1, &resolved_.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, resolved_.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, resolved_.depth);
  }
  resolved_.size = size;
  glm::ivec2 level = size;
  for (int i = 0; i < kBloomLevels; ++i) {
    // The floor of 1 keeps small pictures valid: a width of 8 gives 4, 2, 1, 1, 1 where plain
    // halving would reach 0.
    level = glm::max(level / 2, glm::ivec2(1));
    Target t;
    t.size = level;
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    t.color = MakeTexture(level, GL_RGBA16F);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    bloom_.push_back(t);
  }
}

// Targets are kept from frame to frame while the clamped size and samples stay the same. samples_
// starts at -1, which no clamped value equals, so the first call allocates.
int PostProcess::BeginScene(glm::ivec2 size, int samples, glm::vec4 clearLinear) {
  size = glm::max(size, glm::ivec2(1));
  samples = std::clamp(samples, 0, maxSamples_);
  if (size != size_ || samples != samples_) Allocate(size, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? msaa_.framebuffer : resolved_.framebuffer);
  glViewport(0, 0, size.x, size.y);
  // glClear obeys the depth mask and Finish leaves it off, so without this the next frame would
  // keep the old depth.
  glDepthMask(GL_TRUE);
  glClearColor(clearLinear.r, clearLinear.g, clearLinear.b, clearLinear.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  return samples_;
}

void PostProcess::Fullscreen(RenderStats& stats) {
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
}

// Leaves the glow in bloom_[0] after 1 prefilter, 4 downsample and 4 upsample draws. resolved_
// must already hold the whole scene, and blending must be off on entry, as Finish arranges.
void PostProcess::Bloom(const PostProcessProfile& profile, RenderStats& stats) {
  glActiveTexture(GL_TEXTURE0);
  prefilter_.Use();
  prefilter_.Set("uSource", 0);
  prefilter_.Set("uTexel", 1.0f / glm::vec2(size_));
  prefilter_.Set("uThreshold", std::max(profile.bloom.threshold, 0.0f));
  glBindFramebuffer(GL_FRAMEBUFFER, bloom_[0].framebuffer);
  glViewport(0, 0, bloom_[0].size.x, bloom_[0].size.y);
  glBindTexture(GL_TEXTURE_2D, resolved_.color);
  Fullscreen(stats);

  downsample_.Use();
  downsample_.Set("uSource", 0);
  for (std::size_t i = 1; i < bloom_.size(); ++i) {
    downsample_.Set("uTexel", 1.0f / glm::vec2(bloom_[i - 1].size));
    glBindFramebuffer(GL_FRAMEBUFFER, bloom_[i].framebuffer);
    glViewport(0, 0, bloom_[i].size.x, bloom_[i].size.y);
    glBindTexture(GL_TEXTURE_2D, bloom_[i - 1].color);
    Fullscreen(stats);
  }

  upsample_.Use();
  upsample_.Set("uSource", 0);
  // Each pass adds the smaller level onto what downsampling left in the larger one. Going from
  // smallest to largest carries the light of all levels into bloom_[0]; the passes before this had
  // to overwrite, not add.
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  for (std::size_t i = bloom_.size() - 1; i > 0; --i) {
    upsample_.Set("uTexel", 1.0f / glm::vec2(bloom_[i].size));
    glBindFramebuffer(GL_FRAMEBUFFER, bloom_[i - 1].framebuffer);
    glViewport(0, 0, bloom_[i - 1].size.x, bloom_[i - 1].size.y);
    glBindTexture(GL_TEXTURE_2D, bloom_[i].color);
    Fullscreen(stats);
  }
  glDisable(GL_BLEND);
}

void PostProcess::Finish(GLuint targetFramebuffer, const std::optional<PostProcessProfile>& profile,
                         RenderStats& stats) {
  // Shaders here cannot sample the multisampled renderbuffers, so the blit averages them into
  // resolved_. Both rectangles have the same size, as a multisample resolve requires.
  if (samples_ > 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaa_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  // State left by the scene must not reject or blend the fullscreen triangles. It is not restored
  // here, so later drawing has to set what it needs.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);

  const bool bloom = profile && profile->bloom.intensity > 0;
  if (bloom) Bloom(*profile, stats);

  glBindFramebuffer(GL_FRAMEBUFFER, targetFramebuffer);
  glViewport(0, 0, size_.x, size_.y);
  composite_.Use();
  composite_.Set("uScene", 0);
  composite_.Set("uBloom", 1);
  glActiveTexture(GL_TEXTURE1);
  // Without bloom the sampler still gets a complete texture; its light is then scaled by 0 or,
  // with no profile, not read.
  glBindTexture(GL_TEXTURE_2D, bloom ? bloom_[0].color : resolved_.color);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, resolved_.color);
  composite_.Set("uGrade", profile ? 1 : 0);
  if (profile) {
    const auto& grading = profile->colorGrading;
    const float temperature = std::clamp(grading.temperature, -100.0f, 100.0f) / 100.0f;
    const float tint = std::clamp(grading.tint, -100.0f, 100.0f) / 100.0f;
    composite_.Set("uBloomIntensity", bloom ? profile->bloom.intensity : 0.0f);
    // Exposure counts in stops: 1 doubles the light, -1 halves it.
    composite_.Set("uExposure", std::exp2(grading.postExposure));
    // A temperature of 50 becomes 0.5 and gives red 1.1 and blue 0.9; a tint of 100 gives green
    // 0.85.
    composite_.Set("uWhiteBalance",
                   glm::vec3(1 + 0.2f * temperature, 1 - 0.15f * tint, 1 - 0.2f * temperature));
    composite_.Set("uContrast", 1 + std::clamp(grading.contrast, -100.0f, 100.0f) / 100.0f);
    composite_.Set("uSaturation", 1 + std::clamp(grading.saturation, -100.0f, 100.0f) / 100.0f);
    composite_.Set("uVignette", std::clamp(profile->vignette.intensity, 0.0f, 1.0f));
    const float aspect = static_cast<float>(size_.x) / static_cast<float>(size_.y);
    // The longer side keeps scale 1 and the shorter is reduced, so the vignette is round in
    // pixels: 1920 x 1080 gives (1, 0.5625).
    composite_.Set("uAspect", aspect < 1 ? glm::vec2(aspect, 1) : glm::vec2(1, 1 / aspect));
  }
  stats.postProcessing = profile.has_value();
  Fullscreen(stats);
}

}  // namespace platform::gl
