#pragma once
// The authoring layout shared by every tween member. A member lists its authored fields once, in
// a list macro that declares them and writes its VisitAuthoredFields(visit) template
// (tween/authored_fields.h); a property that is not a field of its own (TweenColor's State) is
// shown through VisitShownProperties(visit). DescribeTween sorts them into groups:
//   "Params"           values, times, eases, delays, switches and the state
//   "Events"           the completion events (platform::Event<>)
//   "External Params"  the external time sources (std::function<float()>)
//   "Runtime"          what a member shows of its run (TweenActive's state, TweenColor's State)
//   "Actions"          the buttons "In" and "Out", and "Set Value In" / "Set Value Out" on the
//                      members that offer SetValueIn and SetValueOut
// Groups without fields are left out.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/event.h"
#include "platform/core/inspector.h"
#include "platform/packages/easing.h"
#include "platform/render/material.h"
#include "tween/tweenable.h"

namespace clackworks {

enum class Section { Params, Events, ExternalParams, Runtime };

// A property shown as a bool field: read through `get`; an edit goes through `set`.
struct BoolProperty {
  std::function<bool()> get;
  std::function<void(bool)> set;
};

const std::vector<std::string_view>& EaseNames();

// One field as the inspector shows it.
inline void DescribeField(platform::Inspector& in, std::string_view name, bool& v) { in.Field(name, v); }
inline void DescribeField(platform::Inspector& in, std::string_view name, float& v) { in.Field(name, v); }
inline void DescribeField(platform::Inspector& in, std::string_view name, std::string& v) {
  in.Field(name, v);
}
inline void DescribeField(platform::Inspector& in, std::string_view name, glm::vec2& v) { in.Field(name, v); }
inline void DescribeField(platform::Inspector& in, std::string_view name, glm::vec3& v) { in.Field(name, v); }
inline void DescribeField(platform::Inspector& in, std::string_view name, glm::vec4& v) { in.Field(name, v); }
inline void DescribeField(platform::Inspector& in, std::string_view name, platform::Ease& v) {
  in.Enum(name, v, EaseNames());
}
inline void DescribeField(platform::Inspector& in, std::string_view name, Tweenable::StartStateType& v) {
  in.Enum(name, v, {"None", "In", "Out"});
}
void DescribeField(platform::Inspector& in, std::string_view name, platform::MaterialRef& v);
void DescribeField(platform::Inspector& in, std::string_view name, platform::Event<>& v);
void DescribeField(platform::Inspector& in, std::string_view name, std::function<float()>& v);
void DescribeField(platform::Inspector& in, std::string_view name, BoolProperty&& v);

template <class Field> constexpr Section SectionOf() {
  if constexpr (std::is_same_v<Field, platform::Event<>>) return Section::Events;
  else if constexpr (std::is_same_v<Field, std::function<float()>>) return Section::ExternalParams;
  else return Section::Params;
}

namespace describe_detail {

// Shows the fields of one section and opens its group before the first of them.
struct SectionVisitor {
  platform::Inspector& in;
  Section section;
  const char* groupName;
  bool opened = false;

  template <class Field> void operator()(std::string_view name, Field&& field) {
    (*this)(name, std::forward<Field>(field), SectionOf<std::remove_cvref_t<Field>>());
  }
  template <class Field> void operator()(std::string_view name, Field&& field, Section placed) {
    if (placed != section) return;
    if (!opened) in.Group(groupName);
    opened = true;
    DescribeField(in, name, std::forward<Field>(field));
  }
};

}  // namespace describe_detail

// A member with public SetValueIn and SetValueOut.
template <class Member>
concept HasSetValueInOut = requires(Member& m) {
  m.SetValueIn();
  m.SetValueOut();
};

// A member with properties shown beside its fields.
template <class Member>
concept HasShownProperties = requires(Member& m, describe_detail::SectionVisitor& v) {
  m.VisitShownProperties(v);
};

template <class Member> void DescribeTween(platform::Inspector& in, Member& member) {
  using describe_detail::SectionVisitor;
  for (auto [section, name] :
       {std::pair{Section::Params, "Params"}, std::pair{Section::Events, "Events"},
        std::pair{Section::ExternalParams, "External Params"}, std::pair{Section::Runtime, "Runtime"}}) {
    SectionVisitor visitor{in, section, name};
    member.VisitAuthoredFields(visitor);
    if constexpr (HasShownProperties<Member>) member.VisitShownProperties(visitor);
  }
  in.Group("Actions");
  Member* m = &member;
  in.Button("In", [m] { m->In(); });
  in.Button("Out", [m] { m->Out(); });
  if constexpr (HasSetValueInOut<Member>) {
    in.Button("Set Value In", [m] { m->SetValueIn(); });
    in.Button("Set Value Out", [m] { m->SetValueOut(); });
  }
}

}  // namespace clackworks
