#include "platform/render/opengl/lit_pass.h"

#include <string>

namespace platform::gl {
namespace {

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec4 aSurface;
layout(location = 11) in vec4 aEmission;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
// One value per instance: flat, so the rasteriser sets up no gradients for them.
flat out vec4 vColor;
flat out vec4 vSurface;
flat out vec3 vEmission;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = aNormalMatrix * aNormal;
  vColor = aColor;
  vSurface = aSurface;
  vEmission = aEmission.rgb;
  gl_Position = uViewProjection * world;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
flat in vec4 vColor;
flat in vec4 vSurface;
flat in vec3 vEmission;
uniform vec3 uCamera;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uLightCount;
uniform vec4 uLightVector[8];  // xyz, w: 0 directional (way it travels), 1 point (position)
uniform vec4 uLightColor[8];   // rgb linear, w range
out vec4 fragColor;

vec3 toLinear(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c));
}

void main() {
  vec3 base = toLinear(vColor.rgb);
  if (vSurface.y > 0.5) { fragColor = vec4(base + vEmission, vColor.a); return; }
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 v = normalize(uCamera - vWorld);
  float smoothness = clamp(vSurface.x, 0.0, 1.0);
  float shininess = exp2(2.0 + 9.0 * smoothness);
  float fresnel = 0.04 + 0.96 * pow(1.0 - max(dot(n, v), 0.0), 5.0);

  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 color = base * ambient;
  // The surroundings seen in the surface: a bright sky above a dark floor, strongest toward the
  // rim (Fresnel), sharper on smoother surfaces. This is what makes a ball read as glossy.
  vec3 r = reflect(-v, n);
  float horizon = smoothstep(-0.05 - 0.5 * (1.0 - smoothness), 0.25, r.y);
  vec3 environment = mix(uAmbientGround * 0.8, uAmbientSky * 2.2, horizon);
  color += environment * fresnel * smoothness;
  for (int i = 0; i < uLightCount; ++i) {
    vec3 l;
    float attenuation = 1.0;
    if (uLightVector[i].w < 0.5) {
      l = -uLightVector[i].xyz;
    } else {
      vec3 toLight = uLightVector[i].xyz - vWorld;
      float d = length(toLight);
      l = toLight / max(d, 1e-4);
      float f = clamp(1.0 - d / uLightColor[i].w, 0.0, 1.0);
      attenuation = f * f;
    }
    // Lambert with a softened terminator, so the dark side still reads as round.
    float ndl = dot(n, l);
    float diffuse = max(ndl, 0.0) * 0.8 + max((ndl + 0.3) / 1.3, 0.0) * 0.2;
    vec3 h = normalize(l + v);
    float highlight = pow(max(dot(n, h), 0.0), shininess) * (shininess + 8.0) / 25.0;
    float facing = smoothstep(0.0, 0.15, ndl + 0.05);
    vec3 specular = vec3(highlight * facing) * mix(0.04, 1.0, fresnel) * (0.3 + smoothness);
    color += (base * (1.0 - fresnel * smoothness) * diffuse + specular) * uLightColor[i].rgb * attenuation;
  }
  fragColor = vec4(color + vEmission, vColor.a);
}
)";

const char* kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec4 aSurface;
uniform mat4 uViewProjection;
uniform vec2 uViewport;
flat out vec4 vColor;
void main() {
  vec4 clip = uViewProjection * (aModel * vec4(aPosition, 1.0));
  vec3 worldNormal = normalize(aNormalMatrix * aNormal);
  vec4 clipNormal = uViewProjection * vec4(worldNormal, 0.0);
  vec2 offset = normalize(clipNormal.xy + vec2(1e-6)) * aSurface.z * 2.0 / uViewport;
  clip.xy += offset * clip.w;
  vColor = aColor;
  gl_Position = clip;
}
)";

const char* kOutlineFragment = R"(#version 330 core
flat in vec4 vColor;
out vec4 fragColor;
vec3 toLinear(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c));
}
void main() { fragColor = vec4(toLinear(vColor.rgb), vColor.a); }
)";

}  // namespace

LitPass::LitPass()
    : lit_("lit", kLitVertex, kLitFragment), outline_("outline", kOutlineVertex, kOutlineFragment) {
  glGenBuffers(1, &instanceBuffer_);
}

LitPass::~LitPass() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

void LitPass::Begin(const SceneView& view) {
  lit_.Use();
  lit_.Set("uViewProjection", view.viewProjection);
  lit_.Set("uCamera", view.cameraPosition);
  lit_.Set("uAmbientSky", view.ambientSky);
  lit_.Set("uAmbientGround", view.ambientGround);
  const int count = std::min(static_cast<int>(view.lights.size()), SceneView::kMaxLights);
  lit_.Set("uLightCount", count);
  for (int i = 0; i < count; ++i) {
    const SceneLight& light = view.lights[static_cast<std::size_t>(i)];
    const std::string index = "[" + std::to_string(i) + "]";
    lit_.Set(("uLightVector" + index).c_str(), glm::vec4(light.vector, light.directional ? 0.0f : 1.0f));
    lit_.Set(("uLightColor" + index).c_str(), glm::vec4(light.color, light.range));
  }
}

void LitPass::Upload(GlMesh& mesh, std::span<const LitInstance> instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(),
               GL_STREAM_DRAW);
  mesh.AttachInstances(instanceBuffer_);
}

void LitPass::Draw(GlMesh& mesh, std::span<const LitInstance> instances, RenderStats& stats) {
  if (instances.empty() || mesh.Empty() || !lit_.Valid()) return;
  lit_.Use();
  Upload(mesh, instances);
  mesh.DrawInstanced(static_cast<int>(instances.size()));
  ++stats.drawCalls;
  ++stats.litBatches;
  stats.litInstances += static_cast<int>(instances.size());
}

void LitPass::BeginOutlines(const SceneView& view) {
  outline_.Use();
  outline_.Set("uViewProjection", view.viewProjection);
  outline_.Set("uViewport", glm::vec2(view.viewport));
}

void LitPass::DrawOutlines(GlMesh& mesh, std::span<const LitInstance> instances, RenderStats& stats) {
  if (instances.empty() || mesh.Empty() || !outline_.Valid()) return;
  outline_.Use();
  Upload(mesh, instances);
  mesh.DrawInstanced(static_cast<int>(instances.size()));
  ++stats.drawCalls;
}

}  // namespace platform::gl
