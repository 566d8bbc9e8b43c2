#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/values/EnumNames.h"
#include "services/ServiceSlot.h"

namespace game {

// The platform's in-app store as the game uses it: products by store id with their localised price
// text, readiness, and a purchase that ends in one completion on the main thread. What a bought
// product grants is the game's business, not the store's.
class InAppStore {
public:
    struct Product {
        // The store product id: application identifier, ".", product name.
        std::string id;
        // As the store shows the price in the player's currency ("4,99 €").
        std::string localizedPriceString;
        // Whether the store sells it now.
        bool availableToPurchase = false;
        // The store's metadata, for analytics: the price as a number, its ISO currency code, the title.
        double localizedPrice = 0;
        std::string isoCurrencyCode{};
        std::string localizedTitle{};
        bool operator==(const Product&) const = default;
    };

    enum class PurchaseOutcome : int32_t {
        Purchased = 0,
        // The player closed the store's sheet.
        Cancelled = 1,
        // The store or the payment failed.
        Failed = 2,
        // Unknown product, not for sale, store not ready, or another purchase under way.
        Unavailable = 3,
    };

    struct PurchaseResult {
        PurchaseOutcome outcome = PurchaseOutcome::Unavailable;
        std::string productId;
        // The store's receipt or transaction id of a purchase; empty otherwise.
        std::string transactionId;
        bool Purchased() const { return outcome == PurchaseOutcome::Purchased; }
    };
    using PurchaseCompletion = std::function<void(const PurchaseResult&)>;

    virtual ~InAppStore() = default;

    // Starts the store with the catalogue's products; onReady runs once, later, on the main thread,
    // when the store is ready (never for a store that never gets ready). Here: at once if it is.
    virtual void Initialize(const std::vector<std::string>& productIds, std::function<void()> onReady);
    // Products can be looked up and bought.
    virtual bool IsReady() const = 0;
    // None for an id the store does not know (or before it is ready).
    virtual std::optional<Product> GetProduct(const std::string& productId) const = 0;
    // Starts the purchase; the completion runs exactly once, later, on the main thread, whatever
    // the outcome (never inside this call).
    virtual void Purchase(const std::string& productId, PurchaseCompletion completion) = 0;
};

// Without a platform store: not ready, knows no product, and every purchase ends Unavailable.
// With the setting "store.simulate" = "true" it sells the products it was started with at a stand-in
// price, and completes every purchase at once (posted), for trying the store out.
class OfflineInAppStore : public InAppStore {
public:
    static constexpr const char* SIMULATE_SETTING = "store.simulate";
    static constexpr const char* SIMULATED_PRICE = "0.00";

    OfflineInAppStore();
    void Initialize(const std::vector<std::string>& productIds, std::function<void()> onReady) override;
    bool IsReady() const override { return simulate && started; }
    std::optional<Product> GetProduct(const std::string& productId) const override;
    void Purchase(const std::string& productId, PurchaseCompletion completion) override;

private:
    bool simulate = false;
    bool started = false;
    std::vector<std::string> known;
    int transactions = 0;
};

// For tests: products as given; a purchase waits until the test completes it, so both the request
// and the outcome can be checked. An unknown or unsellable product ends Unavailable (posted, like
// a real store's answer).
class FakeInAppStore : public InAppStore {
public:
    void AddProduct(const std::string& productId, const std::string& priceText, bool available = true,
                    double price = 0, const std::string& currency = "", const std::string& title = "");
    // Ready from the start (ready = true) or once MakeReady runs; the readiness callback follows.
    void Initialize(const std::vector<std::string>& productIds, std::function<void()> onReady) override;
    void MakeReady();
    // The product ids the store was started with; empty before.
    const std::vector<std::string>& InitializedWith() const { return initializedWith; }

    bool IsReady() const override { return ready; }
    std::optional<Product> GetProduct(const std::string& productId) const override;
    void Purchase(const std::string& productId, PurchaseCompletion completion) override;

    // Ends the oldest waiting purchase with the outcome (and a made-up transaction id when bought);
    // false when none waits.
    bool CompleteNext(PurchaseOutcome outcome);
    // The product ids asked for, in order, whether or not they could be sold.
    const std::vector<std::string>& Requested() const { return requested; }
    size_t Waiting() const { return pending.size(); }

    bool ready = true;

private:
    struct Pending {
        std::string productId;
        PurchaseCompletion completion;
    };
    std::map<std::string, Product> products;
    std::vector<std::string> initializedWith;
    std::function<void()> onReady;
    std::vector<std::string> requested;
    std::vector<Pending> pending;
    int transactions = 0;
};

using InAppStores = ServiceSlot<InAppStore, OfflineInAppStore>;

template <>
struct EnumNames<InAppStore::PurchaseOutcome> {
    using E = InAppStore::PurchaseOutcome;
    static constexpr EnumEntry<E> entries[] = {
        {E::Purchased, "Purchased"},
        {E::Cancelled, "Cancelled"},
        {E::Failed, "Failed"},
        {E::Unavailable, "Unavailable"},
    };
};

}  // namespace game
