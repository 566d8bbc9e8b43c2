#pragma once

#include <memory>
#include <string>

#include "core/savegame/ObservableFromSavegame.h"
#include "engine/Task.h"

namespace game {

// The reveal flags of one world, saved under "<world key>.WorldOnboarding" + "." + flag. They are
// bound when the constructor returns, before the world's chains are created.
class WorldOnboarding {
public:
    explicit WorldOnboarding(const std::string& worldKey);

    // Binds the six flags (default false) in their saved order; completes without suspending.
    engine::Task<void> Initialize();

    const std::string& GetBaseKey() const { return baseKey; }

    void SetShowSupercash(bool value) { showSupercash->SetValue(value); }
    void SetShowSupercashAddButton(bool value) { showSupercashAddButton->SetValue(value); }
    void SetShowCashAddButton(bool value) { showCashAddButton->SetValue(value); }
    void SetShowIdleCashAddButton(bool value) { showIdleCashAddButton->SetValue(value); }
    void SetShowIdleCash(bool value) { showIdleCash->SetValue(value); }
    void SetFirstPcOnboardingCompleted(bool value) { firstPcOnboardingCompleted->SetValue(value); }

    std::unique_ptr<BoolFromSavegame> showSupercash;
    std::unique_ptr<BoolFromSavegame> showSupercashAddButton;
    std::unique_ptr<BoolFromSavegame> showCashAddButton;
    std::unique_ptr<BoolFromSavegame> showIdleCashAddButton;
    std::unique_ptr<BoolFromSavegame> showIdleCash;
    // Set when the world's first chain reaches its farm exploration; later chains skip steps on it.
    std::unique_ptr<BoolFromSavegame> firstPcOnboardingCompleted;

private:
    std::string baseKey;
};

}  // namespace game
