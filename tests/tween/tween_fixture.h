#pragma once
// The tween members as one table for tests that run the same scenario over the family.
//
// Each member is made on its own scene object with its driven component, in value 0.75, out
// value 0.25 (every coordinate), 0.1 s transitions with linear easing, and read back through the
// property it drives (its first coordinate). A Probe drives it through its public operations.
// The expectations in MemberCase are the family's rule table, one row per member.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/audio_source.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/core/event.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/post_process_volume.h"
#include "tests/support/headless_world.h"
#include "tween/tween_alpha.h"
#include "tween/tween_audio_pitch.h"
#include "tween/tween_audio_volume.h"
#include "tween/tween_color.h"
#include "tween/tween_intensity.h"
#include "tween/tween_mpb.h"
#include "tween/tween_outline_width.h"
#include "tween/tween_particle_emission.h"
#include "tween/tween_position.h"
#include "tween/tween_rotation.h"
#include "tween/tween_scale.h"
#include "tween/tween_size.h"
#include "tween/tween_volume_weight.h"

namespace tween_fixture {

inline constexpr float kIn = 0.75f;
inline constexpr float kOut = 0.25f;
inline constexpr float kTime = 0.1f;
inline constexpr float kEps = 1e-3f;  // read-backs (Euler angles) are not exact
// Enough frames for one kTime transition to finish, with room for rounding.
inline constexpr double kTransition = 0.15;
inline const char* kProperty = "_Glow";  // TweenMPB's property

struct Probe {
  platform::SceneObject* object = nullptr;
  std::function<bool()> state;
  std::function<void(bool)> setState;
  std::function<void(bool)> forceSetState;
  std::function<void()> in, out, forceIn, forceOut;
  std::function<float()> read;  // the driven property, first coordinate
  platform::Event<>* onIn = nullptr;
  platform::Event<>* onOut = nullptr;
  // Set the member's switch of that name; false when the member has no such switch.
  std::function<bool(bool)> triggerOut, disactiveWhenOut, activeWhenIn;
  std::function<void(float in, float out)> setTimes;
  std::function<void(platform::Ease, float delay)> setInEaseAndDelay;
  // Sets externalTimeIn / externalTimeOut; false when the member has none.
  std::function<bool(std::function<float()> in, std::function<float()> out)> external;
  std::function<void(bool)> startIn;  // startState In / true (or Out / false)
  std::function<void()> startNone;    // startState None, on members that have it
};

// How a member starts (its start-state rule).
enum class Start { Enumeration, EnumerationUnlessSet, Always, AlwaysUnlessSet };
// When activeWhenIn activates the object.
enum class Activates { Never, InOnly, Every };

struct MemberCase {
  std::string name;
  std::function<Probe(platform::World&, platform::Transform* parent, bool withTarget)> make;
  Start start;
  bool restartsOnSameState;
  Activates activates;
  bool jumpsWhenInactive;
  bool recordsStateOnComplete;
  bool deactivatesBeforeOutEvent;
  bool outStartsBeforeInEvent;
  bool hasTriggerOut;
  bool hasExternalTime;
};

// ---- Per member: its driven component and how to read it back.
template <class M> struct Target;
template <> struct Target<clackworks::TweenAlpha> {
  static void Add(platform::SceneObject& o) { o.AddComponent<platform::CanvasGroup>(); }
  static float Read(platform::SceneObject& o) { return o.GetComponent<platform::CanvasGroup>()->Alpha(); }
};
template <> struct Target<clackworks::TweenColor> {
  static void Add(platform::SceneObject& o) { o.AddComponent<platform::Image>(); }
  static float Read(platform::SceneObject& o) { return o.GetComponent<platform::Image>()->Color().r; }
};
template <> struct Target<clackworks::TweenMPB> {
  static void Add(platform::SceneObject& o) { o.AddComponent<platform::MeshRenderer>(); }
  static float Read(platform::SceneObject& o) { return o.GetComponent<platform::MeshRenderer>()->FloatValue(kProperty); }
};
template <> struct Target<clackworks::TweenPosition> {
  static void Add(platform::SceneObject&) {}
  static float Read(platform::SceneObject& o) { return o.transform().LocalPosition().x; }
};
template <> struct Target<clackworks::TweenRotation> {
  static void Add(platform::SceneObject&) {}
  static float Read(platform::SceneObject& o) { return o.transform().LocalEulerAngles().x; }
};
template <> struct Target<clackworks::TweenScale> {
  static void Add(platform::SceneObject&) {}
  static float Read(platform::SceneObject& o) { return o.transform().LocalScale().x; }
};
template <> struct Target<clackworks::TweenVolumeWeight> {
  static void Add(platform::SceneObject& o) { o.AddComponent<platform::PostProcessVolume>(); }
  static float Read(platform::SceneObject& o) { return o.GetComponent<platform::PostProcessVolume>()->weight; }
};
template <> struct Target<clackworks::TweenAudioPitch> {
  static void Add(platform::SceneObject& o) { o.AddComponent<platform::AudioSource>(); }
  static float Read(platform::SceneObject& o) { return o.GetComponent<platform::AudioSource>()->Pitch(); }
};
template <> struct Target<clackworks::TweenAudioVolume> {
  static void Add(platform::SceneObject& o) { o.AddComponent<platform::AudioSource>(); }
  static float Read(platform::SceneObject& o) { return o.GetComponent<platform::AudioSource>()->Volume(); }
};
template <> struct Target<clackworks::TweenOutlineWidth> {
  static void Add(platform::SceneObject& o) { o.AddComponent<platform::Outline>(); }
  static float Read(platform::SceneObject& o) { return o.GetComponent<platform::Outline>()->OutlineWidth(); }
};
template <> struct Target<clackworks::TweenSize> {
  static void Add(platform::SceneObject&) {}
  static float Read(platform::SceneObject& o) { return platform::RectTransformOf(o)->SizeDelta().x; }
};
template <> struct Target<clackworks::TweenIntensity> {
  static void Add(platform::SceneObject& o) { o.AddComponent<platform::Light>(); }
  static float Read(platform::SceneObject& o) { return o.GetComponent<platform::Light>()->intensity; }
};
template <> struct Target<clackworks::TweenParticleEmission> {
  static void Add(platform::SceneObject& o) { o.AddComponent<platform::ParticleSystem>(); }
  static float Read(platform::SceneObject& o) {
    return o.GetComponent<platform::ParticleSystem>()->emission.rateOverTimeMultiplier;
  }
};

template <class V>
V Splat(float v) {
  if constexpr (std::is_same_v<V, float>) return v;
  else return V(v);
}

template <class M>
Probe Make(platform::World& world, platform::Transform* parent, bool withTarget) {
  // A UI rectangle only where the member needs one (TweenSize); the rest drive plain transforms.
  platform::SceneObject* o = std::is_same_v<M, clackworks::TweenSize>
                                 ? world.CreateWith<platform::RectTransform>("tweened", parent)
                                 : world.Create("tweened", parent);
  if (withTarget) Target<M>::Add(*o);
  M* m = o->AddComponent<M>([](M& c) {
    using V = std::remove_cvref_t<decltype(c.valueIn)>;
    c.valueIn = Splat<V>(kIn);
    c.valueOut = Splat<V>(kOut);
    c.timeIn = c.timeOut = kTime;
    c.easeIn = c.easeOut = platform::Ease::Linear;
    if constexpr (std::is_same_v<M, clackworks::TweenMPB>) c.valueName = kProperty;
  });
  Probe p;
  p.object = o;
  p.state = [m] { return m->State(); };
  p.setState = [m](bool v) { m->SetState(v); };
  p.forceSetState = [m](bool v) { m->ForceSetState(v); };
  p.in = [m] { m->In(); };
  p.out = [m] { m->Out(); };
  p.forceIn = [m] { m->ForceIn(); };
  p.forceOut = [m] { m->ForceOut(); };
  p.read = [o] { return Target<M>::Read(*o); };
  p.onIn = &m->onInComplete;
  p.onOut = &m->onOutComplete;
  p.triggerOut = [m](bool v) {
    if constexpr (requires { m->triggerOutWhenInComplete; }) {
      m->triggerOutWhenInComplete = v;
      return true;
    } else {
      return false;
    }
  };
  p.disactiveWhenOut = [m](bool v) {
    if constexpr (requires { m->disactiveWhenOut; }) {
      m->disactiveWhenOut = v;
      return true;
    } else {
      return false;
    }
  };
  p.activeWhenIn = [m](bool v) {
    if constexpr (requires { m->activeWhenIn; }) {
      m->activeWhenIn = v;
      return true;
    } else {
      return false;
    }
  };
  p.setTimes = [m](float in, float out) {
    m->timeIn = in;
    m->timeOut = out;
  };
  p.setInEaseAndDelay = [m](platform::Ease ease, float delay) {
    m->easeIn = ease;
    m->delayIn = delay;
  };
  p.external = [m](std::function<float()> in, std::function<float()> out) {
    if constexpr (requires { m->externalTimeIn; }) {
      m->externalTimeIn = std::move(in);
      m->externalTimeOut = std::move(out);
      return true;
    } else {
      return false;
    }
  };
  p.startIn = [m](bool in) {
    if constexpr (std::is_same_v<decltype(m->startState), bool>) m->startState = in;
    else m->startState = in ? clackworks::Tweenable::StartStateType::In : clackworks::Tweenable::StartStateType::Out;
  };
  p.startNone = [m] {
    if constexpr (!std::is_same_v<decltype(m->startState), bool>) m->startState = clackworks::Tweenable::StartStateType::None;
  };
  return p;
}

// The family's rule table.
inline const std::vector<MemberCase>& ValueMembers() {
  using namespace clackworks;
  // name, make, start, restarts, activates, jumps, records, deactivate<event, out<in event, trigger, external
  static const std::vector<MemberCase> cases = {
      {"TweenAlpha", Make<TweenAlpha>, Start::Enumeration, true, Activates::InOnly, true, true, true, false, true, false},
      {"TweenColor", Make<TweenColor>, Start::Enumeration, true, Activates::InOnly, true, true, true, false, true, false},
      {"TweenMPB", Make<TweenMPB>, Start::Enumeration, false, Activates::Every, false, true, false, false, true, true},
      {"TweenPosition", Make<TweenPosition>, Start::Enumeration, false, Activates::Every, false, true, false, false, true, false},
      {"TweenRotation", Make<TweenRotation>, Start::Always, false, Activates::Never, false, false, false, false, false, true},
      {"TweenScale", Make<TweenScale>, Start::Enumeration, false, Activates::InOnly, false, false, false, false, true, false},
      {"TweenVolumeWeight", Make<TweenVolumeWeight>, Start::EnumerationUnlessSet, false, Activates::Every, false, true, false, false, false, false},
      {"TweenAudioPitch", Make<TweenAudioPitch>, Start::AlwaysUnlessSet, false, Activates::Every, false, true, false, false, false, true},
      {"TweenAudioVolume", Make<TweenAudioVolume>, Start::AlwaysUnlessSet, false, Activates::Every, false, true, false, false, false, true},
      {"TweenOutlineWidth", Make<TweenOutlineWidth>, Start::AlwaysUnlessSet, false, Activates::Never, false, true, false, true, true, true},
      {"TweenSize", Make<TweenSize>, Start::AlwaysUnlessSet, false, Activates::Every, false, true, false, false, true, false},
      {"TweenIntensity", Make<TweenIntensity>, Start::Always, false, Activates::Every, false, true, true, false, true, false},
      {"TweenParticleEmission", Make<TweenParticleEmission>, Start::Always, false, Activates::InOnly, false, true, true, false, true, false},
  };
  return cases;
}

// The rows that pass `keep`.
template <class Keep>
std::vector<MemberCase> Where(Keep keep) {
  std::vector<MemberCase> out;
  for (const MemberCase& c : ValueMembers())
    if (keep(c)) out.push_back(c);
  return out;
}

inline void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.name; }
inline std::string CaseName(const ::testing::TestParamInfo<MemberCase>& info) { return info.param.name; }

// Counts the raises of an event.
struct Count {
  int n = 0;
  explicit Count(platform::Event<>& e) {
    e.AddListener([this] { ++n; });
  }
  Count(const Count&) = delete;
};

class MemberTest : public ::testing::TestWithParam<MemberCase> {
 protected:
  testing_support::HeadlessWorld world;

  // A member on an active object after its first frame, settled out at the out value.
  Probe MakeSettled(bool withTarget = true) {
    Probe p = GetParam().make(world, nullptr, withTarget);
    world.Frames(1);
    p.forceSetState(false);
    return p;
  }
};

}  // namespace tween_fixture
