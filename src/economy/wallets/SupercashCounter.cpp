#include "economy/wallets/SupercashCounter.h"

#include "core/state/ServiceCalls.h"
#include "core/values/SaturatingCast.h"

namespace game {

SupercashCounter::SupercashCounter(std::string key, uint64_t startValue)
    : LongNumberFromSavegame(std::move(key), SaturatingCast<int64_t>(startValue), false) {
    ServiceCalls::Record("new SupercashCounter");
}

}  // namespace game
