// The lifecycle steps of components: waking, activity changes, Start, the per-frame updates and
// destruction.
#include <algorithm>

#include "platform/core/debug_draw.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/core/world_internal.h"

namespace platform {

void World::Register(Component* component) {
  if (component->concreteType_ == kNoTypeId)
    component->concreteType_ = component_types::ConcreteIdOf(typeid(*component));
  component->worldIndex_ = components_.size();
  components_.push_back(component);
  pendingStart_.push_back(component);
  AddToTypeLists(component);
}

// Awake once the object is active in the hierarchy, then OnEnable if enabled.
void World::Wake(Component* component) {
  if (component->destroyed_ || !component->sceneObject().ActiveInHierarchy()) return;
  if (!component->awoken_) {
    component->awoken_ = true;
    component->Awake();
  }
  if (component->destroyed_ || !component->sceneObject().ActiveInHierarchy()) return;
  if (component->enabled_ && !component->enableNotified_) {
    component->enableNotified_ = true;
    component->OnEnable();
  }
}

void World::NotifyEnabledChange(Component& component) {
  if (component.waiting_) waitingMayStart_ = true;
  if (!component.awoken_ || !component.sceneObject().ActiveInHierarchy()) return;
  if (component.enabled_) Wake(&component);
  else Disable(component);
}

void World::Disable(Component& component) {
  if (!component.enableNotified_) return;
  component.enableNotified_ = false;
  component.OnDisable();
}

namespace {
void CollectTree(SceneObject& root, std::vector<SceneObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().Children()) CollectTree(child->sceneObject(), out);
}
}  // namespace

// Recomputes active-in-hierarchy below `root` and runs the steps of every component whose
// object changed: OnDisable and stopped routines going down, Awake / OnEnable going up.
void World::RefreshActivity(SceneObject& root) {
  auto tree = objectScratch_.Take();
  CollectTree(root, *tree);
  auto changed = objectScratch_.Take();
  for (SceneObject* object : *tree) {
    const Transform* parent = object->transform().Parent();
    const bool active = object->activeSelf_ && (!parent || parent->sceneObject().activeInHierarchy_);
    if (active != object->activeInHierarchy_) {
      object->SetActiveInHierarchy(active);
      changed->push_back(object);
    }
  }
  for (SceneObject* object : *changed) {
    // Components are added to while steps run; index so that the walk survives that.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component* component = object->components_[i].get();
      if (component->waiting_) waitingMayStart_ = true;
      if (component->destroyed_) continue;
      if (!object->activeInHierarchy_) {
        Disable(*component);
        StopRoutines(*component);
      } else if (buildDepth_ > 0 && !component->awoken_) {
        pendingWake_.push_back(component);  // woken with the rest of the tree being built
      } else {
        Wake(component);
      }
    }
  }
}

void World::RunStarts() {
  // Starts may create components; those start in this same pass. A component that cannot start
  // yet keeps its place; the ones still inactive since the last pass are not asked again.
  std::size_t kept = waitingMayStart_ ? 0 : std::min(inactiveStarts_, pendingStart_.size());
  waitingMayStart_ = false;  // what the starts below change is looked at by the next pass
  for (std::size_t i = kept; i < pendingStart_.size(); ++i) {
    Component* component = pendingStart_[i];
    if (!component || component->destroyed_ || component->started_) continue;
    if (!component->IsActiveAndEnabled()) {
      component->waiting_ = true;
      pendingStart_[kept++] = component;
      continue;
    }
    component->waiting_ = false;
    component->started_ = true;
    component->Start();
  }
  pendingStart_.resize(kept);
  inactiveStarts_ = kept;
}

void World::RunUpdates(component_types::Step step) {
  // Only the components whose class has the step, in creation order. Components created during
  // the pass first run next frame (after their Start).
  const std::vector<Component*>& list = stepLists_[static_cast<int>(step)];
  void (Component::*call)() =
      step == component_types::Step::Update ? &Component::Update : &Component::LateUpdate;
  passStep_ = static_cast<int>(step);
  passEnd_ = list.size();
  // The components lie all over the heap: asking for those a few places ahead lets their
  // memory arrive while the current one runs.
  constexpr std::size_t kAhead = 8;
  for (passAt_ = 0; passAt_ < passEnd_; ++passAt_) {
    if (passAt_ + kAhead < passEnd_) __builtin_prefetch(list[passAt_ + kAhead]);
    Component* component = list[passAt_];
    if (component->started_ && component->IsActiveAndEnabled()) (component->*call)();
  }
  passStep_ = -1;
}

void World::LeaveStep(const Component& component, component_types::Step step) {
  stepLeavers_[static_cast<int>(step)].push_back(&component);
}

void World::RejoinStep(Component& component, component_types::Step step) {
  const int which = static_cast<int>(step);
  // Not gone yet: it stays where it is.
  if (std::erase(stepLeavers_[which], &component) > 0) return;
  if (component.destroyed_ || component_types::StepIsEmpty(component.concreteType_, step)) return;
  std::vector<Component*>& list = stepLists_[which];
  const auto at = std::lower_bound(list.begin(), list.end(), component.worldIndex_,
                                   [](const Component* c, std::size_t index) { return c->worldIndex_ < index; });
  if (at != list.end() && *at == &component) return;
  const auto place = static_cast<std::size_t>(at - list.begin());
  list.insert(at, &component);
  // A pass under way: the one put back before the current place was passed already (as it would
  // have been had it stayed), one after it is still to come. It is older than anything made during
  // the pass, so it lands before those (at passEnd_ at the latest).
  if (passStep_ == which) {
    ++passEnd_;
    if (place <= passAt_) ++passAt_;
  }
}

// ---- Destruction

void World::DestroyNow(Object& target) {
  if (!target.IsAlive()) return;
  if (auto* object = dynamic_cast<SceneObject*>(&target)) {
    DestroyTree(*object);
  } else if (auto* component = dynamic_cast<Component*>(&target)) {
    if (dynamic_cast<Transform*>(component)) {
      Log::Warning("Destroy: a transform goes only with its scene object");
      return;
    }
    DestroyComponent(*component);
  }
}

void World::DestroyTree(SceneObject& root) {
  auto treeLease = objectScratch_.Take();
  std::vector<SceneObject*>& tree = *treeLease;
  CollectTree(root, tree);
  auto doomed = componentRefScratch_.Take();
  for (SceneObject* object : tree)
    for (auto& component : object->components_)
      if (!component->destroyed_) doomed->emplace_back(component.get());
  for (auto& ref : *doomed)
    if (Component* component = ref.get()) {
      Disable(*component);
      StopRoutines(*component);
      CancelInvokes(*component);
    }
  for (auto& ref : *doomed)
    if (Component* component = ref.get(); component && !component->destroyed_) {
      NoteDestroyed(*component);
      if (component->awoken_) component->OnDestroy();
    }
  root.transform().Unlink();
  listsHaveDead_ = true;
  for (SceneObject* object : tree) {
    for (auto& component : object->components_) {
      NoteDead(*component);
      if (component->worldIndex_ < components_.size() &&
          components_[component->worldIndex_] == component.get()) {
        components_[component->worldIndex_] = nullptr;
        ++componentHoles_;
        firstComponentHole_ = std::min(firstComponentHole_, component->worldIndex_);
      }
      NoteDestroyed(*component);
      component->MarkDestroyed();
    }
    object->MarkDestroyed();
  }
  ++structureVersion_;
  // Keep the memory until the end of the frame: a component may be destroying its own tree.
  for (SceneObject* object : tree) {
    const std::size_t at = object->worldIndex_;
    if (at >= objects_.size() || objects_[at].get() != object) continue;
    graveyard_.push_back(std::move(objects_[at]));
    firstObjectHole_ = std::min(firstObjectHole_, at);
    --liveObjects_;
  }
}

void World::DestroyComponent(Component& component) {
  if (component.destroyed_) return;
  Disable(component);
  StopRoutines(component);
  CancelInvokes(component);
  NoteDestroyed(component);
  if (component.awoken_) component.OnDestroy();
  if (component.worldIndex_ < components_.size() && components_[component.worldIndex_] == &component) {
    components_[component.worldIndex_] = nullptr;
    ++componentHoles_;
    firstComponentHole_ = std::min(firstComponentHole_, component.worldIndex_);
  }
  component.MarkDestroyed();
  ++structureVersion_;
  NoteDead(component);
  auto& owned = component.owner_->components_;
  auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
  if (it != owned.end()) {
    componentGraveyard_.push_back(std::move(*it));
    owned.erase(it);
  }
}

void World::NoteDestroyed(Component& component) {
  component.destroyed_ = true;
  if (!component.started_) {  // it may still wait in pendingStart_
    unstartedDied_ = true;
    waitingDied_ = waitingDied_ || component.waiting_;
  }
}

void World::DropDeadFromPendingStart() {
  // Those found inactive by the last start pass stay so, less the dead among them. They are the
  // first inactiveStarts_, each marked waiting: when none of the dead was, the walk starts past
  // them (most that die unstarted were made this frame, while the waiting may be many).
  const std::size_t from = waitingDied_ ? 0 : std::min(inactiveStarts_, pendingStart_.size());
  std::size_t kept = from, keptInactive = from;
  for (std::size_t i = from; i < pendingStart_.size(); ++i) {
    Component* component = pendingStart_[i];
    if (DiedSinceCompaction(component)) continue;
    if (i < inactiveStarts_) ++keptInactive;
    pendingStart_[kept++] = component;
  }
  pendingStart_.resize(kept);
  inactiveStarts_ = keptInactive;
  unstartedDied_ = waitingDied_ = false;
}

void World::RunEndOfFrame() {
  // Destructions that come due, including those requested by OnDestroy on the way.
  for (bool again = true; again;) {
    again = false;
    // Those due move to `due` in order; the rest close up, in order too.
    std::vector<PendingDestroy>& due = dueDestroy_;
    due.clear();
    std::size_t waiting = 0;
    for (PendingDestroy& pending : pendingDestroy_) {
      if (pending.due <= clock_.time + kTimeEpsilon) due.push_back(std::move(pending));
      else if (&pendingDestroy_[waiting++] != &pending) pendingDestroy_[waiting - 1] = std::move(pending);
    }
    pendingDestroy_.erase(pendingDestroy_.begin() + static_cast<std::ptrdiff_t>(waiting),
                          pendingDestroy_.end());
    for (auto& pending : due)
      if (Object* target = pending.target.get()) {
        DestroyNow(*target);
        again = true;
      }
  }
  if (!pendingScene_.empty()) {
    std::string scene;
    scene.swap(pendingScene_);
    inFrame_ = false;
    LoadScene(scene);
    inFrame_ = true;
  }
  SweepRoutines();
  if (auto* debugDraw = Find<DebugDraw>()) debugDraw->Clear();  // drawn by the renderer already
  CompactComponentLists();
  graveyard_.clear();
  componentGraveyard_.clear();
}

}  // namespace platform
