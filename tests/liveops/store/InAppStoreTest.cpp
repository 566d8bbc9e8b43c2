/*
 * Checks the purchase contract of the offline store, its simulated mode and the fake store that
 * other tests can steer. Purchases hand in a completion that appends its result to the fixture's
 * list, and the tests run frames of the runtime's loop to have the results delivered. The order of
 * the results and the frame in which they arrive are therefore part of what is checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "liveops/store/InAppStore.h"

namespace game {
namespace {

using Outcome = InAppStore::PurchaseOutcome;

class InAppStoreTest : public ::testing::Test {
protected:
    InAppStore::PurchaseCompletion Record() {
        // The completion writes into the fixture and not into a local, because it runs in a later
        // frame than the call that handed it in.
        return [this](const InAppStore::PurchaseResult& r) { results.push_back(r); };
    }
    engine::Runtime runtime;
    std::vector<InAppStore::PurchaseResult> results;
};

TEST_F(InAppStoreTest, TheOfflineStoreSellsNothingAndSaysSoLater) {
    OfflineInAppStore store;
    EXPECT_FALSE(store.IsReady());
    EXPECT_EQ(store.GetProduct("app.bottlecaps_250"), std::nullopt);
    store.Purchase("app.bottlecaps_250", Record());
    // Even a refusal has to wait for the next frame, so a caller may finish its own work after
    // Purchase before the completion runs.
    EXPECT_TRUE(results.empty()) << "the completion ran inside Purchase";
    runtime.Loop().RunFrame();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, Outcome::Unavailable);
    EXPECT_EQ(results[0].productId, "app.bottlecaps_250");
    EXPECT_TRUE(results[0].transactionId.empty());
}

TEST_F(InAppStoreTest, TheFakeStoreCompletesEachPurchaseOnceAsTheTestSays) {
    FakeInAppStore store;
    store.AddProduct("app.bottlecaps_250", "0,99 €");
    // The last argument makes the product known but not for sale, so buying it ends as
    // Unavailable, like the unknown id.
    store.AddProduct("app.retired", "1,99 €", false);
    ASSERT_TRUE(store.GetProduct("app.bottlecaps_250"));
    EXPECT_EQ(store.GetProduct("app.bottlecaps_250")->localizedPriceString, "0,99 €");

    store.Purchase("app.bottlecaps_250", Record());
    store.Purchase("app.retired", Record());
    store.Purchase("app.unknown", Record());
    store.Purchase("app.bottlecaps_250", Record());
    // Just the two requests for the sellable product wait for CompleteNext. The retired and the
    // unknown one are answered by the next frame on their own, which is why they come first in the
    // results although they were requested in between.
    EXPECT_EQ(store.Waiting(), 2u);
    runtime.Loop().RunFrame();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].outcome, Outcome::Unavailable);
    EXPECT_EQ(results[1].outcome, Outcome::Unavailable);

    // Each call settles one waiting purchase, the oldest first, and the third returns false
    // because nothing waits any more.
    EXPECT_TRUE(store.CompleteNext(Outcome::Purchased));
    EXPECT_TRUE(store.CompleteNext(Outcome::Cancelled));
    EXPECT_FALSE(store.CompleteNext(Outcome::Purchased));
    runtime.Loop().RunFrame();
    ASSERT_EQ(results.size(), 4u);
    EXPECT_TRUE(results[2].Purchased());
    EXPECT_FALSE(results[2].transactionId.empty());
    EXPECT_EQ(results[3].outcome, Outcome::Cancelled);
    // Requests are recorded in call order, with refused ones and repeats included.
    EXPECT_EQ(store.Requested(),
              (std::vector<std::string>{"app.bottlecaps_250", "app.retired", "app.unknown", "app.bottlecaps_250"}));

    // A store that is not ready hides even the products it knows.
    store.ready = false;
    EXPECT_EQ(store.GetProduct("app.bottlecaps_250"), std::nullopt);
}

TEST_F(InAppStoreTest, TheSimulatedStoreSellsWhatItWasStartedWithAndCompletesAtOnce) {
    // The setting has to be in place before the store is built. It is reset right after, and the
    // store still simulates, so it is the constructor that reads it.
    engine::Settings::Current().values[OfflineInAppStore::SIMULATE_SETTING] = "true";
    OfflineInAppStore store;
    engine::Settings::Reset();
    int ready = 0;
    store.Initialize({"app.bottlecaps_250"}, [&] { ++ready; });
    EXPECT_EQ(ready, 0) << "readiness is told later";
    runtime.Loop().RunFrame();
    EXPECT_EQ(ready, 1);
    ASSERT_TRUE(store.GetProduct("app.bottlecaps_250"));
    EXPECT_FALSE(store.GetProduct("app.bottlecaps_250")->localizedPriceString.empty());
    EXPECT_EQ(store.GetProduct("app.other"), std::nullopt);
    // No CompleteNext is needed here: the next frame reports the sale, and an id missing from the
    // Initialize list is refused.
    store.Purchase("app.bottlecaps_250", Record());
    store.Purchase("app.other", Record());
    runtime.Loop().RunFrame();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].outcome, Outcome::Purchased);
    EXPECT_FALSE(results[0].transactionId.empty());
    EXPECT_EQ(results[1].outcome, Outcome::Unavailable);
}

TEST_F(InAppStoreTest, WithoutTheSettingTheOfflineStoreNeverGetsReady) {
    OfflineInAppStore store;
    int ready = 0;
    store.Initialize({"app.bottlecaps_250"}, [&] { ++ready; });
    runtime.Loop().RunFrame();
    // Without the setting the ready callback stays silent, so code that waits for it must cope
    // with no answer.
    EXPECT_EQ(ready, 0);
    EXPECT_FALSE(store.IsReady());
}

}  // namespace
}  // namespace game
