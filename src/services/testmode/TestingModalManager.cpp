/*
 * Acts on the live game for the testing dialog: wallets, feature switches, prestige factor and
 * savegame. Each wallet or prestige action looks its target up afresh from the GameState. A wallet
 * action does nothing when part of that path is absent, while a prestige factor that cannot be
 * applied shows a banner. Opening the dialog is only a signal on openRequested, which the dialog's
 * side has to subscribe to.
 */
#include "services/testmode/TestingModalManager.h"

#include <charconv>
#include <cmath>

#include "chain/GenericPCMetrics.h"
#include "chain/GenericProductionChain.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "core/state/InfoBanners.h"
#include "core/state/ServiceCalls.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

namespace {

GameState* Root() { return GameState::InstanceIfExists(); }

// Cash belongs to a world, unlike the bottle caps and chips held by the GameState, so the cash
// tools change only the world that is current at the call. Null when any step on the way is
// missing.
MoneyCounter* CurrentCash() {
    GameState* root = Root();
    GenericWorld* world = root && root->worldsHandler ? root->worldsHandler->GetCurrentWorld() : nullptr;
    return world && world->worldMetrics ? world->worldMetrics->moneyCounter.get() : nullptr;
}

// With reset set, delta is ignored. Nothing is clamped here: removing a step of 10000 from 4000
// hands -6000 to SetValue.
void ChangeBottleCaps(int64_t delta, bool reset) {
    GameState* root = Root();
    if (!root || !root->SuperCashCounter) return;
    root->SuperCashCounter->SetValue(reset ? 0 : root->SuperCashCounter->Value() + delta);
}

void ChangeChips(int64_t delta, bool reset) {
    GameState* root = Root();
    if (!root || !root->ChipsCounter) return;
    root->ChipsCounter->SetValue(reset ? 0 : root->ChipsCounter->Value() + delta);
}

// Each unit index stands for three decimal places, so index 38 gives 3 x 38 = 114 zeros.
GigaNumber OneBh() { return GigaNumber(1.0, TestingModalManager::CASH_UNIT_INDEX); }

}  // namespace

TestingModalManager::TestingModalManager() { ServiceCalls::Record("new TestingModalManager"); }

void TestingModalManager::OnLoaded() { ServiceCalls::Record("TestingModalManager.OnLoaded"); }

void TestingModalManager::OpenTestingModal() {
    // Test mode is checked first, so outside it the warning appears whether or not a dialog
    // exists. A missing dialog counts as an error only in test mode.
    if (!FeatureToggles::Instance().ENABLE_TEST_MODE) {
        engine::Log::Warning("[TestingModalManager] The testing tools open in test mode only");
        return;
    }
    if (!dialogAvailable) {
        engine::Log::Error("[TestingModalManager] no testing dialog");
        return;
    }
    openRequested.OnNext(engine::rx::Unit{});
}

void TestingModalManager::AddBottleCaps() { ChangeBottleCaps(BOTTLE_CAPS_STEP, false); }
void TestingModalManager::RemoveBottleCaps() { ChangeBottleCaps(-BOTTLE_CAPS_STEP, false); }
void TestingModalManager::ResetBottleCaps() { ChangeBottleCaps(0, true); }
void TestingModalManager::addChips() { ChangeChips(CHIPS_STEP, false); }
void TestingModalManager::removeChips() { ChangeChips(-CHIPS_STEP, false); }
void TestingModalManager::resetChips() { ChangeChips(0, true); }

void TestingModalManager::AddCash() {
    if (MoneyCounter* cash = CurrentCash()) cash->SetValue(cash->Value() + OneBh());
}

void TestingModalManager::RemoveCash() {
    if (MoneyCounter* cash = CurrentCash()) cash->SetValue(cash->Value() - OneBh());
}

void TestingModalManager::ResetCash() {
    if (MoneyCounter* cash = CurrentCash()) cash->SetValue(GigaNumber());
}

void TestingModalManager::setSlotmachineFeatureToggle(bool value) {
    FeatureToggles& toggles = FeatureToggles::Instance();
    toggles.ENABLE_SLOTMACHINE.SetValue(value);
    toggles.ENABLE_CHIPS.SetValue(value);
    toggles.ENABLE_CHIPS_SHOP.SetValue(value);
}

std::optional<float> TestingModalManager::ParsePrestigeFactor(const std::string& text) {
    float value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole text must be the number: "1,5" stops at the comma and " 2" fails at the space, so
    // both are rejected, while "1e3" gives 1000. from_chars also accepts "inf" and "nan", hence
    // the finite check, and it reports "1e99" as out of range for a float.
    if (text.empty() || error != std::errc() || end != last || !std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

GenericPCMetrics* TestingModalManager::CurrentMetrics() {
    GameState* root = Root();
    GenericWorld* world = root && root->worldsHandler ? root->worldsHandler->GetCurrentWorld() : nullptr;
    GenericProductionChain* chain = world ? world->GetCurrentPC() : nullptr;
    return chain ? chain->metrics.get() : nullptr;
}

void TestingModalManager::applyPrestigeFactor(const std::string& input) {
    const std::optional<float> factor = ParsePrestigeFactor(input);
    GenericPCMetrics* metrics = CurrentMetrics();
    // A missing chain shows the same banner as unreadable text, so the banner alone does not tell
    // which of the two happened.
    if (!factor || !metrics) {
        InfoBanners::Show("Invalid prestige factor", INVALID_PRESTIGE_BANNER_SECONDS);
        return;
    }
    metrics->UpdatePrestigeFactor(*factor);
}

void TestingModalManager::savegameDoDownload(const std::string& url) {
    // Without a current savegame the request ends here silently.
    if (PersistentSavegame* savegame = PersistentSavegame::CurrentOrNull()) savegame->DownloadSavegame(url);
}

}  // namespace game
