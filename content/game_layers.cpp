/*
 * Defines the layers and switches off contacts between Token and the other three, leaving its pair
 * with the default layer untouched.
 */
#include "content/game_layers.h"

#include "platform/core/world.h"
#include "platform/physics/layers.h"

namespace clackworks::content {

void DefineGameLayers(platform::World& world) {
  platform::LayerTable& layers = world.Get<platform::LayerTable>();
  const int token = layers.Define("Token");
  for (const char* other : {"Lato", "Group", "Lock"})
    layers.SetLayersCollide(token, layers.Define(other), false);
}

}  // namespace clackworks::content
