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
#include "services/events/GameEvent.h"
#include "ui/localisation/Translator.h"

namespace game {

using EventType = GameEvent::EventType;
using AdContext = AdManager::AdContext;

namespace {

// A factor of 0 or below does not scale the income.
GigaNumber AsFactor(float factor) { return GigaNumber(factor > 0 ? factor : 1.0f); }

// Takes the permanent mark away; a factor whose countdown still runs keeps its value.
void ReleasePermanent(TimedFactor& factor) {
    const float kept = factor.GetFactor().Value();
    const bool running = factor.GetWorkingTicker().Value() > 0;
    if (factor.IsPermanent() || !running) factor.SetIsPermanent(false, 0.0f);
    if (running && factor.GetFactor().Value() != kept) factor.GetFactor().SetValue(kept);
}

}  // namespace

QuencholaSellerLogic::QuencholaSellerLogic(BeachManager& beachManager, const std::string& beachBaseKey,
                                           const PcId& id, engine::Random* randomSource)
    : beach(&beachManager), pcId(id), baseKey(beachBaseKey + ".QuencholaSellerLogic"), random(randomSource) {
    Bool* flag = BeachEnvironments::Current().RevealFlag(pcId, BeachEnvironment::BeachFlag::withBeachSeller);
    if (!flag) return;
    subscriptions.Add(flag->ChangeAsObservable(true)
                          .TakeUntil(onCancelSubscriptions.AsObservable())
                          .Subscribe([this](const bool& revealed) {
                              if (revealed && !isInitialized) Initialize(true);
                          }));
}

QuencholaSellerLogic::~QuencholaSellerLogic() {
    writeBackFactors();
    stopped = true;
    engine::MainLoop::Current().Cancel(rewardWait);
    engine::MainLoop::Current().Cancel(autoCollectWait);
    subscriptions.Clear();
    figureView.Release();
    dialogView.Release();
}

void QuencholaSellerLogic::Initialize(bool withBeachSeller) {
    if (!withBeachSeller || isInitialized || stopped) return;
    isInitialized = true;
    BeachEnvironment& env = BeachEnvironments::Current();
    const engine::rx::Observable<bool> cancel = onCancelSubscriptions.AsObservable();

    nextAvailableTime.SetValue(FIRST_COUNTDOWN_SECONDS);
    totalIncome.SetValue(GigaNumber());
    priceFactor = std::make_unique<TimedFactor>(baseKey + ".priceFactor", 0, cancel, 0.0f);
    adFactor = std::make_unique<TimedFactor>(baseKey + ".adFactor", 0, cancel, 0.0f);
    autoCollectSpan = std::make_unique<TimedFactor>(baseKey + ".autoCollectSpan", 0, cancel, 0.0f);
    beachReward = std::make_unique<BeachReward>(random, env.ChipsEnabled());

    if (Bool* vip = env.PermanentVip()) {
        subscriptions.Add(vip->ChangeAsObservable(true).TakeUntil(cancel).Subscribe(
            [this](const bool& has) { onVipChange(has); }));
    }

    auto recompute = [this](const auto&) { calculateTotalIncome(); };
    if (LargeNumber* idle = env.IdleIncome(pcId)) {
        subscriptions.Add(idle->ChangeAsObservable(true).TakeUntil(cancel).Subscribe(recompute));
    }
    subscriptions.Add(beach->GetBeachFactor().ChangeAsObservable(false).TakeUntil(cancel).Subscribe(recompute));
    subscriptions.Add(priceFactor->GetFactor().ChangeAsObservable(false).TakeUntil(cancel).Subscribe(recompute));
    subscriptions.Add(adFactor->GetFactor().ChangeAsObservable(false).TakeUntil(cancel).Subscribe(recompute));
    calculateTotalIncome();

    subscriptions.Add(totalIncome.ChangeAsObservable(true).TakeUntil(cancel).Subscribe(
        [this](const GigaNumber& income) { updateBeachReward(income); }));

    shown.SetValue(true);
    GenerateNextReward();
}

void QuencholaSellerLogic::CancelSubscriptions() { onCancelSubscriptions.OnNext(true); }

// The tree holds only what the last save wrote: a boost bought since then would be lost to the next
// seller of this chain (made at the next rendering) unless it is written back now.
void QuencholaSellerLogic::writeBackFactors() {
    for (TimedFactor* factor : {priceFactor.get(), adFactor.get(), autoCollectSpan.get()}) {
        if (!factor) continue;
        factor->GetWorkingTicker().OnSave();
        factor->GetFactor().OnSave();
    }
}

void QuencholaSellerLogic::DestroyInstance() {
    writeBackFactors();
    stopped = true;
    engine::MainLoop::Current().Cancel(rewardWait);
    engine::MainLoop::Current().Cancel(autoCollectWait);
    rewardWait = autoCollectWait = 0;
    isModalOpen = false;
    dialogView.Release();
    onDestroyed.OnNext(true);
    figureView.Release();
}

bool QuencholaSellerLogic::HasPermanentVip() const {
    Bool* vip = BeachEnvironments::Current().PermanentVip();
    return vip && vip->Value();
}

void QuencholaSellerLogic::calculateTotalIncome() {
    LargeNumber* idle = BeachEnvironments::Current().IdleIncome(pcId);
    const GigaNumber income = idle ? idle->Value() : GigaNumber();
    totalIncome.SetValue(income * AsFactor(beach->GetBeachFactor().Value()) *
                         AsFactor(priceFactor->GetFactor().Value()) * AsFactor(adFactor->GetFactor().Value()));
}

void QuencholaSellerLogic::updateBeachReward(const GigaNumber& income) {
    if (!beachReward || isRewardAvailable.Value()) return;
    beachReward->UpdateNextBeachReward(rewardDuration, income);
    if (isModalOpen) onShowReward.OnNext(true);
}

void QuencholaSellerLogic::onVipChange(bool hasPermanentVip) {
    onCollectReward();
    if (hasPermanentVip) {
        priceFactor->SetIsPermanent(true, PRICE_FACTOR);
        adFactor->SetIsPermanent(true, AD_FACTOR);
        autoCollectSpan->SetIsPermanent(true, 0.0f);
    } else {
        ReleasePermanent(*priceFactor);
        ReleasePermanent(*adFactor);
        ReleasePermanent(*autoCollectSpan);
    }
}

void QuencholaSellerLogic::GenerateNextReward() {
    if (stopped || isRewardAvailable.Value()) return;
    rewardDuration = (random ? *random : engine::Random::Current()).Range(MIN_REWARD_SECONDS, MAX_REWARD_SECONDS + 1);
    beachReward->GenerateNextBeachReward(rewardDuration, totalIncome.Value());
    onShowReward.OnNext(true);
    nextAvailableTime.SetValue(rewardDuration);
    engine::MainLoop::Current().Cancel(rewardWait);
    rewardWait = engine::MainLoop::Current().After(rewardDuration, [this] {
        rewardWait = 0;
        onRewardWaitOver();
    });
}

void QuencholaSellerLogic::onRewardWaitOver() {
    if (stopped) return;
    isRewardAvailable.SetValue(true);
    if (autoCollectSpan->GetWorkingTicker().Value() > 0 || HasPermanentVip()) {
        engine::MainLoop::Current().Cancel(autoCollectWait);
        autoCollectWait = engine::MainLoop::Current().After(AUTO_COLLECT_DELAY_SECONDS, [this] {
            autoCollectWait = 0;
            if (!stopped) onCollectReward();
        });
    }
}

void QuencholaSellerLogic::onCollectReward() {
    if (stopped || !beachReward || !isRewardAvailable.Value()) return;
    EntityEnvironment& wallets = EntityEnvironments::Current();
    const BeachReward& reward = *beachReward;
    const int64_t count = static_cast<int64_t>(reward.value.GetValue());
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
    isRewardAvailable.SetValue(false);
    GenerateNextReward();
}

void QuencholaSellerLogic::boostWithAd(TimedFactor* factor, AdContext context, int64_t seconds, float value,
                                       bool collectFirst) {
    if (!factor || stopped) return;
    BeachEnvironment& env = BeachEnvironments::Current();
    if (HasPermanentVip()) {
        env.ShowInfoBanner(Translator::Instance().T("Boosted permanently"), BANNER_SECONDS);
        return;
    }
    std::weak_ptr<bool> living = alive;
    env.WatchAd(
        [this, living, factor, seconds, value, collectFirst](bool wasSuccessful) {
            if (!wasSuccessful || living.expired() || stopped) return;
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

void QuencholaSellerLogic::OpenBeachSellerModal() {
    if (stopped) return;
    BeachEnvironments::Current().LogClickOnObject("BeachSeller");
    if (!dialogView.Get() || !isInitialized) return;
    onOpenDialog.OnNext(true);
    isModalOpen = true;
}

}  // namespace game
