/*
 * Runs one idle-cash dialog through repeated openings. OnLoaded has to come first: it creates the
 * dialog and subscribes to the handler, whose requests lead to open and whose button states lead
 * to showButtonFunction. An opening wires the clicks, takes an offer from the handler, fills the
 * dialog, opens it and starts the cash count, and its end goes back to the handler through
 * onCollectModalIsClosed. The dialog is held weakly and looked up anew in the callbacks, since it
 * can be gone by the time they run.
 */
#include "chain/views/CollectIdleCashPresenter.h"

#include <string>

#include "chain/views/CollectIdleCashModal.h"
#include "core/values/Calculations.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "liveops/offers/IAPManager.h"
#include "ui/localisation/Translator.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

// The shutdown test comes before Instance, so teardown does not reach for the singleton; callers
// get null and show no icon.
Icons* SceneIcons() {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    return registry ? registry->icons.get() : nullptr;
}

// Null, and so no picture, when no asset collection is found for the chain.
engine::SpritePtr CashIconOf(const PcId& pcId) {
    WorldAssetHandler* assets = WorldAssetHandler::IsShuttingDown() ? nullptr : WorldAssetHandler::Instance();
    WorldAssetHandler::WorldAssetsCollection* world = assets ? assets->GetWorldAssetsCollection(pcId) : nullptr;
    return world ? world->cashIcon : nullptr;
}

engine::SpritePtr VipIcon(IAPManager::VipPackage package) {
    Icons* icons = SceneIcons();
    if (!icons) return nullptr;
    // Looked up with find, because indexing the map would add an empty entry for an unknown
    // package.
    auto found = icons->vipIconsDict.find(package);
    return found == icons->vipIconsDict.end() ? nullptr : found->second;
}

IdleCashHandler* Handler() { return IdleCashHandler::IsShuttingDown() ? nullptr : IdleCashHandler::Instance(); }

}  // namespace

void CollectIdleCashPresenter::OnLoaded() {
    LoadedGameObject* registry = LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    CollectIdleCashModal* modal =
        collection ? collection->Create<CollectIdleCashModal>(&ModalCollection::collectIdleCashModal) : nullptr;
    if (!modal) {
        engine::Log::Error("[IdleCashHandler] no collect-idle-cash dialog");
        return;
    }
    collectIdleCashModal = modal;
    IdleCashHandler* handler = Handler();
    if (!handler) return;
    // Dropping earlier subscriptions first keeps a second OnLoaded from answering one request
    // twice.
    handlerSubscriptions.Clear();
    handlerSubscriptions.Add(handler->openRequested.Subscribe([this](const PcId& id) { open(id); }));
    handlerSubscriptions.Add(
        handler->buttonFunction.Subscribe([this](const MainButtonFunction& fn) { showButtonFunction(fn); }));
}

CollectIdleCashModal* CollectIdleCashPresenter::GetModal() const { return collectIdleCashModal.get(); }

void CollectIdleCashPresenter::open(const PcId& id) {
    CollectIdleCashModal* modal = collectIdleCashModal.get();
    IdleCashHandler* handler = Handler();
    if (!modal || !handler) {
        engine::Log::Error("[IdleCashHandler] the collect dialog was asked for before it exists");
        return;
    }
    // A resume while the dialog is open would only add a collect that finds nothing.
    if (modal->IsOpen() || ModalHandler::Instance()->IsRegistered(modal)) return;
    // Click subscriptions of an earlier opening go first, or one click could collect twice.
    openingSubscriptions.Clear();
    const engine::rx::Observable<ModalControl::CloseType> closed = modal->CloseAsObservable();

    if (TemplateButton* ad = modal->GetAdTemplateButton()) {
        openingSubscriptions.Add(
            ad->ButtonClickAsObservable().TakeUntil(closed).Subscribe([this](const GenericButton::ButtonType&) {
                // The dialog closes whatever CollectWithAd does, as no result is looked at here.
                if (IdleCashHandler* h = Handler()) h->CollectWithAd();
                if (CollectIdleCashModal* m = collectIdleCashModal.get()) m->Close();
            }));
    }
    if (TemplateButton* caps = modal->GetBottlecapsTemplateButton()) {
        openingSubscriptions.Add(
            caps->ButtonClickAsObservable().TakeUntil(closed).Subscribe([this](const GenericButton::ButtonType&) {
                IdleCashHandler* h = Handler();
                // A refused bottle-cap collect leaves the dialog open, so the player can still
                // pick another way out.
                if (!h || !h->CollectWithBottlecaps()) return;
                if (CollectIdleCashModal* m = collectIdleCashModal.get()) m->Close();
            }));
    }

    // Asked for after the checks above, so a request that cannot be shown does not begin an
    // opening at the handler. Without an offer the fresh click subscriptions are dropped and the
    // dialog stays shut.
    const std::optional<IdleCashHandler::Offer> offer = handler->BeginOpening(id);
    if (!offer) {
        openingSubscriptions.Clear();
        return;
    }
    Translator& tr = Translator::Instance();
    modal->SetHeadline("COLLECT YOUR GAINS");
    modal->SetCashText(offer->cash.ToString());
    modal->SetInfoText("Your workers continued working during your absence for");
    // This setter shows text as given, hence the translation here and not in the lines before it.
    modal->SetMultiplyText(tr.T("INCREASE YOUR INCOME!"));
    if (TextControl* idleTime = modal->idleTimeText.get()) idleTime->gameObject().SetActive(true);
    modal->SetIdleTimeText(Calculations::ToTimeString(offer->idleSeconds));
    modal->SetMainIcon(CashIconOf(id));
    if (TemplateButton* ad = modal->GetAdTemplateButton()) ad->SetButtonType(GenericButton::ButtonType::DoubleIdleCash);
    if (HeadlinedIconTextButton* caps = modal->GetCollectWithBottlecapsButton()) {
        caps->SetHeadlineText(tr.T("3x"));
        caps->SetText(std::to_string(IdleCashHandler::BOTTLECAPS_PRICE));
        Icons* icons = SceneIcons();
        caps->SetIcon(icons ? icons->bottleCapsIcon : nullptr);
    }
    // An entitled player sees a free 2x collect with a VIP icon; permanent VIP goes before the
    // idle-cash boost when the icon is picked.
    if (offer->entitled) {
        if (HeadlinedIconTextButton* ad = modal->GetCollectWithAdButton()) {
            ad->SetHeadlineText(tr.T("2x"));
            ad->SetText(tr.T("Free"));
            ad->SetIcon(VipIcon(offer->permanentVip ? IAPManager::VipPackage::PermanentVip
                                                    : IAPManager::VipPackage::PermanentIdleCashBoost));
        }
    }

    // A tap beside the dialog must not close it, since a close is reported to the handler as the
    // end of the opening.
    modal->SetCloseOnBackdropClick(false);
    ModalHandler::Instance()->OpenModal(modal, {},
                                        [this](ModalControl::CloseType type) { onCollectModalIsClosed(type); });
    displayRollingIdleCashText(offer->cash);
}

// Serves as the close callback given to OpenModal, so the ways out meet here. The close type makes
// no difference to what is reported.
void CollectIdleCashPresenter::onCollectModalIsClosed(ModalControl::CloseType /*closeType*/) {
    if (CollectIdleCashModal* modal = collectIdleCashModal.get()) modal->Close();
    if (IdleCashHandler* handler = Handler()) handler->onCollectModalIsClosed();
}

void CollectIdleCashPresenter::showButtonFunction(MainButtonFunction fn) {
    CollectIdleCashModal* modal = collectIdleCashModal.get();
    HeadlinedIconTextButton* button = modal ? modal->GetCollectWithAdButton() : nullptr;
    TemplateButton* face = modal ? modal->GetAdTemplateButton() : nullptr;
    // None leaves the button's present look untouched.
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

void CollectIdleCashPresenter::displayRollingIdleCashText(const GigaNumber& number) {
    // Raised before any early return, so that a count still running from an earlier call stops at
    // its next step.
    const uint64_t rolling = ++rollingGeneration;
    CollectIdleCashModal* modal = collectIdleCashModal.get();
    if (!modal) return;
    // Zero or a negative amount has nothing to count up to and is shown at once.
    if (!(number > GigaNumber())) {
        modal->SetCashText(number.ToString());
        return;
    }
    // With 40 steps and an amount of 400 the step is 10: the text shows 10 at once, then 20 and so
    // on to 390, and 400 last.
    const GigaNumber step = number / GigaNumber(IdleCashHandler::ROLLING_STEPS);
    rollingStep(step, step, number, rolling);
}

void CollectIdleCashPresenter::rollingStep(GigaNumber shown, GigaNumber step, GigaNumber number, uint64_t rolling) {
    CollectIdleCashModal* modal = collectIdleCashModal.get();
    // A later opening counts its own amount.
    if (!modal || rolling != rollingGeneration) return;
    engine::MainLoop* loop = engine::MainLoop::CurrentOrNull();
    // The end shows the number itself and not the sum of the steps, so rounding in the additions
    // cannot leave a wrong total. Without a main loop the count is skipped and the total appears
    // at once.
    if (!(shown < number) || !loop) {
        modal->SetCashText(number.ToString());
        return;
    }
    modal->SetCashText(shown.ToString());
    std::weak_ptr<const bool> living = alive;
    // The token is tested before the presenter is touched: the presenter holds the owning pointer,
    // so an expired token means it is gone.
    loop->After(IdleCashHandler::ROLLING_STEP_SECONDS, [this, living, shown, step, number, rolling] {
        if (!living.expired()) rollingStep(shown + step, step, number, rolling);
    });
}

}  // namespace game
