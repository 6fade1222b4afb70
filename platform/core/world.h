#pragma once
// World: one engine instance. It owns every scene object, the clock, the templates and scenes,
// and the services (event bus, physics, tweens, ...). The app makes one world; each test makes
// its own. The facades in facades.h (Time, Random, Quality, Application, Screen) and the free
// functions Instantiate / Destroy read the current world, so game code reads like plain prose.
//
// One frame (Step) runs, in this order:
//   1 time   2 input snapshot   3 physics   4 pointer notifications (UI, then colliders)
//   5 Start  6 Update   7 routines and delayed calls   8 tweens   9 LateUpdate
//   10 render and sound   11 end of frame: destruction, scene loads
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/application_state.h"
#include "platform/core/frame_time.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/core/scratch_stack.h"
#include "platform/core/template.h"

namespace platform {

// Something that draws a finished frame (the OpenGL renderer); the world only calls it.
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  virtual void Render(World& world) = 0;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the facades read: the one made last, or the one made current by hand.
  static World& Current();
  static World* CurrentOrNull();
  void MakeCurrent();

  // ---- Objects
  SceneObject* Create(std::string name, Transform* parent = nullptr);
  // An object whose transform is of a derived type (a RectTransform, say).
  template <class TTransform> SceneObject* CreateWith(std::string name, Transform* parent = nullptr);
  // Removes at the end of the frame, or once `delaySeconds` of scaled time have passed.
  void Destroy(Object& target, double delaySeconds = 0);
  void DestroyImmediate(Object& target);
  void KeepAcrossScenes(SceneObject& object);
  std::vector<SceneObject*> Roots() const;
  // The first active object with this name, searching every tree.
  SceneObject* Find(std::string_view name) const;
  template <class T> T* FindObjectOfType(bool includeInactive = false) const;
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // Calls `visit(T&)` for each component FindObjectsOfType would list, in the same order, without
  // making a list. Components destroyed during the walk are skipped; those made during it are not
  // visited.
  template <class T, class Visit> void ForEachObjectOfType(Visit&& visit, bool includeInactive = false) const;
  std::size_t ObjectCount() const { return liveObjects_; }
  // Changes whenever a component is added or destroyed or an object moves in the hierarchy: what
  // is found by walking components and parents stays right while it stays the same.
  std::uint64_t StructureVersion() const { return structureVersion_; }

  // Runs `build` with wake-ups held back until it returns (see template.h).
  template <class F> auto Build(F&& build);

  // ---- Templates and scenes
  void RegisterTemplate(std::string name, Template::Builder build);
  const Template* FindTemplate(std::string_view name) const;
  SceneObject* Instantiate(const Template& original, Transform* parent = nullptr);
  // A member-wise copy of a live tree; references inside the copy keep pointing at the originals.
  SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
  void RegisterScene(std::string name, SceneDefinition::Builder build);
  // Destroys every object not kept across scenes and builds the named scene. Inside a frame the
  // load happens at the end of the frame.
  bool LoadScene(std::string_view name);
  const std::string& SceneName() const { return sceneName_; }

  // ---- The frame
  void Step(double realElapsedSeconds);
  const FrameTime& Clock() const { return clock_; }
  void SetTimeScale(double scale) { clock_.timeScale = scale < 0 ? 0 : scale; }
  void SetRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
  bool InFrame() const { return inFrame_; }

  // ---- Application
  ApplicationState& App() { return app_; }
  const ApplicationState& App() const { return app_; }
  // Runs every component's OnApplicationQuit once and marks the app as quitting.
  void Quit();
  void SetFocus(bool focused);

  // ---- Services: one instance of each type per world, made on first use. A service type is
  // constructed from World& when it can be, else by default.
  template <class S> S& Get();
  template <class S> S* Find() const;

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;
  struct RoutineEntry;
  struct RoutineClock;
  struct InvokeEntry;
  struct PendingDestroy;

  SceneObject* CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                            SceneObject::Cloner transformClone, TypeId concrete);
  SceneObject* CopyTree(const SceneObject& original, Transform* parent);
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();

  // Lifecycle (world_lifecycle.cpp)
  void Register(Component* component);
  void Wake(Component* component);
  void WakeTree(SceneObject& root);
  void RefreshActivity(SceneObject& root);
  void NotifyEnabledChange(Component& component);
  void Disable(Component& component);
  void DestroyNow(Object& target);
  void DestroyTree(SceneObject& object);
  void DestroyComponent(Component& component);
  void RunStarts();
  void RunUpdates(component_types::Step step);
  // A component leaving or rejoining a step (Component::LeaveStep): leavers go from the step's
  // list when the lists are next compacted; a rejoin puts a component that left back in its place
  // at once (and one that has not left yet stays).
  void LeaveStep(const Component& component, component_types::Step step);
  void RejoinStep(Component& component, component_types::Step step);
  void RunEndOfFrame();
  void CompactComponentLists();
  // Destruction's book-keeping: NoteDestroyed sets the flag (and notes one that never started);
  // NoteDead notes that the lists need compacting at the end of the frame.
  void NoteDestroyed(Component& component);
  void NoteDead(const Component& component);
  // Whether `component` is among those NoteDead saw (once sorted, at the end of the frame). A
  // filter of bits by address answers most of the living at once.
  static std::size_t DeadBit(const Component* component) {
    return static_cast<std::size_t>(
        (reinterpret_cast<std::uintptr_t>(component) >> 4) * 0x9E3779B97F4A7C15ull >> (64 - kDeadFilterBits));
  }
  bool DiedSinceCompaction(const Component* component) const {
    const std::size_t bit = DeadBit(component);
    return (deadFilter_[bit / 64] >> (bit % 64) & 1) != 0 &&
           std::binary_search(deadSinceCompaction_.begin(), deadSinceCompaction_.end(), component);
  }
  void DropDeadFromPendingStart();

  // Components by type (world_types.cpp): for each type asked about, its live components in
  // creation order, kept up to date as components are added; destroyed ones stay until the end
  // of the frame and are skipped.
  struct TypeList {
    bool (*isA)(Component*) = nullptr;  // null until the type is first asked about
    std::vector<Component*> members;
  };
  const std::vector<Component*>& ComponentsOfType(TypeId query, bool (*isA)(Component*)) const;
  void AddToTypeLists(Component* component);
  template <class T> static bool IsA(Component* component) { return ComponentAs<T>(component) != nullptr; }

  // Routines and delayed calls (world_routines.cpp)
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component& owner);
  InvokeId Invoke(Component& owner, std::function<void()> call, double seconds);
  void CancelInvoke(InvokeId id);
  void CancelInvokes(const Component& owner);
  void ResumeRoutine(std::size_t index);
  std::size_t RoutineIndex(RoutineId id) const;  // routines_.size() when there is none
  void SweepRoutines();
  void RunRoutinesAndInvokes();

  // Frame steps that belong to services (world_frame.cpp)
  void RunInputSnapshot();
  void RunPhysics();
  void RunPointerNotifications();
  void RunTweens();
  void RunRender();

  ApplicationState app_;
  FrameTime clock_;
  FrameRenderer* renderer_ = nullptr;
  bool inFrame_ = false;
  int buildDepth_ = 0;
  std::uint64_t structureVersion_ = 0;
  std::vector<Component*> pendingWake_;

  // Every live object and component, in creation order. A destroyed one leaves a null; the lists
  // are closed up at the end of a frame once the nulls are a good share of them, so that a steady
  // stream of short-lived objects does not renumber everything made after the oldest of them
  // every frame.
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::size_t liveObjects_ = 0;
  std::vector<Component*> components_;
  std::size_t componentHoles_ = 0;
  // Created and not started yet, in creation order. The first `inactiveStarts_` of them were
  // found inactive by the last start pass; they stay so until `waitingMayStart_` is set, so the
  // next pass looks only at the ones after them.
  std::vector<Component*> pendingStart_;
  std::size_t inactiveStarts_ = 0;
  bool unstartedDied_ = false;  // a component destroyed before its Start may be in pendingStart_
  bool waitingDied_ = false;    // ... and it may be among the first inactiveStarts_
  // Set when a waiting component (one the last start pass kept) is enabled or disabled or its
  // object's activity in the hierarchy changes. (Waking needs no mark of its own: a waiting component left
  // unwoken had an inactive object, and it wakes only through an activity change; new components wake before
  // any start pass sees them.)
  bool waitingMayStart_ = false;
  // The components whose class has the step (Update, LateUpdate), in creation order, but for
  // those that left it; and those that left since the last compaction, in no order.
  std::vector<Component*> stepLists_[2];
  std::vector<const Component*> stepLeavers_[2];
  // Where the running step pass stands in its list, and where it ends: a component rejoining
  // during the pass keeps its place in the order, and no other is visited twice or skipped.
  int passStep_ = -1;
  std::size_t passAt_ = 0, passEnd_ = 0;
  mutable std::vector<std::unique_ptr<TypeList>> typeLists_;  // indexed by QueryIdOf<T>()
  mutable std::size_t typeListsMade_ = 0;                     // how many were first asked about
  // For each concrete component class: the type lists its components join, as found when
  // `madeAt` lists had been made (a class meets the same lists until another one is made).
  struct JoinedLists {
    std::size_t madeAt = SIZE_MAX;
    std::vector<TypeId> lists;
  };
  std::vector<JoinedLists> joinedLists_;
  bool listsHaveDead_ = false;  // something was destroyed since the last compaction
  // Where the first null in objects_ / components_ is (their size or more: none), so compaction
  // leaves the untouched front of the lists alone.
  std::size_t firstObjectHole_ = SIZE_MAX;
  std::size_t firstComponentHole_ = SIZE_MAX;
  std::vector<TypeId> deadTypes_;                      // the classes of what was destroyed since
  std::size_t firstDeadIndex_ = SIZE_MAX;              // the lowest world index among them
  std::vector<const Component*> deadSinceCompaction_;  // what was destroyed since
  // A bit set by each of them: wide enough that a frame in which a thousand die still leaves
  // most living members a clear bit.
  static constexpr int kDeadFilterBits = 15;
  std::uint64_t deadFilter_[(1u << kDeadFilterBits) / 64] = {};
  std::uint64_t emptyStepsSeen_ = 0;                     // component_types::EmptyStepMarks() at the last one
  std::vector<std::unique_ptr<SceneObject>> graveyard_;  // destroyed, freed at the end of the frame
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<PendingDestroy> dueDestroy_;  // scratch of RunEndOfFrame
  ScratchStack<SceneObject*> objectScratch_;
  ScratchStack<Component*> componentScratch_;
  ScratchStack<Ref<Component>> componentRefScratch_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;  // in id order
  // What the routine step reads of every routine each frame, at the same index as its entry and
  // packed, so that a frame visits only the entries of the routines that are due.
  std::vector<RoutineClock> routineClocks_;
  bool routinesStopped_ = false;  // since the last sweep
  std::vector<InvokeEntry> invokes_;
  std::vector<std::pair<double, InvokeId>> dueInvokes_;  // scratch of RunRoutinesAndInvokes
  std::uint64_t nextRoutineId_ = 1;
  std::uint64_t nextInvokeId_ = 1;

  std::map<std::string, Template, std::less<>> templates_;
  std::map<std::string, SceneDefinition, std::less<>> scenes_;
  std::string sceneName_;
  std::string pendingScene_;

  struct ServiceSlot {
    std::size_t id;  // world_services::Id of its class
    std::shared_ptr<void> instance;
  };
  std::vector<ServiceSlot> services_;  // destroyed in reverse order of creation
  std::vector<void*> serviceById_;     // the same services by that id, for lookups every frame
};

// ---- Free functions over the current world, as game code uses them.
inline SceneObject* Instantiate(const Template& t, Transform* parent = nullptr) {
  return World::Current().Instantiate(t, parent);
}
inline SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr) {
  return World::Current().Instantiate(original, parent);
}
inline void Destroy(Object& target, double delaySeconds = 0) {
  World::Current().Destroy(target, delaySeconds);
}
inline void DestroyImmediate(Object& target) { World::Current().DestroyImmediate(target); }
inline void KeepAcrossScenes(SceneObject& object) { World::Current().KeepAcrossScenes(object); }
// The current world's service of type S.
template <class S> S& Service() { return World::Current().Get<S>(); }

// ---- Templates

template <class TTransform> SceneObject* World::CreateWith(std::string name, Transform* parent) {
  static_assert(std::is_base_of_v<Transform, TTransform>);
  return CreateObject(std::move(name), parent, std::make_unique<TTransform>(),
                      SceneObject::ClonerOf<TTransform>(), component_types::ConcreteIdOf<TTransform>());
}

template <class F> auto World::Build(F&& build) {
  BeginBuild();
  struct End {
    World* world;
    ~End() { world->EndBuild(); }
  } end{this};
  return build();
}

template <class T, class Visit> void World::ForEachObjectOfType(Visit&& visit, bool includeInactive) const {
  const std::vector<Component*>& members = ComponentsOfType(QueryIdOf<T>(), &IsA<T>);
  const std::size_t count = members.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = members[i];
    if (component->IsAlive() && (includeInactive || component->sceneObject().ActiveInHierarchy()))
      visit(*ComponentAs<T>(component));
  }
}

template <class T> std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  ForEachObjectOfType<T>([&](T& found) { out.push_back(&found); }, includeInactive);
  return out;
}

template <class T> T* World::FindObjectOfType(bool includeInactive) const {
  for (Component* component : ComponentsOfType(QueryIdOf<T>(), &IsA<T>))
    if (component->IsAlive() && (includeInactive || component->sceneObject().ActiveInHierarchy()))
      return ComponentAs<T>(component);
  return nullptr;
}

namespace world_services {
std::size_t NextId();
// A small integer per service class, handed out on first use: services are looked up every
// frame (facades, managers), so a lookup is one index, not a walk comparing type names.
template <class S> std::size_t Id() {
  static const std::size_t id = NextId();
  return id;
}
}  // namespace world_services

template <class S> S* World::Find() const {
  const std::size_t id = world_services::Id<std::remove_cv_t<S>>();
  return id < serviceById_.size() ? static_cast<S*>(serviceById_[id]) : nullptr;
}

template <class S> S& World::Get() {
  if (S* found = Find<S>()) return *found;
  std::shared_ptr<S> made;
  if constexpr (std::is_constructible_v<S, World&>) made = std::make_shared<S>(*this);
  else made = std::make_shared<S>();
  const std::size_t id = world_services::Id<std::remove_cv_t<S>>();
  services_.push_back({id, made});
  if (serviceById_.size() <= id) serviceById_.resize(id + 1, nullptr);
  serviceById_[id] = made.get();
  return *made;
}

}  // namespace platform
