#pragma once

#include <cstdint>

#include "chain/IdleCashTypes.h"
#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"
#include "engine/Rx.h"

namespace game {

class SupercashCounter;

// Collects a chain's idle cash in one of the dialog's modes: tripled for bottle caps; doubled after
// an ad or as it is, both free. The collect itself is emitted to the dialog's trigger, which hands
// it to the chain.
class CollectIdleCashAction {
public:
    using CollectMode = IdleCashTypes::CollectMode;
    static constexpr int64_t BOTTLECAPS_PRICE = 300;

    CollectIdleCashAction(SupercashCounter* supercash, engine::rx::Subject<CollectMode>& trigger, CollectMode mode);

    ActionResult Query() const;
    ActionResult Execute();

private:
    engine::rx::Subject<CollectMode>& trigger;
    CollectMode mode;
    Wallets wallets;
};

}  // namespace game
