/*
 * Draws a boost's card from its BoostItemVisualModel and carries out a purchase made on it.
 * fillByState paints the whole card for the current state; HandleItemCardSubscriptions then binds
 * the model's observables, so later changes repaint the count, the countdown or the whole card.
 * Buying with caps goes through BuyBoostWithCapsAction and buying with an ad through
 * BoostEnvironment and BoostItemManager, and both pass on inventoryMode. The card may be absent,
 * so the drawing methods fetch it anew and test it.
 */
#include "economy/boosts/BoostItemControl.h"

#include <algorithm>

#include "core/state/InfoBanners.h"
#include "core/values/Calculations.h"
#include "economy/actions/BuyBoostWithCapsAction.h"
#include "economy/boosts/BoostEnvironment.h"
#include "economy/boosts/BoostItemManager.h"
#include "economy/items/ItemEnvironment.h"
#include "engine/Log.h"
#include "ui/dialogs/MilestonePopups.h"
#include "ui/localisation/Translator.h"

namespace game {
namespace {

using State = GenericItemModel::ItemState;
using Card = ItemCard;

std::string T(const std::string& key, std::initializer_list<Translator::Arg> args = {}) {
    return Translator::Instance().T(key, args);
}

}  // namespace

BoostItemControl::BoostItemControl(BoostItemVisualModel& model, bool inventory)
    : GenericItemControl(model), itemModel(model), inventoryMode(inventory) {}

BoostItemControl::~BoostItemControl() { adButtonSubscriptions.Clear(); }

void BoostItemControl::OnLoaded() {
    GenericItemControl::OnLoaded();
    InitializeItemCard();
}

// The limits are tested from the top and are exclusive, so their order matters: 500 gives
// DARK_BLUE, 2.5 gives FUCHSIA and 2 gives RED.
BoostItemControl::Color BoostItemControl::GetColor(float v) {
    if (v > 500) return Color::PINK;
    if (v > 100) return Color::DARK_BLUE;
    if (v > 50) return Color::GREEN;
    if (v > 25) return Color::LIGHT_BLUE;
    if (v > 10) return Color::AQUA;
    if (v > 5) return Color::ORANGE;
    if (v > 3) return Color::VIOLET;
    if (v > 2) return Color::FUCHSIA;
    return Color::RED;
}

BoostItemControl::Countdown BoostItemControl::CountdownOf(int64_t seconds) {
    // Up to 5940 s the digits are minutes and seconds, above it hours and minutes: 5940 s gives
    // 9900 (99 m 00 s), while 7200 s becomes 120 minutes and gives 200 (2 h 00 m). From 100 hours
    // on the display stays at 9959.
    const bool hours = seconds > MINUTES_AND_SECONDS_UP_TO;
    const int64_t value = hours ? seconds / 60 : seconds;
    Countdown countdown;
    countdown.units = hours ? std::vector<std::string>{"h", "m"} : std::vector<std::string>{"m", "s"};
    // Four digits: the larger unit in front, the smaller behind; beyond them the largest that fits.
    countdown.value = value < 6000 ? static_cast<int32_t>(100 * (value / 60) + value % 60) : 9959;
    return countdown;
}

std::string BoostItemControl::recordTimeText() const {
    return Calculations::ToTimeString(itemModel.tinyModel.boostSeconds, Calculations::TimeStringFormat::FormatForItems,
                                      10, "", false);
}

void BoostItemControl::handleCount(int64_t number) {
    if (Card* card = GetItemCard()) card->SetCount(std::clamp<int64_t>(number, 0, AD_CARD_COUNT));
}

void BoostItemControl::handleDuration(int64_t seconds, bool showCountdown) {
    Card* card = GetItemCard();
    if (!card) return;
    const Countdown countdown = CountdownOf(seconds);
    card->SetCountdown(countdown.value, countdown.units, showCountdown);
    // With a boost of this kind running the title is the time left; otherwise it goes back to the
    // duration the card sells.
    card->SetTitleText(seconds <= 0 ? recordTimeText() : Calculations::ToTimeString(seconds));
}

void BoostItemControl::fillByState() {
    Card* card = GetItemCard();
    const State state = itemModel.itemState.Value();
    // Handled before the card test, so a daily reward reaches its handler even without a card.
    if (state == State::DailyReward) {
        HandleDailyRewardStates(false);
        return;
    }
    if (!card) return;
    // Other states leave the card as it is; the switch below therefore meets just these four, and
    // its default branch stands for Collected and SoldOut.
    if (state != State::BuyableWithAd && state != State::BuyableWithBottleCaps && state != State::Collected &&
        state != State::SoldOut) {
        return;
    }
    card->SetItemCardType(itemModel.itemType);
    card->SetTitleText(recordTimeText());
    card->SetItemCardSize(itemModel.packageSize);
    card->SetValueText(itemModel.boostValue.ToString() + "x");
    auto ribbon = [&] {
        if (itemModel.highlightText.empty()) {
            card->SetRibbonStyle(Card::RibbonStyle::Hidden);
        } else {
            card->SetRibbonStyle(Card::RibbonStyle::ActiveRed);
            card->SetRibbonText(itemModel.highlightText);
        }
    };
    switch (state) {
        case State::BuyableWithAd: {
            card->SetBoostColor(Color::YELLOW);
            // Read once per fill and captured below, so an entitlement gained later shows up at
            // the next fillByState.
            const bool vip = BoostEnvironments::Current().HasVip();
            if (vip) {
                card->SetButtonType(Card::ButtonType::PayWithVIP);
                card->SetButtonText(T("Boosted {0} forever", {2}));
            } else {
                card->SetButtonType(Card::ButtonType::PayWithAd);
                card->SetButtonText(T("Boost your income"));
            }
            // fillByState runs again on each state change, so the previous subscription is dropped
            // first; otherwise several would set the same button.
            adButtonSubscriptions.Clear();
            const std::weak_ptr<const bool> token = alive;
            BoostEnvironments::Current()
                .AdAvailability()
                .TakeUntil(onCancelSubscriptions.AsObservable())
                .Subscribe([this, token, vip](const bool& available) {
                    // The callback holds a raw this. The token expires with the control, so a late
                    // value returns before a member is touched.
                    if (token.expired()) return;
                    // A player with an entitlement sees a button that stays off, whatever the ads
                    // report.
                    if (Card* shown = GetItemCard()) shown->SetButtonInteractable(available && !vip);
                })
                .AddTo(adButtonSubscriptions);
            handleCount(AD_CARD_COUNT);
            card->SetNotificationCornerStyle(Card::NotificationCornerStyle::Hidden);
            ribbon();
            break;
        }
        case State::BuyableWithBottleCaps:
            card->SetButtonInteractable(true);
            card->SetButtonText(itemModel.price ? itemModel.price->ToValueString() : "");
            card->SetButtonType(Card::ButtonType::PayWithCaps);
            card->SetBoostColor(GetColor(itemModel.boostValue.Value()));
            handleCount(0);
            card->SetNotificationCornerStyle(Card::NotificationCornerStyle::Hidden);
            ribbon();
            break;
        default:
            card->SetButtonInteractable(true);
            card->SetButtonText(T("use"));
            card->SetButtonType(state == State::Collected ? Card::ButtonType::Free : Card::ButtonType::SoldOut);
            card->SetBoostColor(GetColor(itemModel.boostValue.Value()));
            handleCount(itemModel.count ? itemModel.count->Value() : 0);
            if (itemModel.highlightText.empty()) {
                card->SetNotificationCornerStyle(Card::NotificationCornerStyle::Hidden);
            } else {
                card->SetNotificationCornerStyle(Card::NotificationCornerStyle::ActiveGreen);
                card->SetNotificationCornerText(itemModel.highlightText);
            }
            break;
    }
    // Comes last because it replaces the title set above with the time left when a boost is
    // running.
    handleDuration(itemModel.boostDurationSeconds.Value(), itemModel.showCountdown.Value());
}

void BoostItemControl::InitializeItemCard() { fillByState(); }

void BoostItemControl::checkDisabled() {
    Card* card = GetItemCard();
    if (!card) return;
    const int64_t units = itemModel.count ? itemModel.count->Value() : 0;
    // The card is greyed out just when the inventory has none in stock and none running. An ad
    // card is exempt, since its boost comes from watching an ad and not from stock.
    if (inventoryMode && units == 0 && itemModel.boostDurationSeconds.Value() <= 0 &&
        itemModel.itemState.Value() != State::BuyableWithAd) {
        card->ShowRocket(false);
        card->SetBoostColor(Color::DISABLED);
    } else {
        card->ShowRocket(true);
        card->SetBoostColor(GetColor(itemModel.boostValue.Value()));
    }
}

void BoostItemControl::HandleItemCardSubscriptions(engine::rx::Observable<bool>) {
    // The bindings below ask for changes only, so the present values have to be painted here
    // first.
    fillByState();
    BindMainButton();
    if (itemModel.count) {
        Bind(itemModel.count->ChangeAsObservable(false), [this] {
            handleCount(itemModel.count->Value());
            checkDisabled();
        });
    }
    Bind(itemModel.itemState.ChangeAsObservable(false), [this] { fillByState(); });
    Bind(itemModel.boostDurationSeconds.ChangeAsObservable(false), [this] {
        const int64_t seconds = itemModel.boostDurationSeconds.Value();
        if (Card* card = GetItemCard(); card && seconds > 0) {
            if (card->PlayRocketAnimation(BoostItemContent::CIRCULAR_ANIMATION))
                engine::Log::Info("played animation ciruclar");
        }
        handleDuration(seconds, itemModel.showCountdown.Value());
        checkDisabled();
    });
    Bind(itemModel.showCountdown.ChangeAsObservable(false), [this] {
        const bool shown = itemModel.showCountdown.Value();
        const int64_t seconds = itemModel.boostDurationSeconds.Value();
        // Idle unless a visible countdown is running. Turning the countdown on starts no animation
        // here; the next change of boostDurationSeconds to a value above 0 does.
        if (Card* card = GetItemCard(); card && !(shown && seconds > 0)) {
            if (card->PlayRocketAnimation(BoostItemContent::IDLE_ANIMATION)) engine::Log::Info("played animation idle");
        }
        handleDuration(seconds, shown);
    });
}

void BoostItemControl::OnAcquireWithBottleCaps() {
    const Price price = itemModel.price.value_or(Price(Price::CurrencyType::BottleCaps, int64_t{0}));
    BuyBoostWithCapsAction action(ItemEnvironments::Current().Supercash(), price, itemModel.tinyModel,
                                  "Boost" + itemModel.boostValue.ToString(), inventoryMode);
    if (!action.Execute().Ok()) return;
    InfoBanners::Show("+ " + itemModel.durationText.Value(), BANNER_SECONDS);
}

void BoostItemControl::OnAcquireWithAd() {
    // Copies: the boost is the player's even when the card went while the ad played.
    const BoostItemTinyModel record = itemModel.tinyModel;
    const bool useDirectly = inventoryMode;
    BoostEnvironments::Current().WatchIncomeBoostAd([record, useDirectly](bool watched) {
        if (!watched) return;
        // The +2h is fixed text and does not follow record.boostSeconds, so the two have to be
        // kept in step.
        MilestonePopups::Show(T("Successfully Boosted!"), T("Boosted for +2h"), IconTypes::IconId::Rocket,
                              POPUP_SECONDS);
        BoostItemManager::StoreBoughtItem(record, useDirectly);
    });
}

void BoostItemControl::CollectAsDailyReward(bool) {
    engine::Log::Info("Boost Item Collect as daily Reward, not implemented yet");
}

std::string BoostItemControl::GetRewardValueString(bool) { return ""; }

void BoostItemControl::DestroyItem() {
    Card* card = GetItemCard();
    if (!card) return;
    // The subscriptions end before the card is destroyed, so that no binding draws on a card that
    // is going away.
    onCancelSubscriptions.OnNext(true);
    adButtonSubscriptions.Clear();
    card->DestroyItemCard();
}

}  // namespace game
