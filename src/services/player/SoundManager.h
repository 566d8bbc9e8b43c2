#pragma once

#include "engine/GameObject.h"

namespace game {

// The game scene's sound: a looping music source and a one-shot effects source.
// Still lacks the two sources, the clips per event and button type, and the switches.
class SoundManager : public engine::Component {};

}  // namespace game
