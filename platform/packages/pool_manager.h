#pragma once
// The object-pool package: instances of templates that are handed back instead of destroyed.
//   SceneObject* number = PoolManager::Instance().Spawn(*floatingNumber, &area);
//   PoolManager::Instance().Despawn(*number, 1.0f);
// Spawn gives an active instance under the parent at local position zero with no rotation,
// reusing an idle one of the same template when there is one. Despawn deactivates the object and
// keeps it for reuse once the delay has passed in scaled time. An object already on its way back
// (or back) is not despawned again, so an idle instance never has a return pending that could
// take it from its next user, and one instance is never handed to two callers. The manager
// itself is made on
// first use from the resource template "SYS Pool Manager" (or a bare object when there is none)
// and kept across scenes.
#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/template.h"

namespace platform {

class PoolManager : public Component {
 public:
  static constexpr const char* kTemplateName = "SYS Pool Manager";
  static PoolManager& Instance();

  SceneObject* Spawn(const Template& original, Transform* parent);
  void Despawn(SceneObject& object, float delaySeconds = 0);
  // Idle instances of a template, for tests and tuning.
  int IdleCount(const Template& original) const;

  void Awake() override;
  void OnDestroy() override;

 private:
  struct Pool {
    std::vector<Ref<SceneObject>> idle;
  };
  void ReturnToPool(Ref<SceneObject> object);
  // Whether `object` waits for a delayed return; forgets entries of objects gone meanwhile.
  bool IsReturning(const SceneObject& object);
  bool IsIdle(const SceneObject& object) const;

  std::map<std::string, Pool, std::less<>> pools_;  // by template name
  struct Spawned {
    Ref<SceneObject> object;  // tells a live instance from a later object at the same address
    std::string templateName;
  };
  std::map<const SceneObject*, Spawned> spawned_;             // which pool an instance returns to
  std::map<const SceneObject*, Ref<SceneObject>> returning_;  // delayed returns not yet done
  static Ref<PoolManager> instance;
};

}  // namespace platform
