/*
 * Connects one seller with a private copy of the beach seller dialog. Bind makes the copy and puts
 * the binding on it; BindTo then listens for the seller's reward and open signals. Open hands the
 * copy to the modal handler, whose open callback runs BindModal and whose close callback reports
 * back to the seller. Subscriptions come in two groups: those in bindings last until Unbind, while
 * those in modalSubscriptions also end with the dialog's closing or the seller's cancel signal.
 * Many callbacks hold the seller as a plain pointer, so he must outlive them or Unbind must run
 * first.
 */
#include "entities/views/SellerBinding.h"

#include <string>

#include "entities/beach/BeachEnvironment.h"
#include "entities/beach/BeachManager.h"
#include "entities/beach/QuencholaSellerLogic.h"
#include "entities/views/BeachSellerModalControl.h"
#include "liveops/offers/IAPManager.h"
#include "ui/localisation/Translator.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

using RewardType = BeachReward::RewardType;

// The scene's shared icon set; null without one.
Icons* SharedIcons() {
    // The shutdown check comes first, so that the registry is not asked for while the game is
    // being torn down.
    if (LoadedGameObject::IsShuttingDown()) return nullptr;
    LoadedGameObject* registry = LoadedGameObject::Instance();
    return registry ? registry->icons.get() : nullptr;
}

// Takes a pointer to a member, so that callers name the icon, as in IconOf(&Icons::clockIcon), and
// the null check stays in one place.
engine::SpritePtr IconOf(engine::SpritePtr Icons::*sprite) {
    Icons* icons = SharedIcons();
    return icons ? icons->*sprite : nullptr;
}

engine::SpritePtr PermanentVipIcon() {
    Icons* icons = SharedIcons();
    if (!icons) return nullptr;
    // Uses find, not indexing, so that a package without an icon gives null and adds no empty
    // entry to the shared set.
    auto found = icons->vipIconsDict.find(IAPManager::VipPackage::PermanentVip);
    return found != icons->vipIconsDict.end() ? found->second : nullptr;
}

// "x 2.5", or "-" for a factor that does not count.
std::string FactorText(float factor) { return factor > 0 ? "x " + FloatNumber(factor).ToString() : "-"; }

TemplateButton* Clickable(IconTextButton* button) { return button ? button->GetTemplateButton() : nullptr; }

}  // namespace

SellerBinding* SellerBinding::Bind(BeachSellerModalControl* dialogTemplate, QuencholaSellerLogic& seller) {
    BeachSellerModalControl* copy = dialogTemplate ? dialogTemplate->NewInstanceAs<BeachSellerModalControl>() : nullptr;
    if (!copy) return nullptr;
    auto* binding = copy->gameObject().AddComponent<SellerBinding>();
    binding->dialog = copy;
    binding->BindTo(seller);
    return binding;
}

void SellerBinding::BindTo(QuencholaSellerLogic& s) {
    BeachSellerModalControl* d = dialog.get();
    if (!d) return;
    // Old subscriptions go first; binding twice would otherwise run each handler twice and, with
    // another seller, keep listening to the old one.
    bindings.Clear();
    seller = &s;
    s.dialogView.Set(*this, *d, d->gameObject());
    // A reward drawn before the binding shows as well.
    SetBeachReward();
    s.onShowReward.AsObservable().Subscribe([this](const bool&) { SetBeachReward(); }).AddTo(bindings);
    s.onOpenDialog.AsObservable().Subscribe([this](const bool&) { Open(); }).AddTo(bindings);
}

BeachSellerModalControl* SellerBinding::GetDialog() const { return dialog.get(); }

void SellerBinding::Unbind() {
    // Subscriptions end before the seller is cleared, since their callbacks use him. Clearing the
    // pointer also makes a late modal callback leave him alone. The copy goes last because this
    // component lives on its object.
    bindings.Clear();
    modalSubscriptions.Clear();
    collectClick.Dispose();
    seller = nullptr;
    if (BeachSellerModalControl* d = dialog.get()) d->DestroyInstance();
}

void SellerBinding::SetBeachReward() {
    BeachSellerModalControl* d = dialog.get();
    IconTextButton* display = d ? d->GetIncomeDisplayButton() : nullptr;
    const BeachReward* reward = seller ? seller->GetBeachReward() : nullptr;
    // Until a reward is drawn, the display keeps what it had.
    if (!display || !reward) return;
    display->SetText(reward->value.ToString());
    switch (reward->rewardType) {
        case RewardType::Cash: display->SetIcon(IconOf(&Icons::cashIcon)); break;
        case RewardType::Supercash: display->SetIcon(IconOf(&Icons::bottleCapsIcon)); break;
        case RewardType::Chips: display->SetIcon(IconOf(&Icons::chipsIcon)); break;
    }
}

void SellerBinding::Open() {
    BeachSellerModalControl* d = dialog.get();
    if (!d || !seller) return;
    d->SetSellerText(Translator::Instance().T("Who wants to have fresh pressed quenchola?"));
    SetBeachReward();
    // The copy or the binding may be gone when the modal handler runs its callbacks. With weak
    // references each part is checked for itself: closing still closes the copy when the binding
    // has already let go of its seller.
    engine::WeakRef<BeachSellerModalControl> ref = d;
    engine::WeakRef<SellerBinding> self = this;
    ModalHandler::Instance()->OpenModal(
        d,
        [self, ref] {
            SellerBinding* b = self.get();
            BeachSellerModalControl* copy = ref.get();
            if (b && b->seller && copy) b->BindModal(*copy);
        },
        [self, ref](ModalControl::CloseType) {
            if (BeachSellerModalControl* copy = ref.get()) copy->Close();
            SellerBinding* b = self.get();
            if (b && b->seller) b->seller->OnDialogClosed();
        },
        seller->CancelAsObservable());
}

void SellerBinding::SetBeachRewardAvailable(bool available) {
    BeachSellerModalControl* d = dialog.get();
    IconTextButton* collect = d ? d->GetCollectIncomeButton() : nullptr;
    if (!collect || !seller) return;
    TemplateButton* button = Clickable(collect);
    if (button) button->SetButtonInteractable(available);
    // Ends the previous click subscription through its TakeUntil. This must come before the new
    // subscription below, which listens to the same subject and would otherwise end at once.
    onBeachRewardAvailable.OnNext(true);
    collectClick.Dispose();
    Translator& tr = Translator::Instance();
    if (!available) {
        // The text is left alone here: the countdown in BindModal writes the time left while no
        // reward is available.
        collect->SetIcon(IconOf(&Icons::clockIcon));
        return;
    }
    TimedFactor* autoCollect = seller->GetAutoCollectSpan();
    // With auto collect running or permanent VIP, the button shows its text but gets no click
    // handler. Without VIP, a ticker at 0 gives "Collect" with a handler, and a ticker at 90 gives
    // "auto collect" without one.
    if ((autoCollect && autoCollect->GetWorkingTicker().Value() > 0) || seller->HasPermanentVip()) {
        collect->SetText(tr.T("auto collect"));
    } else {
        if (button) {
            QuencholaSellerLogic* s = seller;
            collectClick = button->ButtonClickAsObservable()
                               .TakeUntil(onBeachRewardAvailable.AsObservable())
                               .TakeUntil(s->CancelAsObservable())
                               .TakeUntil(d->CloseAsObservable())
                               .Subscribe([s](const GenericButton::ButtonType&) { s->onCollectReward(); });
        }
        collect->SetText(tr.T("Collect"));
    }
    collect->SetIcon(IconOf(&Icons::checkIcon));
}

void SellerBinding::BindModal(BeachSellerModalControl& d) {
    // The same copy is opened again and again, so what is left from the last opening is dropped
    // first.
    modalSubscriptions.Clear();
    QuencholaSellerLogic& s = *seller;
    QuencholaSellerLogic* sp = seller;
    const engine::rx::Observable<bool> cancel = s.CancelAsObservable();
    const engine::rx::Observable<ModalControl::CloseType> closed = d.CloseAsObservable();
    engine::WeakRef<BeachSellerModalControl> ref = &d;
    // A stream passed through until stops at whichever comes first, the seller's cancel or the
    // dialog's close. The helper refers to locals of this method, so a callback that runs later
    // must not capture it.
    auto until = [&](auto stream) { return stream.TakeUntil(cancel).TakeUntil(closed); };
    auto add = [this](engine::rx::Subscription sub) { modalSubscriptions.Add(std::move(sub)); };
    BeachEnvironment& env = BeachEnvironments::Current();
    const bool vip = s.HasPermanentVip();

    add(until(s.GetNextAvailableTime().ValueAsObservable(1)).Subscribe([sp, ref](const int64_t&) {
        BeachSellerModalControl* copy = ref.get();
        // While a reward waits, SetBeachRewardAvailable decides the button's text, and the
        // countdown must not write over it.
        if (sp->IsRewardAvailable().Value() || !copy || !copy->GetCollectIncomeButton()) return;
        copy->GetCollectIncomeButton()->SetText(Translator::Instance().T(sp->GetNextAvailableTime().ToString()));
    }));
    add(until(s.IsRewardAvailable().ChangeAsObservable(true)).Subscribe([this](const bool& available) {
        SetBeachRewardAvailable(available);
    }));

    struct Boost {
        IconTextButton* button;
        void (QuencholaSellerLogic::*action)();
    };
    for (const Boost& b : {Boost{d.GetBoostPriceFactorButton(), &QuencholaSellerLogic::onBoostPriceFactorButton},
                           Boost{d.GetBoostAdFactorButton(), &QuencholaSellerLogic::onBoostAdFactorButton},
                           Boost{d.GetAutoCollectButton(), &QuencholaSellerLogic::onAutoCollectButton}}) {
        TemplateButton* button = Clickable(b.button);
        if (!button) continue;
        // The action is copied into the callback because b belongs to a temporary list that is
        // gone after the loop.
        add(until(button->ButtonClickAsObservable()).Subscribe([sp, action = b.action](const GenericButton::ButtonType&) {
            (sp->*action)();
        }));
        // With permanent VIP the boost does not hang on an ad, so ad availability is not followed.
        // Otherwise the button can be tapped only while an ad is available.
        if (vip) {
            b.button->SetIcon(PermanentVipIcon());
        } else {
            b.button->SetIcon(IconOf(&Icons::adIcon));
            add(until(env.AdAvailable()).Subscribe([button](const bool& available) {
                button->SetButtonInteractable(available);
            }));
        }
    }
    if (TemplateButton* beachButton = Clickable(d.GetUpgradeBeachFactorButton())) {
        add(until(beachButton->ButtonClickAsObservable()).Subscribe([sp](const GenericButton::ButtonType&) {
            sp->onUpgradeBeachButton();
        }));
    }

    // When there is no idle income for this id, the idle cash text stays as it is.
    if (LargeNumber* idle = env.IdleIncome(s.GetPcId())) {
        add(until(idle->ChangeAsObservable(true)).Subscribe([ref](const GigaNumber& value) {
            if (BeachSellerModalControl* copy = ref.get())
                copy->SetIdleCashText(value.ToString() + QuencholaSellerLogic::PER_SEC);
        }));
    }
    add(until(s.GetTotalIncome().ChangeAsObservable(true)).Subscribe([ref](const GigaNumber& value) {
        if (BeachSellerModalControl* copy = ref.get())
            copy->SetTotalIncomeText(value.ToString() + QuencholaSellerLogic::PER_SEC);
    }));
    add(until(s.GetBeach().GetBeachFactor().ChangeAsObservable(true)).Subscribe([ref](const float& f) {
        if (BeachSellerModalControl* copy = ref.get()) copy->SetBeachFactorText(FactorText(f));
    }));
    add(until(s.GetPriceFactor()->GetFactor().ChangeAsObservable(true)).Subscribe([ref](const float& f) {
        if (BeachSellerModalControl* copy = ref.get()) copy->SetPriceFactorText(FactorText(f));
    }));
    add(until(s.GetAdFactor()->GetFactor().ChangeAsObservable(true)).Subscribe([ref](const float& f) {
        if (BeachSellerModalControl* copy = ref.get()) copy->SetAdFactorText(FactorText(f));
    }));

    // The countdown texts of the three boost buttons.
    auto countdownText = [sp](TimedFactor& factor, const std::string& offer) {
        Translator& tr = Translator::Instance();
        // VIP is checked at each ticker value and wins over the time left.
        if (sp->HasPermanentVip()) return tr.T("forever");
        const auto& ticker = factor.GetWorkingTicker();
        return ticker.Value() > 0 ? ticker.ToString() : offer;
    };
    Translator& tr = Translator::Instance();
    // The offers are fixed texts, "x2 for 10 min" and "x1.5 for 15 min" before translation. They
    // are not read from the factors, so a change to a boost has to be repeated here.
    const std::string priceOffer = "x" + std::string("2") + " " + tr.T("for") + " " + "10" + " min";
    const std::string adOffer = "x" + std::string("1.5") + " " + tr.T("for") + " " + "15" + " min";
    TimedFactor* price = s.GetPriceFactor();
    TimedFactor* ad = s.GetAdFactor();
    TimedFactor* autoCollect = s.GetAutoCollectSpan();
    add(until(price->GetWorkingTicker().ValueAsObservable(1)).Subscribe([ref, countdownText, price, priceOffer](const int64_t&) {
        BeachSellerModalControl* copy = ref.get();
        if (IconTextButton* b = copy ? copy->GetBoostPriceFactorButton() : nullptr) b->SetText(countdownText(*price, priceOffer));
    }));
    add(until(ad->GetWorkingTicker().ValueAsObservable(1)).Subscribe([ref, countdownText, ad, adOffer](const int64_t&) {
        BeachSellerModalControl* copy = ref.get();
        if (IconTextButton* b = copy ? copy->GetBoostAdFactorButton() : nullptr) b->SetText(countdownText(*ad, adOffer));
    }));
    // Does not share countdownText because the label keeps its words beside the time: a ticker
    // above zero gives the time followed by "auto collect", and zero gives "Auto collect for
    // 30min".
    add(until(autoCollect->GetWorkingTicker().ValueAsObservable(1)).Subscribe([sp, ref, autoCollect](const int64_t&) {
        BeachSellerModalControl* copy = ref.get();
        IconTextButton* b = copy ? copy->GetAutoCollectButton() : nullptr;
        if (!b) return;
        Translator& t = Translator::Instance();
        const auto& ticker = autoCollect->GetWorkingTicker();
        if (sp->HasPermanentVip()) {
            b->SetText(t.T("forever") + " " + t.T("auto collect"));
        } else if (ticker.Value() > 0) {
            b->SetText(ticker.ToString() + " " + t.T("auto collect"));
        } else {
            b->SetText(t.T("Auto collect for") + " " + "30" + "min");
        }
    }));
}

}  // namespace game
