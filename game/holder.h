#pragma once
// App-wide holders (DataManager, AppManager, HapticManager) are made on first use from a
// resource template loaded by name and kept across scene changes. This is that one step:
//
//   static DataManager* Instance() { return HolderInstance(instance, kTemplateName); }
//
// The kept instance serves while it is alive and belongs to the current world. A missing
// template (or one without the component) is a content fault: it is reported with an error
// line and a bare holder with default values is made and kept instead, so the game runs on.
#include <string>
#include <string_view>

#include "platform/core/facades.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace clackworks {

template <class T> T* HolderInstance(platform::Ref<T>& instance, std::string_view templateName) {
  platform::World* world = platform::World::CurrentOrNull();
  if (!world) return nullptr;
  // Asked on every read of the game's data (each toy, each frame): the kept one is read once.
  if (T* kept = instance.get(); kept && &kept->world() == world) return kept;

  T* made = nullptr;
  if (const platform::Template* found = world->FindTemplate(templateName)) {
    if (platform::SceneObject* object = world->Instantiate(*found)) {
      made = object->GetComponentInChildren<T>(true);
      if (!made) world->DestroyImmediate(*object);
    }
  }
  if (!made) {
    platform::Log::Error("holder: the resource template \"" + std::string(templateName) +
                         "\" is missing or holds no such component; using a bare one");
    made = world->Create(std::string(templateName))->AddComponent<T>();
  }
  instance = made;
  world->KeepAcrossScenes(made->sceneObject());
  return made;
}

}  // namespace clackworks
