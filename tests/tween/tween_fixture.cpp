/*
 * Puts tween components of unrelated types behind one uniform handle, so that a single test body
 * can run over all of them. A test takes a row from ValueMembers and calls its make function,
 * which is an instance of Make for one member type. Make creates the object, lets Target add the
 * driven component, configures the tween and wraps its operations in closures; reading goes back
 * through the same Target. The closures and event pointers in a Probe refer to objects in the
 * world without owning them, so a Probe must not be used after its object is gone. Fields that
 * only some members have are detected at compile time.
 */
#include "tests/tween/tween_fixture.h"

#include <type_traits>

#include <glm/glm.hpp>

#include "tests/tween/tween_members.h"

namespace tween_fixture {
namespace {

// ---- Per member: its driven component and how to read it back.
template <class M> struct Target;
// The primary template has no definition, so a member without its own specialisation fails to
// compile instead of reading the wrong property. Where Read looks up a component it dereferences
// the result unchecked, and so relies on Add having run.
template <> struct Target<clackworks::TweenAlpha> {
  static void Add(platform::SceneObject& o) { o.AddComponent<platform::CanvasGroup>(); }
  static float Read(platform::SceneObject& o) { return o.GetComponent<platform::CanvasGroup>()->Alpha(); }
};
template <> struct Target<clackworks::TweenColor> {
  static void Add(platform::SceneObject& o) { o.AddComponent<platform::Image>(); }
  // One channel is enough, since Make gives every channel the same value.
  static float Read(platform::SceneObject& o) { return o.GetComponent<platform::Image>()->Color().r; }
};
template <> struct Target<clackworks::TweenMPB> {
  static void Add(platform::SceneObject& o) { o.AddComponent<platform::MeshRenderer>(); }
  static float Read(platform::SceneObject& o) {
    // Make sets the tween's valueName to this same constant; if the two differed, the read would
    // miss what the tween writes.
    return o.GetComponent<platform::MeshRenderer>()->FloatValue(kProperty);
  }
};
template <> struct Target<clackworks::TweenPosition> {
  // The transform comes with the object, so nothing is added and withTarget makes no difference
  // for this member.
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
  static float Read(platform::SceneObject& o) {
    return o.GetComponent<platform::PostProcessVolume>()->weight;
  }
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
  // Needs an object that was created with a RectTransform, which Make arranges for TweenSize
  // alone.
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

// Fills a value with one number: a float is returned as it is, and another type goes through its
// constructor from a single scalar. For a glm::vec3, 0.75 becomes (0.75, 0.75, 0.75), which is why
// Read may look at the first coordinate only.
template <class V> V Splat(float v) {
  if constexpr (std::is_same_v<V, float>) return v;
  else return V(v);
}

// Builds one member and its handle. The parent may be null, as MakeSettled passes it, and
// withTarget false leaves out the driven component for members that need one.
template <class M> Probe Make(platform::World& world, platform::Transform* parent, bool withTarget) {
  // A UI rectangle only where the member needs one (TweenSize); the rest drive plain transforms.
  platform::SceneObject* o = std::is_same_v<M, clackworks::TweenSize>
                                 ? world.CreateWith<platform::RectTransform>("tweened", parent)
                                 : world.Create("tweened", parent);
  // Comes before the tween is added, so that the tween finds its component from the start.
  if (withTarget) Target<M>::Add(*o);
  M* m = o->AddComponent<M>([](M& c) {
    using V = std::remove_cvref_t<decltype(c.valueIn)>;
    c.valueIn = Splat<V>(kIn);
    c.valueOut = Splat<V>(kOut);
    // Only the durations are set; the delays keep the member's defaults until a test calls
    // setInEaseAndDelay.
    c.timeIn = c.timeOut = kTime;
    c.easeIn = c.easeOut = platform::Ease::Linear;
    // Discarded at compile time for the other types, so they need no valueName field.
    if constexpr (std::is_same_v<M, clackworks::TweenMPB>) c.valueName = kProperty;
  });
  Probe p;
  p.object = o;
  // The closures capture the pointer by value, so copies of a Probe all drive the same member.
  p.state = [m] { return m->State(); };
  p.setState = [m](bool v) { m->SetState(v); };
  p.forceSetState = [m](bool v) { m->ForceSetState(v); };
  p.in = [m] { m->In(); };
  p.out = [m] { m->Out(); };
  p.forceIn = [m] { m->ForceIn(); };
  p.forceOut = [m] { m->ForceOut(); };
  p.read = [o] { return Target<M>::Read(*o); };
  // Points at the event inside the member, so a listener added through the Probe is attached to
  // the member itself.
  p.onIn = &m->onInComplete;
  p.onOut = &m->onOutComplete;
  p.triggerOut = [m](bool v) {
    // The type of m depends on M, so for a member without this field the condition is false rather
    // than a compile error, and the call changes nothing and returns false.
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
    // Only the In field is tested. A member with externalTimeIn but no externalTimeOut would not
    // compile here, so the two have to come as a pair.
    if constexpr (requires { m->externalTimeIn; }) {
      m->externalTimeIn = std::move(in);
      m->externalTimeOut = std::move(out);
      return true;
    } else {
      return false;
    }
  };
  p.startIn = [m](bool in) {
    // Some members declare startState as a bool and others as an enumeration. decltype of the
    // plain member access yields the declared type without a reference, so comparing it with bool
    // picks the right branch.
    if constexpr (std::is_same_v<decltype(m->startState), bool>) m->startState = in;
    else
      m->startState =
          in ? clackworks::Tweenable::StartStateType::In : clackworks::Tweenable::StartStateType::Out;
  };
  // Does nothing, and reports nothing, on members whose startState is a bool; a test has to choose
  // its rows by their Start rule.
  p.startNone = [m] {
    if constexpr (!std::is_same_v<decltype(m->startState), bool>)
      m->startState = clackworks::Tweenable::StartStateType::None;
  };
  return p;
}

}  // namespace

// A local static is built on the first call, so the table is ready even when asked for during
// start-up from another source file. Rows are filled by position and end in a run of bools, so two
// swapped values still compile. The TweenSize row, for example, reads: no restart on the same
// state, activates every time, does not jump when inactive, records its state on completion, does
// not deactivate before the out event, does not start out before the in event, has the trigger
// switch, has no external time.
const std::vector<MemberCase>& ValueMembers() {
  using namespace clackworks;
  // name, make, start, restarts, activates, jumps, records, deactivate<event, out<in event, trigger, external
  static const std::vector<MemberCase> cases = {
      {"TweenAlpha", Make<TweenAlpha>, Start::Enumeration, true, Activates::InOnly, true, true, true, false,
       true, false},
      {"TweenColor", Make<TweenColor>, Start::Enumeration, true, Activates::InOnly, true, true, true, false,
       true, false},
      {"TweenMPB", Make<TweenMPB>, Start::Enumeration, false, Activates::Every, false, true, false, false,
       true, true},
      {"TweenPosition", Make<TweenPosition>, Start::Enumeration, false, Activates::Every, false, true, false,
       false, true, false},
      {"TweenRotation", Make<TweenRotation>, Start::Always, false, Activates::Never, false, false, false,
       false, false, true},
      {"TweenScale", Make<TweenScale>, Start::Enumeration, false, Activates::InOnly, false, false, false,
       false, true, false},
      {"TweenVolumeWeight", Make<TweenVolumeWeight>, Start::EnumerationUnlessSet, false, Activates::Every,
       false, true, false, false, false, false},
      {"TweenAudioPitch", Make<TweenAudioPitch>, Start::AlwaysUnlessSet, false, Activates::Every, false, true,
       false, false, false, true},
      {"TweenAudioVolume", Make<TweenAudioVolume>, Start::AlwaysUnlessSet, false, Activates::Every, false,
       true, false, false, false, true},
      {"TweenOutlineWidth", Make<TweenOutlineWidth>, Start::AlwaysUnlessSet, false, Activates::Never, false,
       true, false, true, true, true},
      {"TweenSize", Make<TweenSize>, Start::AlwaysUnlessSet, false, Activates::Every, false, true, false,
       false, true, false},
      {"TweenIntensity", Make<TweenIntensity>, Start::Always, false, Activates::Every, false, true, true,
       false, true, false},
      {"TweenParticleEmission", Make<TweenParticleEmission>, Start::Always, false, Activates::InOnly, false,
       true, true, false, true, false},
  };
  return cases;
}

}  // namespace tween_fixture
