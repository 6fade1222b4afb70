#pragma once
// SceneObject: an entity in the scene hierarchy. It has a name, a tag, a layer, its own active
// flag, a Transform (always its first component) and further components in the order they were
// added. The world owns every scene object; hold one through Ref<SceneObject>.
// A raw SceneObject* (from Create, Instantiate, Find) stays valid until the end of the frame in
// which the object is destroyed; keep a Ref past that. See docs/architecture.md.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace platform {

class Component;
class Transform;
class World;

class SceneObject : public Object {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  World& world() const { return *world_; }
  Transform& transform() const { return *transform_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Own flag, and whether this object and all its ancestors are active.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyed() const { return !IsAlive(); }

  // `init` runs on the new component before its Awake, so authored values are in place.
  template <class T, class Init = void (*)(T&)> T* AddComponent(Init&& init = [](T&) {});

  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  // Calls `visit(T&)` for each live component that is a T, in order, without making a list. A
  // visit may add components but must not destroy any of this object's.
  template <class T, class Visit> void ForEachComponent(Visit&& visit) const;
  // Self first, then each ancestor.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  // Self first, then descendants depth-first in child order.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  using ComponentList =
      std::vector<std::unique_ptr<Component>, object_memory::Allocator<std::unique_ptr<Component>>>;
  const ComponentList& Components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  using Cloner = Component* (*)(const Component&);

  // `concrete` is the component's own class id when the caller knows it (kNoTypeId: looked up).
  Component* Attach(std::unique_ptr<Component> component, Cloner clone, TypeId concrete);
  // The flag and its copy in every component of the object.
  void SetActiveInHierarchy(bool active);
  void WakeAfterInit(Component* component);
  template <class T> static Cloner ClonerOf();
  template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keptAcrossScenes_ = false;
  Transform* transform_ = nullptr;
  ComponentList components_;
  std::size_t worldIndex_ = 0;  // position in the world's object list
};

template <class T> SceneObject::Cloner SceneObject::ClonerOf() {
  if constexpr (std::is_copy_constructible_v<T>) {
    return [](const Component& original) -> Component* { return new T(static_cast<const T&>(original)); };
  } else {
    return nullptr;
  }
}

template <class T, class Init> T* SceneObject::AddComponent(Init&& init) {
  static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>,
                "AddComponent takes a component type; the transform comes with the object");
  auto* component =
      static_cast<T*>(Attach(std::make_unique<T>(), ClonerOf<T>(), component_types::ConcreteIdOf<T>()));
  init(*component);
  WakeAfterInit(component);
  return component;
}

template <class T> T* SceneObject::GetComponent() const {
  for (const auto& component : components_)
    if (auto* found = ComponentAs<T>(component.get()); found && component->IsAlive()) return found;
  return nullptr;
}

template <class T, class Visit> void SceneObject::ForEachComponent(Visit&& visit) const {
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (auto* found = ComponentAs<T>(components_[i].get()); found && components_[i]->IsAlive()) visit(*found);
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  ForEachComponent<T>([&](T& found) { out.push_back(&found); });
  return out;
}

template <class T> T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const Transform* t = transform_; t; t = t->Parent()) {
    const SceneObject& object = t->sceneObject();
    if (!includeInactive && !object.ActiveInHierarchy()) continue;
    if (T* found = object.GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& component : components_) {
    if (auto* found = ComponentAs<T>(component.get()); found && component->IsAlive()) {
      out.push_back(found);
      if (firstOnly) return;
    }
  }
  for (Transform* child : transform_->Children()) {
    child->sceneObject().CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }

}  // namespace platform
