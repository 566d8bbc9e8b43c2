#pragma once

#include <string>

#include "core/savegame/ObservableFromSavegame.h"

namespace game {

// A world's cash wallet, saved at its key.
// Still lacks spending and earning with their game events and the shortage event.
class MoneyCounter : public LargeNumberFromSavegame {
public:
    MoneyCounter(std::string key, double startValue) : LargeNumberFromSavegame(std::move(key), startValue) {}
};

}  // namespace game
