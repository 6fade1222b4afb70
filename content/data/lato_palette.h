#pragma once
// The toy colours per level. Neighbouring levels differ in hue and in lightness, so they stay
// apart for colour-blind eyes too (the first seven follow a palette made for that); the labels
// on the spheres show the amount as well, in white, so no colour is too light for them. Levels
// past the table keep its last colour.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "game/lato_data.h"

namespace clackworks::content {

// Level 0 first; 15 levels.
const std::vector<glm::vec4>& LevelColors();

// The LatoData of the game.
std::shared_ptr<LatoData> MakeLatoData();

}  // namespace clackworks::content
