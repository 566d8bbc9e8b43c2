#pragma once

#include "world/views/StandardPcControl.h"

namespace game {

// The drink world's chain scene: the standard one, with the drink world's themed views.
class QuencholaWorldControl : public StandardPcControl {};

}  // namespace game
