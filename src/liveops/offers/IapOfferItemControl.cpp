/*
 * Fills the shop card of a timed offer and turns its clicks into a purchase or a dialog. The
 * texts, price and colour are read from the offer model when the card is filled, and a one-second
 * tick then renews the remaining time. A buy click first checks the player's entitlements and then
 * hands the offer and its current product to the manager, which does the granting.
 */
#include "liveops/offers/IapOfferItemControl.h"

#include "core/state/GameState.h"
#include "core/state/InfoBanners.h"
#include "core/values/Calculations.h"
#include "economy/items/ItemCard.h"
#include "economy/items/ItemEnvironment.h"
#include "economy/shop/VIPManager.h"
#include "engine/RxTime.h"
#include "liveops/offers/IAPManager.h"
#include "liveops/offers/IapOfferModel.h"
#include "ui/localisation/Translator.h"

namespace game {
namespace {

using Category = IAPManager::ProductCategory;
using Package = IAPManager::VipPackage;
using Colors = ItemCard::BackgroundColors;

std::string T(const std::string& key) { return Translator::Instance().T(key); }

// Looked up at the click rather than stored. Null without a game state, in which case the click
// handlers do nothing.
IAPManager* Offers() {
    GameState* root = GameState::InstanceIfExists();
    return root ? root->IapManager.get() : nullptr;
}

}  // namespace

// The item refers to the offer and does not copy it, so the offer must outlive the item.
IapOfferItemModel::IapOfferItemModel(const std::string& itemName, IapOfferModel& offer) : iapOfferModel(offer) {
    name.SetValue(itemName);
    itemState.SetValue(ItemState::BuyableWithFiat);
    packageSize = ItemCardTypes::PackageSize::XL;
    slotSize = 3;
}

IapOfferItemControl::IapOfferItemControl(IapOfferItemModel& model) : GenericItemControl(model), itemModel(&model) {}

void IapOfferItemControl::OnLoaded() {
    GenericItemControl::OnLoaded();
    InitializeItemCard();
}

// Entitlement offers get a fixed list chosen by their first entitlement alone; bundles list their
// real contents, and other categories get no bullets.
std::vector<std::string> IapOfferItemControl::Bullets(const IapOfferModel& offer) {
    const auto& benefits = offer.iapOfferTinyModel.benefitsTinyModel;
    if (offer.Category() == Category::Vip) {
        if (benefits.vipItems.empty()) return {};
        // The amounts in these lines are part of the text keys and are not read from the offer's
        // benefits. A change to what such an offer grants needs a change here as well.
        switch (benefits.vipItems.front().ItemType) {
            case Package::PermanentIncomeBoost: return {T("2x income forever"), T("500 bottle caps")};
            case Package::PermanentIdleCashBoost: return {T("2x idle cash forever"), T("250 bottle caps")};
            case Package::PermanentVip:
                return {T("no ads forever"), T("2x income"), T("2x idle cash"), T("no waiting times")};
            case Package::PermanentNoBarrierWaitingTimes:
                return {T("pass barriers ad-free"), T("skip land barriers"), T("skip water barriers"), T("less ads")};
        }
        return {};
    }
    if (offer.Category() != Category::Bundle) return {};
    std::vector<std::string> bullets;
    // The order of these loops is the order on the card: entitlements, instant cash, bottle caps,
    // chips, boosts.
    for (const auto& item : benefits.vipItems) bullets.push_back(item.ToString());
    for (const auto& item : benefits.instantCashItems) bullets.push_back(item.ToString());
    for (const auto& item : benefits.bottleCapsItems) bullets.push_back(item.ToString());
    for (const auto& item : benefits.chipsItems) bullets.push_back(item.ToString());
    for (const auto& item : benefits.boostItems) {
        // Only the word for the boost is translated; the numbers are put around it here. A
        // quantity of 3 gives a bullet that starts with "3x ".
        bullets.push_back(std::to_string(item.quantity) + "x " + T("boost") + " x" +
                          Calculations::ToGeneralString(item.boostFactor));
    }
    return bullets;
}

void IapOfferItemControl::InitializeItemCard() {
    ItemCard* card = GetItemCard();
    if (!card) return;
    IapOfferModel& offer = itemModel->iapOfferModel;
    card->SetTitleText(T(offer.OfferName()));
    // Price and discount badge are both taken at the moment of filling, so they agree with each
    // other. The countdown tick does not touch them; a discount that starts or ends later shows
    // once the card is filled again.
    card->SetButtonText(offer.PurchaseProduct().localizedPriceString);
    card->SetButtonType(ItemCard::ButtonType::PayWithFiat);
    card->SetItemCardSize(itemModel->packageSize);
    card->SetSlotSize(itemModel->slotSize);
    card->SetBackgroundMainImage(offer.iapOfferTinyModel.offerMainImage);
    card->SetShowDiscount(offer.isDiscount.Value());
    if (offer.isDiscount.Value()) {
        card->SetDiscountText(std::to_string(offer.iapOfferTinyModel.discountTinyModel.discountFactor) + "% OFF!");
    }
    card->SetNotificationCornerStyle(ItemCard::NotificationCornerStyle::Hidden);
    card->SetRibbonStyle(ItemCard::RibbonStyle::Hidden);
    // Blue remains for bundles and for an entitlement offer without any entitlement; the check for
    // an empty list has to come before front() is read.
    Colors color = Colors::PREMIUM_BLUE;
    if (offer.Category() == Category::Vip && !offer.iapOfferTinyModel.benefitsTinyModel.vipItems.empty()) {
        switch (offer.iapOfferTinyModel.benefitsTinyModel.vipItems.front().ItemType) {
            case Package::PermanentIncomeBoost: color = Colors::PREMIUM_RED; break;
            case Package::PermanentIdleCashBoost: color = Colors::PREMIUM_BLUE; break;
            case Package::PermanentVip: color = Colors::PREMIUM_BLACK; break;
            case Package::PermanentNoBarrierWaitingTimes: color = Colors::PREMIUM_GREEN; break;
        }
    }
    card->SetBackgroundColor(color);
    card->SetFeatureList(Bullets(offer));
}

void IapOfferItemControl::HandleItemCardSubscriptions(engine::rx::Observable<bool>) {
    InitializeItemCard();
    ItemCard* card = GetItemCard();
    if (!card) return;
    IapOfferModel* offer = &itemModel->iapOfferModel;
    auto countdown = [this, offer] {
        // The card is fetched again on each tick because it may be gone by then, whereas the offer
        // pointer is kept.
        ItemCard* shown = GetItemCard();
        if (!shown) return;
        const std::optional<int64_t> seconds = offer->CountdownSeconds();
        // A time that has run past its end is held at zero, so -3 seconds is shown as 0. An offer
        // without a countdown gets an empty text, which also clears an older one.
        shown->SetValueText(seconds ? Calculations::ToTimeString(std::max<int64_t>(0, *seconds),
                                                                 Calculations::TimeStringFormat::FormatShort, 2, "00",
                                                                 true)
                                    : "");
    };
    // The interval first fires after a second, so this direct call keeps the time from being blank
    // until then.
    countdown();
    Bind(engine::rx::Interval(1.0), countdown);
    BindMainButton();
    Bind(card->InfoButtonClicks(), [this] { OnInfoButtonClick(); });
}

void IapOfferItemControl::OnAcquireWithFiat() {
    IapOfferModel& offer = itemModel->iapOfferModel;
    VIPManager* vip = ItemEnvironments::Current().Vip();
    // One owned entitlement refuses the whole offer, before the store is involved. Permanent VIP
    // is asked for through its own query, the others through AlreadyPossesses. Without a VIP
    // manager nothing counts as owned and the purchase goes ahead.
    for (const VIPItemTinyModel& item : offer.iapOfferTinyModel.benefitsTinyModel.vipItems) {
        const bool owned = vip && (item.ItemType == Package::PermanentVip ? vip->HasPermanentVip()
                                                                          : vip->AlreadyPossesses(item.ItemType));
        if (owned) {
            InfoBanners::Show(T(ALREADY_OWNED), BANNER_SECONDS);
            return;
        }
    }
    // The product is chosen at the click: the discount product while a discount runs and one
    // exists, otherwise the full-price one.
    if (IAPManager* offers = Offers()) offers->PurchaseOffer(offer, offer.PurchaseProduct());
}

void IapOfferItemControl::OnInfoButtonClick() {
    IapOfferModel& offer = itemModel->iapOfferModel;
    // Entitlement offers open the product modal directly; the others go through the manager, whose
    // request stream the views listen to.
    if (offer.Category() == Category::Vip) {
        ItemEnvironments::Current().OpenProductOfferModal(offer.iapOffer);
        return;
    }
    if (IAPManager* offers = Offers()) offers->RequestOfferDialog(offer);
}

}  // namespace game
