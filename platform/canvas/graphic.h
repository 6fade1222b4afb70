#pragma once
// Graphic: the base of everything a canvas draws (images, shape images, text labels). It has a
// colour and says whether it takes pointer events (`raycastTarget`). On a canvas, graphics draw
// in hierarchy order with later ones on top; the topmost raycast target under the pointer gets
// the UI events. A graphic that is not below a canvas is world-space (text labels in the scene);
// the renderer decides how to draw it.
//
// While a graphic is enabled on an active object and `raycastTarget` is set, it is listed in the
// world's RaycastTargets (raycast_targets.h): the pointer's raycast visits only what lies above
// them. Subclasses therefore leave OnEnable and OnDisable to the graphic.
#include <cstddef>

#include <glm/glm.hpp>

#include "platform/core/component.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  // Reads and assigns like a bool; an assignment also joins or leaves the raycast targets.
  class TargetFlag {
   public:
    TargetFlag(Graphic& graphic, bool on) : graphic_(&graphic), on_(on) {}
    TargetFlag(const TargetFlag&) = delete;
    TargetFlag& operator=(const TargetFlag& other) { return *this = static_cast<bool>(other); }
    TargetFlag& operator=(bool on);
    operator bool() const { return on_; }

   private:
    Graphic* graphic_;
    bool on_;
  };

  Graphic() = default;
  Graphic(const Graphic& other);

  TargetFlag raycastTarget{*this, true};

  glm::vec4 Color() const { return color_; }
  void SetColor(glm::vec4 color) { color_ = color; }

  // The object's rectangle transform; nullptr for a world-space graphic on a plain transform.
  RectTransform* rectTransform() const;
  // The root canvas it draws on; nullptr when it is world-space.
  Canvas* canvas() const;
  // The colour's alpha times the alpha of every canvas group above it.
  float EffectiveAlpha() const;

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class RaycastTargets;
  static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
  // Lists or unlists it as its state now asks.
  void UpdateTargetListing();

  glm::vec4 color_{1.0f};
  bool enabledNow_ = false;               // between OnEnable and OnDisable
  std::size_t targetIndex_ = kNotListed;  // its place in the world's RaycastTargets
};

}  // namespace platform
