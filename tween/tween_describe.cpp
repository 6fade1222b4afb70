/*
 * Supplies the inspector rows that need more than a plain editable field. Materials, events and
 * time sources appear as notes, so they can be seen but not edited here. A property is edited
 * through its getter and setter.
 */
#include "tween/tween_describe.h"

#include <array>
#include <string>

namespace clackworks {

const std::vector<std::string_view>& EaseNames() {
  // In the order of platform::Ease.
  static constexpr auto kNames = std::to_array<std::string_view>({
      "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
      "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
      "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
      "InBounce",  "OutBounce",  "InOutBounce",
  });
  // Catches a missing or extra name, but not two names in the wrong order.
  static_assert(kNames.size() == platform::kEaseCount);
  static const std::vector<std::string_view> names(kNames.begin(), kNames.end());
  return names;
}

void DescribeField(platform::Inspector& in, std::string_view name, platform::MaterialRef& v) {
  in.Note(name, v ? (v->name.empty() ? std::string("(material)") : v->name) : std::string("none"));
}

void DescribeField(platform::Inspector& in, std::string_view name, platform::Event<>& v) {
  in.Note(name, std::to_string(v.ListenerCount()) + " listeners");
}

void DescribeField(platform::Inspector& in, std::string_view name, std::function<float()>& v) {
  in.Note(name, v ? "set" : "empty");
}

void DescribeField(platform::Inspector& in, std::string_view name, BoolProperty&& v) {
  // The inspector edits this local copy. The setter runs only when the copy differs from the
  // current value, so merely showing TweenColor's State does not call SetState and start a
  // transition.
  bool value = v.get();
  in.Field(name, value);
  if (value != v.get()) v.set(value);
}

}  // namespace clackworks
