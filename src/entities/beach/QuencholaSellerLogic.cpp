/*
 * Runs one seller's reward loop and the dialog that shows it. GenerateNextReward draws a wait and
 * a reward, onRewardWaitOver offers the reward, and onCollectReward pays it out and starts the
 * next round, so a round that is not collected holds up the loop. Income changes flow through
 * totalIncome into the reward still being waited for and into the open dialog. The three timed
 * factors, isRewardAvailable and stopped are the state these paths share. Initialize has to run
 * before rounds, boosts or the dialog can work, and DestroyInstance ends the loop for good.
 */
#include "core/state/DialogTypes.h"
#include "entities/beach/QuencholaSellerLogic.h"

#include "chain/EntityEnvironment.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "entities/beach/BeachEnvironment.h"
#include "entities/beach/BeachManager.h"
#include "entities/views/BeachSellerModalControl.h"
#include "entities/views/SellerPersonControl.h"
#include "services/events/GameEvent.h"
#include "liveops/offers/IAPManager.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

using EventType = GameEvent::EventType;
using AdContext = AdManager::AdContext;

namespace {

// A factor of 0 or below does not scale the income.
GigaNumber AsFactor(float factor) { return GigaNumber(factor > 0 ? factor : 1.0f); }

// Takes the permanent mark away; a factor whose countdown still runs keeps its value.
void ReleasePermanent(TimedFactor& factor) {
    // Both values are read before SetIsPermanent, because that call is handed 0 as the new factor.
    // With a factor of 2 and 300 seconds left, 2 is remembered here and put back below.
    const float kept = factor.GetFactor().Value();
    const bool running = factor.GetWorkingTicker().Value() > 0;
    // A factor that is not permanent and still counts down is left untouched; one without a
    // countdown ends at the 0 passed here.
    if (factor.IsPermanent() || !running) factor.SetIsPermanent(false, 0.0f);
    if (running && factor.GetFactor().Value() != kept) factor.GetFactor().SetValue(kept);
}

// The scene's shared icon set; null without one.
Icons* SharedIcons() {
    // Asked before Instance(), so the registry is not looked up while the game shuts down.
    if (LoadedGameObject::IsShuttingDown()) return nullptr;
    LoadedGameObject* registry = LoadedGameObject::Instance();
    return registry ? registry->icons.get() : nullptr;
}

// Takes a pointer to a member instead of a sprite, so the field is read only after the icon set is
// known to exist. Without a set the result is a null sprite.
engine::SpritePtr IconOf(engine::SpritePtr Icons::*sprite) {
    Icons* icons = SharedIcons();
    return icons ? icons->*sprite : nullptr;
}

engine::SpritePtr PermanentVipIcon() {
    Icons* icons = SharedIcons();
    if (!icons) return nullptr;
    // find() leaves the map unchanged when the package has no icon; the result is then null.
    auto found = icons->vipIconsDict.find(IAPManager::VipPackage::PermanentVip);
    return found != icons->vipIconsDict.end() ? found->second : nullptr;
}

// "x 2.5", or "-" for a factor that does not count.
std::string FactorText(float factor) { return factor > 0 ? "x " + FloatNumber(factor).ToString() : "-"; }

// Passes null through, so callers need one check for both a missing button and a missing inner
// button.
TemplateButton* Clickable(IconTextButton* button) { return button ? button->GetTemplateButton() : nullptr; }

}  // namespace

// Prepares the dialog copy and watches the reveal flag; the factors and the reward are not created
// until Initialize. Without a flag nothing is watched, and the seller rests until Initialize is
// called directly.
QuencholaSellerLogic::QuencholaSellerLogic(BeachManager& beachManager, const std::string& beachBaseKey,
                                           const PcId& id, SellerPersonControl* sellerPerson,
                                           BeachSellerModalControl* modalTemplate, engine::Random* randomSource)
    : beach(&beachManager),
      pcId(id),
      baseKey(beachBaseKey + ".QuencholaSellerLogic"),
      quencholaSellerPersonControl(sellerPerson),
      random(randomSource) {
    // Made before the flag is watched, because Initialize draws the first reward and
    // setBeachReward writes it into this copy.
    makeModalCopy(modalTemplate);
    Bool* flag = BeachEnvironments::Current().RevealFlag(pcId, BeachEnvironment::BeachFlag::withBeachSeller);
    if (!flag) return;
    subscriptions.Add(flag->ChangeAsObservable(true)
                          .TakeUntil(onCancelSubscriptions.AsObservable())
                          .Subscribe([this](const bool& revealed) {
                              if (revealed && !isInitialized) Initialize(true);
                          }));
}

// Does not remove the dialog copy or the figure; DestroyInstance does that. Both waits capture a
// bare this, so they must be cancelled before the members go.
QuencholaSellerLogic::~QuencholaSellerLogic() {
    writeBackFactors();
    stopped = true;
    engine::MainLoop::Current().Cancel(rewardWait);
    engine::MainLoop::Current().Cancel(autoCollectWait);
    subscriptions.Clear();
}

void QuencholaSellerLogic::Initialize(bool withBeachSeller) {
    // A second reveal, or one after DestroyInstance, changes nothing. isInitialized is set right
    // below, before any subscription, so a nested call is turned away too.
    if (!withBeachSeller || isInitialized || stopped) return;
    isInitialized = true;
    BeachEnvironment& env = BeachEnvironments::Current();
    const engine::rx::Observable<bool> cancel = onCancelSubscriptions.AsObservable();

    nextAvailableTime.SetValue(FIRST_COUNTDOWN_SECONDS);
    totalIncome.SetValue(GigaNumber());
    // The three factors must exist before the subscriptions below: onVipChange and
    // calculateTotalIncome dereference them without a null check.
    priceFactor = std::make_unique<TimedFactor>(baseKey + ".priceFactor", 0, cancel, 0.0f);
    adFactor = std::make_unique<TimedFactor>(baseKey + ".adFactor", 0, cancel, 0.0f);
    autoCollectSpan = std::make_unique<TimedFactor>(baseKey + ".autoCollectSpan", 0, cancel, 0.0f);
    beachReward = std::make_unique<BeachReward>(random, env.ChipsEnabled());

    if (Bool* vip = env.PermanentVip()) {
        subscriptions.Add(vip->ChangeAsObservable(true).TakeUntil(cancel).Subscribe(
            [this](const bool& has) { onVipChange(has); }));
    }

    // Takes its argument as auto because the idle income delivers a GigaNumber and the factors
    // deliver floats. The value itself is ignored; the total is always worked out afresh from all
    // its sources.
    auto recompute = [this](const auto&) { calculateTotalIncome(); };
    if (LargeNumber* idle = env.IdleIncome(pcId)) {
        subscriptions.Add(idle->ChangeAsObservable(true).TakeUntil(cancel).Subscribe(recompute));
    }
    subscriptions.Add(beach->GetBeachFactor().ChangeAsObservable(false).TakeUntil(cancel).Subscribe(recompute));
    subscriptions.Add(priceFactor->GetFactor().ChangeAsObservable(false).TakeUntil(cancel).Subscribe(recompute));
    subscriptions.Add(adFactor->GetFactor().ChangeAsObservable(false).TakeUntil(cancel).Subscribe(recompute));
    // Gives totalIncome its value before the reward subscription below and before
    // GenerateNextReward computes the first reward from it.
    calculateTotalIncome();

    subscriptions.Add(totalIncome.ChangeAsObservable(true).TakeUntil(cancel).Subscribe(
        [this](const GigaNumber& income) { updateBeachReward(income); }));

    if (SellerPersonControl* figure = quencholaSellerPersonControl.get()) {
        figure->Show();
        figure->SetIsRewardAvailable(isRewardAvailable.Value());
    }

    // Comes after the income is known and the figure is shown. From here on onCollectReward keeps
    // the loop going.
    GenerateNextReward();

    if (SellerPersonControl* figure = quencholaSellerPersonControl.get()) {
        if (GenericButton* collect = figure->GetCollectButton()) {
            subscriptions.Add(collect->ButtonClickAsObservable().TakeUntil(cancel).Subscribe(
                [this](const GenericButton::ButtonType&) { onCollectReward(); }));
        }
        if (GenericButton* seller = figure->GetSellerButton()) {
            subscriptions.Add(seller->ButtonClickAsObservable().TakeUntil(cancel).Subscribe(
                [this](const GenericButton::ButtonType&) { OpenBeachSellerModal(); }));
        }
    }
}

// The emission itself ends the streams bound with TakeUntil; the value true carries no meaning.
// The scheduled waits are not touched, so the reward loop runs on until DestroyInstance or the
// destructor.
void QuencholaSellerLogic::CancelSubscriptions() { onCancelSubscriptions.OnNext(true); }

// The tree holds only what the last save wrote: a boost bought since then would be lost to the next
// seller of this chain (made at the next rendering) unless it is written back now.
void QuencholaSellerLogic::writeBackFactors() {
    for (TimedFactor* factor : {priceFactor.get(), adFactor.get(), autoCollectSpan.get()}) {
        // The factors are null for a seller that was never initialized.
        if (!factor) continue;
        factor->GetWorkingTicker().OnSave();
        factor->GetFactor().OnSave();
    }
}

void QuencholaSellerLogic::DestroyInstance() {
    writeBackFactors();
    // Set before the views go, so that a late ad result, click or wait finds the seller stopped
    // and leaves it alone.
    stopped = true;
    engine::MainLoop::Current().Cancel(rewardWait);
    engine::MainLoop::Current().Cancel(autoCollectWait);
    // 0 stands for no pending wait. The destructor cancels both ids again and must not find old
    // ones here.
    rewardWait = autoCollectWait = 0;
    destroyModalCopy();
    if (SellerPersonControl* figure = quencholaSellerPersonControl.get()) figure->DestroyInstance();
    quencholaSellerPersonControl = nullptr;
}

bool QuencholaSellerLogic::HasPermanentVip() const {
    Bool* vip = BeachEnvironments::Current().PermanentVip();
    return vip && vip->Value();
}

// Multiplies the idle income by the three factors, each counting as 1 when it is 0 or below. An
// idle income of 100 with no beach factor, a price factor of 2 and an ad factor of 1.5 gives 100 ×
// 1 × 2 × 1.5 = 300. Without an idle income the total is 0.
void QuencholaSellerLogic::calculateTotalIncome() {
    LargeNumber* idle = BeachEnvironments::Current().IdleIncome(pcId);
    const GigaNumber income = idle ? idle->Value() : GigaNumber();
    totalIncome.SetValue(income * AsFactor(beach->GetBeachFactor().Value()) *
                         AsFactor(priceFactor->GetFactor().Value()) * AsFactor(adFactor->GetFactor().Value()));
}

void QuencholaSellerLogic::updateBeachReward(const GigaNumber& income) {
    // A reward that is already waiting keeps its value; a boost bought now counts from the next
    // round on.
    if (!beachReward || isRewardAvailable.Value()) return;
    // Reuses the duration drawn for this round, so a change of income alters the reward but not
    // the wait.
    beachReward->UpdateNextBeachReward(rewardDuration, income);
    if (isModalOpen) setBeachReward();
}

void QuencholaSellerLogic::onVipChange(bool hasPermanentVip) {
    // A reward that already waits had its automatic collection decided in onRewardWaitOver, before
    // the change. Collecting it here lets the loop go on without a click. When nothing waits, the
    // call does nothing.
    onCollectReward();
    if (hasPermanentVip) {
        priceFactor->SetIsPermanent(true, PRICE_FACTOR);
        adFactor->SetIsPermanent(true, AD_FACTOR);
        // The span has no multiplier, hence 0; what counts is its countdown, which is not part of
        // the income.
        autoCollectSpan->SetIsPermanent(true, 0.0f);
    } else {
        ReleasePermanent(*priceFactor);
        ReleasePermanent(*adFactor);
        ReleasePermanent(*autoCollectSpan);
    }
}

void QuencholaSellerLogic::GenerateNextReward() {
    // While a reward waits no new one may be drawn, or the waiting one would be overwritten
    // unpaid.
    if (stopped || isRewardAvailable.Value()) return;
    // This one number feeds the reward, the visible countdown and the scheduled wait, which keeps
    // the three in step.
    rewardDuration = (random ? *random : engine::Random::Current()).Range(MIN_REWARD_SECONDS, MAX_REWARD_SECONDS + 1);
    beachReward->GenerateNextBeachReward(rewardDuration, totalIncome.Value());
    setBeachReward();
    nextAvailableTime.SetValue(rewardDuration);
    // At most one reward wait is pending at a time.
    engine::MainLoop::Current().Cancel(rewardWait);
    rewardWait = engine::MainLoop::Current().After(rewardDuration, [this] {
        // Cleared first, because this wait has fired and its id must not be cancelled later as if
        // it were pending.
        rewardWait = 0;
        onRewardWaitOver();
    });
}

void QuencholaSellerLogic::onRewardWaitOver() {
    if (stopped) return;
    // An open dialog listens to this flag and switches its collect button through
    // setBeachRewardAvailable. From here on updateBeachReward leaves the reward alone.
    isRewardAvailable.SetValue(true);
    if (SellerPersonControl* figure = quencholaSellerPersonControl.get()) {
        // A reward of 0 is not offered on the figure, although the flag above is true and the
        // round still waits to be collected.
        figure->SetIsRewardAvailable(beachReward->value > GigaNumber());
        figure->SetReward(*beachReward);
    }
    // Automatic collection is decided once, at the moment the reward arrives. A boost bought while
    // a reward waits is covered by collectFirst in boostWithAd, and a new VIP by onVipChange.
    if (autoCollectSpan->GetWorkingTicker().Value() > 0 || HasPermanentVip()) {
        engine::MainLoop::Current().Cancel(autoCollectWait);
        // The reward stays visible for 2 seconds first. If the player collects it within that
        // time, the next round needs at least 20 seconds, so this callback finds no reward and
        // onCollectReward returns at once.
        autoCollectWait = engine::MainLoop::Current().After(AUTO_COLLECT_DELAY_SECONDS, [this] {
            autoCollectWait = 0;
            if (!stopped) onCollectReward();
        });
    }
}

// Pays the waiting reward into the wallet of its type, then closes the round and opens the next.
// Clicks, the automatic wait, VIP changes and the auto collect boost all end here, so a call with
// nothing to collect must do nothing.
void QuencholaSellerLogic::onCollectReward() {
    if (stopped || !beachReward || !isRewardAvailable.Value()) return;
    EntityEnvironment& wallets = EntityEnvironments::Current();
    // A reference, not a copy: GenerateNextReward refills the same object, so the payout has to be
    // finished before it runs. As isRewardAvailable is still true meanwhile, an income change set
    // off by the payout cannot rewrite the reward either.
    const BeachReward& reward = *beachReward;
    // Chips and supercash are paid in whole units, so 3.7 becomes 3. Cash below uses the full
    // reward value instead.
    const int64_t count = static_cast<int64_t>(reward.value.GetValue());
    // A missing wallet does not stop the round: nothing is paid, and the next reward is drawn as
    // usual.
    switch (reward.rewardType) {
        case RewardType::Chips:
            if (ChipsCounter* chips = wallets.Chips()) chips->ObtainChips(EventType::ObtainChipsBeachReward, count, pcId);
            break;
        case RewardType::Supercash:
            if (SupercashCounter* caps = wallets.Supercash())
                caps->ObtainSupercashReward(EventType::ObtainSupercashBeachReward, count);
            break;
        case RewardType::Cash:
            if (MoneyCounter* cash = wallets.WorldCash(pcId)) {
                cash->ObtainMoney(EventType::ObtainMoneyBeachReward, reward.value, pcId, true);
            } else {
                engine::Log::Error("[QuencholaSellerLogic] The chain's world has no cash wallet; the reward of " +
                                   reward.value.ToString() + " is lost.");
            }
            break;
    }
    // Must be cleared before GenerateNextReward, which returns while the flag is set; in the other
    // order the loop would end here.
    isRewardAvailable.SetValue(false);
    if (SellerPersonControl* figure = quencholaSellerPersonControl.get()) figure->SetIsRewardAvailable(false);
    GenerateNextReward();
}

// Shared path of the three boost buttons: with permanent VIP it shows a banner and no ad,
// otherwise it adds the time once the ad has succeeded.
void QuencholaSellerLogic::boostWithAd(TimedFactor* factor, AdContext context, int64_t seconds, float value,
                                       bool collectFirst) {
    if (!factor || stopped) return;
    BeachEnvironment& env = BeachEnvironments::Current();
    if (HasPermanentVip()) {
        env.ShowInfoBanner(Translator::Instance().T("Boosted permanently"), BANNER_SECONDS);
        return;
    }
    // The ad may end after the seller is gone. The weak pointer expires with him and can be tested
    // without touching this.
    std::weak_ptr<bool> living = alive;
    env.WatchAd(
        [this, living, factor, seconds, value, collectFirst](bool wasSuccessful) {
            // living is tested before stopped, because stopped is a member and may not be read
            // once the seller is destroyed.
            if (!wasSuccessful || living.expired() || stopped) return;
            // Used by the auto collect boost: a reward already waiting got no automatic collection
            // when it arrived, so without this call it would hold up the loop until a click.
            if (collectFirst) onCollectReward();
            factor->IncrementTime(seconds, value);
        },
        context);
}

void QuencholaSellerLogic::onBoostPriceFactorButton() {
    boostWithAd(priceFactor.get(), AdContext::AdBoostPriceFactorQuencholaSeller,
                PRICE_FACTOR_SECONDS, PRICE_FACTOR, false);
}

void QuencholaSellerLogic::onBoostAdFactorButton() {
    boostWithAd(adFactor.get(), AdContext::AdBoostAdFactorQuencholaSeller, AD_FACTOR_SECONDS,
                AD_FACTOR, false);
}

void QuencholaSellerLogic::onAutoCollectButton() {
    boostWithAd(autoCollectSpan.get(), AdContext::AdBoostAutoCollectQuencholaSeller,
                AUTO_COLLECT_SECONDS, 0.0f, true);
}

void QuencholaSellerLogic::onUpgradeBeachButton() { beach->OpenBeachUpgradeModal(); }

void QuencholaSellerLogic::makeModalCopy(BeachSellerModalControl* modalTemplate) {
    // Without a template there is no dialog; the methods that use it check for null, and the
    // reward loop runs without it.
    if (modalTemplate) beachSellerModalControl = modalTemplate->NewInstanceAs<BeachSellerModalControl>();
}

void QuencholaSellerLogic::destroyModalCopy() {
    // The streams are cut before the dialog is destroyed, since their handlers write into its
    // buttons and texts.
    modalSubscriptions.Clear();
    collectClick.Dispose();
    isModalOpen = false;
    if (BeachSellerModalControl* dialog = beachSellerModalControl.get()) dialog->DestroyInstance();
    beachSellerModalControl = nullptr;
}

BeachSellerModalControl* QuencholaSellerLogic::GetBeachSellerModalControl() const {
    return beachSellerModalControl.get();
}

void QuencholaSellerLogic::setBeachReward() {
    BeachSellerModalControl* dialog = beachSellerModalControl.get();
    IconTextButton* display = dialog ? dialog->GetIncomeDisplayButton() : nullptr;
    if (!display || !beachReward) return;
    display->SetText(beachReward->value.ToString());
    switch (beachReward->rewardType) {
        case RewardType::Cash: display->SetIcon(IconOf(&Icons::cashIcon)); break;
        case RewardType::Supercash: display->SetIcon(IconOf(&Icons::bottleCapsIcon)); break;
        case RewardType::Chips: display->SetIcon(IconOf(&Icons::chipsIcon)); break;
    }
}

void QuencholaSellerLogic::OpenBeachSellerModal() {
    if (stopped) return;
    // The click is logged even when there is no dialog to open.
    BeachEnvironments::Current().LogClickOnObject("BeachSeller");
    BeachSellerModalControl* dialog = beachSellerModalControl.get();
    if (!dialog || !isInitialized) return;
    dialog->SetSellerText(Translator::Instance().T("Who wants to have fresh pressed quenchola?"));
    // Fills in the current reward at once; later changes arrive through updateBeachReward while
    // isModalOpen is true.
    setBeachReward();
    // The callbacks below can run after the dialog or the seller is gone, so each is tracked on
    // its own: the dialog by ref, the seller by living. On closing, the dialog is closed even if
    // the seller no longer exists.
    engine::WeakRef<BeachSellerModalControl> ref = dialog;
    std::weak_ptr<bool> living = alive;
    ModalHandler::Instance()->OpenModal(
        dialog,
        [this, ref, living] {
            if (living.expired()) return;
            if (BeachSellerModalControl* d = ref.get()) bindModal(*d);
        },
        [this, ref, living](DialogTypes::CloseType) {
            if (BeachSellerModalControl* d = ref.get()) d->Close();
            if (!living.expired()) isModalOpen = false;
        },
        onCancelSubscriptions.AsObservable());
    isModalOpen = true;
}

void QuencholaSellerLogic::setBeachRewardAvailable(bool available) {
    BeachSellerModalControl* dialog = beachSellerModalControl.get();
    IconTextButton* collect = dialog ? dialog->GetCollectIncomeButton() : nullptr;
    if (!collect) return;
    TemplateButton* button = Clickable(collect);
    if (button) button->SetButtonInteractable(available);
    // Ends the click stream of the previous state through its TakeUntil. It has to come before the
    // new subscription below, which would otherwise be ended at once.
    onBeachRewardAvailable.OnNext(true);
    collectClick.Dispose();
    Translator& tr = Translator::Instance();
    // The text is left alone here, as the countdown stream in bindModal writes it while no reward
    // is available.
    if (!available) {
        collect->SetIcon(IconOf(&Icons::clockIcon));
        return;
    }
    // With automatic collection the button is only a label, so no click is bound.
    if (autoCollectSpan->GetWorkingTicker().Value() > 0 || HasPermanentVip()) {
        collect->SetText(tr.T("auto collect"));
    } else {
        if (button) {
            collectClick = button->ButtonClickAsObservable()
                               .TakeUntil(onBeachRewardAvailable.AsObservable())
                               .TakeUntil(onCancelSubscriptions.AsObservable())
                               .TakeUntil(dialog->CloseAsObservable())
                               .Subscribe([this](const GenericButton::ButtonType&) { onCollectReward(); });
        }
        collect->SetText(tr.T("Collect"));
    }
    collect->SetIcon(IconOf(&Icons::checkIcon));
}

void QuencholaSellerLogic::bindModal(BeachSellerModalControl& dialog) {
    // The dialog copy is opened repeatedly; without this a second opening would bind each button
    // twice and one click would act twice.
    modalSubscriptions.Clear();
    const engine::rx::Observable<bool> cancel = onCancelSubscriptions.AsObservable();
    const engine::rx::Observable<DialogTypes::CloseType> closed = dialog.CloseAsObservable();
    engine::WeakRef<BeachSellerModalControl> ref = &dialog;
    // Ties a stream to both the seller's cancel signal and the closing of this dialog. It is used
    // only inside this method.
    auto until = [&](auto stream) { return stream.TakeUntil(cancel).TakeUntil(closed); };
    auto add = [this](engine::rx::Subscription s) { modalSubscriptions.Add(std::move(s)); };
    BeachEnvironment& env = BeachEnvironments::Current();
    // Read once per opening for the icons, whereas the countdown texts ask again with each value.
    const bool vip = HasPermanentVip();

    add(until(nextAvailableTime.ValueAsObservable(1)).Subscribe([this, ref](const int64_t&) {
        BeachSellerModalControl* d = ref.get();
        // Once a reward is available, setBeachRewardAvailable owns this text and the countdown
        // must not overwrite it.
        if (isRewardAvailable.Value() || !d || !d->GetCollectIncomeButton()) return;
        d->GetCollectIncomeButton()->SetText(Translator::Instance().T(nextAvailableTime.ToString()));
    }));
    add(until(isRewardAvailable.ChangeAsObservable(true)).Subscribe([this](const bool& available) {
        setBeachRewardAvailable(available);
    }));

    struct Boost {
        IconTextButton* button;
        void (QuencholaSellerLogic::*action)();
    };
    for (const Boost& b : {Boost{dialog.GetBoostPriceFactorButton(), &QuencholaSellerLogic::onBoostPriceFactorButton},
                           Boost{dialog.GetBoostAdFactorButton(), &QuencholaSellerLogic::onBoostAdFactorButton},
                           Boost{dialog.GetAutoCollectButton(), &QuencholaSellerLogic::onAutoCollectButton}}) {
        TemplateButton* button = Clickable(b.button);
        if (!button) continue;
        // action is copied into the handler because b refers to a list that is gone when the loop
        // ends.
        add(until(button->ButtonClickAsObservable()).Subscribe([this, action = b.action](const GenericButton::ButtonType&) {
            (this->*action)();
        }));
        // With permanent VIP the button does not depend on an ad being available; a click leads to
        // the banner in boostWithAd.
        if (vip) {
            b.button->SetIcon(PermanentVipIcon());
        } else {
            b.button->SetIcon(IconOf(&Icons::adIcon));
            add(until(env.AdAvailable()).Subscribe([button](const bool& available) {
                button->SetButtonInteractable(available);
            }));
        }
    }
    if (TemplateButton* beachButton = Clickable(dialog.GetUpgradeBeachFactorButton())) {
        add(until(beachButton->ButtonClickAsObservable()).Subscribe([this](const GenericButton::ButtonType&) {
            onUpgradeBeachButton();
        }));
    }

    if (LargeNumber* idle = env.IdleIncome(pcId)) {
        add(until(idle->ChangeAsObservable(true)).Subscribe([ref](const GigaNumber& value) {
            if (BeachSellerModalControl* d = ref.get()) d->SetIdleCashText(value.ToString() + PER_SEC);
        }));
    }
    add(until(totalIncome.ChangeAsObservable(true)).Subscribe([ref](const GigaNumber& value) {
        if (BeachSellerModalControl* d = ref.get()) d->SetTotalIncomeText(value.ToString() + PER_SEC);
    }));
    add(until(beach->GetBeachFactor().ChangeAsObservable(true)).Subscribe([ref](const float& f) {
        if (BeachSellerModalControl* d = ref.get()) d->SetBeachFactorText(FactorText(f));
    }));
    // A factor of 0 shows as "-" although the total counts it as 1; FactorText and AsFactor both
    // test for > 0 and must stay alike.
    add(until(priceFactor->GetFactor().ChangeAsObservable(true)).Subscribe([ref](const float& f) {
        if (BeachSellerModalControl* d = ref.get()) d->SetPriceFactorText(FactorText(f));
    }));
    add(until(adFactor->GetFactor().ChangeAsObservable(true)).Subscribe([ref](const float& f) {
        if (BeachSellerModalControl* d = ref.get()) d->SetAdFactorText(FactorText(f));
    }));

    // The countdown texts of the three boost buttons.
    auto countdownText = [this](TimedFactor& factor, const std::string& offer) {
        Translator& tr = Translator::Instance();
        // Permanent VIP comes before a countdown that still runs, so the remaining time is not
        // shown.
        if (HasPermanentVip()) return tr.T("forever");
        const auto& ticker = factor.GetWorkingTicker();
        return ticker.Value() > 0 ? ticker.ToString() : offer;
    };
    Translator& tr = Translator::Instance();
    // The numbers in both offers are written out and must be changed together with the constants:
    // PRICE_FACTOR 2 for 600 seconds is "x2 for 10 min", AD_FACTOR 1.5 for 900 seconds is "x1.5
    // for 15 min".
    const std::string priceOffer = "x" + std::string("2") + " " + tr.T("for") + " " + "10" + " min";
    const std::string adOffer = "x" + std::string("1.5") + " " + tr.T("for") + " " + "15" + " min";
    // The helper and the offer text are captured by value because this method returns long before
    // the last tick.
    add(until(priceFactor->GetWorkingTicker().ValueAsObservable(1)).Subscribe([this, ref, countdownText, priceOffer](const int64_t&) {
        BeachSellerModalControl* d = ref.get();
        if (IconTextButton* b = d ? d->GetBoostPriceFactorButton() : nullptr) b->SetText(countdownText(*priceFactor, priceOffer));
    }));
    add(until(adFactor->GetWorkingTicker().ValueAsObservable(1)).Subscribe([this, ref, countdownText, adOffer](const int64_t&) {
        BeachSellerModalControl* d = ref.get();
        if (IconTextButton* b = d ? d->GetBoostAdFactorButton() : nullptr) b->SetText(countdownText(*adFactor, adOffer));
    }));
    // Does not use countdownText, since the words "auto collect" go with the time in each case.
    add(until(autoCollectSpan->GetWorkingTicker().ValueAsObservable(1)).Subscribe([this, ref](const int64_t&) {
        BeachSellerModalControl* d = ref.get();
        IconTextButton* b = d ? d->GetAutoCollectButton() : nullptr;
        if (!b) return;
        Translator& t = Translator::Instance();
        const auto& ticker = autoCollectSpan->GetWorkingTicker();
        if (HasPermanentVip()) {
            b->SetText(t.T("forever") + " " + t.T("auto collect"));
        } else if (ticker.Value() > 0) {
            b->SetText(ticker.ToString() + " " + t.T("auto collect"));
        } else {
            // The 30 stands for AUTO_COLLECT_SECONDS, 1800 / 60, and has to follow it.
            b->SetText(t.T("Auto collect for") + " " + "30" + "min");
        }
    }));
}

}  // namespace game
