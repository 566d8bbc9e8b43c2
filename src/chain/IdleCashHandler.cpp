/*
 * Shows the dialog in which the player picks how waiting idle cash is collected, and passes that
 * choice to the chain. OnLoaded has to create the dialog before OpenCollectIdleCashModal can use
 * it. Each opening replaces the subscriptions of the previous one; clicks and closing feed one
 * trigger stream, and the first mode on it goes to the chain's CollectIdleCash. Meanwhile the ad
 * state switches the look of the main button, and a timed roll counts the amount up. Timer
 * callbacks test the alive token before they touch the handler.
 */
#include "chain/IdleCashHandler.h"

#include <string>

#include "ads/AdManager.h"
#include "chain/views/CollectIdleCashModal.h"
#include "chain/GenericProductionChain.h"
#include "core/state/DialogTypes.h"
#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "core/values/Calculations.h"
#include "economy/shop/VIPManager.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/WorldHandler.h"

namespace game {

namespace {

Icons* SceneIcons() {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    return registry ? registry->icons.get() : nullptr;
}

engine::SpritePtr CashIconOf(const PcId& pcId) {
    WorldAssetHandler* assets = WorldAssetHandler::IsShuttingDown() ? nullptr : WorldAssetHandler::Instance();
    WorldAssetHandler::WorldAssetsCollection* world = assets ? assets->GetWorldAssetsCollection(pcId) : nullptr;
    return world ? world->cashIcon : nullptr;
}

engine::SpritePtr VipIcon(IAPManager::VipPackage package) {
    Icons* icons = SceneIcons();
    if (!icons) return nullptr;
    auto found = icons->vipIconsDict.find(package);
    return found == icons->vipIconsDict.end() ? nullptr : found->second;
}

bool Owns(const std::unique_ptr<BoolFromSavegame>& flag) {
    return flag && flag->Value();
}

}  // namespace

void IdleCashHandler::OnLoaded() {
    ServiceCalls::Record("IdleCashHandler.OnLoaded");
    GameState* root = GameState::InstanceIfExists();
    vipManager = root ? root->VipManager.get() : nullptr;
    LoadedGameObject* registry = LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    if (CollectIdleCashModal* modal = collection ? collection->Create<CollectIdleCashModal>(
                                                       &ModalCollection::collectIdleCashModal)
                                                 : nullptr) {
        collectIdleCashModal = modal;
    } else {
        engine::Log::Error("[IdleCashHandler] no collect-idle-cash dialog");
    }
}

CollectIdleCashModal* IdleCashHandler::GetModal() const {
    return collectIdleCashModal.get();
}

bool IdleCashHandler::hasIdleCashEntitlement() const {
    return vipManager && (Owns(vipManager->hasPermanentIdleCashBoost) || Owns(vipManager->hasPermanentVIP));
}

void IdleCashHandler::OpenCollectIdleCashModal(const PcId& id) {
    CollectIdleCashModal* modal = collectIdleCashModal.get();
    if (!modal) {
        engine::Log::Error("[IdleCashHandler] the collect dialog was asked for before it exists");
        return;
    }
    // A resume while the dialog is open would only add a collect that finds nothing.
    if (modal->IsOpen() || ModalHandler::Instance()->IsRegistered(modal)) return;
    GameState* root = GameState::InstanceIfExists();
    GenericProductionChain* chain = root && root->worldsHandler ? root->worldsHandler->GetPc(id) : nullptr;
    if (!chain || !chain->metrics) {
        engine::Log::Error("[IdleCashHandler] no chain " + id.GetShortId() + " to collect for");
        return;
    }
    pcId = id;
    // Ends the previous opening's click handlers and its listener on triggerCollect; if that
    // listener were still waiting, one choice would also reach the chain of the earlier opening.
    openingSubscriptions.Clear();
    const engine::rx::Observable<DialogTypes::CloseType> closed = modal->CloseAsObservable();
    Translator& tr = Translator::Instance();
    // A snapshot for display. CollectIdleCash reads the chain's figure again when the choice is
    // made and pays from that.
    const GigaNumber cash = chain->metrics->collectableIdleCash.Value();

    modal->SetHeadline("COLLECT YOUR GAINS");
    modal->SetCashText(cash.ToString());
    modal->SetInfoText("Your workers continued working during your absence for");
    modal->SetMultiplyText(tr.T("INCREASE YOUR INCOME!"));
    if (TextControl* idleTime = modal->idleTimeText.get()) idleTime->gameObject().SetActive(true);
    modal->SetIdleTimeText(Calculations::ToTimeString(chain->metrics->idleSeconds.Value()));
    modal->SetMainIcon(CashIconOf(id));

    if (TemplateButton* ad = modal->GetAdTemplateButton()) {
        // The handler sends WithAd whatever the button shows, also when it reads 1x;
        // CollectIdleCash looks for an entitlement and an available ad itself and otherwise pays
        // the plain amount.
        openingSubscriptions.Add(
            ad->ButtonClickAsObservable().TakeUntil(closed).Subscribe([this](const GenericButton::ButtonType&) {
                engine::Log::Info("COLLECT IDLE CASH");
                // The mode has to be sent before Close. Closing sends Default, and the chain's
                // listener takes the first mode it gets, so with 100 waiting the other order would
                // pay 100 where a watched ad pays 200.
                triggerCollect.OnNext(CollectMode::WithAd);
                if (CollectIdleCashModal* m = collectIdleCashModal.get()) m->Close();
            }));
        ad->SetButtonType(GenericButton::ButtonType::DoubleIdleCash);
    }

    if (HeadlinedIconTextButton* caps = modal->GetCollectWithBottlecapsButton()) {
        caps->SetHeadlineText(tr.T("3x"));
        caps->SetText(std::to_string(BOTTLECAPS_PRICE));
        Icons* icons = SceneIcons();
        caps->SetIcon(icons ? icons->bottleCapsIcon : nullptr);
    }
    if (TemplateButton* caps = modal->GetBottlecapsTemplateButton()) {
        openingSubscriptions.Add(
            caps->ButtonClickAsObservable().TakeUntil(closed).Subscribe([this](const GenericButton::ButtonType&) {
                GameState* state = GameState::InstanceIfExists();
                SupercashCounter* wallet = state ? state->SuperCashCounter.get() : nullptr;
                // A refusal leaves the dialog open; the wallet tells the player why.
                if (!wallet || !wallet->SpendSupercash(GameEvent::EventType::SupercashSpendingCollectIdleCash,
                                                       BOTTLECAPS_PRICE, std::string("CollectIdleCash"))) {
                    return;
                }
                triggerCollect.OnNext(CollectMode::WithBottlecaps);
                if (CollectIdleCashModal* m = collectIdleCashModal.get()) m->Close();
            }));
    }

    // The chain is looked up again when the mode comes: a prestige reset may have replaced it.
    openingSubscriptions.Add(triggerCollect.AsObservable().First().Subscribe([id](const CollectMode& mode) {
        // Unlike the click handlers, this listener is not ended by the closing, because Default is
        // sent from the close callback itself. First() ends it after one mode, so WithAd followed
        // by the closing's Default reaches the chain once. The id is captured by value, since the
        // caller's reference may be gone when the choice is made.
        GameState* state = GameState::InstanceIfExists();
        GenericProductionChain* target = state && state->worldsHandler ? state->worldsHandler->GetPc(id) : nullptr;
        if (target) target->CollectIdleCash(mode);
    }));

    // Entitled players need no ad, so the button gets its final look here, and neither the loading
    // waits nor the availability stream is started.
    if (hasIdleCashEntitlement()) {
        if (HeadlinedIconTextButton* ad = modal->GetCollectWithAdButton()) {
            ad->SetHeadlineText(tr.T("2x"));
            ad->SetText(tr.T("Free"));
            // vipManager is known to be set, as hasIdleCashEntitlement has just tested it. With
            // both entitlements owned, the VIP icon wins.
            ad->SetIcon(VipIcon(Owns(vipManager->hasPermanentVIP) ? IAPManager::VipPackage::PermanentVip
                                                                  : IAPManager::VipPackage::PermanentIdleCashBoost));
        }
    } else {
        handleAdLoading();
        if (root->AdManager) {
            openingSubscriptions.Add(root->AdManager->AdAvailableChangeAsObservable(true).TakeUntil(closed).Subscribe(
                [this](const bool& available) { setIsAdAvailable(available); }));
        }
    }

    // Closing collects the plain amount, so a stray click beside the dialog would give up the
    // multiplied offers.
    modal->SetCloseOnBackdropClick(false);
    ModalHandler::Instance()->OpenModal(modal, {},
                                        [this](DialogTypes::CloseType type) { onCollectModalIsClosed(type); });
    displayRollingIdleCashText(cash);
}

void IdleCashHandler::onCollectModalIsClosed(DialogTypes::CloseType /*closeType*/) {
    if (CollectIdleCashModal* modal = collectIdleCashModal.get()) modal->Close();
    // The fallback for a player who closes without choosing, who gets 1x. After a button has sent
    // its mode the chain's listener has already ended, and this value changes nothing.
    triggerCollect.OnNext(CollectMode::Default);
}

// An ad that arrives turns the button to 2x at once, without waiting for the timers. Losing the ad
// changes just the flag, which those timers read when they fire.
void IdleCashHandler::setIsAdAvailable(bool isAvailable) {
    isAdAvailable = isAvailable;
    if (isAvailable) switchCollectButtonFunction(MainButtonFunction::CollectBoosted);
}

// The waits are not ended by closing the dialog: they only change the looks of a closed dialog.
void IdleCashHandler::handleAdLoading() {
    engine::MainLoop* loop = engine::MainLoop::CurrentOrNull();
    if (!loop) return;
    std::weak_ptr<const bool> living = alive;
    // Chooses the button's look in two stages. After the first wait it shows 1x when offline, 2x
    // when an ad is ready, and otherwise Loading Video; a second wait then ends in 1x if there is
    // still no ad. An ad arriving between the stages switches to 2x through setIsAdAvailable, and
    // the second check leaves that alone.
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

// Changes the looks alone; the click handler stays the same in each state. The label is a
// forecast, as CollectIdleCash decides the factor when the click comes.
void IdleCashHandler::switchCollectButtonFunction(MainButtonFunction fn) {
    CollectIdleCashModal* modal = collectIdleCashModal.get();
    HeadlinedIconTextButton* button = modal ? modal->GetCollectWithAdButton() : nullptr;
    TemplateButton* face = modal ? modal->GetAdTemplateButton() : nullptr;
    if (!button || !face || fn == MainButtonFunction::None) return;
    Icons* icons = SceneIcons();
    using Color = TemplateButton::ButtonColor;
    switch (fn) {
        case MainButtonFunction::Loading:
            face->SetColor(Color::COLOR_BLUE);
            button->SetText("Loading Video");
            button->SetHeadlineText("");
            button->SetIcon(icons ? icons->loadingIcon : nullptr);
            break;
        case MainButtonFunction::Collect:
            face->SetColor(Color::COLOR_BLUE);
            button->SetText("FREE");
            button->SetHeadlineText("1x");
            button->SetIcon(icons ? icons->checkIcon : nullptr);
            break;
        case MainButtonFunction::CollectBoosted:
            face->SetColor(Color::COLOR_GREEN);
            button->SetText("FREE");
            button->SetHeadlineText("2x");
            button->SetIcon(icons ? icons->adIcon : nullptr);
            face->SetHighlightAnimation(GenericButton::HighlightType::SWIPE_AND_JUMP);
            break;
        case MainButtonFunction::None:
            break;
    }
}

void IdleCashHandler::displayRollingIdleCashText(const GigaNumber& number) {
    // Raised even when nothing will roll, so that a count still running from an earlier opening
    // stops: its steps carry the old number, say 4, and end when they find 5.
    const uint64_t rolling = ++rollingGeneration;
    CollectIdleCashModal* modal = collectIdleCashModal.get();
    if (!modal) return;
    if (!(number > GigaNumber())) {
        modal->SetCashText(number.ToString());
        return;
    }
    // The roll starts at one step, not at zero: if ROLLING_STEPS were 20, an amount of 1000 would
    // appear as 50, 100 and so on up to 1000.
    const GigaNumber step = number / GigaNumber(ROLLING_STEPS);
    rollingStep(step, step, number, rolling);
}

void IdleCashHandler::rollingStep(GigaNumber shown, GigaNumber step, GigaNumber number, uint64_t rolling) {
    CollectIdleCashModal* modal = collectIdleCashModal.get();
    // A later opening counts its own amount.
    if (!modal || rolling != rollingGeneration) return;
    engine::MainLoop* loop = engine::MainLoop::CurrentOrNull();
    // The last text is the exact amount and not the summed steps, so rounding in the division does
    // not show at the end. Without a main loop there can be no next step, and the full amount
    // appears at once.
    if (!(shown < number) || !loop) {
        modal->SetCashText(number.ToString());
        return;
    }
    modal->SetCashText(shown.ToString());
    std::weak_ptr<const bool> living = alive;
    loop->After(ROLLING_STEP_SECONDS, [this, living, shown, step, number, rolling] {
        if (!living.expired()) rollingStep(shown + step, step, number, rolling);
    });
}

}  // namespace game
