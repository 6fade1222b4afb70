/*
 * Gives physics tests a base class that builds colliders in one call and lets notifications be
 * compared as plain strings. Listen attaches a Listener that points at the fixture's journal, its
 * callbacks append entries in order of arrival, and Take hands them over, so each check sees just
 * what came since the last one.
 */
#pragma once
// A headless world with helpers to place colliders, and a component that writes the trigger
// and pointer notifications it receives into a journal.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera.h"
#include "tests/support/headless_world.h"

namespace physics_testing {

using Journal = std::vector<std::string>;

class Listener : public platform::Component {
 public:
  // Not owned, so it must outlive the component; while null, nothing is recorded.
  Journal* journal = nullptr;
  // Turned on when a test needs to see where Update falls among the other notifications.
  bool recordUpdates = false;

  void OnTriggerEnter(platform::Collider& other) override { Note("enter " + other.sceneObject().Name()); }
  void OnTriggerExit(platform::Collider& other) override { Note("exit " + other.sceneObject().Name()); }
  void OnColliderPointerDown() override { Note("down"); }
  void OnColliderPointerUp() override { Note("up"); }
  void Update() override {
    if (recordUpdates) Note("Update");
  }
  // The receiver's name comes first: when "ball" enters the trigger of "box", the entry from the
  // box is "box:enter ball".
  void Note(const std::string& what) {
    if (journal) journal->push_back(sceneObject().Name() + ":" + what);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the world, whose teardown still ends contacts
  testing_support::HeadlessWorld world;

  platform::Physics& physics() { return world.Get<platform::Physics>(); }

  platform::SceneObject* Object(const std::string& name, glm::vec3 position,
                                platform::Transform* parent = nullptr) {
    auto* object = world.Create(name, parent);
    object->transform().SetPosition(position);
    return object;
  }
  platform::SphereCollider* Sphere(const std::string& name, glm::vec3 position, float radius = 0.5f,
                                   bool trigger = false) {
    return Object(name, position)->AddComponent<platform::SphereCollider>([&](platform::SphereCollider& c) {
      c.radius = radius;
      c.isTrigger = trigger;
    });
  }
  // The size is in full edge lengths, so a default box at x = 3 has faces at 2.5 and 3.5.
  platform::BoxCollider* Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f),
                             bool trigger = false) {
    return Object(name, position)->AddComponent<platform::BoxCollider>([&](platform::BoxCollider& c) {
      c.size = size;
      c.isTrigger = trigger;
    });
  }
  Listener* Listen(platform::SceneObject& object, bool recordUpdates = false) {
    return object.AddComponent<Listener>([&](Listener& l) {
      l.journal = &journal;
      l.recordUpdates = recordUpdates;
    });
  }
  // Taken and cleared.
  Journal Take() {
    // Swapping contents keeps the journal at the same address, which the listeners' pointers rely
    // on.
    Journal taken;
    taken.swap(journal);
    return taken;
  }
};

}  // namespace physics_testing
