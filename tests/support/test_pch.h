#pragma once
// The precompiled header of every test program: the standard library, glm, GoogleTest and the
// headless test world, which nearly every test file includes and which are most of what each one
// would parse. Test files still include what they use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "tests/support/headless_world.h"
