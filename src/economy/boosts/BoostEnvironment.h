#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/values/GigaNumber.h"
#include "engine/Rx.h"
#include "services/ServiceSlot.h"
#include "core/values/GenericWorldTypes.h"

namespace game {

class BoostItemGroup;
class InventoryRepository;
class MoneyCounter;

// What boost cards, the inventory and instant-cash cards read and call of the running game: the
// boost ledger of the chain on screen, the saved inventory, the income-boost ad, the entitlements and
// a world's idle income and cash wallet. The game's reads the game-state root; tests install a fake.
class BoostEnvironment {
public:
    virtual ~BoostEnvironment() = default;
    // The ledger of the current world's current chain; null before a chain is shown.
    virtual BoostItemGroup* CurrentLedger() = 0;
    virtual InventoryRepository* Inventory() = 0;
    // The permanent VIP or the permanent income boost.
    virtual bool HasVip() const = 0;
    // The current availability first, then every change.
    virtual engine::rx::Observable<bool> AdAvailability() const = 0;
    // A rewarded ad in the income-boost context; the answer tells whether it was watched.
    virtual void WatchIncomeBoostAd(std::function<void(bool watched)> done) = 0;
    // The world's idle income per second, its current value first; 0 for a world that is not there.
    virtual engine::rx::Observable<GigaNumber> IdleIncome(GenericWorldTypes::WorldTheme theme) const = 0;
    // The world's cash wallet; null for a world that is not there.
    virtual MoneyCounter* CashWallet(GenericWorldTypes::WorldTheme theme) = 0;
    // The bottle-cap buy-more prompt for a price the player could not pay.
    virtual void ShowBottleCapsPrompt(int64_t requiredBottleCaps) = 0;
    // The world on screen; none before one is shown.
    virtual std::optional<GenericWorldTypes::WorldTheme> CurrentWorld() const = 0;
};

class GameBoostEnvironment : public BoostEnvironment {
public:
    BoostItemGroup* CurrentLedger() override;
    InventoryRepository* Inventory() override;
    bool HasVip() const override;
    engine::rx::Observable<bool> AdAvailability() const override;
    void WatchIncomeBoostAd(std::function<void(bool watched)> done) override;
    engine::rx::Observable<GigaNumber> IdleIncome(GenericWorldTypes::WorldTheme theme) const override;
    MoneyCounter* CashWallet(GenericWorldTypes::WorldTheme theme) override;
    void ShowBottleCapsPrompt(int64_t requiredBottleCaps) override;
    std::optional<GenericWorldTypes::WorldTheme> CurrentWorld() const override;
};

using BoostEnvironments = ServiceSlot<BoostEnvironment, GameBoostEnvironment>;

}  // namespace game
