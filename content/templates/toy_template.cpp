#include "content/templates/toy_template.h"

#include <cmath>

#include "content/content_assets.h"
#include "content/data/swing_tuning.h"
#include "content/data/toy_geometry.h"
#include "content/scene/scene_layout.h"
#include "content/templates/toy_label.h"
#include "platform/core/space.h"
#include "platform/core/world.h"
#include "platform/physics/layers.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/trail_renderer.h"

namespace clackworks::content {
namespace {

// Line height in world units: digits 11.7 px high on a 540 x 960 screen (0.63 of the line).
constexpr float kLabelSize = 0.76f;
// The label may take this share of its sphere's diameter.
constexpr float kLabelWidthOfSphere = 0.86f;
constexpr float kTokenLift = -1.5f;  // the token's look, toward the camera
constexpr float kTokenScale = 0.8f;  // the toy in the hand, a little smaller than on a hanger
constexpr float kKnobDiameter = 0.3f;

platform::Transform* Part(platform::World& world, const char* name, platform::Transform& parent) {
  return &world.Create(name, &parent)->transform();
}

// A sphere with its string (see the header for why the string sits below the sphere).
platform::Transform* BuildSphere(platform::World& world, const char* sphereName, const char* lineName,
                                 platform::Transform& parent, bool trail, GameAssets& assets,
                                 platform::Ref<platform::Transform>& line,
                                 platform::Ref<platform::TrailRenderer>& trailOut) {
  platform::Transform* sphere = Part(world, sphereName, parent);
  sphere->SetLocalScale(glm::vec3(2 * kSphereRadius));
  // The mesh renderer comes first: the toy colours the first renderer of its spheres.
  sphere->sceneObject().AddComponent<platform::MeshRenderer>([&](platform::MeshRenderer& r) {
    r.mesh = platform::MeshKind::Sphere;
    r.material = assets.materials.toy;
  });
  if (trail) {
    trailOut = sphere->sceneObject().AddComponent<platform::TrailRenderer>([](platform::TrailRenderer& t) {
      t.time = 0.16f;
      t.minVertexDistance = 0.04f;
      t.startWidth = 0.34f;
      t.endWidth = 0.0f;
      t.startColor = {1.5f, 1.45f, 1.3f, 1};  // bright enough for the bloom of High and Ultra
      t.endColor = {1, 1, 1, 0};
      t.emitting = false;
      t.SetEnabled(false);
    });
  }
  // The sphere faces its pivot along +z: the string turns its length axis (+y) onto +z.
  platform::Transform* lineT = Part(world, lineName, *sphere);
  lineT->SetLocalRotation(platform::EulerToQuat({90, 0, 0}));
  line = lineT;
  platform::Transform* mesh = Part(world, "String", *lineT);
  mesh->SetLocalPosition({0, 0.5f, 0});
  mesh->SetLocalScale({1, 0.5f, 1});
  mesh->sceneObject().AddComponent<platform::MeshRenderer>([&](platform::MeshRenderer& r) {
    r.mesh = platform::MeshKind::Cylinder;
    r.material = assets.materials.string;
  });
  return sphere;
}

// `toyScale`: the toy's own scale in its place; the label keeps its size on the screen.
platform::TextLabel* BuildLabel(platform::World& world, const char* name, platform::Transform& parent,
                                float toyScale) {
  platform::SceneObject* object = world.Create(name, &parent);
  platform::TextLabel* text = object->AddComponent<platform::TextLabel>([&](platform::TextLabel& label) {
    label.SetText("+2");
    label.fontSize = kLabelSize / toyScale;
    label.SetColor({1, 1, 1, 1});
    label.raycastTarget = false;
  });
  object->AddComponent<ToyLabel>(
      [](ToyLabel& fit) { fit.maxWidth = kLabelWidthOfSphere * 2 * kSphereRadius; });
  return text;
}

float ToyScale(ToyPlace place) {
  switch (place) {
    case ToyPlace::Cell:
      return layout::kCellToyScale;
    case ToyPlace::Token:
      return kTokenScale;
    case ToyPlace::Hanger:
      break;
  }
  return 1;
}

}  // namespace

void PoseAtRest(Lato& toy) {
  toy.lineLength = toy.lineLengthCurve.Evaluate(0) * toy.lineLengthMax;
  const float s = toy.SphereScale();
  const glm::vec3 lineScale(toy.lineRadius / s, toy.lineLength / s, toy.lineRadius / s);
  if (toy.lineL) toy.lineL->SetLocalScale(lineScale);
  if (toy.lineR) toy.lineR->SetLocalScale(lineScale);
  // The angle factor is 0 at the start of a cycle: the spheres just touch below the pivot.
  const float theta = (-90.0f + toy.SphereAngleOffset()) / kRadiansToDegrees;
  toy.spherePos = toy.lineLength * glm::vec2(std::cos(theta), std::sin(theta));
  toy.spherePosL = {toy.spherePos.x, toy.spherePos.y, 0};
  toy.spherePosR = {-toy.spherePos.x, toy.spherePos.y, 0};
  if (toy.sphereL) {
    toy.sphereL->SetLocalPosition(toy.spherePosL);
    toy.sphereL->SetLocalRotation(platform::LookRotation(-toy.spherePosL, platform::kUp));
  }
  if (toy.sphereR) {
    toy.sphereR->SetLocalPosition(toy.spherePosR);
    toy.sphereR->SetLocalRotation(platform::LookRotation(-toy.spherePosR, platform::kUp));
  }
  if (toy.textL)
    toy.textL->transform().SetLocalPosition({toy.spherePosL.x, toy.spherePosL.y, -toy.sphereRadius});
  if (toy.textR)
    toy.textR->transform().SetLocalPosition({toy.spherePosR.x, toy.spherePosR.y, -toy.sphereRadius});
}

Lato* BuildToy(platform::World& world, platform::Transform& parent, ToyPlace place, GameAssets& assets) {
  platform::SceneObject* root = world.Create("Lato", &parent);
  const bool token = place == ToyPlace::Token;
  const bool swings = place == ToyPlace::Hanger;
  if (!token) {
    root->SetTag("Lato");
    root->SetLayer(world.Get<platform::LayerTable>().NameToLayer("Lato"));
    root->AddComponent<platform::SphereCollider>([](platform::SphereCollider& c) {
      c.center = {0, -std::sqrt(kLineLengthMax * kLineLengthMax - kSphereRadius * kSphereRadius), 0};
      c.radius = kPickRadius;
    });
  }
  // The token's look stands a little in front of the play plane, under the pointer.
  platform::Transform* look = &root->transform();
  if (token) {
    look = Part(world, "Look", root->transform());
    look->SetLocalPosition({0, 0, kTokenLift});
    look->SetLocalScale(glm::vec3(kTokenScale));
    platform::Transform* knob = Part(world, "Knob", *look);
    knob->SetLocalScale(glm::vec3(kKnobDiameter));
    knob->sceneObject().AddComponent<platform::MeshRenderer>([&](platform::MeshRenderer& r) {
      r.mesh = platform::MeshKind::Sphere;
      r.material = assets.materials.brass;
    });
  }

  Lato* toy = root->AddComponent<Lato>();
  toy->sphereL = BuildSphere(world, "Sphere L", "Line L", *look, swings, assets, toy->lineL, toy->trailL);
  toy->sphereR = BuildSphere(world, "Sphere R", "Line R", *look, swings, assets, toy->lineR, toy->trailR);
  toy->textL = BuildLabel(world, "Text L", *look, ToyScale(place));
  toy->textR = BuildLabel(world, "Text R", *look, ToyScale(place));
  if (swings) toy->audioCollide = assets.sounds.clack.get();
  toy->lineLengthCurve = LineLengthCurve();
  toy->lineLengthMax = kLineLengthMax;
  toy->isLatoPlay = swings;
  toy->sphereRadius = kSphereRadius;
  toy->lineRadius = kLineThickness;
  toy->level = 0;
  PoseAtRest(*toy);
  return toy;
}

}  // namespace clackworks::content
