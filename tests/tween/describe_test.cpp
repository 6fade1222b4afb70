// The authoring layout every tween member shows: its groups, its fields in declared order and
// its action buttons.
#include <gtest/gtest.h>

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
  std::vector<std::string> groups;
  std::map<std::string, std::vector<std::string>> entries;  // group -> field and button names
  std::map<std::string, std::function<void()>> buttons;

  void Group(std::string_view name) override {
    group_ = std::string(name);
    groups.push_back(group_);
  }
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

  std::map<std::string, std::size_t> choices;

 private:
  void Add(std::string_view name) { entries[group_].push_back(std::string(name)); }
  std::string group_ = "(none)";
};

using Names = std::vector<std::string>;

struct LayoutCase {
  std::string name;
  std::function<platform::Component*(platform::SceneObject&)> add;
  Names groups;
  Names actions;
};

template <class M>
std::function<platform::Component*(platform::SceneObject&)> Adder() {
  return [](platform::SceneObject& o) -> platform::Component* { return o.AddComponent<M>(); };
}

const Names kInOut = {"In", "Out"};
const Names kWithSetValue = {"In", "Out", "Set Value In", "Set Value Out"};
const Names kPlain = {"Params", "Events", "Actions"};
const Names kExternal = {"Params", "Events", "External Params", "Actions"};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {
 protected:
  testing_support::HeadlessWorld world;
};

TEST_P(LayoutTest, GroupsAndButtons) {
  const LayoutCase& c = GetParam();
  platform::Component* component = c.add(*world.Create("described"));
  RecordingInspector in;
  component->Describe(in);
  EXPECT_EQ(in.groups, c.groups);
  EXPECT_EQ(in.entries["Actions"], c.actions);
}

INSTANTIATE_TEST_SUITE_P(
    Members, LayoutTest,
    ::testing::Values(
        LayoutCase{"TweenActive", Adder<TweenActive>(), {"Params", "Events", "Runtime", "Actions"}, kInOut},
        LayoutCase{"TweenAlpha", Adder<TweenAlpha>(), kPlain, kInOut},
        LayoutCase{"TweenColor", Adder<TweenColor>(), {"Params", "Events", "Runtime", "Actions"}, kWithSetValue},
        LayoutCase{"TweenMPB", Adder<TweenMPB>(), kExternal, kInOut},
        LayoutCase{"TweenPosition", Adder<TweenPosition>(), kPlain, kInOut},
        LayoutCase{"TweenRotation", Adder<TweenRotation>(), kExternal, kInOut},
        LayoutCase{"TweenScale", Adder<TweenScale>(), kPlain, kInOut},
        LayoutCase{"TweenVolumeWeight", Adder<TweenVolumeWeight>(), kPlain, kInOut},
        LayoutCase{"TweenAudioPitch", Adder<TweenAudioPitch>(), kExternal, kInOut},
        LayoutCase{"TweenAudioVolume", Adder<TweenAudioVolume>(), kExternal, kInOut},
        LayoutCase{"TweenOutlineWidth", Adder<TweenOutlineWidth>(), kExternal, kInOut},
        LayoutCase{"TweenSize", Adder<TweenSize>(), kPlain, kInOut},
        LayoutCase{"TweenIntensity", Adder<TweenIntensity>(), kPlain, kWithSetValue},
        LayoutCase{"TweenParticleEmission", Adder<TweenParticleEmission>(), kPlain, kInOut},
        LayoutCase{"TweenMaterial", Adder<TweenMaterial>(), {"Params", "Actions"}, kInOut}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) { return param.param.name; });

TEST(TweenLayout, AlphaShowsItsAuthoredFieldsInDeclaredOrder) {
  testing_support::HeadlessWorld world;
  auto* alpha = world.Create("faded")->AddComponent<TweenAlpha>();
  RecordingInspector in;
  alpha->Describe(in);
  EXPECT_EQ(in.entries["Params"],
            (Names{"valueIn", "valueOut", "timeIn", "timeOut", "easeIn", "easeOut", "delayIn", "delayOut", "multiplier",
                   "startState", "activeWhenIn", "disactiveWhenOut", "triggerOutWhenInComplete", "destroyWhenOut",
                   "ignoreTimeScale", "state"}));
  EXPECT_EQ(in.entries["Events"], (Names{"onInComplete", "onOutComplete"}));
  EXPECT_EQ(in.choices["easeIn"], static_cast<std::size_t>(platform::kEaseCount));
  EXPECT_EQ(in.choices["startState"], 3u);
}

TEST(TweenLayout, RuntimeAndExternalGroupsHoldTheirFields) {
  testing_support::HeadlessWorld world;
  platform::SceneObject* o = world.Create("described");
  RecordingInspector active, rotation, color;
  o->AddComponent<TweenActive>()->Describe(active);
  o->AddComponent<TweenRotation>()->Describe(rotation);
  o->AddComponent<TweenColor>()->Describe(color);
  EXPECT_EQ(active.entries["Params"], (Names{"timeIn", "timeOut", "ignoreTimeScale"}));
  EXPECT_EQ(active.entries["Runtime"], Names{"state"});
  EXPECT_EQ(rotation.entries["External Params"], (Names{"externalTimeIn", "externalTimeOut"}));
  EXPECT_EQ(color.entries["Runtime"], Names{"State"});
}

TEST(TweenLayout, ButtonsCallTheOperations) {
  testing_support::HeadlessWorld world;
  platform::SceneObject* o = world.Create("lamp");
  auto* light = o->AddComponent<platform::Light>();
  auto* intensity = o->AddComponent<TweenIntensity>();
  world.Frames(1);
  RecordingInspector in;
  intensity->Describe(in);
  in.buttons["Out"]();
  EXPECT_FALSE(intensity->State());
  in.buttons["Set Value In"]();
  EXPECT_FLOAT_EQ(light->intensity, 1);
  EXPECT_FALSE(intensity->State()) << "the state is untouched";
  in.buttons["Set Value Out"]();
  EXPECT_FLOAT_EQ(light->intensity, 0);
  in.buttons["In"]();
  EXPECT_TRUE(intensity->State());
}

}  // namespace
