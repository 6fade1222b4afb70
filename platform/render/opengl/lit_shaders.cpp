#include "platform/render/opengl/lit_shaders.h"

#include <initializer_list>
#include <string_view>

#include "platform/render/opengl/gl_api.h"

namespace platform::gl {
namespace {

// GLSL accepts only white space and comments ahead of #version, so this piece goes first in every
// Join.
constexpr const char* kVersion = "#version 330 core\n";

// Per-instance attributes as LitInstance lays them out.
constexpr const char* kInstanceInputs = R"(
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec4 aSurface;
layout(location = 11) in vec4 aEmission;
)";

// What a lit program's fragments take from their instance, handed on by its vertices: flat, so
// the rasteriser sets up no gradients for them.
constexpr const char* kLookOut = R"(
flat out vec4 vColor;
flat out vec4 vSurface;
flat out vec3 vEmission;
void passLook() {
  vColor = aColor;
  vSurface = aSurface;
  vEmission = aEmission.rgb;
}
)";

constexpr const char* kLookIn = R"(
flat in vec4 vColor;
flat in vec4 vSurface;
flat in vec3 vEmission;
out vec4 fragColor;
)";

// Decodes sRGB channel by channel: step picks the straight segment below 0.04045 and the power
// curve from there up, so 0.5 becomes about 0.214. The clamp comes first, so a base colour can't
// exceed 1; brighter output has to come from emission or light, which don't pass through here.
constexpr const char* kToLinear = R"(
vec3 toLinear(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  return mix(c / 12.92, pow((c + 0.055) / 1.055, vec3(2.4)), step(0.04045, c));
}
)";

// The material model: the colour of surface point `world` with unit normal `n`.
constexpr const char* kShading = R"(
uniform vec3 uCamera;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uLightCount;
uniform vec4 uLightVector[8];  // xyz, w: 0 directional (way it travels), 1 point (position)
uniform vec4 uLightColor[8];   // rgb linear, w range

vec4 shade(vec3 world, vec3 n, vec4 color, vec4 surface, vec3 emission) {
  vec3 base = toLinear(color.rgb);
  if (surface.y > 0.5) return vec4(base + emission, color.a);
  vec3 v = normalize(uCamera - world);
  float smoothness = clamp(surface.x, 0.0, 1.0);
  float shininess = exp2(2.0 + 9.0 * smoothness);
  float fresnel = 0.04 + 0.96 * pow(1.0 - max(dot(n, v), 0.0), 5.0);

  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  vec3 result = base * ambient;
  // The surroundings seen in the surface: a bright sky above a dark floor, strongest toward the
  // rim (Fresnel), sharper on smoother surfaces. This is what makes a ball read as glossy.
  vec3 r = reflect(-v, n);
  float horizon = smoothstep(-0.05 - 0.5 * (1.0 - smoothness), 0.25, r.y);
  vec3 environment = mix(uAmbientGround * 0.8, uAmbientSky * 2.2, horizon);
  result += environment * fresnel * smoothness;
  for (int i = 0; i < uLightCount; ++i) {
    vec3 l;
    float attenuation = 1.0;
    if (uLightVector[i].w < 0.5) {
      l = -uLightVector[i].xyz;
    } else {
      vec3 toLight = uLightVector[i].xyz - world;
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
    result += (base * (1.0 - fresnel * smoothness) * diffuse + specular) * uLightColor[i].rgb * attenuation;
  }
  return vec4(result + emission, color.a);
}
)";

constexpr const char* kLitVertexMain = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = aNormalMatrix * aNormal;
  passLook();
  gl_Position = uViewProjection * world;
}
)";

constexpr const char* kLitFragmentMain = R"(
in vec3 vWorld;
in vec3 vNormal;
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  fragColor = shade(vWorld, n, vColor, vSurface, vEmission);
}
)";

// Pushes each vertex along its normal as seen on the screen. Clip space spans 2 units across the
// viewport, so a width of 3 pixels on a 1920 pixel wide view is 3 * 2 / 1920 = 0.003125;
// multiplying by clip.w cancels the later perspective divide, which keeps the width the same at
// any distance. The 1e-6 avoids normalising a zero vector where a normal points straight along the
// view.
constexpr const char* kOutlineVertexMain = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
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

// Outlines take no lighting, but the colour is still decoded because the target holds linear
// values.
constexpr const char* kOutlineFragmentMain = R"(
flat in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(toLinear(vColor.rgb), vColor.a); }
)";

// The quad stands across the line of sight through the ball's centre, as wide as the cone of
// rays that touch the ball there, so it covers every sample the ball covers.
constexpr const char* kSphereVertexMain = R"(
layout(location = 0) in vec3 aPosition;  // a corner of the quad: x and y are -1 or 1
uniform mat4 uViewProjection;
uniform vec3 uCamera;
out vec3 vOnQuad;
flat out vec4 vBall;  // centre, radius
void main() {
  vec3 centre = aModel[3].xyz;
  float radius = 0.5 * length(aModel[0].xyz);
  vec3 axis = centre - uCamera;
  float d = length(axis);
  axis /= d;
  float reach = radius * d / sqrt(max(d * d - radius * radius, 1e-12));
  vec3 right = normalize(cross(abs(axis.y) < 0.9 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0), axis));
  vec3 up = cross(axis, right);
  vOnQuad = centre + (right * aPosition.x + up * aPosition.y) * reach;
  vBall = vec4(centre, radius);
  passLook();
  gl_Position = uViewProjection * vec4(vOnQuad, 1.0);
}
)";

// `edge` is how far the pixel's ray passes outside the ball (negative inside); its slope across
// the screen places each sample of the pixel inside or out, as the triangles of a mesh would.
constexpr const char* kSphereFragmentMain = R"(
in vec3 vOnQuad;
flat in vec4 vBall;
uniform mat4 uViewProjection;
uniform int uSamples;
uniform vec2 uSampleOffset[8];  // from the pixel's centre
void main() {
  vec3 ray = normalize(vOnQuad - uCamera);
  vec3 toCentre = vBall.xyz - uCamera;
  float along = dot(toCentre, ray);
  float miss = max(dot(toCentre, toCentre) - along * along, 0.0);
  float radius = vBall.w;
  float edge = sqrt(miss) - radius;
#ifdef CLACKWORKS_SAMPLE_MASK
  vec2 slope = vec2(dFdx(edge), dFdy(edge));
  int mask = uSamples > 1 ? 0 : -1;
  for (int i = 0; i < uSamples && uSamples > 1; ++i)
    if (edge + dot(uSampleOffset[i], slope) <= 0.0) mask |= 1 << i;
  if (mask == 0 || (uSamples <= 1 && edge > 0.0)) discard;
  gl_SampleMask[0] = mask;
#else
  if (edge > 0.0) discard;
#endif
  // A pixel whose centre's ray passes just outside (some of its samples are in) takes the point
  // nearest the ball: its rim, where the normal lies across the view.
  // The depth is that of a point a hundredth of the radius deeper, about where a mesh's facets
  // lie: what touches the ball's front (a label on it) stays before it, not mixed with it.
  float hit = along - sqrt(max(radius * radius - miss, 0.0));
  vec3 world = uCamera + ray * hit;
  vec4 clip = uViewProjection * vec4(uCamera + ray * (hit + 0.01 * radius), 1.0);
  gl_FragDepth = clip.z / clip.w * 0.5 + 0.5;
  fragColor = shade(world, normalize(world - vBall.xyz), vColor, vSurface, vEmission);
}
)";

// A thin rod (a cylinder along its model y, -1 .. 1, radius half its x scale) as a strip along
// its axis, turned to face the camera and as wide as the rod: the corners' x is -1 or 1 across,
// y -1 or 1 along. Across the strip the normal turns from one side through the front to the
// other, as on the round surface it stands for.
constexpr const char* kRodVertexMain = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
out vec3 vWorld;
out float vAcross;
out vec3 vSide;
out vec3 vFront;
void main() {
  vec3 along = normalize(aModel[1].xyz);
  float radius = 0.5 * length(aModel[0].xyz);
  vec3 end = aModel[3].xyz + aModel[1].xyz * aPosition.y;
  vec3 side = cross(along, uCamera - end);
  float reach = length(side);
  side = reach > 1e-8 ? side / reach : normalize(aModel[0].xyz);
  vSide = side;
  vFront = cross(side, along);
  vAcross = aPosition.x;
  vWorld = end + side * (aPosition.x * radius);
  passLook();
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

constexpr const char* kRodFragmentMain = R"(
in vec3 vWorld;
in float vAcross;
in vec3 vSide;
in vec3 vFront;
void main() {
  float t = clamp(vAcross, -1.0, 1.0);
  vec3 n = normalize(vSide * t + vFront * sqrt(1.0 - t * t));
  fragColor = shade(vWorld, n, vColor, vSurface, vEmission);
}
)";

// Desktop contexts with sample shading let the sphere program set its samples' coverage.
constexpr const char* kSampleMask = CLACKWORKS_GLES ? "" : R"(#extension GL_ARB_sample_shading : enable
#ifdef GL_ARB_sample_shading
#define CLACKWORKS_SAMPLE_MASK 1
#endif
)";

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text.append(part);
  return text;
}

}  // namespace

std::string LitVertexSource() { return Join({kVersion, kInstanceInputs, kLookOut, kLitVertexMain}); }
std::string LitFragmentSource() { return Join({kVersion, kToLinear, kShading, kLookIn, kLitFragmentMain}); }
std::string OutlineVertexSource() { return Join({kVersion, kInstanceInputs, kOutlineVertexMain}); }
std::string OutlineFragmentSource() { return Join({kVersion, kToLinear, kOutlineFragmentMain}); }
std::string SphereVertexSource() { return Join({kVersion, kInstanceInputs, kLookOut, kSphereVertexMain}); }
std::string RodVertexSource() { return Join({kVersion, kInstanceInputs, kLookOut, kRodVertexMain}); }
std::string RodFragmentSource() { return Join({kVersion, kToLinear, kShading, kLookIn, kRodFragmentMain}); }
std::string SphereFragmentSource() {
  return Join({kVersion, kSampleMask, kToLinear, kShading, kLookIn, kSphereFragmentMain});
}

}  // namespace platform::gl
