#pragma once
// A core header that reaches up into the game: the layer check must name this include.
#include "platform/core/object.h"
#include "game/toy.h"
