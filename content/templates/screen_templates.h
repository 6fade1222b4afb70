#pragma once
// The screen items the widgets make from templates:
//   "UI Hud Item"      the floating "+ $amount" of a clack: pops in, holds, rises and fades
//                      (UIHudItem steps; a canvas group takes its opacity)
//   "UI Pop Tip Item"  one pop tip: a dark pill with a white line of text
//   "UI Damage Num"    a floating number, pooled; it pops and fades over its second by itself
//                      (FXScaleCurve and FXAlphaCurve restart on each spawn)
//   "UI Health Bar"    a pooled bar over a scene object: main fill, a white trailing bar that
//                      fades, a hit marker that punches and flashes
// Each is anchored at the centre of its area, as the areas' canvas points require.
#include "platform/core/template.h"

namespace platform {
class World;
}

namespace clackworks::content {

struct GameAssets;

void RegisterScreenTemplates(platform::World& world, GameAssets& assets);

}  // namespace clackworks::content
