// The engine's CPU time to submit one frame of N toys to OpenGL (drawn offscreen, without
// stepping the world): Toys/10 beside Toys/1000 shows how the cost grows with the scene. The
// toys are the game's own (spheres, strings, labels), standing in a grid before the camera.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/content_assets.h"
#include "content/templates/toy_template.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/opengl/render_stats.h"
#include "platform/window/headless_view.h"

namespace {

void SubmitToys(benchmark::State& state) {
  std::string error;
  auto view = platform::HeadlessView::Create(540, 960, &error);
  if (!view) {
    state.SkipWithError(("no OpenGL offscreen: " + error).c_str());
    return;
  }
  const int count = static_cast<int>(state.range(0));
  platform::World world;
  auto& assets = clackworks::content::Assets(world);
  platform::SceneObject* camera = world.Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0, 0, -60});
  camera->AddComponent<platform::Camera>();
  world.Create("Sun")->AddComponent<platform::Light>();
  platform::SceneObject* rack = world.Create("Rack");
  constexpr int kColumns = 40;
  for (int i = 0; i < count; ++i) {
    platform::SceneObject* place = world.Create("Place", &rack->transform());
    place->transform().SetPosition({static_cast<float>(i % kColumns - kColumns / 2) * 1.5f,
                                    20 - static_cast<float>(i / kColumns) * 2.0f, 0});
    clackworks::content::BuildToy(world, place->transform(), clackworks::content::ToyPlace::Cell, assets);
  }
  view->Frame(world);  // wake and start everything, fill the GPU caches
  for (auto _ : state) view->Draw(world);
  // What the frame held: the driver's share of the time follows the glyph quads and instances.
  const platform::RenderStats& stats = view->Renderer().Stats();
  state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
  state.counters["glyph_quads"] = static_cast<double>(stats.textGlyphs);
  state.counters["lit_instances"] = static_cast<double>(stats.litInstances - stats.culledInstances);
}
BENCHMARK(SubmitToys)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
