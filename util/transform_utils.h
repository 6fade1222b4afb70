#pragma once
// TransformUtils: small resets of a transform.
//   Clear(t)  local position (0, 0, 0), local rotation identity, local scale (1, 1, 1).
namespace platform {
class Transform;
}

namespace clackworks {

struct TransformUtils {
  static void Clear(platform::Transform& t);
};

}  // namespace clackworks
