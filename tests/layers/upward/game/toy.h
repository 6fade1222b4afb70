#pragma once
// A game header including downward and within its own folder: the layer check lets these pass.
#include "game/toy_parts.h"
#include "platform/core/frame_piece.h"
#include "tween/tween_alpha.h"
