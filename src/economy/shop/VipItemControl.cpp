/*
 * Fills a premium card from an entitlement package and handles its buy and info clicks. The card
 * contents set here come from InitializeItemCard, which runs when a card is set, when the model
 * changes and again before the buttons are bound. The click handlers read itemModel at the moment
 * of the click, so they follow a model swapped in later. The model is held by pointer, not owned,
 * and must outlive its use here.
 */
#include "economy/shop/VipItemControl.h"

#include "core/state/InfoBanners.h"
#include "economy/items/ItemEnvironment.h"
#include "economy/shop/VIPManager.h"
#include "engine/Log.h"
#include "ui/localisation/Translator.h"

namespace game {
namespace {

using V = IAPManager::VipPackage;
using Card = ItemCard;

IconTypes::IconId IconOf(V package) {
    switch (package) {
        case V::PermanentIncomeBoost: return IconTypes::IconId::VipIncomeBoost;
        case V::PermanentIdleCashBoost: return IconTypes::IconId::VipIdleCashBoost;
        case V::PermanentNoBarrierWaitingTimes: return IconTypes::IconId::VipNoWaitingTimes;
        case V::PermanentVip: break;
    }
    return IconTypes::IconId::VipPermanent;
}

}  // namespace

VipItemControl::VipItemControl(VipItemModel& model) : GenericItemControl(model), itemModel(&model) {}

ItemCard* VipItemControl::createItemCardInstance() {
    return NewCardFrom(ItemEnvironments::Current().CardTemplateOf(ItemEnvironment::CardTemplate::Premium));
}

void VipItemControl::SetItemCard(ItemCard* card) {
    AdoptItemCard(card);
    InitializeItemCard();
}

// Both pointers move together: itemModel serves this class and genericItemModel the base, and
// changing just one would leave the two on different packages.
void VipItemControl::SetVipItemModel(VipItemModel& model) {
    itemModel = &model;
    genericItemModel = &model;
    InitializeItemCard();
}

// For a value outside the four both output arguments stay as they were, so a caller uses them only
// after a true result.
bool VipItemControl::FeaturesOf(V package, std::vector<std::string>& features, ItemCardTypes::BackgroundColors& background) {
    using B = ItemCardTypes::BackgroundColors;
    switch (package) {
        case V::PermanentIncomeBoost:
            features = {"2x income", "forever", "less ads", "500 bottle caps"};
            background = B::PREMIUM_RED;
            return true;
        case V::PermanentIdleCashBoost:
            features = {"2x idle cash", "forever", "250 bottle caps"};
            background = B::PREMIUM_BLUE;
            return true;
        case V::PermanentVip:
            features = {"no ads forever", "2x income", "2x idle cash", "no waiting times", "and more..."};
            background = B::PREMIUM_BLACK;
            return true;
        case V::PermanentNoBarrierWaitingTimes:
            features = {"pass barriers ad-free", "skip land barriers", "skip water barriers"};
            background = B::PREMIUM_GREEN;
            return true;
    }
    return false;
}

void VipItemControl::InitializeItemCard() {
    Card* card = GetItemCard();
    if (!card) return;
    card->SetButtonText(itemModel->priceTag);
    card->SetInfoButtonText(Translator::Instance().T("Info"));
    card->SetTitleText(itemModel->name.Value());
    card->SetButtonType(Card::ButtonType::PayWithFiat);
    card->SetItemCardSize(itemModel->packageSize);
    card->SetItemCardType(ItemCardTypes::ItemCardType::VipItem);
    card->SetNotificationCornerStyle(Card::NotificationCornerStyle::Hidden);
    if (!itemModel->highlightText.empty()) {
        card->SetRibbonStyle(Card::RibbonStyle::ActiveRed);
        card->SetRibbonText(itemModel->highlightText);
    } else {
        // The same card may have shown a highlighted package before, so a missing highlight has to
        // hide the ribbon explicitly.
        card->SetRibbonStyle(Card::RibbonStyle::Hidden);
    }
    card->SetValueText("");
    card->SetContentIcon(IconOf(itemModel->vipType));
    std::vector<std::string> features;
    ItemCardTypes::BackgroundColors background{};
    if (FeaturesOf(itemModel->vipType, features, background)) {
        card->SetFeatureList(features);
        card->SetBackgroundColor(background);
    }
}

void VipItemControl::HandleItemCardSubscriptions(engine::rx::Observable<bool>) {
    InitializeItemCard();
    BindMainButton();
    if (ItemCard* card = GetItemCard()) Bind(card->InfoButtonClicks(), [this] { OnInfoButtonClick(); });
}

// Ownership is checked at the click, so an entitlement gained since the card was filled still
// stops the purchase. An owner of the permanent VIP who taps the income boost gets the banner,
// because AlreadyPossesses counts the VIP as holding it. Without a VIPManager the check is skipped
// and the purchase is requested.
void VipItemControl::OnAcquireWithFiat() {
    ItemEnvironment& env = ItemEnvironments::Current();
    const VIPManager* vip = env.Vip();
    if (vip && vip->AlreadyPossesses(itemModel->vipType)) {
        InfoBanners::Show(Translator::Instance().T(ALREADY_OWNED), BANNER_SECONDS);
        return;
    }
    env.PurchaseProduct(itemModel->purchaseProduct);
}

void VipItemControl::OnInfoButtonClick() { ItemEnvironments::Current().OpenProductOfferModal(itemModel->purchaseProduct); }

}  // namespace game
