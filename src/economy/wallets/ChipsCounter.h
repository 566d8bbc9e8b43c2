#pragma once

#include <cstdint>
#include <string>

#include "core/savegame/ObservableFromSavegame.h"

namespace game {

// The chip wallet (the slot machine's currency), saved at its key.
// Still lacks spending and earning with their game events.
class ChipsCounter : public LongNumberFromSavegame {
public:
    ChipsCounter(std::string key, uint64_t startValue);
};

}  // namespace game
