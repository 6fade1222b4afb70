/*
 * Turns a Value into JSON by visiting the alternative it holds; only the empty state and vec2 need
 * their own branch, the others convert through nlohmann's constructors.
 */
#include "platform/packages/value.h"

#include <nlohmann/json.hpp>

namespace platform {

nlohmann::json ToJson(const Value& value) {
  return std::visit(
      [](const auto& held) -> nlohmann::json {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<T, glm::vec2>) {
          return nlohmann::json::array({held.x, held.y});
        } else {
          return held;
        }
      },
      value);
}

}  // namespace platform
