#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Rx.h"

namespace game {

class GenericPCMetrics;

// The test-mode tools: wallets set directly (no event, no report, negative balances allowed), the
// slot-machine switches, the prestige factor of the chain on screen and the support savegame
// download. The dialog is the presenter's (services/views/TestingPresenter); it opens only in test mode.
class TestingModalManager {
public:
    static constexpr int64_t BOTTLE_CAPS_STEP = 10000;
    static constexpr int64_t CHIPS_STEP = 10;
    // "1bh": the mantissa 1 at unit index 38, 10 to the power 114.
    static constexpr int32_t CASH_UNIT_INDEX = 38;
    static constexpr double INVALID_PRESTIGE_BANNER_SECONDS = 1.5;

    TestingModalManager();
    void OnLoaded();
    // Asks the dialog to open; outside test mode nothing opens (logged).
    void OpenTestingModal();

    void AddBottleCaps();
    void RemoveBottleCaps();
    void ResetBottleCaps();
    void AddCash();
    void RemoveCash();
    void ResetCash();
    void addChips();
    void removeChips();
    void resetChips();
    // The slot machine, the chips and the chip shop together.
    void setSlotmachineFeatureToggle(bool value);
    // Parses the input and gives the chain on screen that factor; anything else shows "Invalid
    // prestige factor" and changes nothing.
    void applyPrestigeFactor(const std::string& input);
    void savegameDoDownload(const std::string& url);

    // A decimal number, read the same in every device culture; finite and above zero.
    static std::optional<float> ParsePrestigeFactor(const std::string& text);
    // The metrics of the chain on screen; null before the first chain.
    static GenericPCMetrics* CurrentMetrics();

    // --- for the dialog ---
    engine::rx::Subject<engine::rx::Unit> openRequested;
    void SetDialogAvailable(bool available) { dialogAvailable = available; }

private:
    bool dialogAvailable = false;
};

}  // namespace game
