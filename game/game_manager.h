#pragma once
// GameManager: the scene's game controller. At game start it reports mission 1 and takes the
// stored money; it sells toys onto the merge board at a price that grows by 1.2 per purchase,
// speeds up every unlocked hanger group, and is the parent ("FX Area") of every spawned effect.
//
//   GameManager::instance->AddLatoItem();   // the buy button
//   GameManager::SpawnEffect(DataManager::PrefabCategory().mergeFxPrefab, {x, y, -1.5f});
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/template.h"

namespace clackworks {

class LatoHangerGroup;
class MergeArea;

class GameManager : public platform::Component {
 public:
  static platform::Ref<GameManager> instance;

  // ---- Fields, in declared order
  bool LatoStart = true;                                            // consulted by nothing
  int32_t costPrice = 20;                                           // the buy price of the next toy
  platform::Ref<MergeArea> mergeArea;                               // receives bought toys
  std::vector<platform::Ref<LatoHangerGroup>> latoHangerGroupList;  // every group, locked ones too
  platform::Ref<platform::Transform> debrisArea;                    // child "Debris Area", found at first use
  platform::Ref<platform::Transform> fxArea;                        // child "FX Area", found at first use

  void ClickToStartLato() { LatoStart = true; }

  // The children "FX Area" / "Debris Area" of the instance; null (the scene root) when missing.
  static platform::Transform* FxArea();
  static platform::Transform* DebrisArea();
  // Instantiates an effect under FxArea() at a world position; null for an empty template.
  static platform::SceneObject* SpawnEffect(const platform::Template& effect, glm::vec3 worldPosition);

  // Buys a toy: refused without enough money or without a free cell; else takes the price,
  // raises it (NextPrice) and gives the first free cell a level-0 toy.
  void AddLatoItem();
  // The 15-second speed-up of every group in latoHangerGroupList whose object is active.
  void SpeedUp();
  // price * 1.2 in single precision, truncated; 2147483647 past the 32-bit range.
  static int32_t NextPrice(int32_t price);

  void Awake() override;
  void Start() override;

 private:
  platform::Transform* Child(platform::Ref<platform::Transform>& cache, const char* name);
};

}  // namespace clackworks
