#pragma once
// The example scene: glossy spheres of a few colours hanging from a tube, a box, a title in
// world-space text, and a canvas with a counter, a progress slider and a button (image and
// label) that gives the spheres new colours when clicked.
#include "platform/core/world.h"

namespace example {

struct ExampleScene {
  platform::SceneObject* button = nullptr;  // the canvas button's object
};

ExampleScene BuildExampleScene(platform::World& world);

}  // namespace example
