#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "economy/items/ItemCard.h"
#include "engine/ui/WeakRef.h"
#include "liveops/offers/IAPManager.h"

namespace game {

class BottleCapsItemControl;
class ChipItemControl;
class VipItemControl;

// The buy-more prompt: offers the store pack that covers a bottle-cap or chip shortfall, an
// entitlement package, or the pack a product message names. One control per pack kind is bound to the
// prompt's two cards; the shown pack changes by giving the control another copy. The prompt's dialog
// (BuyItemModal, a view) shows what is published here and calls back for its buttons.
class BuyItemHandler {
public:
    using ProductCategory = IAPManager::ProductCategory;
    using CloseEvent = std::function<void()>;

    static constexpr int64_t FREE_CHIPS = 2;
    static constexpr int32_t FREE_CHIPS_POPUP_SECONDS = 3;

    explicit BuyItemHandler(IAPManager& manager);
    ~BuyItemHandler();
    BuyItemHandler(const BuyItemHandler&) = delete;
    BuyItemHandler& operator=(const BuyItemHandler&) = delete;

    // Shortfall prompts: only when packs of the kind can be bought and the internet is up.
    void ShowModalBottleCaps(int64_t requiredBottleCaps);
    void ShowModalChips(int64_t requiredChips);
    // Offers one entitlement package.
    void ShowModalVip(IAPManager::VipPackage package, const std::string& headline, const std::string& info);
    // Offers the bottle-cap pack of that product name; the card keeps its pack when none matches.
    void ShowModalBottleCaps(const std::string& productName, const std::string& headline, const std::string& info);
    // A remote product message; the callback runs at the next close of any prompt.
    void ShowInGameMessageProductOffer(const IAPManager::IapProductConfig& config, const std::string& headline,
                                       const std::string& info, CloseEvent closeEvent);

    // The close step (close button, backdrop, or the wallet covering the need).
    void Close();
    // Closes the prompt and opens the shop at the prompt's section.
    void PressShopButton();
    // The free-chips snackbar's button.
    void PressSnackbarButton();

    // What the dialog shows.
    Bool isOpen{false};
    StringType headline{""};
    StringType infoText{""};
    // The shared pack card (bottle caps and chips) or the entitlement card.
    Bool itemCardShown{false};
    Bool vipItemCardShown{false};
    Bool snackbarShown{false};
    StringType snackbarText{""};
    // Each pack choice of a shortfall prompt: the card's button is to draw the eye.
    engine::rx::Subject<engine::rx::Unit> buttonHighlight;

    ItemCard* GetItemCard() const { return itemCard.get(); }
    ItemCard* GetVipItemCard() const { return vipItemCard.get(); }
    int64_t MissingAmount() const { return missingAmount; }
    ProductCategory GetProductCategory() const { return productCategory; }

private:
    void CreateControls();
    void CalculateMissingAmount(int64_t available, int64_t requested);
    void UpdateItemCard();
    void Open();
    void OnModalIsOpen();
    void FreeChips();
    // The prompt's subscriptions end at its close.
    engine::rx::Observable<bool> UntilClosed() const { return closed.AsObservable(); }

    IAPManager& manager;
    engine::WeakRef<ItemCard> itemCard;
    engine::WeakRef<ItemCard> vipItemCard;
    std::unique_ptr<BottleCapsItemModel> bottleCapsModel;
    std::unique_ptr<ChipItemModel> chipsModel;
    std::unique_ptr<VipItemModel> vipModel;
    std::unique_ptr<BottleCapsItemControl> bottleCapsItemControl;
    std::unique_ptr<ChipItemControl> chipsItemControl;
    std::unique_ptr<VipItemControl> vipItemControl;
    bool bottleCapsInitialized = false;
    bool chipsInitialized = false;
    bool vipInitialized = false;
    int64_t missingAmount = 0;
    ProductCategory productCategory = ProductCategory::BottleCaps;
    CloseEvent closeEvent;
    bool internet = false;
    bool freeAdPossible = false;
    engine::rx::Subject<bool> closed;
    engine::rx::Subscriptions promptSubscriptions;
    engine::rx::Subscriptions subscriptions;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace game
