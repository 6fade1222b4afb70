#pragma once
// Value: the small tagged value that travels through the event bus data slots and the analytics
// parameter maps. It holds nothing, a bool, an int, a float, a string or a vector2. Readers ask
// for one type and get a fallback when the value holds another.
#include <cstdint>
#include <string>
#include <variant>

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

namespace platform {

using Value = std::variant<std::monostate, bool, int32_t, float, std::string, glm::vec2>;

// The held T, or `fallback` when the value is empty or holds another type.
template <class T> T ValueOr(const Value& value, T fallback) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  return fallback;
}

// Empty -> null, vector2 -> [x, y], everything else as itself.
nlohmann::json ToJson(const Value& value);

}  // namespace platform
