/*
 * Creates, copies, finds and tears down the objects of a world, and loads its scenes. Plain
 * creation and tree copies both go through CreateObject, which gives the object its slot in
 * objects_, then its transform, place in the hierarchy and activity. Instantiating and scene
 * building run inside Build, so components wake only when the outermost EndBuild drains
 * pendingWake_. Destroy merely queues, while scene loads and the destructor call DestroyNow at
 * once.
 */
#include "platform/core/world.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world_internal.h"

namespace platform {
namespace {
World* current_world = nullptr;
}

// The counter is shared by all worlds, so a class has the same id in each; a world whose only
// service has id 5 holds five null entries before it in serviceById_.
std::size_t world_services::NextId() {
  static std::size_t next = 0;
  return next++;
}

World::World() { current_world = this; }

World::~World() {
  MakeCurrent();
  // Destroy every tree while the services still exist, so OnDestroy may use them.
  std::vector<SceneObject*> roots = Roots();
  // An OnDestroy may already have destroyed a later root. Its memory stays in graveyard_ and
  // DestroyNow skips what is no longer alive, so the list stays usable.
  for (SceneObject* root : roots) DestroyNow(*root);
  for (auto& entry : routines_) entry->handle.destroy();  // routines still waiting end here
  routines_.clear();
  routineClocks_.clear();
  invokes_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  while (!services_.empty()) {  // a service's destructor finds only the ones made before it
    serviceById_[services_.back().id] = nullptr;
    services_.pop_back();
  }
  // The world that was current earlier is not restored; if one is still alive, it needs
  // MakeCurrent.
  if (current_world == this) current_world = nullptr;
}

World& World::Current() {
  assert(current_world && "no world exists");
  return *current_world;
}
World* World::CurrentOrNull() { return current_world; }
void World::MakeCurrent() { current_world = this; }

// ---- Objects

SceneObject* World::Create(std::string name, Transform* parent) {
  return CreateObject(std::move(name), parent, std::make_unique<Transform>(),
                      SceneObject::ClonerOf<Transform>(), component_types::ConcreteIdOf<Transform>());
}

SceneObject* World::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                                 SceneObject::Cloner transformClone, TypeId concrete) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* raw = object.get();
  // Must equal the object's position in objects_: DestroyTree uses it to find the owning slot.
  raw->worldIndex_ = objects_.size();
  objects_.push_back(std::move(object));
  ++liveObjects_;
  raw->transform_ = static_cast<Transform*>(raw->Attach(std::move(transform), transformClone, concrete));
  raw->transform_->LinkUnder(parent, -1);
  raw->SetActiveInHierarchy(!parent || parent->sceneObject().ActiveInHierarchy());
  raw->WakeAfterInit(raw->transform_);
  return raw;
}

void World::Destroy(Object& target, double delaySeconds) {
  // The target stays fully alive until RunEndOfFrame finds it due: at time 10 a delay of 2 gives
  // 12, and a delay of -3 counts as 0, giving 10.
  pendingDestroy_.push_back({Ref<Object>(&target), clock_.time + std::max(0.0, delaySeconds)});
}

void World::DestroyImmediate(Object& target) { DestroyNow(target); }

void World::KeepAcrossScenes(SceneObject& object) {
  // LoadScene checks the flag on roots only, so keeping a child keeps its whole tree.
  object.transform().Root().sceneObject().keptAcrossScenes_ = true;
}

std::vector<SceneObject*> World::Roots() const {
  std::vector<SceneObject*> roots;
  for (const auto& object : objects_)
    if (object && !object->transform().Parent()) roots.push_back(object.get());
  return roots;
}

SceneObject* World::Find(std::string_view name) const {
  for (const auto& object : objects_)
    if (object && object->ActiveInHierarchy() && object->Name() == name) return object.get();
  return nullptr;
}

// ---- Templates and scenes

void World::RegisterTemplate(std::string name, Template::Builder build) {
  // The key is copied first because the name is moved into the template. Registering a name again
  // replaces the earlier entry.
  std::string key = name;
  templates_[std::move(key)] = Template{std::move(name), std::move(build)};
}

const Template* World::FindTemplate(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : &it->second;
}

SceneObject* World::Instantiate(const Template& original, Transform* parent) {
  if (!original.build) {
    Log::Warning("Instantiate: template '" + original.name + "' has no builder");
    return nullptr;
  }
  return Build([&] { return original.build(*this, parent); });
}

SceneObject* World::Instantiate(const SceneObject& original, Transform* parent) {
  return Build([&] { return CopyTree(original, parent); });
}

SceneObject* World::CopyTree(const SceneObject& original, Transform* parent) {
  const Transform& from = original.transform();
  SceneObject* copy = CreateObject(original.Name(), parent,
                                   std::unique_ptr<Transform>(static_cast<Transform*>(from.clone_(from))),
                                   from.clone_, from.concreteType_);
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  // CreateObject looked only at the parent, so the copy's own switch is applied here, before the
  // children are copied and read this result.
  copy->SetActiveInHierarchy(original.activeSelf_ && (!parent || parent->sceneObject().ActiveInHierarchy()));
  for (const auto& component : original.components_) {
    // The transform was already cloned through CreateObject.
    if (component.get() == &from || component->destroyed_) continue;
    if (!component->clone_) {
      Log::Warning("Instantiate: a component of '" + original.Name() + "' cannot be copied and was left out");
      continue;
    }
    Component* made = copy->Attach(std::unique_ptr<Component>(component->clone_(*component)),
                                   component->clone_, component->concreteType_);
    copy->WakeAfterInit(made);
  }
  for (Transform* child : from.Children()) CopyTree(child->sceneObject(), &copy->transform());
  return copy;
}

void World::EndBuild() {
  // Nested builds only count down: with depth 2 the inner end leaves 1 and returns, and the outer
  // one reaches 0 and wakes everything.
  if (--buildDepth_ > 0) return;
  auto wake = componentScratch_.Take();
  // Awake may start another build that fills pendingWake_, so the walk runs over a list of its
  // own.
  wake->swap(pendingWake_);
  for (Component* component : *wake) Wake(component);
}

void World::RegisterScene(std::string name, SceneDefinition::Builder build) {
  std::string key = name;
  scenes_[std::move(key)] = SceneDefinition{std::move(name), std::move(build)};
}

bool World::LoadScene(std::string_view name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    Log::Warning("LoadScene: no scene named '" + std::string(name) + "'");
    return false;
  }
  if (inFrame_) {
    // Only the name is kept, so a later request in the same frame replaces this one; true means
    // the scene exists, not that it is loaded.
    pendingScene_ = it->first;
    return true;
  }
  for (SceneObject* root : Roots())
    if (!root->keptAcrossScenes_) DestroyNow(*root);
  // Set between the two halves: OnDestroy of the old objects still sees the old name, the builder
  // sees the new one.
  sceneName_ = it->first;
  const SceneDefinition& scene = it->second;
  Build([&] { scene.build(*this); });
  return true;
}

// ---- Application

void World::Quit() {
  if (app_.quitting) return;
  // Set before the callbacks, so a component calling Quit from its own callback does not start a
  // second round.
  app_.quitting = true;
  // The count is fixed up front and slots are read by index: callbacks may add components, which
  // are not called, or destroy some, which leaves nulls. Inactive components are told too.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* component = components_[i]; component && !component->destroyed_)
      component->OnApplicationQuit();
}

void World::SetFocus(bool focused) {
  // Components hear of changes only, and unlike in Quit, only the active and enabled ones.
  if (app_.focused == focused) return;
  app_.focused = focused;
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (Component* component = components_[i]; component && component->IsActiveAndEnabled())
      component->OnApplicationFocus(focused);
}

}  // namespace platform
