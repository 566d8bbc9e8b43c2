/*
 * Connects the supervisor sale to the running game. VIP and ads are looked up in the game state at
 * each call, so a missing state or service is met with a fallback. A sale question travels over
 * one shared stream together with its answer callback: asking returns without a result, and the
 * sale goes on when a subscriber calls the answer.
 */
#include "supervisors/SupervisorEnvironment.h"

#include <memory>

#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "core/state/InfoBanners.h"
#include "economy/shop/VIPManager.h"
#include "engine/Log.h"
#include "engine/StaticState.h"

namespace game {

namespace {

// Forgotten with the rest of the game's static state.
engine::rx::Subject<SupervisorEnvironment::SaleQuestion>& Questions() {
    static std::unique_ptr<engine::rx::Subject<SupervisorEnvironment::SaleQuestion>> subject;
    // After a reset the next call makes a new subject and registers its reset again. Subscriptions
    // to the old subject do not carry over.
    if (!subject) {
        subject = std::make_unique<engine::rx::Subject<SupervisorEnvironment::SaleQuestion>>();
        engine::StaticState::RegisterReset([] { subject.reset(); });
    }
    return *subject;
}

}  // namespace

bool GameSupervisorEnvironment::HasPermanentVip() {
    GameState* state = GameState::InstanceIfExists();
    // A missing state, manager or flag counts as no VIP.
    BoolFromSavegame* vip = state && state->VipManager ? state->VipManager->GetHasPermanentVIP() : nullptr;
    return vip && vip->Value();
}

void GameSupervisorEnvironment::ConfirmSale(const GigaNumber& salesPrice, int32_t multiplicator, SaleAnswer answer) {
    Questions().OnNext({salesPrice, multiplicator, std::move(answer)});
}

void GameSupervisorEnvironment::WatchAd(AdManager::AdIsFinishedEvent callback) {
    GameState* state = GameState::InstanceIfExists();
    if (!state || !state->AdManager) {
        // The callback is dropped uncalled here, so the caller hears neither success nor failure.
        engine::Log::Warning("[SupervisorSale] no ad service: the ad sale is not offered");
        return;
    }
    state->AdManager->UserChoseToWatchAd(std::move(callback), AdManager::AdContext::AdBoostManagerSalesPrice);
}

void GameSupervisorEnvironment::ShowInfoBanner(const std::string& message, float seconds) {
    InfoBanners::Show(message, seconds);
}

engine::rx::Observable<SupervisorEnvironment::SaleQuestion> GameSupervisorEnvironment::SaleQuestions() {
    return Questions().AsObservable();
}

}  // namespace game
