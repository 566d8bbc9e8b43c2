/*
 * Runs the prestige dialog from its creation to the purchase. OnLoaded creates and labels it and
 * keeps a weak reference; OpenPrestigeModal needs that reference and stores the chain's id before
 * handing the dialog to ModalHandler. The open callback then binds level, factors, price and cash
 * to the dialog's controls, and the bindings last until the dialog reports closing. A click on the
 * upgrade button goes through PrestigeAction, which is given the closing of the dialog as its
 * callback.
 */
#include "chain/views/PrestigeModalHandler.h"

#include <string>

#include "chain/ChainLookup.h"
#include "chain/GenericProductionChain.h"
#include "chain/actions/PrestigeAction.h"
#include "chain/views/PrestigeModal.h"
#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "core/values/Calculations.h"
#include "economy/wallets/MoneyCounter.h"
#include "engine/Log.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "ui/views/dialogs/AnimationManager.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/localisation/Translator.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

namespace {

// Skips a missing control, so callers can pass a getter's result unchecked.
void SetText(TextControl* control, const std::string& text) {
    if (control) control->SetText(text);
}

// Null when the chain has no world or the world no metrics; the counter stays owned by the world's
// metrics.
MoneyCounter* CashOf(GenericProductionChain& chain) {
    GenericWorld* world = chain.GetWorld();
    return world && world->worldMetrics ? world->worldMetrics->moneyCounter.get() : nullptr;
}

}  // namespace

engine::Task<void> PrestigeModalHandler::OnLoaded() {
    ServiceCalls::Record("PrestigeModalHandler.OnLoaded");
    // The shutdown check comes before Instance(), and each later step passes a null on, so the one
    // test of modal covers every way the dialog can be missing.
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    PrestigeModal* modal = collection ? collection->Create<PrestigeModal>(&ModalCollection::prestigeModal) : nullptr;
    // Stored even when null, which is what OpenPrestigeModal tests for.
    prestigeModal = modal;
    if (!modal) {
        engine::Log::Info("[PrestigeModalHandler] no prestige dialog template");
        return engine::Task<void>::CompletedTask();
    }
    Translator& t = Translator::Instance();
    modal->SetHeadline("Upgrade Prestige");
    SetText(modal->GetInfoText(), t.T("Restart your land and increase the income factor!"));
    const auto label = [&](PrestigeStatusPanel* panel, const char* level) {
        if (!panel) return;
        SetText(panel->GetLevelHeadline(), t.T(level));
        SetText(panel->GetIncomeHeadline(), t.T("Income factor") + ":");
    };
    label(modal->GetCurrentPrestigeStatusPanel(), "Current Level");
    label(modal->GetNextPrestigeStatusPanel(), "Next Level");
    if (StarRatingBar* stars = modal->GetStarBar()) stars->SetAllowClick(false);
    return engine::Task<void>::CompletedTask();
}

PrestigeModal* PrestigeModalHandler::GetModal() const { return prestigeModal.get(); }

GenericProductionChain* PrestigeModalHandler::Chain() const {
    return FindChain(pcId);
}

void PrestigeModalHandler::OpenPrestigeModal(const PcId& chain) {
    // Must be set before OpenModal, because handleSubscriptions finds its chain through pcId. It
    // changes even when the dialog can't be opened.
    pcId = chain;
    PrestigeModal* modal = prestigeModal.get();
    if (!modal || ModalHandler::IsShuttingDown()) {
        engine::Log::Error("[PrestigeModalHandler] the prestige dialog was asked for before it exists");
        return;
    }
    ModalHandler::Instance()->OpenModal(
        modal, [this] { handleSubscriptions(); },
        [this](ModalControl::CloseType closeType) { onModalIsClosed(closeType); });
}

void PrestigeModalHandler::onModalIsClosed(ModalControl::CloseType) { onModalIsClosed(); }

// Reached from the dialog handler's close callback and from the callback given to PrestigeAction;
// without a dialog it does nothing.
void PrestigeModalHandler::onModalIsClosed() {
    if (PrestigeModal* modal = prestigeModal.get()) modal->Close();
}

void PrestigeModalHandler::handleSubscriptions() {
    // Cleared before the checks, so a failed opening leaves no binding to the chain shown before.
    subscriptions.Clear();
    PrestigeModal* modal = prestigeModal.get();
    GenericProductionChain* chain = Chain();
    if (!modal || !chain || !chain->metrics) {
        engine::Log::Error("[PrestigeModalHandler] the prestige dialog was opened for a chain that does not exist");
        return;
    }
    GenericPCMetrics& metrics = *chain->metrics;
    const engine::rx::Observable<ModalControl::CloseType> closed = modal->CloseAsObservable();
    PrestigeStatusPanel* current = modal->GetCurrentPrestigeStatusPanel();
    PrestigeStatusPanel* next = modal->GetNextPrestigeStatusPanel();

    // Each binding passes true to get the current value at once, so the texts are filled without
    // waiting for a change, and stops at the closing signal.
    subscriptions.Add(metrics.prestigeLevel->ChangeAsObservable(true).TakeUntil(closed).Subscribe(
        [modal, current, next, &metrics](const int32_t& level) {
            if (current) SetText(current->GetLevelText(), std::to_string(level));
            // Level 5 passes 3 to the star bar, level 2 passes 0 and level 1 passes -1.
            if (StarRatingBar* stars = modal->GetStarBar()) stars->SetStarsSelected(level - 2);
            // At the top level the text keeps what it last showed; below it, level 3 shows 4.
            if (next && !metrics.isMaxPrestige.Value()) SetText(next->GetLevelText(), std::to_string(level + 1));
        }));
    subscriptions.Add(metrics.performanceMultiplicator.ChangeAsObservable(true).TakeUntil(closed).Subscribe(
        [current](const float& factor) {
            if (current) SetText(current->GetIncomeText(), Calculations::ToString(factor) + "x");
        }));
    subscriptions.Add(metrics.nextPerformanceMultiplicator.ChangeAsObservable(true).TakeUntil(closed).Subscribe(
        [next](const float& factor) {
            if (next) SetText(next->GetIncomeText(), Calculations::ToString(factor) + "x");
        }));

    PillButton* button = modal->GetUpgradeButton();
    if (!button) return;
    button->SetButtonText(Translator::Instance().T("Upgrade Prestige"));
    subscriptions.Add(metrics.prestigeUpgradeCosts.ChangeAsObservable(true).TakeUntil(closed).Subscribe(
        [button](const GigaNumber& price) { button->SetPillText(price.ToString()); }));
    if (MoneyCounter* cash = CashOf(*chain)) {
        subscriptions.Add(cash->ChangeAsObservable(true).TakeUntil(closed).Subscribe(
            [button, chain](const GigaNumber&) {
                // The amount itself is ignored: each cash change asks a new PrestigeAction. Only
                // TooPoor disables the button; a refusal of AtTop leaves it clickable, so that
                // onUpgradeClick can show its banner.
                button->SetButtonInteractable(PrestigeAction(*chain).Query().refusal != ActionResult::Refusal::TooPoor);
            }));
    }
    subscriptions.Add(button->ButtonClickAsObservable().TakeUntil(closed).Subscribe(
        [this](const ButtonType&) { onUpgradeClick(); }));
}

void PrestigeModalHandler::onUpgradeClick() {
    GenericProductionChain* chain = Chain();
    if (!chain || !chain->metrics) return;
    PrestigeAction action(*chain);
    // AtTop ends here with a banner; with every other answer Execute is called.
    if (action.Query().refusal == ActionResult::Refusal::AtTop) {
        if (!AnimationManager::IsShuttingDown())
            AnimationManager::Instance()->ShowInfoBanner(
                Translator::Instance().T("You already have the maximum prestige level!"), 1.5f);
        return;
    }
    action.Execute([this] { onModalIsClosed(); });
}

}  // namespace game
