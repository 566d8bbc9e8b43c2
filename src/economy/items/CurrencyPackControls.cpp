/*
 * Fills the cards of bottle-cap and chip packs and carries out their purchase or collection. The
 * model's state at the time of the call decides what InitializeItemCard draws, and it runs again
 * after loading and after a change of card or model. Store purchases go through one shared helper,
 * chips for caps through an action that receives both wallets, and daily rewards straight to the
 * wallet counters. Wallets are looked up at each call and not kept.
 */
#include <cmath>
#include <cstdint>

#include "core/state/InfoBanners.h"
#include "economy/actions/BuyChipsWithCapsAction.h"
#include "economy/items/BottleCapsItemControl.h"
#include "economy/items/ChipItemControl.h"
#include "economy/items/ItemEnvironment.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"

namespace game {
namespace {

using State = GenericItemModel::ItemState;
using Card = ItemCard;

// Used for both the paid amount and its text, so the two agree: 50 stays 50, or becomes 100 with
// the ad boost.
int64_t Doubled(int64_t amount, bool adBoost) { return adBoost ? amount * 2 : amount; }

// A store package's card: its price text on a plain buy button, the highlight on a red ribbon.
void FillFiatCard(Card& card, const GenericItemModel& model, const std::string& priceTag) {
    // The value text is left to the caller: bottle caps put their amount there, chips clear it.
    card.SetButtonText(priceTag);
    card.SetTitleText(model.name.Value());
    card.SetButtonType(Card::ButtonType::PayWithFiat);
    card.SetItemCardSize(model.packageSize);
    card.SetItemCardType(model.itemType);
    card.SetNotificationCornerStyle(Card::NotificationCornerStyle::Hidden);
    // Both branches set the ribbon, because a card filled again would otherwise keep the one from
    // its former contents.
    if (!model.highlightText.empty()) {
        card.SetRibbonStyle(Card::RibbonStyle::ActiveRed);
        card.SetRibbonText(model.highlightText);
    } else {
        card.SetRibbonStyle(Card::RibbonStyle::Hidden);
    }
}

void Purchase(const std::optional<InAppStore::Product>& product, const std::string& name) {
    // A model without a store product is logged and no purchase is started.
    if (!product) {
        engine::Log::Error("[Items] " + name + " has no store product to buy");
        return;
    }
    ItemEnvironments::Current().PurchaseProduct(*product);
}

}  // namespace

BottleCapsItemControl::BottleCapsItemControl(BottleCapsItemModel& model) : GenericItemControl(model), itemModel(&model) {}

void BottleCapsItemControl::OnLoaded() {
    // The base has to load first, since the fill that follows works on the card it provides.
    GenericItemControl::OnLoaded();
    InitializeItemCard();
}

void BottleCapsItemControl::SetItemCard(ItemCard* card) {
    AdoptItemCard(card);
    InitializeItemCard();
}

void BottleCapsItemControl::SetBottleCapsItemModel(BottleCapsItemModel& model) {
    // Both pointers have to change together: this class reads the pack through itemModel, the base
    // through genericItemModel. With only one changed, the card and the actions would use
    // different packs.
    itemModel = &model;
    genericItemModel = &model;
    InitializeItemCard();
}

void BottleCapsItemControl::InitializeItemCard() {
    Card* card = GetItemCard();
    // The test for a missing card sits inside the buyable case, so the daily reward case runs
    // without a card too. States not listed leave the card untouched.
    switch (itemModel->itemState.Value()) {
        case State::DailyReward:
            HandleDailyRewardStates(false);
            return;
        case State::BuyableWithFiat:
            if (!card) return;
            FillFiatCard(*card, *itemModel, itemModel->priceTag);
            card->SetValueText(std::to_string(itemModel->bottleCapsValue.Value()));
            return;
        default:
            return;
    }
}

void BottleCapsItemControl::HandleItemCardSubscriptions(engine::rx::Observable<bool>) { BindMainButton(); }

void BottleCapsItemControl::OnAcquireWithFiat() { Purchase(itemModel->purchaseProduct, GetName()); }

void BottleCapsItemControl::CollectAsDailyReward(bool adBoost) {
    SupercashCounter* caps = ItemEnvironments::Current().Supercash();
    // Without a wallet the reward is not paid; the error goes to the log and the caller gets no
    // result.
    if (!caps) {
        engine::Log::Error("[Items] No bottle-cap wallet for the daily reward " + GetName());
        return;
    }
    caps->ObtainSupercashReward(GameEvent::EventType::ObtainSupercashRewardDailyReward,
                                Doubled(itemModel->bottleCapsValue.Value(), adBoost));
}

std::string BottleCapsItemControl::GetRewardValueString(bool adBoost) {
    return std::to_string(Doubled(itemModel->bottleCapsValue.Value(), adBoost));
}

ChipItemControl::ChipItemControl(ChipItemModel& model) : GenericItemControl(model), itemModel(&model) {}

void ChipItemControl::OnLoaded() {
    GenericItemControl::OnLoaded();
    InitializeItemCard();
}

void ChipItemControl::SetItemCard(ItemCard* card) {
    // The new card is adopted before it is filled, because InitializeItemCard fetches it through
    // GetItemCard.
    AdoptItemCard(card);
    InitializeItemCard();
}

void ChipItemControl::SetChipItemModel(ChipItemModel& model) {
    // As with bottle caps, both pointers move to the new pack before the card is drawn from it.
    itemModel = &model;
    genericItemModel = &model;
    InitializeItemCard();
}

void ChipItemControl::InitializeItemCard() {
    Card* card = GetItemCard();
    switch (itemModel->itemState.Value()) {
        case State::DailyReward:
            HandleDailyRewardStates(false);
            return;
        case State::BuyableWithBottleCaps:
            if (!card) return;
            // A pack without a price gets an empty button text.
            card->SetButtonText(itemModel->price ? itemModel->price->ToValueString() : "");
            card->SetTitleText(itemModel->name.Value());
            card->SetButtonType(Card::ButtonType::PayWithCaps);
            card->SetItemCardSize(itemModel->packageSize);
            card->SetItemCardType(ItemCardTypes::ItemCardType::ChipItem);
            // Cleared because the card may still show the value of an earlier pack.
            card->SetValueText("");
            // The ribbon is left as it is.
            if (!itemModel->highlightText.empty()) {
                card->SetNotificationCornerStyle(Card::NotificationCornerStyle::ActiveGreen);
                card->SetNotificationCornerText(itemModel->highlightText);
            } else {
                card->SetNotificationCornerStyle(Card::NotificationCornerStyle::Hidden);
            }
            return;
        case State::BuyableWithFiat:
            if (!card) return;
            FillFiatCard(*card, *itemModel, itemModel->priceTag);
            card->SetValueText("");
            return;
        default:
            return;
    }
}

void ChipItemControl::HandleItemCardSubscriptions(engine::rx::Observable<bool>) { BindMainButton(); }

void ChipItemControl::OnAcquireWithFiat() { Purchase(itemModel->purchaseProduct, GetName()); }

void ChipItemControl::OnAcquireWithBottleCaps() {
    ItemEnvironment& env = ItemEnvironments::Current();
    const Price price = itemModel->price.value_or(Price(Price::CurrencyType::BottleCaps, int64_t{0}));
    // The amount is about to be taken from the bottle-cap wallet, so a price in another currency
    // must not get past this point.
    if (price.currencyType != Price::CurrencyType::BottleCaps) {
        engine::Log::Error("[Items] " + GetName() + " is not priced in bottle caps");
        return;
    }
    // Whole caps, as the wallet counts them; a price no wallet could hold is no price.
    const double caps = std::trunc(price.value.GetValue());
    // Has to come before the cast below, as converting a double outside the int64_t range is
    // undefined. NaN and infinity fail the first test. A price of 12.9 was cut to 12 above and
    // passes.
    if (!std::isfinite(caps) || caps < 0 || caps > static_cast<double>(INT64_MAX / 2)) {
        engine::Log::Error("[Items] " + GetName() + " has no valid bottle-cap price");
        return;
    }
    // Read once, so the banner names the same number of chips that the action was given.
    const int64_t amount = itemModel->ChipsAmount();
    BuyChipsWithCapsAction action(env.Supercash(), env.Chips(), static_cast<int64_t>(caps), amount,
                                  env.ChainOnScreen());
    // A failed action ends here without a banner.
    if (!action.Execute().Ok()) return;
    InfoBanners::Show("+" + std::to_string(amount) + " chips", BANNER_SECONDS);
}

void ChipItemControl::CollectAsDailyReward(bool adBoost) {
    ItemEnvironment& env = ItemEnvironments::Current();
    ChipsCounter* chips = env.Chips();
    if (!chips) {
        engine::Log::Error("[Items] No chip wallet for the daily reward " + GetName());
        return;
    }
    // The chips are booked for the chain on screen at the moment of collecting, which is looked up
    // only now.
    chips->ObtainChips(GameEvent::EventType::CollectDailyReward, Doubled(itemModel->ChipsAmount(), adBoost),
                       env.ChainOnScreen());
}

std::string ChipItemControl::GetRewardValueString(bool adBoost) {
    // Gives the bare number: 200 chips read "200", or "400" with the ad boost.
    return std::to_string(Doubled(itemModel->ChipsAmount(), adBoost));
}

}  // namespace game
