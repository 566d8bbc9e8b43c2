/*
 * Reads the in-app product catalogue and the offer lists from remote configuration, starts the
 * store with the product ids, and pays out what the player buys. Two startup tasks wait for
 * configuration text; the store starts once the catalogue is loaded and a connection was reported,
 * and its ready flag then triggers the building of shop items and offers. Finished purchases enter
 * a queue and are granted one by one, either through a pending offer or by the catalogue entry's
 * category. Offers join or leave an ordered active list as their own flag changes. Coroutines and
 * store callbacks hold a weak token to notice the manager's end.
 */
#include "liveops/offers/IAPManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/savegame/CollectionFromSavegame.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "economy/items/CurrencyPackModels.h"
#include "economy/items/ItemEnvironment.h"
#include "economy/shop/BuyItemHandler.h"
#include "economy/shop/VIPManager.h"
#include "economy/shop/VipItemModel.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"
#include "liveops/offers/IapEnvironment.h"
#include "liveops/offers/IapOfferModel.h"
#include "liveops/offers/IapOfferTinyModel.h"
#include "economy/boosts/BoostItemManager.h"
#include "economy/wallets/MoneyCounter.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"
#include "core/values/GigaNumber.h"
#include "liveops/remoteconfig/RemoteConfigDefaults.h"
#include "services/events/GameEvent.h"
#include "ui/dialogs/MilestonePopups.h"
#include "ui/localisation/Translator.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using Config = IAPManager::IapProductConfig;

// Maps a string member to its enum value. A missing member, a member of another JSON type and a
// word the table does not know give the same empty result, so callers cannot tell them apart. The
// match is exact, including case.
template <class T>
std::optional<T> Lookup(const std::map<std::string, T>& table, const Json& product, const char* member) {
    auto it = product.find(member);
    if (it == product.end() || !it->is_string()) return std::nullopt;
    auto found = table.find(it->get<std::string>());
    if (found == table.end()) return std::nullopt;
    return found->second;
}

// Accepts integer and fractional JSON numbers by going through double, which holds each 32-bit
// integer exactly. A fraction is cut towards zero, so 2.9 gives 2.
int32_t IntOr(const Json& product, const char* member, int32_t fallback) {
    auto it = product.find(member);
    if (it == product.end() || !it->is_number()) return fallback;
    const double value = it->get<double>();
    // The range is checked before the cast because converting an out-of-range double to an integer
    // is undefined behaviour. 3000000000 exceeds INT32_MAX and gives the fallback. The negated
    // form would reject a NaN too, since its comparisons are false.
    if (!(value >= INT32_MIN && value <= INT32_MAX)) return fallback;
    return static_cast<int32_t>(value);
}

// Absent and non-boolean members count as false, so a product has to be switched on explicitly;
// the string "true" or the number 1 does not enable it.
bool BoolOr(const Json& product, const char* member) {
    auto it = product.find(member);
    return it != product.end() && it->is_boolean() && it->get<bool>();
}

// None when a member the product needs is missing or unknown.
std::optional<Config> ParseProduct(const Json& product) {
    if (!product.is_object()) return std::nullopt;
    auto id = product.find("id");
    if (id == product.end() || !id->is_string()) return std::nullopt;
    Config config;
    config.id = id->get<std::string>();
    // One more than the identifier's length, to cover the dot that GetVIPProductId puts between
    // identifier and package name. With an identifier of 10 characters, the first 11 characters of
    // the id are dropped.
    const size_t prefix = IAPManager::ApplicationIdentifier().size() + 1;
    // substr throws when its start lies beyond the end of the string, so shorter ids are refused
    // first. An id of exactly this length passes and gets an empty name.
    if (config.id.size() < prefix) return std::nullopt;
    config.name = config.id.substr(prefix);
    auto type = Lookup(IAPManager::ProductTypesLookup(), product, "product_type");
    auto category = Lookup(IAPManager::ProductCategoryLookup(), product, "product_category");
    auto payout = Lookup(IAPManager::PayoutTypesLookup(), product, "payout_type");
    // These three decide how the product is sold and granted, so there is no default for them.
    // Amounts and switches fall back to 0 and false instead and do not reject the product.
    if (!type || !category || !payout) return std::nullopt;
    config.productType = *type;
    config.productCategory = *category;
    config.payoutType = *payout;
    config.payoutAmount = IntOr(product, "payout_amount", 0);
    config.isEnabled = BoolOr(product, "is_enabled");
    config.availableInShop = BoolOr(product, "is_available_in_shop");
    // The card layout is optional as a group: slot size and highlight text are read only when the
    // package size is known. Without a valid size both are ignored, even if present, and the
    // defaults in the other branch apply. A known size with no slot size gives slot size 0, not 1.
    if (auto size = Lookup(IAPManager::PackageSizeLookup(), product, "item_card_package_size")) {
        config.packageSize = *size;
        config.slotSize = IntOr(product, "item_card_slot_size", 0);
        auto highlight = product.find("highlight_text");
        config.highlightText = highlight != product.end() && highlight->is_string() ? highlight->get<std::string>() : "";
    } else {
        config.packageSize = ItemCardTypes::PackageSize::M;
        config.slotSize = 1;
        config.highlightText.clear();
    }
    return config;
}

// What a VIP package brings besides its permanent function: bonus bottle caps, and the text and
// icon of the popup. The text is an untranslated key that GrantPayout passes through the
// translator.
struct VipGrant {
    int64_t extraBottleCaps;
    const char* popupText;
    IconTypes::IconId icon;
};

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// at a newly added package. The return behind it serves values outside the enumeration with zero
// caps and an empty text.
VipGrant VipGrantOf(IAPManager::VipPackage package) {
    using V = IAPManager::VipPackage;
    switch (package) {
        case V::PermanentIncomeBoost:
            return {500, "Activated Permanent Income Boost", IconTypes::IconId::VipIncomeBoost};
        case V::PermanentIdleCashBoost:
            return {250, "Activated Permanent Idle Cash Boost", IconTypes::IconId::VipIdleCashBoost};
        case V::PermanentVip: return {1000, "Activated Permanent VIP Status", IconTypes::IconId::VipPermanent};
        case V::PermanentNoBarrierWaitingTimes:
            return {0, "Removed all barrier waiting times", IconTypes::IconId::VipNoWaitingTimes};
    }
    return {0, "", IconTypes::IconId::Vip};
}

// Gives the translation key of the shop title, which differs from the package name used in product
// ids. InitializeVipItems translates the result.
std::string VipItemName(IAPManager::VipPackage package) {
    using V = IAPManager::VipPackage;
    switch (package) {
        case V::PermanentIncomeBoost: return "Income Boost";
        case V::PermanentIdleCashBoost: return "Idle Cash Boost";
        case V::PermanentVip: return "VIP Status";
        case V::PermanentNoBarrierWaitingTimes: return "No Barrier Waiting Times";
    }
    return "";
}

std::string T(const std::string& key, std::initializer_list<Translator::Arg> args = {}) {
    return Translator::Instance().T(key, args);
}

}  // namespace

// Built on first use and then shared, so its length can be used as the prefix size when product
// ids are cut and the text itself when they are composed.
const std::string& IAPManager::ApplicationIdentifier() {
    static const std::string id = RemoteConfigDefaults::APPLICATION_IDENTIFIER;
    return id;
}

// The words accepted in the catalogue for card sizes. As a function-local static, the table is
// constructed on first call, independent of the initialization order of other globals; the same
// holds for the lookup tables below.
const std::map<std::string, ItemCardTypes::PackageSize>& IAPManager::PackageSizeLookup() {
    using P = ItemCardTypes::PackageSize;
    static const std::map<std::string, P> table = {{"XS", P::XS}, {"S", P::S},   {"M", P::M},
                                                   {"L", P::L},   {"XL", P::XL}, {"XXL", P::XXL}};
    return table;
}

const std::map<std::string, IAPManager::PayoutType>& IAPManager::PayoutTypesLookup() {
    static const std::map<std::string, PayoutType> table = {{"other", PayoutType::Other},
                                                            {"currency", PayoutType::Currency},
                                                            {"item", PayoutType::Item},
                                                            {"resource", PayoutType::Resource}};
    return table;
}

const std::map<std::string, IAPManager::ProductType>& IAPManager::ProductTypesLookup() {
    static const std::map<std::string, ProductType> table = {{"consumable", ProductType::Consumable},
                                                             {"non_consumable", ProductType::NonConsumable},
                                                             {"subscription", ProductType::Subscription}};
    return table;
}

// The category selects which item list a product joins and which branch of GrantPayout pays it, so
// a new word here needs handling in both places.
const std::map<std::string, IAPManager::ProductCategory>& IAPManager::ProductCategoryLookup() {
    static const std::map<std::string, ProductCategory> table = {{"bottle_caps", ProductCategory::BottleCaps},
                                                                 {"chips", ProductCategory::Chips},
                                                                 {"vip", ProductCategory::Vip},
                                                                 {"bundle", ProductCategory::Bundle}};
    return table;
}

// Keys are product names without the application identifier. They must match the catalogue's names
// after the prefix is cut, because building the VIP items, refreshing availability and granting
// the package all compare against them.
const std::map<std::string, IAPManager::VipPackage>& IAPManager::VipPackagesLookup() {
    static const std::map<std::string, VipPackage> table = {
        {"package_permanent_income_boost", VipPackage::PermanentIncomeBoost},
        {"package_permanent_idle_cash_boost", VipPackage::PermanentIdleCashBoost},
        {"package_permanent_vip", VipPackage::PermanentVip},
        {"package_permanent_no_barrier_waiting_times", VipPackage::PermanentNoBarrierWaitingTimes}};
    return table;
}

// Reverse search through the lookup table, so names are kept in a single place. A package without
// an entry gives an empty string, which GetVIPProductId passes on as an empty id.
std::string IAPManager::VipPackageName(VipPackage package) {
    for (const auto& [name, value] : VipPackagesLookup()) {
        if (value == package) return name;
    }
    return "";
}

std::string IAPManager::GetVIPProductId(VipPackage package) {
    const std::string name = VipPackageName(package);
    return name.empty() ? "" : ApplicationIdentifier() + "." + name;
}

// Expects an object of categories, each an object of products. Text that does not parse, or whose
// top level is no object, yields an empty list, while a bad category or product is logged and
// costs only itself. The outer category name is used for logging alone; the category that counts
// is the product's own member.
std::vector<IAPManager::IapProductConfig> IAPManager::ParseCatalogue(const std::string& text) {
    std::vector<Config> configs;
    Json catalogue;
    try {
        catalogue = Json::parse(text);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[IAPManager] ") + PARSE_ERROR + ": " + e.what());
        return configs;
    }
    if (!catalogue.is_object()) {
        engine::Log::Error(std::string("[IAPManager] ") + PARSE_ERROR + ": the catalogue is no object");
        return configs;
    }
    // The ordered JSON type keeps members in the order of the text, and the configurations inherit
    // it. The shop lists built by the InOrder methods rely on this; a sorting JSON type would
    // arrange the packs by name.
    for (const auto& [categoryName, category] : catalogue.items()) {
        if (!category.is_object()) {
            engine::Log::Error(std::string(PARSE_ERROR) + " (category " + categoryName + ")");
            continue;
        }
        for (const auto& [productName, product] : category.items()) {
            if (auto config = ParseProduct(product)) {
                configs.push_back(std::move(*config));
            } else {
                engine::Log::Error(std::string(PARSE_ERROR) + " (product " + productName + ")");
            }
        }
    }
    return configs;
}

IAPManager::IAPManager() {
    ServiceCalls::Record("new IAPManager");
    // Creates a flag for each known package before any configuration has arrived, so that screens
    // can already watch it. The flags stay false until RefreshVipAvailability sets them.
    for (const auto& [name, package] : VipPackagesLookup()) {
        vipPackagesAvailabilityLookup.emplace(name, std::make_unique<Bool>(false));
    }
}

IAPManager::~IAPManager() {
    *alive = false;
    // The offers watch this manager's flags: they go first.
    offerSubscriptions.Clear();
    // The active list holds plain pointers into iapOfferModels, so it is emptied before the models
    // are destroyed.
    ActiveIapOfferModels.clear();
    iapOfferModels.clear();
    subscriptions.Clear();
}

// Begins the startup work, which ends in no fixed order: a connection may be reported before or
// after the catalogue is read. StartStore is built to be reached from both sides.
void IAPManager::OnLoaded() {
    ServiceCalls::Record("IAPManager.OnLoaded");
    IapEnvironment& env = IapEnvironments::Current();
    env.InternetAvailableChanges()
        .Where([](const bool& online) { return online; })
        .First()
        .Subscribe([this](const bool&) { StartStore(); })
        .AddTo(subscriptions);
    engine::Forget(LoadCatalogue(), "catalogue load");
    engine::Forget(ReadIapOffers(), "offer read");
    ManageInitializationOfItems();
    buyItemHandler = std::make_unique<BuyItemHandler>(*this);
    // Until this line has run the history is null, which is why PurchaseCount and
    // AddOfferToActiveList test the pointer first.
    purchaseHistory = std::make_unique<DictionaryFromSavegame<std::string, int32_t>>(HISTORY_KEY, false);
    totalPurchases = std::make_unique<IntNumberFromSavegame>(TOTAL_KEY, 0, false);
}

// Starts the store at most once, whichever of connection and catalogue comes last. If the
// connection comes first, storeWanted is set and LoadCatalogue calls again; if the catalogue comes
// first, the call from the connection goes straight through.
void IAPManager::StartStore() {
    if (storeStarted) return;
    // Started before the catalogue is read, the store would know no product for the whole run.
    if (!catalogueLoaded) {
        storeWanted = true;
        return;
    }
    // Set before Initialize is called, so a further call returns at the top even while the store
    // is still starting.
    storeStarted = true;
    std::vector<std::string> ids;
    for (const Config& config : iapProductConfigs) ids.push_back(config.id);
    std::weak_ptr<bool> living = alive;
    InAppStores::Current().Initialize(ids, [this, living] {
        // Two checks, because the destructor sets the token to false at its very start, while the
        // token itself still exists until the members are destroyed. A store callback arriving in
        // between must not touch the manager.
        if (living.expired() || !*living.lock()) return;
        // This flag drives both the building of shop items and the building of offers. It turns
        // true only after the catalogue was read, so the item builders find iapProductConfigs
        // already filled.
        isInitialized.SetValue(true);
    });
}

// Waits without a limit for a non-empty catalogue, since nothing can be sold without it. Text
// already present in the configuration skips the loop, and with it the need for a connection.
engine::Task<void> IAPManager::LoadCatalogue() {
    std::weak_ptr<bool> living = alive;
    IapEnvironment& env = IapEnvironments::Current();
    std::string text = env.ConfigText(PRODUCTS_KEY);
    while (text.empty()) {
        if (env.InternetAvailable()) {
            co_await env.FetchConfig();
            // The manager may have been destroyed while the coroutine was suspended. The token is
            // tested after each wait and before the next use of a member.
            if (living.expired()) co_return;
            text = env.ConfigText(PRODUCTS_KEY);
        }
        // The pause also runs when offline, so the loop does not spin while there is no
        // connection.
        co_await engine::Delay(EMPTY_CONFIG_WAIT_SECONDS);
        if (living.expired()) co_return;
    }
    std::vector<Config> configs = ParseCatalogue(text);
    iapProductConfigs.insert(iapProductConfigs.end(), configs.begin(), configs.end());
    engine::Log::Info("[IAPManager] Catalogue of " + std::to_string(iapProductConfigs.size()) + " products");
    // Must be set before StartStore is called below, otherwise that call would only note the wish
    // again and the store would stay off.
    catalogueLoaded = true;
    if (storeWanted) StartStore();
}

// Linear search; the first match wins. The pointer refers into iapProductConfigs and becomes
// invalid when that vector grows, so it is meant for immediate use, as in Grant, and not for
// keeping across a wait.
const IAPManager::IapProductConfig* IAPManager::FindConfig(const std::string& productId) const {
    for (const Config& config : iapProductConfigs) {
        if (config.id == productId) return &config;
    }
    return nullptr;
}

// Tries the item setup again on each change of store state or connection, as both are needed and
// either may come last. Completing onItemsInitSubsject ends both subscriptions through TakeUntil.
void IAPManager::ManageInitializationOfItems() {
    IapEnvironment& env = IapEnvironments::Current();
    auto until = onItemsInitSubsject.AsObservable();
    isInitialized.ChangeAsObservable(false)
        .TakeUntil(until)
        .Subscribe([this](const bool&) { InitializeInternetDependentItems(); })
        .AddTo(subscriptions);
    env.InternetAvailableChanges()
        .TakeUntil(until)
        .Subscribe([this](const bool&) { InitializeInternetDependentItems(); })
        .AddTo(subscriptions);
}

void IAPManager::InitializeInternetDependentItems() {
    InitializeBottleCapsItems();
    InitializeVipItems();
    InitializeChipsItems();
    // The three builders above test the same two conditions and return quietly when one fails.
    // Repeating the test here keeps the completion signal from being sent too early.
    if (!isInitialized.Value() || !IapEnvironments::Current().InternetAvailable()) return;
    // The check for completion makes the signal and the subscription below happen once, even if
    // this method is called again afterwards.
    if (wasInitializedBottleCaps && wasInitializedVip && wasInitializedChips && !onItemsInitSubsject.IsCompleted()) {
        onItemsInitSubsject.OnNext(true);
        onItemsInitSubsject.OnCompleted();
        IapEnvironments::Current()
            .InternetAvailableChanges()
            .Subscribe([this](const bool& online) { RefreshVipAvailability(online); })
            .AddTo(subscriptions);
    }
}

namespace {

// The store product of an enabled configuration of the category, if the store sells it now.
std::optional<InAppStore::Product> Sellable(const Config& config, IAPManager::ProductCategory category) {
    // The cheap tests on the configuration come first, so the store is asked only about enabled
    // products of the wanted category. An empty price text also disqualifies a product, because
    // the shop would have no price to show.
    if (config.productCategory != category || !config.isEnabled) return std::nullopt;
    std::optional<InAppStore::Product> product = InAppStores::Current().GetProduct(config.id);
    if (!product || !product->availableToPurchase || product->localizedPriceString.empty()) return std::nullopt;
    return product;
}

}  // namespace

void IAPManager::InitializeBottleCapsItems() {
    if (wasInitializedBottleCaps || !isInitialized.Value() || !IapEnvironments::Current().InternetAvailable()) return;
    // Set before the products are looked at, so there is one build per run. If the store sells
    // none of them at this moment, the list stays empty and the buy flag is left untouched. The
    // chips and VIP builders follow the same scheme.
    wasInitializedBottleCaps = true;
    bottleCapsItemModels.clear();
    for (const Config& config : iapProductConfigs) {
        auto product = Sellable(config, ProductCategory::BottleCaps);
        if (!product) continue;
        // Keyed by the full product id. A second sellable configuration with the same id replaces
        // the earlier model, so the map holds one model for each id.
        bottleCapsItemModels[config.id] = std::make_unique<BottleCapsItemModel>(
            T("{0} bottle caps", {config.payoutAmount}), *product, config, config.packageSize, config.highlightText,
            config.slotSize);
    }
    if (!bottleCapsItemModels.empty()) buyBottleCapsPossible.SetValue(true);
}

void IAPManager::InitializeChipsItems() {
    if (wasInitializedChips || !isInitialized.Value() || !IapEnvironments::Current().InternetAvailable()) return;
    wasInitializedChips = true;
    chipsItemModels.clear();
    for (const Config& config : iapProductConfigs) {
        auto product = Sellable(config, ProductCategory::Chips);
        if (!product) continue;
        chipsItemModels[config.id] = std::make_unique<ChipItemModel>(T("{0} chips", {config.payoutAmount}), *product,
                                                                     config, config.packageSize, config.highlightText,
                                                                     config.slotSize);
    }
    if (!chipsItemModels.empty()) buyChipsPossible.SetValue(true);
}

void IAPManager::InitializeVipItems() {
    if (wasInitializedVip || !isInitialized.Value() || !IapEnvironments::Current().InternetAvailable()) return;
    wasInitializedVip = true;
    vipItemModels.clear();
    for (const Config& config : iapProductConfigs) {
        auto product = Sellable(config, ProductCategory::Vip);
        if (!product) continue;
        auto package = VipPackagesLookup().find(config.name);
        // A VIP product whose name is no known package gets no shop item, since there would be no
        // function to unlock.
        if (package == VipPackagesLookup().end()) continue;
        vipItemModels[config.id] =
            std::make_unique<VipItemModel>(T(VipItemName(package->second)), package->second, *product, config);
    }
    if (!vipItemModels.empty()) buyVipItemsPossible.SetValue(true);
}

// Matches flags to configurations by name without the identifier. A package is available when its
// configuration is enabled and there is a connection; a flag with no matching configuration keeps
// its value.
void IAPManager::RefreshVipAvailability(bool internet) {
    for (auto& [name, flag] : vipPackagesAvailabilityLookup) {
        for (const Config& config : iapProductConfigs) {
            if (config.name == name) flag->SetValue(config.isEnabled && internet);
        }
    }
}

// The returned reference stays valid when the lookup grows, because the flag lives on the heap
// behind a unique_ptr. A missing entry is created as false rather than leaving a null to be
// dereferenced.
Bool& IAPManager::GetCanBuyVipPackage(VipPackage package) {
    auto& flag = vipPackagesAvailabilityLookup[VipPackageName(package)];
    if (!flag) flag = std::make_unique<Bool>(false);
    return *flag;
}

// Walks the configurations instead of the map to get catalogue order, as the order of a map
// follows its keys. The search in packs drops repeats: two configurations with one id lead to the
// same model, which is listed at the first position only.
std::vector<BottleCapsItemModel*> IAPManager::BottleCapsPacksInOrder() const {
    std::vector<BottleCapsItemModel*> packs;
    for (const Config& config : iapProductConfigs) {
        auto it = bottleCapsItemModels.find(config.id);
        if (it != bottleCapsItemModels.end() && std::find(packs.begin(), packs.end(), it->second.get()) == packs.end()) {
            packs.push_back(it->second.get());
        }
    }
    return packs;
}

std::vector<ChipItemModel*> IAPManager::ChipsPacksInOrder() const {
    std::vector<ChipItemModel*> packs;
    for (const Config& config : iapProductConfigs) {
        auto it = chipsItemModels.find(config.id);
        if (it != chipsItemModels.end() && std::find(packs.begin(), packs.end(), it->second.get()) == packs.end()) {
            packs.push_back(it->second.get());
        }
    }
    return packs;
}

std::vector<VipItemModel*> IAPManager::VipPacksInOrder() const {
    std::vector<VipItemModel*> packs;
    for (const Config& config : iapProductConfigs) {
        auto it = vipItemModels.find(config.id);
        if (it != vipItemModels.end() && std::find(packs.begin(), packs.end(), it->second.get()) == packs.end()) {
            packs.push_back(it->second.get());
        }
    }
    return packs;
}

// The key is the full product id for plain purchases and the offer id for offers, as written by
// Grant. Zero covers both an unknown key and a history that is not created yet.
int32_t IAPManager::PurchaseCount(const std::string& id) const {
    if (!purchaseHistory) return 0;
    auto it = purchaseHistory->Dictionary().find(id);
    return it == purchaseHistory->Dictionary().end() ? 0 : it->second;
}

int32_t IAPManager::TotalPurchases() const { return totalPurchases ? totalPurchases->Value() : 0; }

void IAPManager::PurchaseProduct(const InAppStore::Product& product) {
    engine::Log::Info("[IAPManager] Purchase of " + product.id);
    // The manager lives as long as the game; a completion after its end finds no game to grant to.
    std::weak_ptr<bool> living = alive;
    InAppStores::Current().Purchase(product.id, [this, living](const InAppStore::PurchaseResult& result) {
        if (living.expired()) return;
        AcquirePurchase(result);
    });
}

void IAPManager::PurchaseProductOffer(const InAppStore::Product& product, RequestedOffer offer) {
    // Adds the bought product to the offer's ids if the caller left it out. Grant and
    // AcquirePurchase recognise the offer by these ids, so without it the purchase would be paid
    // as a plain product.
    if (std::find(offer.productIds.begin(), offer.productIds.end(), product.id) == offer.productIds.end()) {
        offer.productIds.push_back(product.id);
    }
    // There is one slot for a pending offer; a new request replaces the previous one. It has to be
    // filled before the purchase starts, since the result handler looks it up.
    requestedOffer = std::move(offer);
    PurchaseProduct(product);
}

// Successful results are queued, because a grant stretches over several waits and another purchase
// can finish meanwhile. Other outcomes grant nothing and only drop the pending offer when the
// product belongs to it.
void IAPManager::AcquirePurchase(const InAppStore::PurchaseResult& result) {
    engine::Log::Info("[IAPManager] Purchase of " + result.productId + " ended " + EnumToString(result.outcome));
    if (result.Purchased()) {
        queue.push_back(result);
        GrantNext();
        return;
    }
    // An offer whose own purchase did not go through is no longer under way.
    if (requestedOffer) {
        const auto& ids = requestedOffer->productIds;
        if (std::find(ids.begin(), ids.end(), result.productId) != ids.end()) requestedOffer.reset();
    }
}

// Starts the next grant unless one is running. The flag is set here and released at the end of
// Grant, which calls this method again, so the queue empties in order of arrival.
void IAPManager::GrantNext() {
    if (granting || queue.empty()) return;
    granting = true;
    InAppStore::PurchaseResult next = std::move(queue.front());
    queue.pop_front();
    engine::Forget(Grant(std::move(next)), "grant of a purchase");
}

// Takes the result by value: the coroutine keeps its own copy in its frame, whereas a reference
// would dangle once GrantNext returns at the first suspension.
engine::Task<void> IAPManager::Grant(InAppStore::PurchaseResult result) {
    std::weak_ptr<bool> living = alive;
    IapEnvironment& env = IapEnvironments::Current();
    const std::optional<InAppStore::Product> product = InAppStores::Current().GetProduct(result.productId);
    // Price, currency and title serve the wallet calls and the purchase event. If the store no
    // longer knows the product they become 0 and empty texts, and the grant still goes ahead.
    const double price = product ? product->localizedPrice : 0.0;
    const std::string currency = product ? product->isoCurrencyCode : "";
    const std::string title = product ? product->localizedTitle : "";
    // The offer is granted only for its own product: any other purchase is a plain one.
    std::optional<RequestedOffer> offer;
    if (requestedOffer) {
        const auto& ids = requestedOffer->productIds;
        if (std::find(ids.begin(), ids.end(), result.productId) != ids.end()) {
            offer = std::move(requestedOffer);
            // Moving from an optional leaves it engaged with a moved-from value, so the slot is
            // emptied explicitly. Otherwise the next purchase would still see a pending offer.
            requestedOffer.reset();
        }
    }
    const size_t prefix = ApplicationIdentifier().size() + 1;
    std::string id = result.productId;
    std::string shortId = id.size() >= prefix ? id.substr(prefix) : id;
    // An offer is counted under its own id, not the product's. Regular and discounted purchases of
    // one offer therefore add to the same count, the one compared with its purchase limit.
    if (offer) id = shortId = offer->offerId;
    engine::Log::Info("PURCHASE " + shortId);

    co_await engine::Delay(OVERLAY_WAIT_SECONDS);
    if (living.expired()) co_return;
    co_await env.HideLoadingModal();
    if (living.expired()) co_return;

    totalPurchases->SetValue(totalPurchases->Value() + 1);
    // Counted before the grant, so the number passed to an offer includes the present purchase:
    // the first one gives 1.
    const int32_t count = ++purchaseHistory->Dictionary()[id];

    if (offer) {
        GrantOffer(*offer, count);
    } else {
        GrantPayout(FindConfig(result.productId), price, currency);
    }

    GameEvent::Params params{{"currency", currency}, {"priceValue", price}, {"itemName", title}, {"itemId", shortId}};
    env.LogPurchaseEvent(GameEvent(GameEvent::EventType::FiatPurchase, GameEvent::EventClass::GameEvent, params));

    co_await engine::Delay(AFTER_PURCHASE_SECONDS);
    if (living.expired()) co_return;
    // Released only after the closing pause, which keeps successive grants apart; a purchase
    // arriving during the pause waits in the queue.
    granting = false;
    GrantNext();
}

// Runs the stored grant callback and shows the popup only if it did not throw. Catching the
// exception here lets Grant carry on to log the event and release the queue.
void IAPManager::GrantOffer(const RequestedOffer& offer, int32_t purchaseCount) {
    try {
        if (offer.grant) offer.grant(purchaseCount);
    } catch (const std::exception& e) {
        // What was granted stays granted; the offer is cleared all the same.
        engine::Log::Error("[IAPManager] Grant of the offer " + offer.offerId + " failed: " + e.what());
        return;
    }
    MilestonePopups::Show(T("Congratulations"), T("You Successfully Unlocked {0}", {T(offer.offerName)}),
                          IconTypes::IconId::Rocket, POPUP_SECONDS);
}

// Pays a plain purchase by its catalogue category. The purchase is already counted at this point,
// also when one of the early returns leaves it without a payout.
void IAPManager::GrantPayout(const IapProductConfig* config, double price, const std::string& currency) {
    if (!config) {
        engine::Log::Error("[IAPManager] A bought product is not in the catalogue: nothing granted");
        return;
    }
    ItemEnvironment& items = ItemEnvironments::Current();
    switch (config->productCategory) {
        case ProductCategory::BottleCaps: {
            const int64_t n = config->payoutAmount;
            SupercashCounter* caps = items.Supercash();
            if (!caps) {
                engine::Log::Error("[IAPManager] No bottle-cap wallet for " + config->id);
                return;
            }
            // Bought caps go through the wallet's purchase method with price and currency, unlike
            // the bonus caps of a VIP package further down.
            caps->PurchaseSupercash(n, price, currency);
            MilestonePopups::Show(T("Congratulations"), std::to_string(n), IconTypes::IconId::BottleCaps, POPUP_SECONDS);
            return;
        }
        case ProductCategory::Vip: {
            auto package = VipPackagesLookup().find(config->name);
            if (package == VipPackagesLookup().end()) {
                engine::Log::Error("[IAPManager] " + config->name + " is no entitlement package: nothing granted");
                return;
            }
            VIPManager* vip = items.Vip();
            if (vip) vip->SetHasVipFunction(package->second, true);
            const VipGrant grant = VipGrantOf(package->second);
            SupercashCounter* caps = items.Supercash();
            // Added to the balance directly, as part of the package: no wallet event.
            if (caps && grant.extraBottleCaps > 0) caps->SetValue(caps->Value() + grant.extraBottleCaps);
            MilestonePopups::Show(T("Congratulations"), T(grant.popupText), grant.icon, POPUP_SECONDS);
            return;
        }
        case ProductCategory::Chips: {
            const int64_t n = config->payoutAmount;
            ChipsCounter* chips = items.Chips();
            if (!chips) {
                engine::Log::Error("[IAPManager] No chip wallet for " + config->id);
                return;
            }
            chips->PurchaseChipsWithFiat(n, price, currency, items.ChainOnScreen());
            MilestonePopups::Show(T("Congratulations"), "+" + T("{0} chips", {n}), IconTypes::IconId::Chips,
                                  POPUP_SECONDS);
            return;
        }
        case ProductCategory::Bundle: return;
    }
}

// Merges two lists of offers, with the A/B testing list read first so that its version of an offer
// wins. If both contain offer X, the plain one is dropped; if the A/B entry was skipped as faulty,
// it was not recorded and the plain one is used. Text that is no JSON loses only its own list.
std::vector<std::unique_ptr<IapOfferTinyModel>> IAPManager::ParseOfferEntries(const std::string& abTestingText,
                                                                                const std::string& plainText) {
    std::vector<std::unique_ptr<IapOfferTinyModel>> records;
    auto read = [&records](const std::string& text, const char* key, bool onlyNewIds) {
        Json document;
        try {
            document = Json::parse(text);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("[IAPManager] ") + key + " is no JSON: " + e.what());
            return;
        }
        if (!document.is_array() && !document.is_object()) {
            engine::Log::Warning(std::string("[IAPManager] ") + key + " holds no list of offers");
            return;
        }
        size_t index = 0;
        // Iterating a JSON object yields its values, so a list and an object of named offers are
        // read alike.
        for (const Json& entry : document) {
            // Counted before parsing and for skipped entries too, so the number in the log is the
            // entry's position in the text, starting at 1.
            ++index;
            std::unique_ptr<IapOfferTinyModel> record;
            try {
                record = std::make_unique<IapOfferTinyModel>(entry);
            } catch (const std::exception& e) {
                // One bad entry costs only itself.
                engine::Log::Warning(std::string("[IAPManager] Offer ") + std::to_string(index) + " of " + key +
                                     " skipped: " + e.what());
                continue;
            }
            // An empty answer means the record can be built. Filtering here keeps unusable records
            // out of iapOfferTinyModels, and so away from InitializeOffers.
            const std::string why = IapOfferModel::Unbuildable(*record);
            if (!why.empty()) {
                engine::Log::Warning("[IAPManager] Offer " + record->offerId + " of " + key + " skipped: " + why);
                continue;
            }
            if (onlyNewIds) {
                // Compares with the records accepted so far from both lists. A repeated id within
                // the plain list is therefore dropped as well, while the A/B list is taken over
                // without this test.
                const bool known = std::any_of(records.begin(), records.end(), [&](const auto& r) {
                    return r->offerId == record->offerId;
                });
                if (known) continue;
            }
            records.push_back(std::move(record));
        }
    };
    read(abTestingText, OFFERS_AB_KEY, false);
    read(plainText, OFFERS_KEY, true);
    return records;
}

// Builds a map key that sorts by display order and then by offer id. Padding to three digits makes
// text order agree with number order from 0 to 999: 7 becomes "007", 42 becomes "042" and 123
// stays, whereas unpadded "123" would sort before "42". The id keeps offers of equal order apart.
std::string IAPManager::ActiveOfferKey(int32_t displayOrder, const std::string& offerId) {
    std::string order = std::to_string(displayOrder);
    if (displayOrder <= 9) {
        order = "00" + order;
    } else if (displayOrder <= 99) {
        order = "0" + order;
    }
    return order + offerId;
}

engine::Task<void> IAPManager::ReadIapOffers() {
    std::weak_ptr<bool> living = alive;
    IapEnvironment& env = IapEnvironments::Current();
    std::string abTesting = env.ConfigText(OFFERS_AB_KEY);
    std::string plain = env.ConfigText(OFFERS_KEY);
    int32_t attempts = 0;
    // Both keys must be non-empty before either is parsed, so one empty key holds back the other
    // list as well.
    while (abTesting.empty() || plain.empty()) {
        // Unlike the catalogue, offers are optional, so the wait is limited. Rounds without a
        // connection count as attempts too.
        if (++attempts > OFFER_READ_ATTEMPTS) {
            engine::Log::Info("[IAPManager] The offer keys stayed empty: no offers in this run");
            co_return;
        }
        if (env.InternetAvailable()) {
            co_await env.FetchConfig();
            if (living.expired()) co_return;
            abTesting = env.ConfigText(OFFERS_AB_KEY);
            plain = env.ConfigText(OFFERS_KEY);
        }
        co_await engine::Delay(EMPTY_CONFIG_WAIT_SECONDS);
        if (living.expired()) co_return;
    }
    iapOfferTinyModels = ParseOfferEntries(abTesting, plain);
    iapOffersRemoteConfigLoaded.SetValue(true);
    // Subscribed only after the records are stored, so InitializeOffers cannot complete the setup
    // on an empty list that was merely not read yet. Completing the subject ends both
    // subscriptions below.
    auto until = onOffersInitSubject.AsObservable();
    env.InternetAvailableChanges()
        .TakeUntil(until)
        .Subscribe([this](const bool&) { InitializeOffers(); })
        .AddTo(offerSubscriptions);
    isInitialized.ChangeAsObservable(true)
        .TakeUntil(until)
        .Subscribe([this](const bool&) { InitializeOffers(); })
        .AddTo(offerSubscriptions);
}

// Builds the offer models once, as soon as store and connection are both there. Calls that come
// too early return without a trace and are repeated by the next change.
void IAPManager::InitializeOffers() {
    if (onOffersInitSubject.IsCompleted()) return;
    if (!isInitialized.Value() || !IapEnvironments::Current().InternetAvailable()) return;
    InAppStore& store = InAppStores::Current();
    for (const auto& record : iapOfferTinyModels) {
        std::optional<InAppStore::Product> product = store.GetProduct(record->iapProductId);
        // An offer whose main product the store does not know is left out. A missing discount
        // product is tolerated: the model is then built with an empty discount.
        if (!product) continue;
        std::optional<InAppStore::Product> discount;
        if (!record->discountTinyModel.discountIapProductId.empty()) {
            discount = store.GetProduct(record->discountTinyModel.discountIapProductId);
        }
        iapOfferModels.push_back(std::make_unique<IapOfferModel>(*record, *product, discount, *this));
    }
    // Sent even when no model was built, so the setup counts as finished and is not tried again in
    // this run.
    onOffersInitSubject.OnNext(true);
    onOffersInitSubject.OnCompleted();
    if (iapOfferModels.empty()) return;
    iapOffersAvailable.SetValue(true);
    // Set to false before the subscriptions below, so that it cannot overwrite the true set by an
    // offer that becomes active through them.
    iapOffersActive.SetValue(false);
    engine::Log::Info("IAP OFFERS AVAILABLE");
    for (const auto& model : iapOfferModels) {
        // The pointer captured below stays valid because the models sit behind unique_ptrs, and
        // the destructor clears these subscriptions before it destroys the models.
        IapOfferModel* offer = model.get();
        offer->isActive.ChangeAsObservable(true)
            .Subscribe([this, offer](const bool& active) {
                if (active) {
                    AddOfferToActiveList(*offer);
                } else {
                    RemoveOfferFromActiveList(*offer);
                }
            })
            .AddTo(offerSubscriptions);
    }
}

void IAPManager::AddOfferToActiveList(IapOfferModel& offer) {
    // Searches by pointer so that a repeated activation signal does not list the offer twice.
    for (const auto& [key, listed] : ActiveIapOfferModels) {
        if (listed == &offer) return;
    }
    const int32_t limit = offer.iapOfferTinyModel.conditionsTinyModel.purchaseLimit;
    // An offer bought up to its limit is not listed again: with a limit of 1 and a count of 1 it
    // stays out. An offer with no entry in the history is listed whatever its limit.
    if (purchaseHistory && purchaseHistory->Dictionary().count(offer.OfferId()) && PurchaseCount(offer.OfferId()) >= limit) {
        return;
    }
    ActiveIapOfferModels[ActiveOfferKey(offer.iapOfferTinyModel.occurrenceTinyModel.displayOrder, offer.OfferId())] =
        &offer;
    iapOffersActive.SetValue(true);
}

void IAPManager::RemoveOfferFromActiveList(IapOfferModel& offer) {
    for (auto it = ActiveIapOfferModels.begin(); it != ActiveIapOfferModels.end(); ++it) {
        if (it->second == &offer) {
            // Erasing invalidates the iterator, so the method returns without advancing it. Only
            // the listing goes; the model stays in iapOfferModels and can be listed again.
            ActiveIapOfferModels.erase(it);
            iapOffersActive.SetValue(!ActiveIapOfferModels.empty());
            return;
        }
    }
}

// Position in display order, compared by offer id. For an offer that is not listed the result
// equals the number of active offers, a position for which GetActiveIapOfferAt returns null.
int32_t IAPManager::GetActiveIapOfferIndex(const IapOfferModel& offer) const {
    int32_t index = 0;
    for (const auto& [key, listed] : ActiveIapOfferModels) {
        if (listed->OfferId() == offer.OfferId()) return index;
        ++index;
    }
    return index;
}

IapOfferModel* IAPManager::GetActiveIapOfferAt(int32_t position) const {
    // Checked first because advancing a map iterator past the end is undefined. The cast keeps the
    // comparison signed.
    if (position < 0 || position >= static_cast<int32_t>(ActiveIapOfferModels.size())) return nullptr;
    auto it = ActiveIapOfferModels.begin();
    std::advance(it, position);
    return it->second;
}

std::vector<IapOfferModel*> IAPManager::ActiveOffersInOrder() const {
    std::vector<IapOfferModel*> list;
    for (const auto& [key, listed] : ActiveIapOfferModels) list.push_back(listed);
    return list;
}

void IAPManager::RequestOfferDialog(IapOfferModel& offer) { offerDialogRequests.OnNext(&offer); }

// Packs the offer into a request that accepts the regular and, if present, the discounted product,
// so the result is recognised whichever of the two was bought. The benefits are not given here but
// by the callback, which Grant runs after a successful purchase.
void IAPManager::PurchaseOffer(IapOfferModel& offer, const InAppStore::Product& product) {
    RequestedOffer requested;
    requested.offerId = offer.OfferId();
    requested.offerName = offer.OfferName();
    requested.productIds.push_back(offer.iapOffer.id);
    if (offer.iapOfferDiscount) requested.productIds.push_back(offer.iapOfferDiscount->id);
    IapOfferModel* target = &offer;
    std::weak_ptr<bool> living = alive;
    requested.grant = [this, target, living](int32_t count) {
        if (living.expired()) return;
        GrantOfferBenefits(*target, count);
    };
    PurchaseProductOffer(product, std::move(requested));
}

// Updates the offer's state first and then hands out its benefits one kind after another. A wallet
// or manager that is absent skips its own kind without holding up the rest.
void IAPManager::GrantOfferBenefits(IapOfferModel& offer, int32_t purchaseCount) {
    // The count includes this purchase. With a limit of 3, purchases 1 and 2 only switch off the
    // notification bar, and the third ends the offer.
    if (purchaseCount < offer.iapOfferTinyModel.conditionsTinyModel.purchaseLimit) {
        offer.iapOfferTinyModel.occurrenceTinyModel.notificationBar = false;
        iapOffersNotificationChange.SetValue(true);
    } else {
        // The subscription made in InitializeOffers reacts to this and takes the offer off the
        // active list; the model itself survives, so the reference stays usable below.
        offer.isActive.SetValue(false);
    }
    const auto& benefits = offer.iapOfferTinyModel.benefitsTinyModel;
    ItemEnvironment& items = ItemEnvironments::Current();
    if (VIPManager* vip = items.Vip()) {
        for (const VIPItemTinyModel& item : benefits.vipItems) {
            if (item.ItemPermanent) vip->SetHasVipFunction(item.ItemType, true);
        }
    }
    if (!benefits.instantCashItems.empty()) {
        GameState* root = GameState::InstanceIfExists();
        WorldMetrics* metrics = nullptr;
        if (root && root->worldsHandler) {
            const auto& worlds = root->worldsHandler->GetAllWorlds();
            auto world = worlds.find(GenericWorld::WorldTheme::Quenchola);
            if (world != worlds.end() && world->second) metrics = world->second->worldMetrics.get();
        }
        if (!metrics) {
            engine::Log::Warning("[IAPManager] No first world for the instant cash of " + offer.OfferId());
        } else {
            // Read once before the loop, so all items of the bundle are paid at the same idle rate
            // even though money is added in between.
            const GigaNumber idle = metrics->idleIncome.Value();
            for (const InstantCashItemTinyModel& item : benefits.instantCashItems) {
                // Idle cash is the rate times the duration, with 10 standing in for a rate that is
                // not above zero. A rate of 25 and a duration of 60 give 1500, a rate of 0 gives
                // 600. Other items pay their fixed quantity.
                const GigaNumber amount = item.isIdleCash
                                              ? (idle > GigaNumber(0) ? idle : GigaNumber(10)) * GigaNumber(item.idleDuration)
                                              : GigaNumber(item.itemQuantity);
                metrics->moneyCounter->ObtainMoney(GameEvent::EventType::ObtainMoneyInstantCash, amount, true);
            }
        }
    }
    // Part of the bundle: added to the balances directly, without wallet events.
    if (SupercashCounter* caps = items.Supercash()) {
        for (const auto& item : benefits.bottleCapsItems) caps->SetValue(caps->Value() + item.ItemQuantity);
    }
    if (ChipsCounter* chips = items.Chips()) {
        for (const auto& item : benefits.chipsItems) chips->SetValue(chips->Value() + item.ItemQuantity);
    }
    for (const BoostItemTinyModel& boost : benefits.boostItems) {
        // Stores the boost once per unit, so a quantity of 3 makes three calls, and zero or a
        // negative quantity makes none.
        for (int32_t i = 0; i < boost.quantity; ++i) BoostItemManager::StoreBoughtItem(boost, false);
    }
}

}  // namespace game
