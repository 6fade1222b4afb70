#pragma once
// The two effects the game spawns under "FX Area" (PrefabCategory), both made of the same parts:
//   a flash      one soft disc that swells and fades
//   sparks       a burst of small glowing dots thrown out, falling a little, fading
//   a ring       a line circle (FXLineRendererCircle) that grows out (FXScaleCurve) and goes
//                away with its own FXUtils
// The root's FXUtils switches the emitters and the ring as one and removes the effect after its
// time; the game never destroys them. The merge effect is larger, golden, and pops a sound.
#include "platform/core/template.h"

namespace platform {
class World;
}

namespace clackworks::content {

struct GameAssets;

// "FX Lato Collide": at each clack, between the spheres; 0.6 s.
platform::Template ClackEffectTemplate(GameAssets& assets);
// "FX Merge": when a toy appears in a cell, bought or merged; 1 s.
platform::Template MergeEffectTemplate(GameAssets& assets);

}  // namespace clackworks::content
