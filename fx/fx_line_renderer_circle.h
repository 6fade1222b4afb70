#pragma once
// FXLineRendererCircle: shapes the line renderer on its scene object into a closed circle in the
// object's local x-z plane, centred on the object, its first point on local +x. Enabling it
// makes the line a local-space loop and rebuilds; writing VertexCount, LineWitdh or Radius
// stores the value and rebuilds at once. A count of 0 leaves an empty line. A rebuild leaves
// the points alone while the line still holds the circle it last wrote (the count, the radius
// and the line's positions unchanged): enabling again or writing the width rewrites no point.
#include <cstdint>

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

  // The circle last written into the line: valid while the line's positions version is the one
  // seen right after the write.
  struct Built {
    bool valid = false;
    std::uint64_t positionsVersion = 0;
    int vertexCount = 0;
    std::uint32_t radiusBits = 0;  // bit for bit, so a change of sign of a zero radius counts
  };

  int vertexCount = 40;
  float lineWidth = 0.2f;
  float radius = 2;
  platform::Ref<platform::LineRenderer> lineRenderer;
  Built built_;
};

}  // namespace clackworks
