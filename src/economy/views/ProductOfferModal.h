#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "liveops/offers/IAPManager.h"
#include "liveops/store/InAppStore.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/TextButton.h"

namespace game {

class IapOfferModel;

// One page of the product offer dialog: the package's headline, sub-headline and benefits.
class ProductOfferPage : public engine::Component {
public:
    engine::WeakRef<TextControl> headline;
    engine::WeakRef<TextControl> subHeadline;
    engine::WeakRef<TextControl> bulletText;

    void SetHeadlineText(const std::string& text);
    void SetSubHeadlineText(const std::string& text);
    TextControl* GetBulletText() const { return bulletText.get(); }
};

// The dialog that explains an entitlement package, one page per package, with its price on the buy
// button and the reduced price while a discount runs.
class ProductOfferModal : public StandardModal {
public:
    enum class OfferPage : int32_t {
        VipPackage = 0,
        IncomeBoostPackage = 1,
        IdleCashBoostPackage = 2,
        NoBarrierWaitingTimesPackage = 3
    };
    static constexpr size_t PAGES = 4;

    std::array<engine::WeakRef<ProductOfferPage>, PAGES> offerPages;
    engine::WeakRef<TextButton> buyButton;
    engine::WeakRef<engine::GameObject> newPrice;
    engine::WeakRef<TextControl> newPriceText;

    static engine::Prefab Template();

    // Logs "Offer page does not exist" and leaves the dialog as it was for a page out of range.
    void SetProductOfferPage(int32_t page);
    void SetNewPrice(bool show, const std::string& text);
    ProductOfferPage* GetActivePage() const { return activePage.get(); }
    TextButton* GetBuyButton() const { return buyButton.get(); }
    int32_t SelectedOffer() const { return selectedOffer; }

protected:
    void Awake() override;

private:
    engine::WeakRef<ProductOfferPage> activePage;
    int32_t selectedOffer = 0;
};

// Fills and opens the product offer dialog for a store product; the buy button buys the package, or
// its discount product for a running discount offer.
class ProductOfferManager : public Singleton<ProductOfferManager> {
public:
    static constexpr const char* ALREADY_OWNED = "You already possess this function.";
    static constexpr double BANNER_SECONDS = 1.5;

    void Initialize();
    // Nothing opens for a product that is no entitlement package.
    void OpenProductOfferModal(const InAppStore::Product& product,
                               std::optional<InAppStore::Product> discountProduct = std::nullopt);
    void OnBuyOffer();
    ProductOfferModal* GetModal() const { return productOfferModal.get(); }
    const std::optional<InAppStore::Product>& SelectedPurchaseProduct() const { return selectedPurchaseProduct; }
    IapOfferModel* SelectedOfferModel() const { return selectedOfferModel; }

private:
    engine::WeakRef<ProductOfferModal> productOfferModal;
    std::optional<InAppStore::Product> selectedPurchaseProduct;
    IapOfferModel* selectedOfferModel = nullptr;
    IAPManager::VipPackage vipPackage = IAPManager::VipPackage::PermanentVip;
    engine::rx::Subscriptions bindings;
    engine::rx::Subscriptions modalSubscriptions;
};

}  // namespace game
