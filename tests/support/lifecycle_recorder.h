/*
 * Records the order of lifecycle calls as text, one "label:step" entry per call, such as
 * "r:Awake". Several recorders can share one journal, which then shows how their calls interleave.
 */
#pragma once
// A component that writes each lifecycle step it receives into a shared journal.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public platform::Component {
 public:
  // Not owned. It must outlive the component, since OnDestroy still writes to it; while null,
  // nothing is recorded.
  Journal* journal = nullptr;
  std::string label = "r";

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("Quit"); }

  void Note(const std::string& what) {
    if (journal) journal->push_back(label + ":" + what);
  }
};

inline platform::SceneObject* MakeRecorded(platform::World& world, Journal& journal, const std::string& label,
                                           platform::Transform* parent = nullptr) {
  auto* object = world.Create(label, parent);
  // Filled in through the callback so that the steps run while the component is being added are
  // recorded too.
  object->AddComponent<Recorder>([&](Recorder& r) {
    r.journal = &journal;
    r.label = label;
  });
  return object;
}

}  // namespace testing_support
