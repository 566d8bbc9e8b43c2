/*
 * Sells an amount of cash for bottle caps, or grants it as a daily reward, with the amount
 * following idle income. While the card is shown, an income subscription keeps the model's amount
 * and the card's text current, and a purchase hands that stored amount to the action. For a daily
 * reward, GetRewardValueString works out and stores the amount, and CollectAsDailyReward later
 * pays from the same field. Both apply the same minimum.
 */
#include "economy/items/InstantCashItemControl.h"

#include "core/state/InfoBanners.h"
#include "economy/actions/BuyBoostWithCapsAction.h"
#include "economy/boosts/BoostEnvironment.h"
#include "economy/items/ItemEnvironment.h"
#include "economy/wallets/MoneyCounter.h"
#include "engine/Log.h"

namespace game {
namespace {

using State = GenericItemModel::ItemState;
using Card = ItemCard;

GigaNumber CurrentIncome(GenericWorldTypes::WorldTheme theme) {
    // Take(1) reads the stream once; if nothing is delivered during Subscribe, the default value
    // is returned.
    GigaNumber income;
    const engine::rx::Subscription once =
        BoostEnvironments::Current().IdleIncome(theme).Take(1).Subscribe([&income](const GigaNumber& v) { income = v; });
    return income;
}

}  // namespace

InstantCashItemControl::InstantCashItemControl(InstantCashItemModel& model)
    : GenericItemControl(model), itemModel(model) {}

void InstantCashItemControl::OnLoaded() {
    // The base call makes the card, so it has to come before the filling.
    GenericItemControl::OnLoaded();
    InitializeItemCard();
}

void InstantCashItemControl::InitializeItemCard() {
    Card* card = GetItemCard();
    switch (itemModel.itemState.Value()) {
        case State::DailyReward:
            HandleDailyRewardStates(false);
            return;
        case State::BuyableWithBottleCaps:
            if (!card) return;
            card->SetButtonText(itemModel.price ? itemModel.price->ToValueString() : "");
            card->SetTitleText(itemModel.name.Value());
            card->SetButtonType(Card::ButtonType::PayWithCaps);
            card->SetItemCardSize(itemModel.packageSize);
            card->SetItemCardType(itemModel.itemType);
            card->SetValueText(itemModel.instantCash.ToString());
            if (itemModel.highlightText.empty()) {
                // Hidden is set explicitly so that a refill after the highlight was emptied
                // removes the old corner.
                card->SetNotificationCornerStyle(Card::NotificationCornerStyle::Hidden);
            } else {
                card->SetNotificationCornerStyle(Card::NotificationCornerStyle::ActiveGreen);
                card->SetNotificationCornerText(itemModel.highlightText);
            }
            return;
        default:
            return;
    }
}

void InstantCashItemControl::HandleItemCardSubscriptions(engine::rx::Observable<bool> onCancel) {
    InitializeItemCard();
    BindMainButton();
    // This list is separate from the base's card subscriptions, so it is cleared here before a new
    // income stream is added.
    incomeSubscriptions.Clear();
    // The card always offers what the world earns now.
    BoostEnvironments::Current()
        .IdleIncome(itemModel.theme)
        .TakeUntil(onCancel)
        .Subscribe([this](const GigaNumber& income) { SetInstantCash(income); })
        .AddTo(incomeSubscriptions);
}

void InstantCashItemControl::SetInstantCash(const GigaNumber& idleEarnings) {
    itemModel.SetInstantCash(idleEarnings);
    // The model is updated in every state, but the text only in the one state where
    // InitializeItemCard writes a value.
    if (Card* card = GetItemCard(); card && itemModel.itemState.Value() == State::BuyableWithBottleCaps) {
        card->SetValueText(itemModel.instantCash.ToString());
    }
}

void InstantCashItemControl::OnAcquireWithBottleCaps() {
    BoostEnvironment& env = BoostEnvironments::Current();
    const Price price = itemModel.price.value_or(Price(Price::CurrencyType::BottleCaps, int64_t{0}));
    BuyInstantCashWithCapsAction action(ItemEnvironments::Current().Supercash(), env.CashWallet(itemModel.theme), price,
                                        itemModel.durationSeconds.Value(), itemModel.instantCash);
    const ActionResult result = action.Execute();
    if (result.Ok()) {
        InfoBanners::Show("+" + itemModel.instantCash.ToString() + " cash", BANNER_SECONDS);
        return;
    }
    // Only a lack of caps opens the prompt, with the whole cost; other refusals end without a
    // message.
    if (result.refusal == ActionResult::Refusal::TooPoor) env.ShowBottleCapsPrompt(result.wholeCost);
}

std::string InstantCashItemControl::GetRewardValueString(bool adBoost) {
    const std::optional<GenericWorldTypes::WorldTheme> world = BoostEnvironments::Current().CurrentWorld();
    // The current world's income counts, and the item's own theme stands in when there is no
    // current world.
    const GigaNumber income = CurrentIncome(world.value_or(itemModel.theme));
    if (InstantCashItemModel::AmountFor(income, itemModel.durationSeconds.Value()) >= GigaNumber(DAILY_REWARD_MINIMUM)) {
        SetInstantCash(income);
    } else {
        // The minimum is written to the model as well, so that the later payout matches the text
        // shown.
        itemModel.instantCash = GigaNumber(DAILY_REWARD_MINIMUM);
    }
    // Doubling affects only the returned text. The model keeps the single amount, because
    // CollectAsDailyReward doubles it itself.
    return adBoost ? (itemModel.instantCash * GigaNumber(int64_t{2})).ToString() : itemModel.instantCash.ToString();
}

void InstantCashItemControl::CollectAsDailyReward(bool adBoost) {
    BoostEnvironment& env = BoostEnvironments::Current();
    const std::optional<GenericWorldTypes::WorldTheme> world = env.CurrentWorld();
    // There is no fallback to the item's theme here: without a current world nothing is paid and
    // an error is logged.
    MoneyCounter* wallet = world ? env.CashWallet(*world) : nullptr;
    if (!wallet) {
        engine::Log::Error("[Items] No cash wallet for the daily reward " + GetName());
        return;
    }
    // The minimum is checked again because the stored amount may be lower if GetRewardValueString
    // has not run. Doubling comes after it, so a boosted reward is at least twice the minimum.
    GigaNumber amount = itemModel.instantCash > GigaNumber(DAILY_REWARD_MINIMUM) ? itemModel.instantCash
                                                                               : GigaNumber(DAILY_REWARD_MINIMUM);
    if (adBoost) amount = amount * GigaNumber(int64_t{2});
    wallet->ObtainMoney(GameEvent::EventType::ObtainMoney, amount, true);
}

void InstantCashItemControl::DestroyItem() {
    Card* card = GetItemCard();
    if (!card) return;
    // The subscriptions end before the card is destroyed, so no press or income update reaches a
    // card that is going away. The base's list is private, so the signal is what ends its bindings
    // from here.
    onCancelSubscriptions.OnNext(true);
    incomeSubscriptions.Clear();
    card->DestroyItemCard();
}

}  // namespace game
