/*
 * Lends out template instances and files them by template name, so templates sharing a name share
 * a pool. Spawn takes an idle instance or makes one and records its pool in `spawned_`; Despawn
 * leads to ReturnToPool, at once or through a delayed call noted in `returning_`. Those two maps
 * are keyed by address, which a later object may reuse, so lookups also compare the stored Ref
 * with the object.
 */
#include "platform/packages/pool_manager.h"

#include "platform/core/facades.h"
#include "platform/core/world.h"

namespace platform {

Ref<PoolManager> PoolManager::instance;

PoolManager& PoolManager::Instance() {
  if (!instance) {
    World& world = World::Current();
    SceneObject* object = nullptr;
    if (const Template* authored = world.FindTemplate(kTemplateName)) object = world.Instantiate(*authored);
    if (!object) object = world.Create(kTemplateName);
    // A template may already carry the component, so one is added just when it is lacking.
    if (!object->GetComponent<PoolManager>()) object->AddComponent<PoolManager>();
    world.KeepAcrossScenes(*object);
    instance = object->GetComponent<PoolManager>();
  }
  return *instance;
}

void PoolManager::Awake() { instance = this; }

void PoolManager::OnDestroy() {
  // Another manager may have become the instance since, and it must not be cleared by this one
  // going away.
  if (instance == this) instance.reset();
}

SceneObject* PoolManager::Spawn(const Template& original, Transform* parent) {
  Pool& pool = pools_[original.name];
  SceneObject* object = nullptr;
  // An idle instance may have been destroyed while it waited; its Ref then gives null and the loop
  // drops it and tries the next.
  while (!pool.idle.empty() && !object) {
    object = pool.idle.back().get();  // last handed back is reused first
    pool.idle.pop_back();
  }
  if (object) {
    object->transform().SetParent(parent, false);
  } else {
    object = world().Instantiate(original, parent);
    if (!object) return nullptr;
    std::erase_if(spawned_, [](const auto& entry) { return !entry.second.object; });  // instances gone
    // Assignment replaces an entry left by an earlier object at the same address.
    spawned_[object] = {Ref<SceneObject>(object), original.name};
  }
  object->transform().SetLocalPosition(glm::vec3(0));
  object->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  object->SetActive(true);
  return object;
}

void PoolManager::Despawn(SceneObject& object, float delaySeconds) {
  // The first call decides the time: Despawn with 5 seconds, then with 0, still returns the object
  // after 5.
  if (IsReturning(object) || IsIdle(object)) return;  // on its way back already
  Ref<SceneObject> ref(&object);
  if (delaySeconds <= 0) {
    ReturnToPool(ref);
    return;
  }
  // The Ref is captured, not the raw pointer, so an object destroyed during the delay is seen as
  // null in ReturnToPool.
  Invoke([this, ref] { ReturnToPool(ref); }, delaySeconds);
  returning_[&object] = ref;
}

bool PoolManager::IsReturning(const SceneObject& object) {
  std::erase_if(returning_, [](const auto& entry) { return !entry.second; });
  auto it = returning_.find(&object);
  return it != returning_.end() && it->second.get() == &object;
}

bool PoolManager::IsIdle(const SceneObject& object) const {
  auto it = spawned_.find(&object);
  if (it == spawned_.end() || it->second.object.get() != &object) return false;
  auto pool = pools_.find(it->second.templateName);
  if (pool == pools_.end()) return false;
  for (const auto& kept : pool->second.idle)
    if (kept.get() == &object) return true;
  return false;
}

void PoolManager::ReturnToPool(Ref<SceneObject> ref) {
  SceneObject* object = ref.get();
  if (!object) return;
  // Cleared before the object can be reused; a leftover entry would make Despawn ignore its next
  // user.
  returning_.erase(object);
  object->SetActive(false);
  auto it = spawned_.find(object);
  if (it == spawned_.end() || it->second.object != object) {
    world().Destroy(*object);  // not ours: nothing to keep it for
    return;
  }
  auto& idle = pools_[it->second.templateName].idle;
  for (const auto& kept : idle)
    if (kept == object) return;  // handed back twice: kept once
  idle.push_back(ref);
}

int PoolManager::IdleCount(const Template& original) const {
  auto it = pools_.find(original.name);
  if (it == pools_.end()) return 0;
  int n = 0;
  // Destroyed instances stay in the list until Spawn pops them, so just the live ones are counted.
  for (const auto& kept : it->second.idle) n += kept ? 1 : 0;
  return n;
}

}  // namespace platform
