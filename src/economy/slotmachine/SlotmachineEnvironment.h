#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/values/GigaNumber.h"
#include "core/values/PcIdCore.h"
#include "services/ServiceSlot.h"
#include "services/events/GameEvent.h"

namespace game {

class ChipsCounter;
class MoneyCounter;
class SupercashCounter;
class SupervisorCohortControl;

// What the slot machine reads and calls of the running game. The game's reads the game-state root
// and the services; tests install a fake.
class SlotmachineEnvironment {
public:
    virtual ~SlotmachineEnvironment() = default;
    // Null where the game has none (yet).
    virtual ChipsCounter* Chips() = 0;
    virtual SupercashCounter* Supercash() = 0;
    virtual MoneyCounter* CashOnScreen() = 0;
    virtual std::optional<PcId> ChainOnScreen() const = 0;
    // The idle income per second of the world on screen; 0 without one.
    virtual GigaNumber IdleIncomeOnScreen() const = 0;
    // The supervisor cohort of the farm floors of the chain on screen.
    virtual SupervisorCohortControl* FarmCohortOnScreen() = 0;
    virtual void RaiseEvent(const GameEvent& e) = 0;
    virtual void LogClickOnObject(const std::string& name) = 0;
    // The spin's analytics: the spin event and "slotmachine_spin_" with the bet.
    virtual void LogSpin(int32_t bet) = 0;
    virtual void CountSpin() = 0;
    // Whether a chip prompt makes sense: packs buyable and the internet up.
    virtual bool CanBuyChips() const = 0;
    // The chip buy-more prompt for the amount, over the dialog.
    virtual void ShowChipsPrompt(int64_t needed) = 0;
    virtual void OpenChipsShop() = 0;
};

class GameSlotmachineEnvironment : public SlotmachineEnvironment {
public:
    ChipsCounter* Chips() override;
    SupercashCounter* Supercash() override;
    MoneyCounter* CashOnScreen() override;
    std::optional<PcId> ChainOnScreen() const override;
    GigaNumber IdleIncomeOnScreen() const override;
    SupervisorCohortControl* FarmCohortOnScreen() override;
    void RaiseEvent(const GameEvent& e) override;
    void LogClickOnObject(const std::string& name) override;
    void LogSpin(int32_t bet) override;
    void CountSpin() override;
    bool CanBuyChips() const override;
    void ShowChipsPrompt(int64_t needed) override;
    void OpenChipsShop() override;
};

using SlotmachineEnvironments = ServiceSlot<SlotmachineEnvironment, GameSlotmachineEnvironment>;

}  // namespace game
