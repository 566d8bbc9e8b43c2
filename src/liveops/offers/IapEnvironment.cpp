/*
 * Answers the purchase and offer code's questions about the running game by passing them on to the
 * game's shared objects. The object is looked up inside the call and no pointer is kept, so calls
 * may come before the game state exists or after it is gone. Where a lookup can give null, the
 * call falls back to a neutral answer: false, empty text, a finished task, no ad, or nothing done.
 */
#include "liveops/offers/IapEnvironment.h"

#include "ads/AdLimitHandler.h"
#include "ads/AdManager.h"
#include "core/state/GameState.h"
#include "economy/shop/ShopManager.h"
#include "engine/Log.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "services/analytics/StatisticsTracking.h"

namespace game {

bool GameIapEnvironment::InternetAvailable() const {
    GameState* state = GameState::InstanceIfExists();
    return state && state->internetAvailable.Value();
}

// Without a game state the stream carries a single false. It is not joined to a state created
// later, so a subscriber that wants live changes has to subscribe once the state exists.
engine::rx::Observable<bool> GameIapEnvironment::InternetAvailableChanges() const {
    GameState* state = GameState::InstanceIfExists();
    if (!state) return engine::rx::Observable<bool>::Return(false);
    return state->internetAvailable.ChangeAsObservable(true);
}

// A missing handler reads the same as a key without text, so callers need only test for an empty
// string.
std::string GameIapEnvironment::ConfigText(const std::string& key) const {
    FRCHandler* frc = FRCHandler::Instance();
    return frc ? frc->GetConfigValue(key).StringValue : std::string();
}

// The finished task lets a waiting caller go on at once when there is nothing to fetch from.
engine::Task<void> GameIapEnvironment::FetchConfig() {
    FRCHandler* frc = FRCHandler::Instance();
    if (!frc) return engine::Task<void>::CompletedTask();
    return frc->FetchDataAsync();
}

void GameIapEnvironment::LogPurchaseEvent(const GameEvent& e) {
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogPurchaseEvent(e);
}

void GameIapEnvironment::LogClickOnObject(const std::string& name) {
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogClickOnObject(name);
}

void GameIapEnvironment::OpenShop(int32_t section) {
    GameState* root = GameState::InstanceIfExists();
    ShopManager* shop = root ? root->ShopManagement.get() : nullptr;
    // The cast is made only for numbers from 0 to Inventory, so Inventory has to stay the highest
    // section. A section of -1, or any section while there is no shop, is logged and dropped.
    if (!shop || section < 0 || section > static_cast<int32_t>(ShopManager::ShopSection::Inventory)) {
        engine::Log::Warning("[BuyItemHandler] No shop to open at section " + std::to_string(section));
        return;
    }
    shop->OpenShop(static_cast<ShopManager::ShopSection>(section));
}

engine::rx::Observable<IapEnvironment::FreeAdState> GameIapEnvironment::FreeChipsAdStates() const {
    GameState* state = GameState::InstanceIfExists();
    AdLimitHandler* limits = state && state->AdManager ? state->AdManager->GetAdLimitHandler() : nullptr;
    if (!limits) return engine::rx::Observable<FreeAdState>::Return(FreeAdState::NoAdAvailable);
    using Info = AdLimitHandler::AdIsAllowedCheck::AdInformation;
    using AdState = AdLimitHandler::AdIsAllowedCheck::AdState;
    return limits->GetAdIsAllowedCheck(AdManager::AdContext::AdFreeChips)
        .AdInfoAsObservable(true)
        .Select([](const Info& info) {
            switch (info.adState) {
                case AdState::NoAdAvailable: return FreeAdState::NoAdAvailable;
                case AdState::AdLimitReached: return FreeAdState::LimitReached;
                // CanShow leaves the switch and is returned after it, so a state without a case of
                // its own also counts as CanShow.
                case AdState::AdCanShow: break;
            }
            return FreeAdState::CanShow;
        });
}

void GameIapEnvironment::WatchFreeChipsAd(std::function<void(bool watched)> done) {
    GameState* state = GameState::InstanceIfExists();
    if (!state || !state->AdManager) {
        // The answer comes before this call returns when there is no ad manager, so the caller
        // must have its own state ready before calling.
        if (done) done(false);
        return;
    }
    state->AdManager->UserChoseToWatchAd(std::move(done), AdManager::AdContext::AdFreeChips);
}

bool GameIapEnvironment::TestModeOn() const { return FeatureToggles::Instance().ENABLE_TEST_MODE; }

Bool* GameIapEnvironment::ShopButtonShown() {
    GameState* state = GameState::InstanceIfExists();
    // Null stands for "always shown" with the caller, so a missing onboarding does not hide the
    // offers.
    return state && state->globalOnboarding ? state->globalOnboarding->withShopButton.get() : nullptr;
}

}  // namespace game
