#pragma once
// Template: a named factory for an object tree. Resource templates ("SYS Data Manager", ...) and
// scenes are registered by name with the world; instantiating runs the builder with the wake-up
// of the new components held back until the whole tree stands, so builders may set authored
// values after adding a component and Awake sees them.
#include <functional>
#include <string>

namespace platform {

class SceneObject;
class Transform;
class World;

struct Template {
  using Builder = std::function<SceneObject*(World& world, Transform* parent)>;
  std::string name;
  Builder build;
};

struct SceneDefinition {
  using Builder = std::function<void(World& world)>;
  std::string name;
  Builder build;
};

}  // namespace platform
