/*
 * Runs the prompt that offers a store pack when a wallet falls short, and shows entitlement
 * packages and product messages in the same prompt. The ShowModal methods check that the kind can
 * be bought, set productCategory, drop the previous prompt's subscriptions, choose a pack and end
 * in Open, which publishes the card to show. During a shortfall prompt, wallet changes flow
 * through CalculateMissingAmount, which chooses again or closes the prompt. The controls work on
 * copies of the catalogue's packs. GameBuyMorePrompt forwards the wallets' requests to the current
 * handler.
 */
#include "economy/shop/BuyItemHandler.h"

#include "economy/items/BottleCapsItemControl.h"
#include "economy/items/ChipItemControl.h"
#include "economy/items/CurrencyPackModels.h"
#include "economy/items/ItemCard.h"
#include "economy/items/ItemEnvironment.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/VipItemControl.h"
#include "economy/shop/VipItemModel.h"
#include "economy/wallets/BuyMorePrompt.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "core/state/GameState.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "liveops/offers/IapEnvironment.h"
#include "ui/dialogs/MilestonePopups.h"
#include "ui/localisation/Translator.h"

namespace game {
namespace {

std::string T(const std::string& key, std::initializer_list<Translator::Arg> args = {}) {
    return Translator::Instance().T(key, args);
}

// Returns null when the environment has no prefab for the kind or when the prefab carries no
// ItemCard. In the second case the new object is destroyed again, so that it does not linger
// without an owner.
ItemCard* NewCard(ItemEnvironment::CardTemplate kind) {
    engine::Prefab prefab = ItemEnvironments::Current().CardTemplateOf(kind);
    if (!prefab.build) return nullptr;
    engine::GameObject* object = engine::GameObject::Instantiate(prefab);
    ItemCard* card = object->GetComponent<ItemCard>();
    if (!card) {
        engine::GameObject::Destroy(object);
        return nullptr;
    }
    // Out of sight until the prompt's dialog takes it in.
    object->SetActive(false);
    return card;
}

}  // namespace

BuyItemHandler::BuyItemHandler(IAPManager& manager) : manager(manager) {
    internet = IapEnvironments::Current().InternetAvailable();
    itemCard = NewCard(ItemEnvironment::CardTemplate::Standard);
    vipItemCard = NewCard(ItemEnvironment::CardTemplate::Premium);
    std::weak_ptr<bool> living = alive;
    // Completes after the first true, so each setup below runs at most once. The packs must be in
    // the catalogue by the time the flag turns true: with an empty list the kind stays
    // uninitialised and its shortfall prompt returns early.
    auto whenTrue = [](const Bool& flag) {
        return flag.ChangeAsObservable(true).Where([](const bool& v) { return v; }).First();
    };
    whenTrue(manager.GetBuyBottleCapsItemsPossible())
        .Subscribe([this](const bool&) {
            auto packs = this->manager.BottleCapsPacksInOrder();
            if (packs.empty() || bottleCapsInitialized) return;
            // The first pack just gives the control a model to start with; the prompts swap in the
            // pack they offer. The copy is owned here, because the control is built on a reference
            // to it.
            bottleCapsModel = packs.front()->GetCopy();
            bottleCapsItemControl = std::make_unique<BottleCapsItemControl>(*bottleCapsModel);
            bottleCapsItemControl->SetItemCard(itemCard.get());
            bottleCapsInitialized = true;
        })
        .AddTo(subscriptions);
    whenTrue(manager.GetBuyChipsItemsPossible())
        .Subscribe([this](const bool&) {
            auto packs = this->manager.ChipsPacksInOrder();
            if (packs.empty() || chipsInitialized) return;
            chipsModel = packs.front()->GetCopy();
            chipsItemControl = std::make_unique<ChipItemControl>(*chipsModel);
            // The same card as the bottle-cap control's, whereas entitlements have a card of their
            // own.
            chipsItemControl->SetItemCard(itemCard.get());
            chipsInitialized = true;
        })
        .AddTo(subscriptions);
    whenTrue(manager.GetBuyVipItemsPossible())
        .Subscribe([this](const bool&) {
            auto packs = this->manager.VipPacksInOrder();
            if (packs.empty() || vipInitialized) return;
            vipModel = packs.front()->GetCopy();
            vipItemControl = std::make_unique<VipItemControl>(*vipModel);
            vipItemControl->SetItemCard(vipItemCard.get());
            vipInitialized = true;
        })
        .AddTo(subscriptions);
}

BuyItemHandler::~BuyItemHandler() {
    *alive = false;
    // Subscriptions end before the controls go, because their callbacks use the controls. The
    // controls in turn go before the cards they are bound to, and the models outlive them as
    // members.
    closed.OnNext(true);
    promptSubscriptions.Clear();
    subscriptions.Clear();
    bottleCapsItemControl.reset();
    chipsItemControl.reset();
    vipItemControl.reset();
    for (ItemCard* card : {itemCard.get(), vipItemCard.get()}) {
        // Null when NewCard had no card to give.
        if (card) card->DestroyItemCard();
    }
}

// A wallet that already covers the need opens nothing: with 500 caps and a need of 500 the method
// returns before it changes any state.
void BuyItemHandler::ShowModalBottleCaps(int64_t requiredBottleCaps) {
    SupercashCounter* caps = ItemEnvironments::Current().Supercash();
    if (!manager.GetBuyBottleCapsItemsPossible().Value() || !bottleCapsInitialized ||
        !IapEnvironments::Current().InternetAvailable() || !caps) {
        return;
    }
    if (caps->Value() >= requiredBottleCaps) return;
    // The category is set before the subscription starts, because CalculateMissingAmount chooses
    // pack and text by it. Clearing the old subscriptions keeps an earlier request from writing
    // its own amount into this prompt.
    productCategory = ProductCategory::BottleCaps;
    promptSubscriptions.Clear();
    caps->ChangeAsObservable(true)
        .TakeUntil(UntilClosed())
        .Subscribe([this, requiredBottleCaps](const int64_t& value) { CalculateMissingAmount(value, requiredBottleCaps); })
        .AddTo(promptSubscriptions);
    headline.SetValue(T("Buy bottle caps"));
    IapEnvironments::Current().LogClickOnObject("OpenBuyMoreBottleCaps");
    Open();
}

// Follows the bottle-cap version with the chip wallet as its source. The wallet may be absent, in
// which case nothing opens.
void BuyItemHandler::ShowModalChips(int64_t requiredChips) {
    ChipsCounter* chips = ItemEnvironments::Current().Chips();
    if (!manager.GetBuyChipsItemsPossible().Value() || !chipsInitialized ||
        !IapEnvironments::Current().InternetAvailable() || !chips) {
        return;
    }
    if (chips->Value() >= requiredChips) return;
    productCategory = ProductCategory::Chips;
    promptSubscriptions.Clear();
    chips->ChangeAsObservable(true)
        .TakeUntil(UntilClosed())
        .Subscribe([this, requiredChips](const int64_t& value) { CalculateMissingAmount(value, requiredChips); })
        .AddTo(promptSubscriptions);
    headline.SetValue(T("Buy chips"));
    UpdateItemCard();
    IapEnvironments::Current().LogClickOnObject("OpenBuyMoreChips");
    Open();
}

// With 500 requested and 120 available, 380 are missing. At 500 or more the result is 0, never
// negative, and an open prompt closes itself, for example once a purchase has been credited.
void BuyItemHandler::CalculateMissingAmount(int64_t available, int64_t requested) {
    missingAmount = requested > available ? requested - available : 0;
    if (missingAmount == 0) {
        // A value can arrive before Open has run. Close also runs a waiting closeEvent, so it is
        // not called for a prompt that is not open.
        if (isOpen.Value()) Close();
        return;
    }
    UpdateItemCard();
    const char* text = productCategory == ProductCategory::Chips ? "You need additional {0} chips"
                                                                 : "You need additional {0} bottle caps";
    infoText.SetValue(T(text, {missingAmount}));
}

void BuyItemHandler::UpdateItemCard() {
    if (productCategory == ProductCategory::BottleCaps && bottleCapsItemControl) {
        auto packs = manager.BottleCapsPacksInOrder();
        if (packs.empty()) return;
        // The last pack is the fallback when none covers the shortfall. With payouts of 100, 500
        // and 1000, a shortfall of 300 selects 500 and one of 2000 selects 1000. The loop stops at
        // the first match, so the smallest sufficient pack is found only if the catalogue's order
        // runs from small to large.
        BottleCapsItemModel* chosen = packs.back();
        for (BottleCapsItemModel* pack : packs) {
            if (pack->productConfig && pack->productConfig->payoutAmount >= missingAmount) {
                chosen = pack;
                break;
            }
        }
        bottleCapsModel = chosen->GetCopy();
        bottleCapsItemControl->SetBottleCapsItemModel(*bottleCapsModel);
    } else if (productCategory == ProductCategory::Chips && chipsItemControl) {
        auto packs = manager.ChipsPacksInOrder();
        if (packs.empty()) return;
        ChipItemModel* chosen = packs.back();
        // The same choice as for bottle caps; a pack without a productConfig has no payout to
        // compare and is passed over.
        for (ChipItemModel* pack : packs) {
            if (pack->productConfig && pack->productConfig->payoutAmount >= missingAmount) {
                chosen = pack;
                break;
            }
        }
        chipsModel = chosen->GetCopy();
        chipsItemControl->SetChipItemModel(*chipsModel);
    }
    // Sent after the control has received its pack, so the highlight belongs to the pack now on
    // the card.
    buttonHighlight.OnNext(engine::rx::Unit{});
}

void BuyItemHandler::ShowModalVip(IAPManager::VipPackage package, const std::string& headlineText,
                                  const std::string& info) {
    if (!manager.GetBuyVipItemsPossible().Value() || !vipInitialized ||
        !IapEnvironments::Current().InternetAvailable()) {
        return;
    }
    VipItemModel* chosen = nullptr;
    for (VipItemModel* pack : manager.VipPacksInOrder()) {
        if (pack->vipType == package) {
            chosen = pack;
            break;
        }
    }
    // Returns before the category or the subscriptions are touched, so a prompt that is already
    // open stays as it was.
    if (!chosen) return;
    productCategory = ProductCategory::Vip;
    promptSubscriptions.Clear();
    vipModel = chosen->GetCopy();
    vipItemControl->SetVipItemModel(*vipModel);
    // Both texts pass through the translator here, so callers hand over the untranslated wording.
    headline.SetValue(T(headlineText));
    infoText.SetValue(T(info));
    IapEnvironments::Current().LogClickOnObject("OpenBuy_" + EnumToString(package));
    Open();
}

void BuyItemHandler::ShowModalBottleCaps(const std::string& productName, const std::string& headlineText,
                                         const std::string& info) {
    if (!manager.GetBuyBottleCapsItemsPossible().Value() || !bottleCapsItemControl) return;
    productCategory = ProductCategory::BottleCaps;
    // No wallet subscription follows, so this prompt does not close itself when the balance
    // changes, unlike the shortfall version. The pack is chosen by name and missingAmount plays no
    // part.
    promptSubscriptions.Clear();
    headline.SetValue(T(headlineText));
    infoText.SetValue(T(info));
    for (BottleCapsItemModel* pack : manager.BottleCapsPacksInOrder()) {
        if (pack->productConfig && pack->productConfig->name == productName) {
            bottleCapsModel = pack->GetCopy();
            bottleCapsItemControl->SetBottleCapsItemModel(*bottleCapsModel);
            break;
        }
    }
    IapEnvironments::Current().LogClickOnObject("OpenBuyMoreBottleCaps_" + productName);
    Open();
}

void BuyItemHandler::ShowInGameMessageProductOffer(const IAPManager::IapProductConfig& config,
                                                   const std::string& headlineText, const std::string& info,
                                                   CloseEvent onClose) {
    // Stored before the prompt opens, because Close takes it from the member. A callback still
    // waiting from an earlier message is replaced without being run.
    closeEvent = std::move(onClose);
    if (config.productCategory == ProductCategory::BottleCaps) {
        ShowModalBottleCaps(config.name, headlineText, info);
    } else if (config.productCategory == ProductCategory::Vip) {
        // The message names a product, while ShowModalVip needs the package value; a name without
        // a package is logged and opens nothing.
        auto package = IAPManager::VipPackagesLookup().find(config.name);
        if (package == IAPManager::VipPackagesLookup().end()) {
            engine::Log::Error("[BuyItemHandler] No entitlement package named " + config.name);
            return;
        }
        ShowModalVip(package->second, headlineText, info);
    }
}

void BuyItemHandler::Open() {
    // A request while the prompt is open refreshes the same dialog.
    isOpen.SetValue(true);
    // Called directly instead of through a change of isOpen, so it also runs when the prompt was
    // already open and another kind has to take over the card.
    OnModalIsOpen();
}

void BuyItemHandler::OnModalIsOpen() {
    // Reset before the switch, because FreeChips may turn it on again for chips. For the other
    // kinds it stays off.
    snackbarShown.SetValue(false);
    // The cards are shared: only the shown kind's control may answer their buttons.
    if (bottleCapsItemControl) bottleCapsItemControl->OnItemIsHidden();
    if (chipsItemControl) chipsItemControl->OnItemIsHidden();
    if (vipItemControl) vipItemControl->OnItemIsHidden();
    switch (productCategory) {
        case ProductCategory::BottleCaps:
            if (bottleCapsItemControl) bottleCapsItemControl->OnItemIsShown();
            break;
        case ProductCategory::Chips:
            FreeChips();
            if (chipsItemControl) chipsItemControl->OnItemIsShown();
            break;
        case ProductCategory::Vip:
            if (vipItemControl) vipItemControl->OnItemIsShown();
            break;
        // Leaves before the two card flags are set, so they keep their values.
        case ProductCategory::Bundle: return;
    }
    const bool vip = productCategory == ProductCategory::Vip;
    itemCardShown.SetValue(!vip);
    vipItemCardShown.SetValue(vip);
}

// The snackbar needs a connection and a showable ad, which arrive on two separate streams. Each
// callback stores its own half and recomputes the result, so the order of arrival does not matter
// and losing either one hides the snackbar again.
void BuyItemHandler::FreeChips() {
    IapEnvironment& env = IapEnvironments::Current();
    snackbarText.SetValue(T("Watch an ad for {0} chips", {FREE_CHIPS}));
    // Kept in promptSubscriptions, which the ShowModal methods clear before Open, so refreshing an
    // open prompt does not stack a second pair.
    env.InternetAvailableChanges()
        .TakeUntil(UntilClosed())
        .Subscribe([this](const bool& online) {
            internet = online;
            snackbarShown.SetValue(internet && freeAdPossible);
        })
        .AddTo(promptSubscriptions);
    env.FreeChipsAdStates()
        .TakeUntil(UntilClosed())
        .Subscribe([this](const IapEnvironment::FreeAdState& state) {
            freeAdPossible = state == IapEnvironment::FreeAdState::CanShow;
            snackbarShown.SetValue(internet && freeAdPossible);
        })
        .AddTo(promptSubscriptions);
}

void BuyItemHandler::PressSnackbarButton() {
    if (!isOpen.Value() || productCategory != ProductCategory::Chips || !snackbarShown.Value()) return;
    std::weak_ptr<bool> living = alive;
    IapEnvironments::Current().WatchFreeChipsAd([this, living](bool watched) {
        // The ad can outlast the handler. The weak pointer expires with the member alive, so it is
        // tested before anything is reached through this.
        if (!watched || living.expired()) return;
        // Closing first ends the wallet subscription, so the credit below does not recalculate
        // this prompt's shortfall. The chips are credited even if the prompt was closed while the
        // ad was running.
        if (isOpen.Value()) Close();
        ItemEnvironment& items = ItemEnvironments::Current();
        if (ChipsCounter* chips = items.Chips()) {
            chips->ObtainChips(GameEvent::EventType::ObtainChipsAdReward, FREE_CHIPS, items.ChainOnScreen());
        }
        // The amount is part of the translated sentence, so this text has to change together with
        // FREE_CHIPS.
        MilestonePopups::Show(T("Congratulations!"), T("You received 2 free chips!"), IconTypes::IconId::Chips,
                              FREE_CHIPS_POPUP_SECONDS);
    });
}

void BuyItemHandler::PressShopButton() {
    if (!isOpen.Value()) return;
    using S = ShopManager::ShopSection;
    // Worked out before Close, whose callback may open another prompt and change productCategory.
    // An entitlement prompt leads to the Home section.
    const S section = productCategory == ProductCategory::BottleCaps ? S::BottleCaps
                      : productCategory == ProductCategory::Chips    ? S::Chips
                                                                     : S::Home;
    Close();
    IapEnvironments::Current().OpenShop(static_cast<int32_t>(section));
}

void BuyItemHandler::Close() {
    // Every control shares the prompt's cards, so each one lets go of its buttons.
    if (bottleCapsItemControl) bottleCapsItemControl->OnItemIsHidden();
    if (chipsItemControl) chipsItemControl->OnItemIsHidden();
    if (vipItemControl) vipItemControl->OnItemIsHidden();
    // The signal completes the streams that run until the close; Clear then drops what is left of
    // the prompt's subscriptions.
    closed.OnNext(true);
    promptSubscriptions.Clear();
    snackbarShown.SetValue(false);
    itemCardShown.SetValue(false);
    vipItemCardShown.SetValue(false);
    isOpen.SetValue(false);
    if (closeEvent) {
        // Moved to a local and emptied before the call, so the callback can open another offer
        // with its own closeEvent without losing it here. It runs last, when isOpen is already
        // false, so it meets a closed prompt.
        CloseEvent call = std::move(closeEvent);
        closeEvent = nullptr;
        call();
    }
}

// Looks the manager up on each call and answers false while GameState or its IapManager does not
// exist.
bool GameBuyMorePrompt::BuyBottleCapsPossible() const {
    GameState* state = GameState::InstanceIfExists();
    return state && state->IapManager && state->IapManager->GetBuyBottleCapsItemsPossible().Value();
}

bool GameBuyMorePrompt::BuyChipsPossible() const {
    GameState* state = GameState::InstanceIfExists();
    return state && state->IapManager && state->IapManager->GetBuyChipsItemsPossible().Value();
}

namespace {
// Null while GameState or its IapManager is absent; the two forwarding methods below then drop the
// request.
BuyItemHandler* Handler() {
    GameState* state = GameState::InstanceIfExists();
    return state && state->IapManager ? state->IapManager->GetBuyItemHandler() : nullptr;
}
}  // namespace

void GameBuyMorePrompt::ShowModalBottleCaps(int64_t requiredBottleCaps) {
    if (BuyItemHandler* handler = Handler()) handler->ShowModalBottleCaps(requiredBottleCaps);
}

void GameBuyMorePrompt::ShowModalChips(int64_t requiredChips) {
    if (BuyItemHandler* handler = Handler()) handler->ShowModalChips(requiredChips);
}

}  // namespace game
