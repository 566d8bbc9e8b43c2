#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "liveops/offers/IapOfferModel.h"
#include "liveops/offers/StoreFixture.h"

namespace game::testing {

// 2026-01-01 00:00 UTC, where the virtual clock starts.
inline constexpr int64_t NEW_YEAR = 1767225600;

// A bundle offer sold by the store's "offer_<id>" product, Permanent and shown everywhere unless the
// test changes the entry.
inline nlohmann::ordered_json OfferEntry(const std::string& id, int32_t displayOrder = 0) {
    return {{"offer_id", id},
            {"iap_product_id", ProductId("offer_" + id)},
            {"is_enabled", true},
            {"product_type", "consumable"},
            {"product_category", "bundle"},
            {"payout_type", "item"},
            {"display", {{"offer_name", "Offer " + id}}},
            {"conditions",
             {{"termination_criterion", "Permanent"}, {"offer_duration", "02:00:00"}, {"purchase_limit", 2}}},
            {"discount", {{"is_terminated", true}}},
            {"benefits", {{"bottlecaps_items", {{{"quantity", 500}}}}}},
            {"occurrence",
             {{"in_shop", true}, {"notification_bar", true}, {"notification_cooldown", "00:10:00"},
              {"display_order", displayOrder}}}};
}

class OfferTest : public StoreTest {
protected:
    // The offers of the plain key (the A/B key empty), sold by the store, built at start.
    void StartWithOffers(const nlohmann::ordered_json& offers, const nlohmann::ordered_json& abTesting = nlohmann::ordered_json::array()) {
        for (const auto& offer : offers) SellOffer(offer);
        for (const auto& offer : abTesting) SellOffer(offer);
        env->config[IAPManager::OFFERS_KEY] = offers.dump();
        env->config[IAPManager::OFFERS_AB_KEY] = abTesting.dump();
        Start();
        Advance(0.5);
    }
    void SellOffer(const nlohmann::ordered_json& offer) {
        const std::string id = offer.value("iap_product_id", "");
        if (!store->GetProduct(id)) store->AddProduct(id, "4,99 €", true, 4.99, "EUR", id);
    }
    // The game closes and starts again later with the same fakes and offers.
    void Restart(double closedSeconds) {
        Quit();
        manager.reset();
        StartAgain(closedSeconds);
        IapEnvironments::SetCurrent(env);
        InAppStores::SetCurrent(store);
        ItemEnvironments::SetCurrent(items);
        WalletEnvironments::SetCurrent(wallet);
        Start();
        Advance(0.5);
    }
    IapOfferModel& Offer(size_t i = 0) { return *manager->GetIapOfferModels().at(i); }
    // Buys the offer's current product and lets the grant run.
    void BuyOffer(IapOfferModel& offer) {
        manager->PurchaseOffer(offer, offer.PurchaseProduct());
        ASSERT_TRUE(store->CompleteNext(InAppStore::PurchaseOutcome::Purchased));
        Advance(2.0);
    }
};

}  // namespace game::testing
