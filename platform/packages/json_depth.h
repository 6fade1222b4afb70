#pragma once
// How deeply arrays and objects nest in JSON text, found by one pass over the characters (no
// parsing, no recursion), so text nested too deeply for the recursive JSON steps (copy, dump,
// merge) can be refused before it is parsed.
#include <cstddef>
#include <string_view>

namespace platform {

// The deepest nesting of '[' and '{' outside strings: 0 for a scalar, 1 for {"a": 1}. Text that
// is not JSON still gets a number; only the bound matters to callers.
std::size_t JsonNestingDepth(std::string_view text);

}  // namespace platform
