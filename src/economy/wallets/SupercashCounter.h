#pragma once

#include <cstdint>
#include <string>

#include "core/savegame/ObservableFromSavegame.h"

namespace game {

// The bottle-cap wallet: the player's balance of the premium currency, saved at its key.
// Still lacks spending and earning with their game events.
class SupercashCounter : public LongNumberFromSavegame {
public:
    SupercashCounter(std::string key, uint64_t startValue);
};

}  // namespace game
