// The authoring layout every tween member shows: its groups, its fields in declared order and
// its action buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/inspector.h"
#include "tests/tween/tween_fixture.h"
#include "tests/tween/tween_members.h"
#include "tween/tween_active.h"
#include "tween/tween_material.h"

using namespace clackworks;

namespace {

// Writes what a component describes as "Group", "Group/field" lines and keeps the buttons.
class RecordingInspector : public platform::Inspector {
 public:
  // In the order the groups are opened, with repeats kept, so a group opened twice fails the
  // comparison with the expected list.
  std::vector<std::string> groups;
  std::map<std::string, std::vector<std::string>> entries;  // group -> field and button names
  // The actions are kept so that a test can press a button after Describe has returned.
  std::map<std::string, std::function<void()>> buttons;

  void Group(std::string_view name) override {
    group_ = std::string(name);
    groups.push_back(group_);
  }
  // The overloads take the value by reference but leave it alone, since only the name and its
  // place matter to the layout. A field of another type needs its own overload here.
  void Field(std::string_view name, bool&) override { Add(name); }
  void Field(std::string_view name, int&) override { Add(name); }
  void Field(std::string_view name, float&) override { Add(name); }
  void Field(std::string_view name, std::string&) override { Add(name); }
  void Field(std::string_view name, glm::vec2&) override { Add(name); }
  void Field(std::string_view name, glm::vec3&) override { Add(name); }
  void Field(std::string_view name, glm::vec4&) override { Add(name); }
  void Choice(std::string_view name, int&, const std::vector<std::string_view>& names) override {
    Add(name);
    choices[std::string(name)] = names.size();
  }
  void Note(std::string_view name, std::string_view) override { Add(name); }
  void Button(std::string_view name, std::function<void()> action) override {
    Add(name);
    buttons[std::string(name)] = std::move(action);
  }

  // How many options each choice offers, by field name.
  std::map<std::string, std::size_t> choices;

 private:
  // Files an entry under the group opened last, so the order of calls in Describe decides where a
  // name ends up.
  void Add(std::string_view name) { entries[group_].push_back(std::string(name)); }
  // Entries described before the first group land under this name. It is not in groups, so a
  // listed field placed there counts as not shown.
  std::string group_ = "(none)";
};

using Names = std::vector<std::string>;

// One row of the layout table: how to create a member and what its description must contain.
struct LayoutCase {
  std::string name;
  // A function and not an object, because the world the component belongs to exists only once the
  // test runs.
  std::function<platform::Component*(platform::SceneObject&)> add;
  Names groups;
  Names actions;
  Names fields;  // the member's own field list
};

// Hides the member type behind one signature, so that members of different types fit in the same
// table.
template <class M> std::function<platform::Component*(platform::SceneObject&)> Adder() {
  return [](platform::SceneObject& o) -> platform::Component* { return o.AddComponent<M>(); };
}

// The names in a member's field list, CLACKWORKS_<MEMBER>_FIELDS.
#define LISTED(member) \
  Names { CLACKWORKS_AUTHORED_NAMES(CLACKWORKS_##member##_FIELDS) }

// Button names in the order shown. The comparisons are exact, so reordering the buttons of a
// member fails as surely as dropping one.
const Names kInOut = {"In", "Out"};
const Names kWithSetValue = {"In", "Out", "Set Value In", "Set Value Out"};
const Names kPlain = {"Params", "Events", "Actions"};
const Names kExternal = {"Params", "Events", "External Params", "Actions"};

// Gives each row a world of its own to create the described object in.
class LayoutTest : public ::testing::TestWithParam<LayoutCase> {
 protected:
  testing_support::HeadlessWorld world;
};

TEST_P(LayoutTest, GroupsAndButtons) {
  const LayoutCase& c = GetParam();
  // The object carries nothing but the member and no frame is run, so Describe has to work without
  // a target and before the start state.
  platform::Component* component = c.add(*world.Create("described"));
  RecordingInspector in;
  component->Describe(in);
  EXPECT_EQ(in.groups, c.groups);
  // A member without this group yields an empty list here, which fails the comparison instead of
  // throwing.
  EXPECT_EQ(in.entries["Actions"], c.actions);
}

// Every field of the member's list is shown once, and each group keeps the list's order.
TEST_P(LayoutTest, ShowsEachListedFieldOnceInListOrder) {
  const LayoutCase& c = GetParam();
  platform::Component* component = c.add(*world.Create("described"));
  RecordingInspector in;
  component->Describe(in);
  Names shown;
  for (const std::string& group : in.groups) {
    // Buttons are not fields and are checked by the test above.
    if (group == "Actions") continue;
    Names listed;  // the group's entries that are fields of the list, in list order
    // Walks the list and keeps what the group shows, while the loop below walks the group and
    // keeps what is listed. The two agree only if the order does: for a list a, b, c and a group
    // showing c, a they are {a, c} and {c, a}.
    for (const std::string& field : c.fields)
      if (std::count(in.entries[group].begin(), in.entries[group].end(), field)) listed.push_back(field);
    Names inGroup;
    // Entries outside the list are skipped, so a member may show additional ones without failing.
    for (const std::string& entry : in.entries[group])
      if (std::count(c.fields.begin(), c.fields.end(), entry)) inGroup.push_back(entry);
    EXPECT_EQ(inGroup, listed) << group;
    shown.insert(shown.end(), inGroup.begin(), inGroup.end());
  }
  // Fields are spread over several groups, so the overall order differs from the list. Sorting
  // both sides keeps duplicates, and a field that is missing or shown in two groups still fails.
  std::sort(shown.begin(), shown.end());
  Names expected = c.fields;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(shown, expected);
}

// A new tween member needs a row here. The first string becomes part of the test's name, so it has
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Members, LayoutTest,
    ::testing::Values(
        LayoutCase{"TweenActive",
                   Adder<TweenActive>(),
                   {"Params", "Events", "Runtime", "Actions"},
                   kInOut,
                   LISTED(TWEEN_ACTIVE)},
        LayoutCase{"TweenAlpha", Adder<TweenAlpha>(), kPlain, kInOut, LISTED(TWEEN_ALPHA)},
        LayoutCase{"TweenColor",
                   Adder<TweenColor>(),
                   {"Params", "Events", "Runtime", "Actions"},
                   kWithSetValue,
                   LISTED(TWEEN_COLOR)},
        LayoutCase{"TweenMPB", Adder<TweenMPB>(), kExternal, kInOut, LISTED(TWEEN_MPB)},
        LayoutCase{"TweenPosition", Adder<TweenPosition>(), kPlain, kInOut, LISTED(TWEEN_POSITION)},
        LayoutCase{"TweenRotation", Adder<TweenRotation>(), kExternal, kInOut, LISTED(TWEEN_ROTATION)},
        LayoutCase{"TweenScale", Adder<TweenScale>(), kPlain, kInOut, LISTED(TWEEN_SCALE)},
        LayoutCase{"TweenVolumeWeight", Adder<TweenVolumeWeight>(), kPlain, kInOut,
                   LISTED(TWEEN_VOLUME_WEIGHT)},
        LayoutCase{"TweenAudioPitch", Adder<TweenAudioPitch>(), kExternal, kInOut, LISTED(AUDIO_TWEEN)},
        LayoutCase{"TweenAudioVolume", Adder<TweenAudioVolume>(), kExternal, kInOut, LISTED(AUDIO_TWEEN)},
        LayoutCase{"TweenOutlineWidth", Adder<TweenOutlineWidth>(), kExternal, kInOut,
                   LISTED(TWEEN_OUTLINE_WIDTH)},
        LayoutCase{"TweenSize", Adder<TweenSize>(), kPlain, kInOut, LISTED(TWEEN_SIZE)},
        LayoutCase{"TweenIntensity", Adder<TweenIntensity>(), kPlain, kWithSetValue, LISTED(TWEEN_INTENSITY)},
        LayoutCase{"TweenParticleEmission", Adder<TweenParticleEmission>(), kPlain, kInOut,
                   LISTED(TWEEN_PARTICLE_EMISSION)},
        LayoutCase{
            "TweenMaterial", Adder<TweenMaterial>(), {"Params", "Actions"}, kInOut, LISTED(TWEEN_MATERIAL)}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return param.param.name; });

TEST(TweenLayout, AlphaSortsEventsApartAndOffersEveryChoice) {
  testing_support::HeadlessWorld world;
  auto* alpha = world.Create("faded")->AddComponent<TweenAlpha>();
  RecordingInspector in;
  alpha->Describe(in);
  EXPECT_EQ(in.entries["Events"], (Names{"onInComplete", "onOutComplete"}));
  // Compared with the enumeration's own count, so an ease added there but not to the names offered
  // is noticed.
  EXPECT_EQ(in.choices["easeIn"], static_cast<std::size_t>(platform::kEaseCount));
  EXPECT_EQ(in.choices["startState"], 3u);
}

TEST(TweenLayout, RuntimeAndExternalGroupsHoldTheirFields) {
  testing_support::HeadlessWorld world;
  platform::SceneObject* o = world.Create("described");
  // One recorder for each component: the members share group names such as Params, and a single
  // recorder would mix their entries.
  RecordingInspector active, rotation, color;
  o->AddComponent<TweenActive>()->Describe(active);
  o->AddComponent<TweenRotation>()->Describe(rotation);
  o->AddComponent<TweenColor>()->Describe(color);
  EXPECT_EQ(active.entries["Params"], (Names{"timeIn", "timeOut", "ignoreTimeScale"}));
  EXPECT_EQ(active.entries["Runtime"], Names{"state"});
  EXPECT_EQ(rotation.entries["External Params"], (Names{"externalTimeIn", "externalTimeOut"}));
  // Names are matched with their case: the colour member shows State where the active member shows
  // state.
  EXPECT_EQ(color.entries["Runtime"], Names{"State"});
}

TEST(TweenLayout, ButtonsCallTheOperations) {
  testing_support::HeadlessWorld world;
  platform::SceneObject* o = world.Create("lamp");
  auto* light = o->AddComponent<platform::Light>();
  auto* intensity = o->AddComponent<TweenIntensity>();
  // Applies the start state first, so that it cannot overwrite what the buttons do.
  world.Frames(1);
  RecordingInspector in;
  intensity->Describe(in);
  in.buttons["Out"]();
  EXPECT_FALSE(intensity->State());
  // No frame runs between the presses, so the intensities read here come from the direct writes
  // and not from the out transition started above.
  in.buttons["Set Value In"]();
  EXPECT_FLOAT_EQ(light->intensity, 1);
  EXPECT_FALSE(intensity->State()) << "the state is untouched";
  in.buttons["Set Value Out"]();
  EXPECT_FLOAT_EQ(light->intensity, 0);
  in.buttons["In"]();
  EXPECT_TRUE(intensity->State());
}

}  // namespace
