#include "economy/wallets/ChipsCounter.h"

#include "core/state/ServiceCalls.h"
#include "core/values/SaturatingCast.h"

namespace game {

ChipsCounter::ChipsCounter(std::string key, uint64_t startValue)
    : LongNumberFromSavegame(std::move(key), SaturatingCast<int64_t>(startValue), false) {
    ServiceCalls::Record("new ChipsCounter");
}

}  // namespace game
