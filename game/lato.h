#pragma once
// Lato: the clacker toy. Two spheres on two strings hang from one pivot. On a hanger with
// isLatoPlay set, the toy reads the hanger's cycle position each frame, adds its own phase
// offset and poses its spheres; each time the cycle wraps (and, while accelerated, when it
// passes one half) the spheres meet and the toy clacks: it plays its clack sound, adds its
// amount (2^(level + 1)) to the money and spawns the clack effect at the meeting point.
// The same component sits on board cells and on the drag token, where it only shows the level.
#include <cstdint>

#include <glm/glm.hpp>

#include "audio/audio_data.h"
#include "platform/canvas/text_label.h"
#include "platform/core/component.h"
#include "platform/core/curve.h"
#include "platform/core/object.h"
#include "platform/render/material.h"
#include "platform/render/trail_renderer.h"

namespace clackworks {

class LatoHanger;

class Lato : public platform::Component {
 public:
  // ---- Fields, in declared order
  platform::Ref<platform::Transform> sphereL;  // carries the renderer that takes the level colour
  platform::Ref<platform::Transform> sphereR;
  platform::Ref<platform::Transform> lineL;  // local scale follows string length and thickness
  platform::Ref<platform::Transform> lineR;
  platform::Ref<platform::TextLabel> textL;  // "+" and the amount; may be absent
  platform::Ref<platform::TextLabel> textR;
  platform::Ref<platform::TrailRenderer> trailL;  // drawn only while accelerated
  platform::Ref<platform::TrailRenderer> trailR;
  platform::Ref<AudioData> audioCollide;  // the clack sound
  platform::Curve lineLengthCurve;        // string length factor over one cycle (0..1)
  float lineLengthMax = 1;                // string length when the factor is 1
  float collideOffset = -0.6f;            // correction of the clack point's distance
  bool isLatoPlay = false;                // true for toys that swing (hanger slots)
  float sphereRadius = 0.5f;
  float lineRadius = 0.1f;
  std::int32_t level = 0;
  bool accelerated = false;
  platform::MaterialPropertyBlock mpb;               // colour override of both spheres
  platform::Ref<clackworks::LatoHanger> latoHanger;  // the hanger above, found on first use
  float animPercentOffset = 0;                       // phase offset against the hanger
  float curAnimPercent = 0;
  float prevAnimPercent = 0;
  glm::vec2 spherePos{0};
  float lineLength = 0;
  glm::vec3 spherePosL{0};
  glm::vec3 spherePosR{0};
  float curSphereAngleMaxRange = 0;
  float targetSphereAngleMaxRange = 0;

  // ---- Properties
  std::int32_t Level() const { return level; }
  // Stores the level and refreshes both labels and the sphere colour.
  void SetLevel(std::int32_t value);
  bool Accelerated() const { return accelerated; }
  // Set by the hanger: picks the angle range to ease toward and switches the trails.
  void SetAccelerated(bool value);
  float SphereRadius() const { return sphereRadius; }
  // Scales both spheres to 2 x value and poses the toy at cycle position 0.
  void SetSphereRadius(float value);
  float LineRadius() const { return lineRadius; }
  // Poses the toy at cycle position 0 with the new string thickness.
  void SetLineRadius(float value);

  // The amount per clack: 2^(level + 1), rounded up; 2147483647 once it passes 32 bits.
  std::int32_t Money() const;
  float SphereScale() const { return 2 * sphereRadius; }
  // arcsine(sphereRadius / lineLength) in degrees; 90 while the string is not longer than
  // the radius.
  float SphereAngleOffset() const;
  // The level colour from LatoData (clamped to its table).
  glm::vec4 SphereColor() const;
  // The nearest LatoHanger on this object or its ancestors; looked up until one is found.
  clackworks::LatoHanger* LatoHanger();

  // ---- Operations
  // Poses strings, spheres and labels at cycle position t.
  void UpdateLato(float t);
  // The clack at world point `point`: sound, money, effect, and the "+ $" item on the HUD.
  void OnSphereCollide(glm::vec3 point);

  void Start() override;
  void Update() override;
};

}  // namespace clackworks
