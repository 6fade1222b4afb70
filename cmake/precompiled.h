#pragma once
// The precompiled header of the game's and the engine's libraries: the standard headers and glm
// that most of their files include. Code never includes this file; it names what it uses.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
