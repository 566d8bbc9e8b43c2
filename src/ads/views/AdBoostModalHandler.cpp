/*
 * Fills one reusable income-boost dialog for a chain and passes the player's choice of an ad or
 * bottle caps back to that chain. OnLoaded has to run first, because it creates the dialog and
 * hooks up the bottom bar's button. Every opening stores the chain's id in pcId, and the click
 * handlers, the HUD button and showLedger resolve the chain from that id. Changes in the chain's
 * boost ledger flow back through showLedger into the dialog's picture and bar. Closing the dialog
 * ends the streams that one opening bound.
 */
#include "ads/views/AdBoostModalHandler.h"

#include "ads/views/BoostModal.h"
#include "chain/ChainLookup.h"
#include "chain/ChainSignals.h"
#include "chain/GenericProductionChain.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "economy/boosts/BoostItemGroup.h"
#include "economy/shop/VIPManager.h"
#include "engine/Log.h"
#include "liveops/offers/IAPManager.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/HudDialogs.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/WorldHandler.h"

namespace game {

namespace {

// Null during shutdown, when Instance() must not be asked for the registry; callers then pass a
// null sprite or keep the plain ad icon.
Icons* SceneIcons() {
    return LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance()->icons.get();
}

}  // namespace

// Listens for dialog requests from construction on. A request that arrives before OnLoaded finds
// no dialog and ends in the error log of OpenAdBoostModal.
AdBoostModalHandler::AdBoostModalHandler() {
    if (ChainSignals* signals = ChainSignals::Get()) {
        requests = signals->adBoostDialogRequested.Subscribe([this](const PcId& id) { OpenAdBoostModal(id); });
    }
}

// Each link is checked on its own: without a game-state root the managers stay as they were, and
// without a registry or collection the dialog stays null and later openings are refused.
void AdBoostModalHandler::OnLoaded() {
    ServiceCalls::Record("AdBoostModalHandler.OnLoaded");
    if (GameState* root = GameState::InstanceIfExists()) {
        iapManager = root->IapManager.get();
        vipManager = root->VipManager.get();
    }
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    adBoostModal = collection ? collection->Create<BoostModal>(&ModalCollection::boostModal) : nullptr;
    if (!adBoostModal) engine::Log::Info("[AdBoostModalHandler] no income-boost dialog template");
    // The bottom bar's boost button goes through the chain on screen.
    HudDialogs::Instance().OnAdBoostButtonClick = [](const PcId& chainId) {
        // The callback captures nothing and asks for the handler at click time, so it can stay in
        // HudDialogs after the handler is gone.
        AdBoostModalHandler* handler = AdBoostModalHandler::IsShuttingDown() ? nullptr : AdBoostModalHandler::Instance();
        if (!handler) return;
        // Chain() reads pcId, so the id has to be stored before the lookup.
        handler->pcId = chainId;
        if (GenericProductionChain* chain = handler->Chain()) chain->OnAdBoostButtonClick();
    };
}

BoostModal* AdBoostModalHandler::GetModal() const { return adBoostModal.get(); }

// Resolves whatever pcId holds at this moment, and callers must handle null.
GenericProductionChain* AdBoostModalHandler::Chain() const {
    return FindChain(pcId);
}

void AdBoostModalHandler::onModalIsClosed(ModalControl::CloseType) {
    if (BoostModal* modal = adBoostModal.get()) modal->Close();
}

// The id is stored before the checks because Chain() depends on it, so even a refused opening
// leaves pcId on the new chain.
void AdBoostModalHandler::OpenAdBoostModal(const PcId& chainId) {
    pcId = chainId;
    BoostModal* modal = adBoostModal.get();
    GenericProductionChain* chain = Chain();
    if (!modal || !chain || !chain->metrics || ModalHandler::IsShuttingDown()) {
        engine::Log::Error("[AdBoostModalHandler] the income-boost dialog cannot open for this chain");
        return;
    }
    // The dialog object is reused. Without this, buttons bound at an earlier opening could call
    // BoostIncome twice for one click.
    subscriptions.Clear();
    const auto closed = modal->CloseAsObservable();
    // Ends a stream at the dialog's close or at onResetModal, whichever comes first. It refers to
    // locals, so it may be used only while this method runs.
    const auto until = [&](auto stream) { return stream.TakeUntil(closed).TakeUntil(onResetModal.AsObservable()); };

    modal->SetIdleTimeText("");
    modal->SetHeadline("FREE INCOME BOOST");
    modal->SetCashText("2x income for +2h");
    modal->SetInfoText("Be a boss and double your income for additional 2 hours!");

    Icons* icons = SceneIcons();
    // Without a VIP manager the player counts as not entitled and keeps the ad offer.
    const bool entitled =
        vipManager && vipManager->HasIncomeBoostForever();
    using Mode = BoostMode;
    // Fills and binds one offer button. The texts and icon are set even if the inner template
    // button is absent; only the click binding is skipped then.
    const auto offer = [&](HeadlinedIconTextButton* companion, const std::string& text, engine::SpritePtr icon,
                           Mode mode) {
        if (!companion) return;
        companion->SetHeadlineText("+ 2h");
        companion->SetText(text);
        companion->SetIcon(std::move(icon));
        TemplateButton* button = companion->GetTemplateButton();
        if (!button) return;
        button->SetButtonType(ButtonType::IncomeBoost);
        // Only the mode is captured. The chain is resolved at the click, so no pointer to a chain
        // object is held while the dialog is open.
        subscriptions.Add(until(button->ButtonClickAsObservable()).Subscribe([this, mode](const ButtonType&) {
            if (GenericProductionChain* target = Chain()) target->BoostIncome(mode);
        }));
    };
    engine::SpritePtr adIcon = icons ? icons->adIcon : nullptr;
    // An entitled player gets the permanent VIP icon; if the dictionary has no such entry, the ad
    // icon stays.
    if (entitled && icons) {
        auto vip = icons->vipIconsDict.find(IAPManager::VipPackage::PermanentVip);
        if (vip != icons->vipIconsDict.end()) adIcon = vip->second;
    }
    offer(modal->GetBoostWithAdsButton(), "Free", adIcon, Mode::WithAd);
    // Follows the offer call, which binds the button regardless of entitlement; here it is
    // switched off for an entitled player.
    if (HeadlinedIconTextButton* ad = modal->GetBoostWithAdsButton()) {
        if (TemplateButton* button = ad->GetTemplateButton()) button->SetActive(!entitled);
    }
    // The label is a literal equal to BOTTLECAPS_PRICE, so the two have to change together.
    offer(modal->GetBoostWithCapsButton(), "300", icons ? icons->bottleCapsIcon : nullptr, Mode::WithBottleCaps);

    subscriptions.Add(until(chain->metrics->boosts->itemChange.AsObservable()).Subscribe([this](const bool&) {
        showLedger();
    }));
    modal->SetMainIcon(icons ? icons->cashIcon : nullptr);

    ModalHandler::Instance()->OpenModal(modal, {}, [this](ModalControl::CloseType type) { onModalIsClosed(type); });

    // Comes last, so the ledger subscription and the open dialog are in place before the boost
    // changes.
    if (chain->metrics->boosts->GetBoostsByTypes({BoostItem::BoostItemType::IncomeBoost}).empty())
        chain->BoostIncome(Mode::WithAd);
}

// Reduces the ledger to one factor and one countdown, using the first boost of each type. A timed
// boost of factor 2 with 7200 seconds left gives 2 and 7200. An infinite boost of factor 2 plus a
// permanent booster of factor 1 with 1800 seconds left gives 3 and 1800, marked premium. With no
// income boost all values stay zero.
void AdBoostModalHandler::showLedger() {
    BoostModal* modal = adBoostModal.get();
    GenericProductionChain* chain = Chain();
    if (!modal || !chain || !chain->metrics) return;
    const BoostItemGroup& ledger = *chain->metrics->boosts;
    const std::vector<BoostItem*> income = ledger.GetBoostsByTypes({BoostItem::BoostItemType::IncomeBoost});
    const std::vector<BoostItem*> extra = ledger.GetBoostsByTypes({BoostItem::BoostItemType::PermanentBooster});
    float factor = 0;
    float seconds = 0;
    bool hasPremium = false;
    if (!income.empty()) {
        factor = income.front()->GetStagedBoostFactor();
        if (income.front()->isInfinite) {
            hasPremium = true;
            // An infinite boost has no countdown of its own, so the seconds come from the extra
            // booster or stay 0.
            if (!extra.empty()) {
                factor += extra.front()->GetStagedBoostFactor();
                seconds = static_cast<float>(extra.front()->ticker.Value());
            }
        } else {
            seconds = static_cast<float>(income.front()->ticker.Value());
        }
    }
    modal->SetBoost(factor);
    modal->SetBoostSeconds(seconds, hasPremium);
}

}  // namespace game
