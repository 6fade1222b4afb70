// Components by type and by frame step: the lists the world keeps so that finding components
// and running Update / LateUpdate visit only the components concerned.
#include "platform/core/world.h"

namespace platform {

const std::vector<Component*>& World::ComponentsOfType(TypeId query, bool (*isA)(Component*)) const {
  if (typeLists_.size() <= query) typeLists_.resize(query + 1);
  std::unique_ptr<TypeList>& list = typeLists_[query];
  if (!list) list = std::make_unique<TypeList>();
  if (!list->isA) {  // first asked about: one pass over every live component
    list->isA = isA;
    for (Component* component : components_)
      if (component && isA(component)) list->members.push_back(component);
  }
  return list->members;
}

void World::AddToTypeLists(Component* component) {
  for (const auto& list : typeLists_)
    if (list && list->isA && list->isA(component)) list->members.push_back(component);
  for (auto step : {component_types::Step::Update, component_types::Step::LateUpdate})
    if (!component_types::StepIsEmpty(component->concreteType_, step))
      stepLists_[static_cast<int>(step)].push_back(component);
}

void World::CompactComponentLists() {
  if (!listsHaveDead_ && emptyStepsSeen_ == component_types::EmptyStepMarks()) return;
  listsHaveDead_ = false;
  emptyStepsSeen_ = component_types::EmptyStepMarks();
  // Close the gaps destroyed objects and components left, keeping the order.
  std::size_t keptObjects = 0;
  for (auto& object : objects_) {
    if (!object) continue;
    object->worldIndex_ = keptObjects;
    objects_[keptObjects++] = std::move(object);
  }
  objects_.resize(keptObjects);
  std::size_t kept = 0;
  for (Component* component : components_) {
    if (!component) continue;
    component->worldIndex_ = kept;
    components_[kept++] = component;
  }
  components_.resize(kept);
  for (const auto& list : typeLists_)
    if (list) std::erase_if(list->members, [](const Component* c) { return !c->IsAlive(); });
  for (auto step : {component_types::Step::Update, component_types::Step::LateUpdate})
    std::erase_if(stepLists_[static_cast<int>(step)], [step](const Component* c) {
      return !c->IsAlive() || component_types::StepIsEmpty(c->concreteType_, step);
    });
}

}  // namespace platform
