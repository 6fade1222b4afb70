#pragma once
// A core header that reaches up into the game: the layer check must name this include.
#include "game/toy.h"
#include "platform/core/object.h"
