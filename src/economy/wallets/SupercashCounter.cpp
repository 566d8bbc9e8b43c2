#include "economy/wallets/SupercashCounter.h"

#include <limits>

#include "core/state/ServiceCalls.h"

namespace game {

namespace {
int64_t ToBalance(uint64_t value) {
    constexpr auto max = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    return static_cast<int64_t>(value > max ? max : value);
}
}  // namespace

SupercashCounter::SupercashCounter(std::string key, uint64_t startValue)
    : LongNumberFromSavegame(std::move(key), ToBalance(startValue), false) {
    ServiceCalls::Record("new SupercashCounter");
}

}  // namespace game
