// What a swinging toy costs. The game scene with N extra toys swinging on hangers of their own
// (beside the rows the game has), one frame per iteration:
//   per_toy_ns     (frame with N toys - frame with none) / N
//   hand_ns        the bare pose math of one toy (easing, curves, angle, positions, rotations,
//                  scales) written as a plain loop over plain structs, timed in the same run
//   toy_vs_hand    per_toy_ns / hand_ns
//   toy_vs_lean_hand  the same over the leaner hand loop of earlier runs (see LeanHandPose)
//   clacks_per_frame  the clacks of a measured frame (the game's rows' too): a frame's growth
//                  from one mix to another over it is what one clack's instances cost
// Toys/1000 beside Toys/4000 gives the growth of a frame with 4x the toys; Toys/250 beside
// Toys/1000 the same growth one size down, from frames a quarter of the memory: a 4000-toy frame
// reads and writes well over 8 MB, more than the share of a last-level cache that a core of a
// shared machine keeps, so where the caches hold the smaller frames and not the larger, the
// smaller growth is what the frame's work grows by.
// ToysWithoutClackExtras is the same scene with the clack's effect and its HUD item switched off:
// what a toy costs beyond them, to show how much of a toy's cost they are. ToysWithoutClackEffect
// and ToysWithoutClackHudItem switch off one of the two, to show each one's share.
// ToysWithBareClackInstances keeps both but makes each of them a stand-in of one object and one
// component that lives as long as the game's own and then removes itself: the least any instance
// made at each clack can cost, whatever it is made of.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench/game_bench_world.h"
#include "content/canvas_kit.h"
#include "content/content_assets.h"
#include "content/templates/hanger_template.h"
#include "fx/fx_utils.h"
#include "game/data_manager.h"
#include "game/game_stats.h"
#include "game/global_data.h"
#include "game/lato.h"
#include "game/lato_hanger.h"
#include "game/ui_game.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/space.h"
#include "ui/ui_hud_area.h"
#include "ui/ui_hud_item.h"

namespace {

constexpr double kFrame = 1.0 / 60;

double SecondsOf(auto&& run, int repeats) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < repeats; ++i) run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
}

// One toy's pose as plain data, and the math LatoHanger and Lato run on it each frame: the
// hanger's easing, timer and bob; the toy's easing toward its range, its phase, the string's
// length and scale, the spheres' angle (with the offset at which they just touch), positions and
// rotations, and the labels' positions.
struct HandToy {
  float timer = 0, cycle = 1.5f, cycleTarget = 1.5f, bob = 0, bobTarget = 0, offset = 0;
  float range = 40, rangeTarget = 40, sphereRadius = 0.5f, lineRadius = 0.05f;
  glm::vec3 origin{0}, hangerPosition{0}, lineScale{1}, left{0}, right{0}, labelLeft{0}, labelRight{0};
  glm::quat leftRotation{1, 0, 0, 0}, rightRotation{1, 0, 0, 0};
};

void HandPose(std::vector<HandToy>& toys, const clackworks::GlobalData& data,
              const platform::Curve& lineCurve, float lineLengthMax) {
  const auto dt = static_cast<float>(kFrame);
  for (HandToy& toy : toys) {
    toy.bob = clackworks::EaseToward(toy.bob, toy.bobTarget, dt);
    toy.cycle = clackworks::EaseToward(toy.cycle, toy.cycleTarget, dt);
    toy.timer += dt;
    if (toy.timer > toy.cycle) toy.timer = 0;
    const float hangerPhase = clackworks::WrapPercent(toy.timer / toy.cycle);
    toy.hangerPosition = toy.origin + glm::vec3(0, data.latoMovementCurve.Evaluate(hangerPhase) * toy.bob, 0);

    toy.range = clackworks::EaseToward(toy.range, toy.rangeTarget, dt);
    const float phase = clackworks::WrapPercent(toy.offset + hangerPhase);
    const float length = lineCurve.Evaluate(phase) * lineLengthMax;
    const float scale = 2 * toy.sphereRadius;
    toy.lineScale = glm::vec3(toy.lineRadius / scale, length / scale, toy.lineRadius / scale);
    const float touch = glm::degrees(std::asin(std::clamp(toy.sphereRadius / length, -1.0f, 1.0f)));
    const float theta = glm::radians(data.latoSphereAngleCurve.Evaluate(phase) * toy.range - 90 + touch);
    toy.left = glm::vec3(length * std::cos(theta), length * std::sin(theta), 0);
    toy.right = glm::vec3(-toy.left.x, toy.left.y, 0);
    toy.leftRotation = platform::LookRotation(-toy.left, platform::kUp);
    toy.rightRotation = platform::LookRotation(-toy.right, platform::kUp);
    toy.labelLeft = glm::vec3(toy.left.x, toy.left.y, -toy.sphereRadius);
    toy.labelRight = glm::vec3(toy.right.x, toy.right.y, -toy.sphereRadius);
  }
}

// The leaner loop the bench used before (a fixed angle offset; no easing, string scale or labels),
// kept so that the ratio can be read beside earlier runs.
void LeanHandPose(std::vector<HandToy>& toys, const clackworks::GlobalData& data,
                  const platform::Curve& lineCurve) {
  for (HandToy& toy : toys) {
    toy.timer += static_cast<float>(kFrame) / 1.5f;
    toy.timer -= std::floor(toy.timer);
    toy.hangerPosition.y = data.latoMovementCurve.Evaluate(toy.timer) * toy.bob;
    const float length = lineCurve.Evaluate(toy.timer) * 3;
    const float a = data.latoSphereAngleCurve.Evaluate(toy.timer);
    const float theta = glm::radians(a * toy.range - 90 + 10);
    toy.left = glm::vec3(length * std::cos(theta), length * std::sin(theta), 0);
    toy.right = glm::vec3(-toy.left.x, toy.left.y, 0);
    toy.leftRotation = platform::LookRotation(-toy.left, platform::kUp);
    toy.rightRotation = platform::LookRotation(-toy.right, platform::kUp);
  }
}

// What the clacks of the game's own rows and of the rack spawn. What is off has its template
// emptied, which the game reads as nothing to spawn; bare ones are stand-ins (see above).
struct ClackExtras {
  bool effect = true;
  bool hudItem = true;
  bool bare = false;
};

// The lives of the game's own instances, read from one of each: an effect lives until its
// FXUtils removes it; an item waits the time of each step but the last.
struct Lives {
  float effectSeconds = 0, effectDelay = 0, itemSeconds = 0;
};

Lives LivesOf(platform::World& world, const platform::Template& effect, const platform::Template& item) {
  Lives lives;
  if (platform::SceneObject* spawned = world.Instantiate(effect)) {
    if (auto* fx = spawned->GetComponent<clackworks::FXUtils>()) {
      lives.effectSeconds = fx->autoDestroyTime;
      lives.effectDelay = fx->autoDestroyDelay;
    }
    platform::Destroy(*spawned);
  }
  if (platform::SceneObject* spawned = world.Instantiate(item)) {
    if (auto* hud = spawned->GetComponent<clackworks::UIHudItem>())
      for (std::size_t i = 0; i + 1 < hud->stepInfos.size(); ++i) lives.itemSeconds += hud->stepInfos[i].time;
    platform::Destroy(*spawned);
  }
  return lives;
}

void BareInstances(platform::World& world, platform::Template& effect, platform::Template& item) {
  const Lives lives = LivesOf(world, effect, item);
  effect.build = [name = effect.name, lives](platform::World& w, platform::Transform* parent) {
    platform::SceneObject* root = w.Create(name, parent);
    root->AddComponent<clackworks::FXUtils>([&](clackworks::FXUtils& fx) {
      fx.enableAutoDestroy = true;
      fx.autoDestroyTime = lives.effectSeconds;
      fx.autoDestroyDelay = lives.effectDelay;
    });
    return root;
  };
  item.build = [name = item.name, lives](platform::World& w, platform::Transform* parent) {
    platform::RectTransform* root =
        clackworks::content::UiRect(w, name, parent, clackworks::content::anchor::kCenter, {0, 0}, {0, 0});
    root->sceneObject().AddComponent<clackworks::UIHudItem>([&](clackworks::UIHudItem& hud) {
      hud.stepInfos = {{.time = lives.itemSeconds}, {}};
    });
    return &root->sceneObject();
  };
}

void Arrange(platform::World& world, ClackExtras extras) {
  platform::Template& effect = clackworks::DataManager::PrefabCategory().latoCollideFxPrefab;
  auto* hud = clackworks::UIGame::instance ? clackworks::UIGame::instance->areaHud.get() : nullptr;
  if (extras.bare && hud)
    for (auto& info : hud->prefabInfos)
      if (info.type == clackworks::UIHudArea::Type::AddPoint) BareInstances(world, effect, info.prefab);
  if (!extras.effect) effect = {};
  if (!extras.hudItem && hud) hud->prefabInfos.clear();
}

void MeasureToys(benchmark::State& state, ClackExtras extras) {
  const auto count = static_cast<std::size_t>(state.range(0));
  platform::World world;
  bench_support::LoadGame(world);
  Arrange(world, extras);
  auto& assets = clackworks::content::Assets(world);
  for (int i = 0; i < 60; ++i) world.Step(kFrame);
  const double bare = SecondsOf([&] { world.Step(kFrame); }, 200);

  platform::SceneObject* rack = world.Create("Bench Rack");
  rack->transform().SetPosition({0, -200, 0});  // off screen: the toys' own work, not the HUD's
  std::vector<clackworks::LatoHanger*> hangers;
  for (std::size_t i = 0; i < count; ++i)
    hangers.push_back(clackworks::content::BuildHanger(
        world, rack->transform(), {static_cast<float>(i % 40) * 3.0f, static_cast<float>(i / 40) * 5.0f, 0},
        static_cast<int>(i % 8), assets));
  for (int i = 0; i < 120; ++i) world.Step(kFrame);

  // The hand toys start as the bench's do: their own phases, sizes and string.
  std::vector<HandToy> hand(count);
  const clackworks::Lato& model = *hangers.front()->Lato;
  for (std::size_t i = 0; i < count; ++i) {
    hand[i].offset = static_cast<float>(i % 7) / 7;
    hand[i].sphereRadius = model.sphereRadius;
    hand[i].lineRadius = model.lineRadius;
  }
  const clackworks::GlobalData& data = clackworks::DataManager::GlobalData();
  const auto timeHand = [&](auto&& pose) {
    return SecondsOf(
        [&] {
          pose();
          benchmark::DoNotOptimize(hand.data());
        },
        2000);
  };
  const double handSeconds =
      timeHand([&] { HandPose(hand, data, model.lineLengthCurve, model.lineLengthMax); });
  const double leanSeconds = timeHand([&] { LeanHandPose(hand, data, model.lineLengthCurve); });

  const std::int64_t clacksBefore = world.Get<clackworks::GameStats>().clacks;
  double measured = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    world.Step(kFrame);
    measured += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double frame = measured / static_cast<double>(state.iterations());
  const double perToy = (frame - bare) / static_cast<double>(count);
  const double handPerToy = handSeconds / static_cast<double>(count);
  const double leanPerToy = leanSeconds / static_cast<double>(count);
  state.counters["frame_us"] = frame * 1e6;
  state.counters["per_toy_ns"] = perToy * 1e9;
  state.counters["hand_ns"] = handPerToy * 1e9;
  state.counters["toy_vs_hand"] = perToy / handPerToy;
  state.counters["toy_vs_lean_hand"] = perToy / leanPerToy;
  state.counters["clacks_per_frame"] =
      static_cast<double>(world.Get<clackworks::GameStats>().clacks - clacksBefore) /
      static_cast<double>(state.iterations());
}
void Toys(benchmark::State& state) { MeasureToys(state, {}); }
void ToysWithoutClackExtras(benchmark::State& state) {
  MeasureToys(state, {.effect = false, .hudItem = false});
}
void ToysWithoutClackEffect(benchmark::State& state) { MeasureToys(state, {.effect = false}); }
void ToysWithoutClackHudItem(benchmark::State& state) { MeasureToys(state, {.hudItem = false}); }
void ToysWithBareClackInstances(benchmark::State& state) { MeasureToys(state, {.bare = true}); }
BENCHMARK(Toys)->Arg(60)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToysWithoutClackExtras)->Arg(60)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToysWithoutClackEffect)->Arg(60)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToysWithoutClackHudItem)->Arg(60)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ToysWithBareClackInstances)->Arg(60)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
