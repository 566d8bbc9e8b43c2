/*
 * Fills the one wallet that matches the currency from the current entity environment; pcId counts
 * for cash alone, as bottle caps and chips are looked up without a chain.
 */
#include "chain/actions/EntityWallets.h"

#include "chain/EntityEnvironment.h"

namespace game {

Wallets EntityWallets(Currency currency, const PcId& pcId) {
    EntityEnvironment& env = EntityEnvironments::Current();
    Wallets wallets;
    switch (currency) {
        case Currency::Cash:
            wallets.cash = env.WorldCash(pcId);
            break;
        case Currency::Supercash:
            wallets.supercash = env.Supercash();
            break;
        case Currency::Chips:
            wallets.chips = env.Chips();
            break;
    }
    return wallets;
}

}  // namespace game
