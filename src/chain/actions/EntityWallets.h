#pragma once

#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"
#include "core/values/PcIdCore.h"

namespace game {

// The wallet of the currency as the entities find it: the chain's world cash, or the game's bottle
// caps or chips. Only that wallet is looked up.
Wallets EntityWallets(Currency currency, const PcId& pcId);

}  // namespace game
