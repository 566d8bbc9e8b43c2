#include "chain/IdleCashHandler.h"

#include <string>

#include "ads/AdManager.h"
#include "chain/ChainLookup.h"
#include "chain/GenericProductionChain.h"
#include "core/state/DialogTypes.h"
#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "economy/shop/VIPManager.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"

namespace game {

void IdleCashHandler::OnLoaded() {
    ServiceCalls::Record("IdleCashHandler.OnLoaded");
    GameState* root = GameState::InstanceIfExists();
    vipManager = root ? root->VipManager.get() : nullptr;
}

bool IdleCashHandler::hasIdleCashEntitlement() const {
    return vipManager && vipManager->HasFreeIdleCashDoubling();
}

void IdleCashHandler::OpenCollectIdleCashModal(const PcId& id) {
    if (!openRequested.HasObservers()) {
        engine::Log::Error("[IdleCashHandler] the collect dialog was asked for before it exists");
        return;
    }
    openRequested.OnNext(id);
}

std::optional<IdleCashHandler::Offer> IdleCashHandler::BeginOpening(const PcId& id) {
    GenericProductionChain* chain = FindChain(id);
    if (!chain || !chain->metrics) {
        engine::Log::Error("[IdleCashHandler] no chain " + id.GetShortId() + " to collect for");
        return std::nullopt;
    }
    pcId = id;
    openingSubscriptions.Clear();
    Offer offer;
    offer.pcId = id;
    offer.cash = chain->metrics->collectableIdleCash.Value();
    offer.idleSeconds = chain->metrics->idleSeconds.Value();
    offer.entitled = hasIdleCashEntitlement();
    offer.permanentVip = offer.entitled && vipManager->HasPermanentVip();

    // The chain is looked up again when the mode comes: a prestige reset may have replaced it.
    openingSubscriptions.Add(triggerCollect.AsObservable().First().Subscribe([id](const CollectMode& mode) {
        if (GenericProductionChain* target = FindChain(id)) target->CollectIdleCash(mode);
    }));

    if (!offer.entitled) {
        handleAdLoading();
        GameState* root = GameState::InstanceIfExists();
        if (root && root->AdManager) {
            openingSubscriptions.Add(root->AdManager->AdAvailableChangeAsObservable(true)
                                         .TakeUntil(openingEnded.AsObservable())
                                         .Subscribe([this](const bool& available) { setIsAdAvailable(available); }));
        }
    }
    return offer;
}

void IdleCashHandler::CollectWithAd() {
    engine::Log::Info("COLLECT IDLE CASH");
    CollectIdleCashAction(nullptr, triggerCollect, CollectMode::WithAd).Execute();
}

bool IdleCashHandler::CollectWithBottlecaps() {
    GameState* state = GameState::InstanceIfExists();
    SupercashCounter* wallet = state ? state->SuperCashCounter.get() : nullptr;
    // The wallet tells the player why it refused.
    return CollectIdleCashAction(wallet, triggerCollect, CollectMode::WithBottlecaps).Execute().Ok();
}

void IdleCashHandler::onCollectModalIsClosed() {
    CollectIdleCashAction(nullptr, triggerCollect, CollectMode::Default).Execute();
    openingEnded.OnNext(true);
}

void IdleCashHandler::setIsAdAvailable(bool isAvailable) {
    isAdAvailable = isAvailable;
    if (isAvailable) switchCollectButtonFunction(MainButtonFunction::CollectBoosted);
}

// The waits are not ended by closing the dialog: they only change the looks of a closed dialog.
void IdleCashHandler::handleAdLoading() {
    engine::MainLoop* loop = engine::MainLoop::CurrentOrNull();
    if (!loop) return;
    std::weak_ptr<const bool> living = alive;
    loop->After(AD_LOADING_FIRST_WAIT_SECONDS, [this, living] {
        if (living.expired()) return;
        GameState* root = GameState::InstanceIfExists();
        if (!root || !root->internetAvailable.Value()) {
            switchCollectButtonFunction(MainButtonFunction::Collect);
        } else if (isAdAvailable) {
            switchCollectButtonFunction(MainButtonFunction::CollectBoosted);
        } else {
            switchCollectButtonFunction(MainButtonFunction::Loading);
            if (engine::MainLoop* later = engine::MainLoop::CurrentOrNull()) {
                later->After(AD_LOADING_SECOND_WAIT_SECONDS, [this, living] {
                    if (!living.expired() && !isAdAvailable) switchCollectButtonFunction(MainButtonFunction::Collect);
                });
            }
        }
    });
}

void IdleCashHandler::switchCollectButtonFunction(MainButtonFunction fn) {
    if (fn != MainButtonFunction::None) buttonFunction.OnNext(fn);
}

}  // namespace game
