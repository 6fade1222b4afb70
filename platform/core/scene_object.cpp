/*
 * Switches a scene object on and off and takes in its components, leaving activity refresh,
 * registration and waking to the world.
 */
#include "platform/core/scene_object.h"

#include "platform/core/world.h"

namespace platform {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->RefreshActivity(*this);
}

// The links to owner, world and transform are set before Register, and before AddComponent runs
// init on the component.
Component* SceneObject::Attach(std::unique_ptr<Component> component, Cloner clone, TypeId concrete) {
  Component* raw = component.get();
  raw->concreteType_ = concrete;
  raw->owner_ = this;
  raw->world_ = world_;
  // The cast is unchecked: while transform_ is null, the component attached must be a Transform.
  raw->transform_ = transform_ ? transform_ : static_cast<Transform*>(raw);  // the first is the transform
  raw->ownerActive_ = activeInHierarchy_;
  raw->clone_ = clone;
  if (components_.capacity() == 0) components_.reserve(4);  // most objects have a few: one block
  components_.push_back(std::move(component));
  ++world_->structureVersion_;
  world_->Register(raw);
  return raw;
}

// Changes this object alone, not its children.
void SceneObject::SetActiveInHierarchy(bool active) {
  activeInHierarchy_ = active;
  for (const auto& component : components_) component->ownerActive_ = active;
}

void SceneObject::WakeAfterInit(Component* component) {
  // With buildDepth_ above 0 the component is only queued here, so its init has already run when
  // it wakes.
  if (world_->buildDepth_ > 0) world_->pendingWake_.push_back(component);
  else world_->Wake(component);
}

}  // namespace platform
