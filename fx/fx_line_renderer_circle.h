#pragma once
// FXLineRendererCircle: shapes the line renderer on its scene object into a closed circle in the
// object's local x-z plane, centred on the object, its first point on local +x. Enabling it
// makes the line a local-space loop and rebuilds; writing VertexCount, LineWitdh or Radius
// stores the value and rebuilds at once. A count of 0 leaves an empty line.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/line_renderer.h"

namespace clackworks {

class FXLineRendererCircle : public platform::Component {
 public:
  FXLineRendererCircle() = default;
  // A copy (a copied tree) finds its own line renderer, never the original's.
  FXLineRendererCircle(const FXLineRendererCircle& other)
      : Component(other), vertexCount(other.vertexCount), lineWidth(other.lineWidth), radius(other.radius) {}

  int VertexCount() const { return vertexCount; }
  void SetVertexCount(int value);
  float LineWitdh() const { return lineWidth; }
  void SetLineWitdh(float value);
  float Radius() const { return radius; }
  void SetRadius(float value);

  void OnEnable() override;
  void Describe(platform::Inspector& inspector) override;

 private:
  void Rebuild();
  // The sibling line renderer, looked up on first use and kept (looked up again while missing).
  platform::LineRenderer* Line();

  int vertexCount = 40;
  float lineWidth = 0.2f;
  float radius = 2;
  platform::Ref<platform::LineRenderer> lineRenderer;
};

}  // namespace clackworks
