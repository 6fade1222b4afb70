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
#include <vector>

#include "platform/core/event.h"
#include "platform/packages/easing.h"
#include "tests/support/headless_world.h"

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

// The family's rule table, one row per member.
const std::vector<MemberCase>& ValueMembers();

// The rows that pass `keep`.
template <class Keep> std::vector<MemberCase> Where(Keep keep) {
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
