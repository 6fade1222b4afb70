// Components by type and by frame step: the lists the world keeps so that finding components
// and running Update / LateUpdate visit only the components concerned.
#include "platform/core/world.h"

#include <algorithm>
#include <iterator>

namespace platform {

const std::vector<Component*>& World::ComponentsOfType(TypeId query, bool (*isA)(Component*)) const {
  if (typeLists_.size() <= query) typeLists_.resize(query + 1);
  std::unique_ptr<TypeList>& list = typeLists_[query];
  if (!list) list = std::make_unique<TypeList>();
  if (!list->isA) {  // first asked about: one pass over every live component
    list->isA = isA;
    ++typeListsMade_;
    for (Component* component : components_)
      if (component && isA(component)) list->members.push_back(component);
  }
  return list->members;
}

void World::AddToTypeLists(Component* component) {
  // Whether a component belongs to a list depends on its class alone: worked out once a class
  // (and again after another list was made).
  const TypeId type = component->concreteType_;
  if (type == kNoTypeId) {
    for (const auto& list : typeLists_)
      if (list && list->isA && list->isA(component)) list->members.push_back(component);
  } else {
    if (joinedLists_.size() <= type) joinedLists_.resize(type + 1);
    JoinedLists& joined = joinedLists_[type];
    if (joined.madeAt != typeListsMade_) {
      joined.lists.clear();
      for (TypeId query = 0; query < typeLists_.size(); ++query)
        if (const TypeList* list = typeLists_[query].get(); list && list->isA && list->isA(component))
          joined.lists.push_back(query);
      joined.madeAt = typeListsMade_;
    }
    for (TypeId query : joined.lists) typeLists_[query]->members.push_back(component);
  }
  for (auto step : {component_types::Step::Update, component_types::Step::LateUpdate})
    if (!component_types::StepIsEmpty(component->concreteType_, step))
      stepLists_[static_cast<int>(step)].push_back(component);
}

void World::NoteDead(const Component& component) {
  listsHaveDead_ = true;
  deadSinceCompaction_.push_back(&component);
  const std::size_t bit = DeadBit(&component);
  deadFilter_[bit / 64] |= std::uint64_t{1} << (bit % 64);
  firstDeadIndex_ = std::min(firstDeadIndex_, component.worldIndex_);
  if (std::find(deadTypes_.begin(), deadTypes_.end(), component.concreteType_) == deadTypes_.end())
    deadTypes_.push_back(component.concreteType_);
}

void World::CompactComponentLists() {
  if (!listsHaveDead_ && emptyStepsSeen_ == component_types::EmptyStepMarks() && stepLeavers_[0].empty() &&
      stepLeavers_[1].empty())
    return;
  const bool newlyEmptySteps = emptyStepsSeen_ != component_types::EmptyStepMarks();
  listsHaveDead_ = false;
  emptyStepsSeen_ = component_types::EmptyStepMarks();
  // The dead leave the lists first, while the world indices are as they were: the lists keep
  // creation order, so their members' indices rise along them (the dead keep theirs until they
  // are dropped here), and the dead sit from the lowest dead index on. Only the lists a
  // destroyed component's class belongs to can hold them.
  const auto dropDead = [](std::vector<Component*>& list, std::size_t firstDead, auto&& drop) {
    auto from = std::partition_point(list.begin(), list.end(),
                                     [firstDead](const Component* c) { return c->worldIndex_ < firstDead; });
    list.erase(std::remove_if(from, list.end(), drop), list.end());
  };
  // Whether a member died is asked of the (sorted) list of the dead, not of the member: the
  // members lie all over the heap, and most are alive. (The memory of the dead is still held, so
  // no member can share an address with one of them.)
  std::sort(deadSinceCompaction_.begin(), deadSinceCompaction_.end());
  const auto dead = [this](const Component* c) { return DiedSinceCompaction(c); };
  if (unstartedDied_) DropDeadFromPendingStart();
  for (TypeId query = 0; query < typeLists_.size(); ++query) {
    TypeList* list = typeLists_[query].get();
    if (!list || std::none_of(deadTypes_.begin(), deadTypes_.end(), [query](TypeId deadType) {
          const std::ptrdiff_t offset = component_types::Offset(deadType, query);
          return offset != component_types::kNotA && offset != component_types::kUnknown;
        }))
      continue;
    dropDead(list->members, firstDeadIndex_, dead);
  }
  for (auto step : {component_types::Step::Update, component_types::Step::LateUpdate}) {
    std::vector<Component*>& list = stepLists_[static_cast<int>(step)];
    // Those that left the step go with the dead; like them, they are asked of their own sorted
    // list, from the lowest world index among them.
    std::vector<const Component*>& leavers = stepLeavers_[static_cast<int>(step)];
    std::sort(leavers.begin(), leavers.end());
    std::size_t firstLeaver = SIZE_MAX;
    for (const Component* leaver : leavers) firstLeaver = std::min(firstLeaver, leaver->worldIndex_);
    const auto gone = [&](const Component* c) {
      return dead(c) || (!leavers.empty() && std::binary_search(leavers.begin(), leavers.end(), c));
    };
    if (newlyEmptySteps) {  // a class newly found to leave the step empty may be anywhere in it
      dropDead(list, 0, [&](const Component* c) {
        return gone(c) || component_types::StepIsEmpty(c->concreteType_, step);
      });
    } else if (!leavers.empty() || std::any_of(deadTypes_.begin(), deadTypes_.end(), [step](TypeId deadType) {
                 return !component_types::StepIsEmpty(deadType, step);  // the others never joined
               })) {
      dropDead(list, std::min(firstDeadIndex_, firstLeaver), gone);
    }
    leavers.clear();
  }
  deadTypes_.clear();
  for (const Component* gone : deadSinceCompaction_) deadFilter_[DeadBit(gone) / 64] = 0;  // their words only
  deadSinceCompaction_.clear();
  firstDeadIndex_ = SIZE_MAX;
  // Close the gaps destroyed objects and components left, keeping the order, once they are an
  // eighth of a list: the cost of a close-up is spread over that many destructions.
  const auto due = [](std::size_t holes, std::size_t size) { return holes > 0 && holes * 8 >= size; };
  if (due(objects_.size() - liveObjects_, objects_.size())) {
    std::size_t kept = std::min(firstObjectHole_, objects_.size());
    for (std::size_t i = kept; i < objects_.size(); ++i) {
      if (!objects_[i]) continue;
      objects_[i]->worldIndex_ = kept;
      objects_[kept++] = std::move(objects_[i]);
    }
    objects_.resize(kept);
    firstObjectHole_ = SIZE_MAX;
  }
  if (due(componentHoles_, components_.size())) {
    std::size_t kept = std::min(firstComponentHole_, components_.size());
    for (std::size_t i = kept; i < components_.size(); ++i) {
      if (!components_[i]) continue;
      components_[i]->worldIndex_ = kept;
      components_[kept++] = components_[i];
    }
    components_.resize(kept);
    componentHoles_ = 0;
    firstComponentHole_ = SIZE_MAX;
  }
}

}  // namespace platform
