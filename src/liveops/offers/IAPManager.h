#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/values/EnumNames.h"
#include "core/values/ObservableType.h"
#include "economy/items/ItemCardTypes.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "liveops/store/InAppStore.h"

namespace game {

class BottleCapsItemModel;
class BuyItemHandler;
class ChipItemModel;
class IapOfferModel;
class IapOfferTinyModel;
class IntNumberFromSavegame;
class VipItemModel;
template <class K, class V>
class DictionaryFromSavegame;

// The product packages sold for real money: the catalogue read from "IAP_PRODUCTS", the pack items
// the shop and the buy-more prompt show, what a completed purchase grants, and the purchase history.
// The timed offers are read from "IAP_OFFERS" and "IAP_OFFERS_AB_TESTING" once per start, built
// once the store is ready and online, and listed while active in display order.
class IAPManager {
public:
    enum class ProductCategory : int32_t { BottleCaps = 0, Vip = 1, Chips = 2, Bundle = 3 };
    enum class VipPackage : int32_t {
        PermanentIncomeBoost = 0,
        PermanentIdleCashBoost = 1,
        PermanentVip = 2,
        PermanentNoBarrierWaitingTimes = 3
    };

    enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
    enum class PayoutType : int32_t { Other = 0, Currency = 1, Item = 2, Resource = 3 };

    // One product package of the catalogue, as its cards and the granting read it.
    struct IapProductConfig {
        // The store product id: application identifier, ".", name.
        std::string id;
        std::string name;
        ProductType productType = ProductType::Consumable;
        ProductCategory productCategory = ProductCategory::BottleCaps;
        PayoutType payoutType = PayoutType::Other;
        // Bottle caps or chips granted; 1 for the entitlement packages.
        int32_t payoutAmount = 0;
        bool isEnabled = false;
        ItemCardTypes::PackageSize packageSize = ItemCardTypes::PackageSize::M;
        int32_t slotSize = 1;
        std::string highlightText;
        bool availableInShop = false;
        bool operator==(const IapProductConfig&) const = default;
    };

    // A timed offer whose purchase is under way: it is granted only when one of its own store
    // products completes, and forgotten at any outcome of those.
    struct RequestedOffer {
        std::string offerId;
        std::string offerName;
        // The full-price and the discount product.
        std::vector<std::string> productIds;
        // Grants the bundle, given the offer's purchase count after this purchase.
        std::function<void(int32_t purchaseCount)> grant;
    };

    static constexpr const char* PRODUCTS_KEY = "IAP_PRODUCTS";
    static constexpr const char* PARSE_ERROR = "ERROR WHEN PARSING REMOTE CONFIG";
    static constexpr const char* HISTORY_KEY = "general.purchaseHistory";
    static constexpr const char* TOTAL_KEY = "general.totalPurchases";
    static constexpr double EMPTY_CONFIG_WAIT_SECONDS = 2.0;
    static constexpr double OVERLAY_WAIT_SECONDS = 0.5;
    static constexpr double AFTER_PURCHASE_SECONDS = 1.0;
    static constexpr int32_t POPUP_SECONDS = 4;
    static constexpr const char* OFFERS_KEY = "IAP_OFFERS";
    static constexpr const char* OFFERS_AB_KEY = "IAP_OFFERS_AB_TESTING";
    // How often the offer keys are fetched again while one is empty, 2 s apart, before the offers
    // stay away for the run.
    static constexpr int32_t OFFER_READ_ATTEMPTS = 30;

    // The store product id prefix, a build setting.
    static const std::string& ApplicationIdentifier();

    static const std::map<std::string, ItemCardTypes::PackageSize>& PackageSizeLookup();
    static const std::map<std::string, PayoutType>& PayoutTypesLookup();
    static const std::map<std::string, ProductType>& ProductTypesLookup();
    static const std::map<std::string, ProductCategory>& ProductCategoryLookup();
    static const std::map<std::string, VipPackage>& VipPackagesLookup();
    // The product name of a package; empty outside the four.
    static std::string VipPackageName(VipPackage package);
    // The catalogue text as configurations in document order; bad products are skipped and logged,
    // unparsable text gives none.
    static std::vector<IapProductConfig> ParseCatalogue(const std::string& text);

    IAPManager();
    ~IAPManager();
    IAPManager(const IAPManager&) = delete;
    IAPManager& operator=(const IAPManager&) = delete;

    // Watches the connection to start the store, loads the catalogue, builds the pack items once the
    // store is ready and online, makes the buy-more prompt and binds the purchase history.
    void OnLoaded();

    const std::vector<IapProductConfig>& GetIapProductConfigs() const { return iapProductConfigs; }
    bool IsInitialized() const { return isInitialized.Value(); }
    const IapProductConfig* FindConfig(const std::string& productId) const;

    // Hands the product to the store; what a completed purchase grants comes back through
    // AcquirePurchase, never from the card that started it.
    void PurchaseProduct(const InAppStore::Product& product);
    // The same for a timed offer's product; the offer is granted instead of the product's payout.
    void PurchaseProductOffer(const InAppStore::Product& product, RequestedOffer offer);
    // A purchase the store has completed, whatever its outcome. Bought ones are granted one at a time,
    // in the order they came.
    void AcquirePurchase(const InAppStore::PurchaseResult& result);
    // Whether a bought product is still being granted or waits for it.
    bool GrantingPurchases() const { return granting || !queue.empty(); }

    const std::map<std::string, std::unique_ptr<BottleCapsItemModel>>& GetBottleCapsItemModels() const {
        return bottleCapsItemModels;
    }
    const std::map<std::string, std::unique_ptr<ChipItemModel>>& GetChipsItemModels() const { return chipsItemModels; }
    const std::map<std::string, std::unique_ptr<VipItemModel>>& GetVipItemModels() const { return vipItemModels; }
    // The packs of a kind in catalogue order (the maps are ordered by id).
    std::vector<BottleCapsItemModel*> BottleCapsPacksInOrder() const;
    std::vector<ChipItemModel*> ChipsPacksInOrder() const;
    std::vector<VipItemModel*> VipPacksInOrder() const;
    const Bool& GetBuyBottleCapsItemsPossible() const { return buyBottleCapsPossible; }
    const Bool& GetBuyChipsItemsPossible() const { return buyChipsPossible; }
    const Bool& GetBuyVipItemsPossible() const { return buyVipItemsPossible; }
    // Whether the package can be bought now; a package without a product stays false.
    Bool& GetCanBuyVipPackage(VipPackage package);
    // Application identifier, ".", the package's product name; empty outside the four.
    static std::string GetVIPProductId(VipPackage package);

    // The merged offer records: the A/B entries first, then plain entries of new ids. An entry that
    // cannot be read is skipped with a log line.
    static std::vector<std::unique_ptr<IapOfferTinyModel>> ParseOfferEntries(const std::string& abTestingText,
                                                                             const std::string& plainText);
    // Display order padded to three digits, then the id: "005summer".
    static std::string ActiveOfferKey(int32_t displayOrder, const std::string& offerId);
    // The position of the first listed offer with the same id; the list size when it is not listed.
    int32_t GetActiveIapOfferIndex(const IapOfferModel& offer) const;
    // None outside the list.
    IapOfferModel* GetActiveIapOfferAt(int32_t position) const;
    std::vector<IapOfferModel*> ActiveOffersInOrder() const;
    const std::vector<std::unique_ptr<IapOfferModel>>& GetIapOfferModels() const { return iapOfferModels; }
    // Buys the offer's current product; a completed purchase grants its bundle.
    void PurchaseOffer(IapOfferModel& offer, const InAppStore::Product& product);
    // The offer's own dialog (the offer dialog, or the product offer dialog for entitlements), asked
    // for by the offer itself; the views open it.
    void RequestOfferDialog(IapOfferModel& offer);
    engine::rx::Observable<IapOfferModel*> OfferDialogRequests() const { return offerDialogRequests.AsObservable(); }

    BuyItemHandler* GetBuyItemHandler() const { return buyItemHandler.get(); }
    int32_t PurchaseCount(const std::string& id) const;
    int32_t TotalPurchases() const;
    const std::optional<RequestedOffer>& RequestedIapOffer() const { return requestedOffer; }

    Bool isInitialized{false};
    Bool buyVipItemsPossible{false};
    Bool buyBottleCapsPossible{false};
    Bool buyChipsPossible{false};
    Bool iapOffersRemoteConfigLoaded{false};
    Bool iapOffersAvailable{false};
    // True while the active list has entries.
    Bool iapOffersActive{false};
    // Set (always to true) when an offer's bar flag changed, and when a discount starts or ends.
    Bool iapOffersNotificationChange{false};
    Bool iapOffersDiscountChange{false};
    engine::rx::Subject<bool> onOffersInitSubject;
    // The active offers by their key, in key order; the models belong to the list of all offers.
    std::map<std::string, IapOfferModel*> ActiveIapOfferModels;

private:
    engine::Task<void> ReadIapOffers();
    void InitializeOffers();
    void AddOfferToActiveList(IapOfferModel& offer);
    void RemoveOfferFromActiveList(IapOfferModel& offer);
    void GrantOfferBenefits(IapOfferModel& offer, int32_t purchaseCount);

    engine::Task<void> LoadCatalogue();
    void StartStore();
    void ManageInitializationOfItems();
    void InitializeInternetDependentItems();
    void InitializeBottleCapsItems();
    void InitializeChipsItems();
    void InitializeVipItems();
    void RefreshVipAvailability(bool internet);
    void GrantNext();
    engine::Task<void> Grant(InAppStore::PurchaseResult result);
    void GrantOffer(const RequestedOffer& offer, int32_t purchaseCount);
    void GrantPayout(const IapProductConfig* config, double price, const std::string& currency);

    std::vector<IapProductConfig> iapProductConfigs;
    std::map<std::string, std::unique_ptr<BottleCapsItemModel>> bottleCapsItemModels;
    std::map<std::string, std::unique_ptr<ChipItemModel>> chipsItemModels;
    std::map<std::string, std::unique_ptr<VipItemModel>> vipItemModels;
    bool wasInitializedBottleCaps = false;
    bool wasInitializedChips = false;
    bool wasInitializedVip = false;
    bool storeStarted = false;
    // The store is started with the catalogue's products, so it waits for the catalogue.
    bool catalogueLoaded = false;
    bool storeWanted = false;
    engine::rx::Subject<bool> onItemsInitSubsject;
    std::map<std::string, std::unique_ptr<Bool>> vipPackagesAvailabilityLookup;
    std::unique_ptr<BuyItemHandler> buyItemHandler;
    std::unique_ptr<DictionaryFromSavegame<std::string, int32_t>> purchaseHistory;
    std::unique_ptr<IntNumberFromSavegame> totalPurchases;
    std::optional<RequestedOffer> requestedOffer;
    std::vector<std::unique_ptr<IapOfferTinyModel>> iapOfferTinyModels;
    std::vector<std::unique_ptr<IapOfferModel>> iapOfferModels;
    engine::rx::Subject<IapOfferModel*> offerDialogRequests;
    engine::rx::Subscriptions offerSubscriptions;
    std::deque<InAppStore::PurchaseResult> queue;
    bool granting = false;
    engine::rx::Subscriptions subscriptions;
    // Told to the waits of the loads and grants, which may outlive the manager.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

template <>
struct EnumNames<IAPManager::VipPackage> {
    static constexpr EnumEntry<IAPManager::VipPackage> entries[] = {
        {IAPManager::VipPackage::PermanentIncomeBoost, "PermanentIncomeBoost"},
        {IAPManager::VipPackage::PermanentIdleCashBoost, "PermanentIdleCashBoost"},
        {IAPManager::VipPackage::PermanentVip, "PermanentVip"},
        {IAPManager::VipPackage::PermanentNoBarrierWaitingTimes, "PermanentNoBarrierWaitingTimes"},
    };
};

template <>
struct EnumNames<IAPManager::ProductCategory> {
    static constexpr EnumEntry<IAPManager::ProductCategory> entries[] = {
        {IAPManager::ProductCategory::BottleCaps, "BottleCaps"},
        {IAPManager::ProductCategory::Vip, "Vip"},
        {IAPManager::ProductCategory::Chips, "Chips"},
        {IAPManager::ProductCategory::Bundle, "Bundle"},
    };
};

}  // namespace game
