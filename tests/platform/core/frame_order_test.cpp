// One frame, step by step: each step leaves a mark in a shared journal, and the journal of a
// single frame must list them in the frame's order.
#include <gtest/gtest.h>

#include "platform/input/input_facade.h"
#include "platform/packages/tween_engine.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "tests/support/headless_world.h"

using namespace platform;
using testing_support::HeadlessWorld;

namespace {

using Journal = std::vector<std::string>;

struct Marks : Component {
  Journal* journal = nullptr;
  int frame = 0;
  void Mark(const std::string& what) { journal->push_back(what); }
  void ZeroTween() {
    Service<TweenEngine>().To<float>([] { return 0.0f; }, [this](float) { Mark("8 tween"); }, 1.0f, 0.0f);
  }
  Routine WaitOneFrame() {
    co_await NextFrame();
    Mark("7 routine");
  }
  void Start() override {
    Mark("5 Start");
    StartRoutine(WaitOneFrame());
  }
  void Update() override {
    ++frame;
    if (Input::PointerWentDown()) Mark("2 input seen by Update");
    Mark("6 Update");
    ZeroTween();  // completes in this frame's tween step, never inside this call
  }
  void LateUpdate() override {
    Mark("9 LateUpdate");
    if (frame == 2) Destroy(sceneObject());
  }
  void OnTriggerEnter(Collider&) override { Mark("3 trigger enter"); }
  void OnColliderPointerDown() override { Mark("4 pointer down"); }
  void OnDestroy() override { Mark("11 destroyed"); }
};

struct RecordingRenderer : FrameRenderer {
  Journal* journal;
  explicit RecordingRenderer(Journal* j) : journal(j) {}
  void Render(World&) override { journal->push_back("10 render"); }
};

TEST(FrameOrder, EveryStepOfOneFrameRunsInItsPlace) {
  Journal journal;
  HeadlessWorld world;
  RecordingRenderer renderer(&journal);
  world.SetRenderer(&renderer);

  auto* camera = world.Create("Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition({0, 0, -10});
  camera->AddComponent<Camera>();

  // A trigger overlapping the marked object, off the pointer's ray; the marked object sits under
  // the pointer.
  auto* trigger = world.Create("Trigger");
  trigger->transform().SetPosition({0.8f, 0, 0});
  trigger->AddComponent<SphereCollider>([](SphereCollider& c) { c.isTrigger = true; });
  auto* marked = world.Create("Marked");
  marked->AddComponent<SphereCollider>();
  marked->AddComponent<Marks>([&](Marks& m) { m.journal = &journal; });

  world.Pointer().PushPointerPress(
      {static_cast<float>(Screen::Width()) / 2.0f, static_cast<float>(Screen::Height()) / 2.0f});
  world.Step(HeadlessWorld::kFrame);
  EXPECT_EQ(journal, (Journal{"3 trigger enter", "4 pointer down", "5 Start", "2 input seen by Update",
                              "6 Update", "8 tween", "9 LateUpdate", "10 render"}));
  journal.clear();
  world.Step(HeadlessWorld::kFrame);
  EXPECT_EQ(journal,
            (Journal{"6 Update", "7 routine", "8 tween", "9 LateUpdate", "10 render", "11 destroyed"}));
}

}  // namespace
