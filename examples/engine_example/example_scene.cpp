/*
 * Fills a World with a small demo: five balls swinging from a bar, some props and lights, and a
 * canvas with a click counter, a looping progress bar and a button. BuildExampleScene first builds
 * the 3D part, which collects a handle to the renderer of every ball, then hands that list to the
 * canvas part, where it ends up in the button's RecolorButton. After that the scene runs through
 * small components whose per-frame hooks move the pendulums, fill the slider and pass input to the
 * UI. Ball colours are set per renderer, because the balls share one material.
 */
#include "examples/engine_example/example_scene.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/canvas/image.h"
#include "platform/canvas/procedural_image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/slider.h"
#include "platform/canvas/text_label.h"
#include "platform/core/debug_draw.h"
#include "platform/core/facades.h"
#include "platform/core/inspector.h"
#include "platform/input/input_state.h"
#include "platform/input/ui_event_system.h"
#include "platform/input/ui_events.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/post_process_volume.h"
#include "platform/render/trail_renderer.h"
#include "platform/render/tube_renderer.h"

using namespace platform;

namespace example {
namespace {

// Both users wrap their index by size(), so colours can be added or removed freely, but the list
// must not become empty.
const std::vector<glm::vec4> kPalette = {
    {0.93f, 0.22f, 0.25f, 1}, {1.00f, 0.76f, 0.18f, 1}, {0.26f, 0.80f, 0.42f, 1},
    {0.22f, 0.56f, 0.96f, 1}, {0.70f, 0.36f, 0.92f, 1}, {1.00f, 0.50f, 0.20f, 1},
};

// Reads the block back first so that other properties already overridden on this renderer survive.
// The colour goes on the renderer and not the Material, which several objects share.
void SetColor(Renderer& renderer, glm::vec4 color) {
  MaterialPropertyBlock block;
  renderer.GetPropertyBlock(block);
  block.SetColor(kBaseColorProperty, color);
  renderer.SetPropertyBlock(block);
}

// Swings its object about z like a pendulum.
class Swing : public Component {
 public:
  float amplitude = 18;  // degrees
  // Update divides by this, so it must stay non-zero.
  float period = 2.4f;   // seconds
  // A fraction of a full swing, not radians: 0.25 starts at the peak.
  float phase = 0;

  void Update() override {
    // The angle comes from total elapsed time, not from steps added up, so frame rate does not
    // change the motion. With period 2.4 and phase 0, 0.6 seconds gives t = 0.25 and the sine is
    // 1: full amplitude.
    const float t = Time::Elapsed() / period + phase;
    transform().SetLocalEulerAngles({0, 0, amplitude * std::sin(t * 6.2831853f)});
  }
  void Describe(Inspector& in) override {
    in.Group("Params");
    in.Field("amplitude", amplitude);
    in.Field("period", period);
    in.Field("phase", phase);
  }
};

// Draws a wire cube around its object each frame (shown with the debug overlay, F2).
class WireBounds : public Component {
 public:
  void LateUpdate() override {
    DebugDraw& draw = world().Get<DebugDraw>();
    // The cube is given in local space, so its margin scales with the object: on the bar, scaled 7
    // by 0.25 by 0.25, the 1.1 becomes 7.7 by 0.275 by 0.275.
    draw.SetMatrix(transform().LocalToWorld());
    draw.SetColor({0.2f, 1, 0.4f, 1});
    draw.WireCube({0, 0, 0}, {1.1f, 1.1f, 1.1f});
    // DebugDraw is shared through the world, so the matrix goes back to identity for whoever draws
    // next; the colour is left set.
    draw.SetMatrix(glm::mat4(1));
  }
};

// The button: gives every sphere the next colour of the palette and counts the clicks.
class RecolorButton : public Component, public PointerClickHandler {
 public:
  // A ball's position in this list fixes its colour offset. Refs are tested before use, so an
  // empty one is skipped while the rest keep their indices.
  std::vector<Ref<MeshRenderer>> spheres;
  Ref<TextLabel> counter;
  int clicks = 0;

  void OnPointerClick(const PointerEventData&) override { Recolor(); }

  // The count rises before the colours are picked, so the first click moves ball i from colour i
  // to i + 1. Ball 4 gets (4 + 1) % 6 = 5, and on the second click wraps to 0.
  void Recolor() {
    ++clicks;
    for (std::size_t i = 0; i < spheres.size(); ++i)
      if (MeshRenderer* sphere = spheres[i].get())
        SetColor(*sphere, kPalette[(i + static_cast<std::size_t>(clicks)) % kPalette.size()]);
    if (counter) counter->SetText("Clicks: <color=#FFD34D>" + std::to_string(clicks) + "</color>");
  }

  // Until the world dispatches UI events itself, the example does it here (a second dispatch in
  // one frame does nothing).
  void Update() override { world().Get<UiEventSystem>().Dispatch(world(), world().Get<InputState>()); }

  void Describe(Inspector& in) override {
    in.Group("Runtime");
    in.Field("clicks", clicks);
    in.Group("Actions");
    in.Button("Recolor", [this] { Recolor(); });
  }
};

// Fills the slider over and over.
class ProgressLoop : public Component {
 public:
  float seconds = 4;
  void Update() override {
    // fmod keeps the fraction of the current round: at 5 seconds, 5 / 4 = 1.25 fills a quarter.
    if (auto* slider = GetComponent<Slider>())
      slider->SetNormalizedValue(std::fmod(Time::Elapsed() / seconds, 1.0f));
  }
};

// A rounded, shaded button face: light top, darker bottom, a soft white rim.
SpriteRef ButtonSprite() {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "button";
  sprite->width = 256;
  sprite->height = 96;
  sprite->rgba.resize(static_cast<std::size_t>(sprite->width * sprite->height * 4));
  const glm::vec2 half{128, 48};
  const float radius = 40;
  for (int y = 0; y < sprite->height; ++y) {
    for (int x = 0; x < sprite->width; ++x) {
      const glm::vec2 p = glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - half;
      const glm::vec2 q = glm::abs(p) - half + radius;
      // Signed distance in pixels to the rounded outline, negative inside. At the middle q is
      // (-88, -8), so d = 0 - 8 - 40 = -48, the distance to the top edge.
      const float d = glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
      // A one-pixel soft edge: d = -0.5 is opaque, 0 half covered, 0.5 clear.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      const float shade = 1.0f - 0.35f * static_cast<float>(y) / static_cast<float>(sprite->height);
      // The rim peaks at 0.6 three pixels inside the outline and is gone two pixels to either
      // side; d = -4 gives 0.3.
      const float rim = std::clamp(1.0f - std::abs(d + 3.0f) / 2.0f, 0.0f, 1.0f) * 0.6f;
      // Grey to white only, between about 0.65 and 1, so the bytes cannot overflow and the hue is
      // left to the Image's colour.
      const glm::vec3 c = glm::mix(glm::vec3(shade), glm::vec3(1), rim);
      const std::size_t i = static_cast<std::size_t>((y * sprite->width + x) * 4);
      sprite->rgba[i + 0] = static_cast<std::uint8_t>(c.r * 255);
      sprite->rgba[i + 1] = static_cast<std::uint8_t>(c.g * 255);
      sprite->rgba[i + 2] = static_cast<std::uint8_t>(c.b * 255);
      sprite->rgba[i + 3] = static_cast<std::uint8_t>(coverage * 255);
    }
  }
  return sprite;
}

RectTransform* AddRect(World& world, const std::string& name, Transform* parent, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size) {
  SceneObject* object = world.CreateWith<RectTransform>(name, parent);
  auto* rect = static_cast<RectTransform*>(&object->transform());
  // Equal anchors pin the rect to one point of the parent, so size is its full size. A rect that
  // should stretch needs SetAnchors again afterwards, as the fill area does.
  rect->SetAnchors(anchor, anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

TextLabel* AddLabel(SceneObject& object, std::string text, float size, glm::vec4 color) {
  return object.AddComponent<TextLabel>([&](TextLabel& label) {
    label.SetText(std::move(text));
    label.fontSize = size;
    label.SetColor(color);
    // Otherwise a label lying over the button could take the click meant for it.
    label.raycastTarget = false;
  });
}

void BuildWorld(World& world, std::vector<Ref<MeshRenderer>>& spheres) {
  SceneObject* camera = world.Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0, 2.4f, -17});
  camera->transform().SetEulerAngles({8, 0, 0});
  camera->AddComponent<Camera>([](Camera& c) {
    c.backgroundColor = {0.11f, 0.13f, 0.2f, 1};
    c.fieldOfView = 50;
  });
  camera->AddComponent<PostProcessVolume>();  // no profile: each quality level's own look

  SceneObject* sun = world.Create("Key Light");
  sun->transform().SetEulerAngles({40, 25, 0});
  sun->AddComponent<Light>([](Light& l) {
    l.type = LightType::Directional;
    l.intensity = 1.1f;
    l.color = {1, 0.96f, 0.9f, 1};
  });
  SceneObject* fill = world.Create("Fill Light");
  fill->transform().SetPosition({-4, 2, -5});
  fill->AddComponent<Light>([](Light& l) {
    l.intensity = 0.5f;
    l.range = 12;
    l.color = {0.6f, 0.75f, 1, 1};
  });

  // Shared by the bar, strings, balls, capsule and cylinder: changing it changes them all, so
  // their colours go through SetColor.
  auto material = std::make_shared<Material>();
  material->name = "Glossy";
  material->smoothness = 0.85f;

  // A bar with five pendulums: a string (tube) and a ball each.
  SceneObject* bar = world.Create("Bar");
  bar->transform().SetPosition({0, 3.2f, 0});
  bar->transform().SetLocalScale({7, 0.25f, 0.25f});
  bar->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
    r.mesh = MeshKind::Box;
    r.material = material;
  });
  SetColor(*bar->GetComponent<MeshRenderer>(), {0.55f, 0.42f, 0.32f, 1});
  bar->AddComponent<WireBounds>();

  for (int i = 0; i < 5; ++i) {
    SceneObject* pivot = world.Create("Pendulum " + std::to_string(i + 1));
    // x runs -2.6, -1.3, 0, 1.3, 2.6. Swing turns this pivot, and the string and ball follow as
    // its children.
    pivot->transform().SetPosition({-2.6f + 1.3f * static_cast<float>(i), 3.1f, 0});
    pivot->AddComponent<Swing>([i](Swing& s) {
      s.phase = 0.13f * static_cast<float>(i);
      s.amplitude = 6 + 2.0f * static_cast<float>(i % 2);
    });
    SceneObject* string = world.Create("String", &pivot->transform());
    string->AddComponent<TubeRenderer>([&](TubeRenderer& t) {
      t.radius = 0.03f;
      t.sides = 8;
      t.SetPoints({{0, 0, 0}, {0, -1.6f, 0}, {0, -3.2f, 0}});
      t.material = material;
    });
    SetColor(*string->GetComponent<TubeRenderer>(), {0.9f, 0.9f, 0.92f, 1});
    SceneObject* ball = world.Create("Ball", &pivot->transform());
    // 0.6 below the string's end, half the ball's 1.2 scale, so a sphere one unit across just
    // touches the string.
    ball->transform().SetLocalPosition({0, -3.8f, 0});
    ball->transform().SetLocalScale(glm::vec3(1.2f));
    auto* renderer = ball->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
      r.mesh = MeshKind::Sphere;
      r.material = material;
    });
    SetColor(*renderer, kPalette[static_cast<std::size_t>(i) % kPalette.size()]);
    spheres.push_back(renderer);
    if (i == 4) {
      ball->AddComponent<TrailRenderer>([](TrailRenderer& t) {
        t.time = 0.6f;
        t.minVertexDistance = 0.05f;
        t.startWidth = 0.5f;
        t.endWidth = 0.0f;
        t.startColor = {0.8f, 0.5f, 1, 0.6f};
        t.endColor = {0.8f, 0.5f, 1, 0};
      });
    }
  }

  // A glowing ring on the floor, drawn as a looping line.
  SceneObject* ring = world.Create("Floor Ring");
  ring->transform().SetPosition({0, -2.05f, 0.5f});
  ring->AddComponent<LineRenderer>([](LineRenderer& line) {
    line.loop = true;
    line.useWorldSpace = false;
    line.startWidth = line.endWidth = 0.06f;
    line.startColor = {0.4f, 0.9f, 1, 1};
    line.endColor = {1, 0.5f, 0.9f, 1};
    line.SetPositionCount(48);
    // Steps of 7.5 degrees, ending at 352.5; loop joins the last point to the first, so that is
    // not repeated.
    for (int k = 0; k < 48; ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / 48.0f;
      line.SetPosition(k, {3.2f * std::cos(a), 0, 1.4f * std::sin(a)});
    }
  });

  SceneObject* floor = world.Create("Floor");
  floor->transform().SetPosition({0, -2.2f, 2});
  floor->transform().SetLocalScale({12, 0.2f, 6});
  floor->AddComponent<MeshRenderer>([](MeshRenderer& r) { r.mesh = MeshKind::Box; });
  SetColor(*floor->GetComponent<MeshRenderer>(), {0.24f, 0.27f, 0.36f, 1});

  SceneObject* capsule = world.Create("Capsule");
  capsule->transform().SetPosition({-2.6f, -1.4f, 0.5f});
  capsule->transform().SetLocalScale(glm::vec3(0.7f));
  capsule->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
    r.mesh = MeshKind::Capsule;
    r.material = material;
  });
  SetColor(*capsule->GetComponent<MeshRenderer>(), {0.3f, 0.85f, 0.85f, 1});

  SceneObject* cylinder = world.Create("Cylinder");
  cylinder->transform().SetPosition({2.6f, -1.6f, 0.5f});
  cylinder->transform().SetLocalScale({0.9f, 0.5f, 0.9f});
  cylinder->AddComponent<MeshRenderer>([&](MeshRenderer& r) {
    r.mesh = MeshKind::Cylinder;
    r.material = material;
  });
  SetColor(*cylinder->GetComponent<MeshRenderer>(), {0.95f, 0.45f, 0.6f, 1});

  SceneObject* sparks = world.Create("Sparks");
  sparks->transform().SetPosition({0, -1.9f, 0.5f});
  sparks->transform().SetEulerAngles({-90, 0, 0});
  sparks->AddComponent<ParticleSystem>([](ParticleSystem& p) {
    p.main.startLifetime = {0.8f, 1.6f};
    p.main.startSpeed = {1.0f, 2.2f};
    p.main.startSize = {0.08f, 0.18f};
    p.main.startColor = {1, 0.85f, 0.4f, 0.9f};
    p.main.gravityModifier = 0.15f;
    p.main.simulationSpace = ParticleSimulationSpace::World;
    // With lifetimes of 0.8 to 1.6 seconds, about 24 to 48 sparks are alive at once.
    p.emission.rateOverTime = 30;
    p.shape.radius = 0.3f;
    p.colorOverLifetime.enabled = true;
    p.colorOverLifetime.color = {{1, 1, 1, 1}, {1, 0.4f, 0.2f, 0}};
  });

  SceneObject* title = world.Create("Title");
  title->transform().SetPosition({0, 4.6f, 0});
  AddLabel(*title, "Clack<color=#FFC23D>works</color>", 1.1f, {1, 1, 1, 1});
}

ExampleScene BuildCanvas(World& world, std::vector<Ref<MeshRenderer>> spheres) {
  SceneObject* root = world.CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  Transform* canvas = &root->transform();

  RectTransform* header = AddRect(world, "Header", canvas, {0.5f, 1}, {0, -130}, {900, 150});
  header->sceneObject().AddComponent<ProceduralImage>([](ProceduralImage& p) {
    p.radius = 40;
    p.SetColor({0.05f, 0.06f, 0.1f, 0.7f});
    p.raycastTarget = false;
  });
  RectTransform* counterRect =
      AddRect(world, "Counter", &header->transform(), {0.5f, 0.5f}, {40, 0}, {760, 120});
  // Same markup as in Recolor, so the look does not change at the first click.
  TextLabel* counter =
      AddLabel(counterRect->sceneObject(), "Clicks: <color=#FFD34D>0</color>", 64, {1, 1, 1, 1});
  RectTransform* dot = AddRect(world, "Dot", &header->transform(), {0, 0.5f}, {90, 0}, {80, 80});
  dot->sceneObject().AddComponent<ProceduralImage>([](ProceduralImage& p) {
    p.shape = ProceduralShape::Circle;
    p.SetColor({1, 0.83f, 0.3f, 1});
    p.raycastTarget = false;
  });
  RectTransform* ring = AddRect(world, "Ring", &header->transform(), {1, 0.5f}, {-90, 0}, {90, 90});
  ring->sceneObject().AddComponent<ProceduralImage>([](ProceduralImage& p) {
    p.shape = ProceduralShape::Ring;
    p.thickness = 12;
    p.SetColor({0.4f, 0.8f, 1, 1});
    p.raycastTarget = false;
  });

  // A slider: background, fill, no handle.
  RectTransform* sliderRect = AddRect(world, "Progress", canvas, {0.5f, 0}, {0, 420}, {800, 36});
  sliderRect->sceneObject().AddComponent<ProceduralImage>([](ProceduralImage& p) {
    p.radius = 18;
    p.SetColor({0.05f, 0.06f, 0.1f, 0.75f});
  });
  // Once stretched to the parent, the negative size is an inset: 800 by 36 less 12 is 788 by 24,
  // six on each side.
  RectTransform* fillArea = AddRect(world, "Fill Area", &sliderRect->transform(), {0, 0}, {0, 0}, {-12, -12});
  fillArea->SetAnchors({0, 0}, {1, 1});
  RectTransform* fill = AddRect(world, "Fill", &fillArea->transform(), {0, 0}, {0, 0}, {0, 0});
  fill->sceneObject().AddComponent<ProceduralImage>([](ProceduralImage& p) {
    p.radius = 12;
    p.SetColor({0.35f, 0.85f, 0.5f, 1});
  });
  sliderRect->sceneObject().AddComponent<Slider>([fill](Slider& s) { s.fillRect = fill; });
  // Must sit beside the Slider, since it looks for one on its own object.
  sliderRect->sceneObject().AddComponent<ProgressLoop>();

  RectTransform* buttonRect = AddRect(world, "Button", canvas, {0.5f, 0}, {0, 230}, {560, 200});
  buttonRect->sceneObject().AddComponent<Image>([](Image& image) {
    image.sprite = ButtonSprite();
    image.SetColor({0.98f, 0.55f, 0.2f, 1});
  });
  RectTransform* labelRect =
      AddRect(world, "Label", &buttonRect->transform(), {0.5f, 0.5f}, {0, 4}, {520, 160});
  AddLabel(labelRect->sceneObject(), "New colours", 72, {1, 1, 1, 1});
  // Sits on the object with the Image, whose raycastTarget is not switched off as it is for the
  // labels. Its Update also dispatches the canvas's UI events.
  buttonRect->sceneObject().AddComponent<RecolorButton>([&](RecolorButton& b) {
    b.spheres = std::move(spheres);
    b.counter = counter;
  });
  RectTransform* hint = AddRect(world, "Hint", canvas, {0.5f, 0}, {0, 70}, {1000, 60});
  AddLabel(hint->sceneObject(), "F1 inspector \u00B7 F2 debug lines \u00B7 Esc quits", 34,
           {0.75f, 0.8f, 0.9f, 0.8f});
  return {&buttonRect->sceneObject()};
}

}  // namespace

ExampleScene BuildExampleScene(World& world) {
  std::vector<Ref<MeshRenderer>> spheres;
  // The balls must exist first: their list is moved into the button.
  BuildWorld(world, spheres);
  return BuildCanvas(world, std::move(spheres));
}

}  // namespace example
