#pragma once

#include <memory>
#include <string>

#include "core/savegame/ObservableFromSavegame.h"
#include "engine/Task.h"

namespace game {

// The reveal flags that hold for the whole game, saved under key + ".GlobalOnboarding" + "." + flag.
// They exist once OnLoaded has bound them (start-up, before the balancing tables).
class GlobalOnboarding {
public:
    explicit GlobalOnboarding(const std::string& key);

    // Binds the eight flags (default false) in their saved order; complete when returned.
    engine::Task<void> OnLoaded();

    const std::string& GetBaseKey() const { return baseKey; }

    void SetWithShopButton(bool value) { withShopButton->SetValue(value); }
    void SetWithInventoryButton(bool value) { withInventoryButton->SetValue(value); }
    void SetWithWorldButton(bool value) { withWorldButton->SetValue(value); }
    void SetRatedAlready(bool value) { ratedAlready->SetValue(value); }

    std::unique_ptr<BoolFromSavegame> withShopButton;
    std::unique_ptr<BoolFromSavegame> withInventoryButton;
    std::unique_ptr<BoolFromSavegame> withWorldButton;
    std::unique_ptr<BoolFromSavegame> ratedAlready;
    // Saved, never read or set: older savegames hold them and keep them.
    std::unique_ptr<BoolFromSavegame> showQuencholaCashAddButton;
    std::unique_ptr<BoolFromSavegame> showQuencholaCash;
    std::unique_ptr<BoolFromSavegame> showMilkshakeCashAddButton;
    std::unique_ptr<BoolFromSavegame> showMilkshakeCash;

private:
    std::string baseKey;
};

}  // namespace game
