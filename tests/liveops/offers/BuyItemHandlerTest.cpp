/*
 * Drives the buy-more prompt from each way in: a refused spend, a direct ShowModal call, or an
 * in-game message. The tests then read back the texts, the chosen card, the recorded clicks and
 * the purchases. The fixture writes a small catalogue into the config and puts the same products
 * on sale before it starts the manager, because the handler is taken from the started manager.
 * HandlerPrompt links the wallets back to that handler, so a spend that fails inside a test opens
 * the same prompt as the direct calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/items/CurrencyPackModels.h"
#include "economy/shop/BuyItemHandler.h"
#include "economy/shop/ShopManager.h"
#include "liveops/offers/StoreFixture.h"

namespace game {
namespace {

using testing::ProductId;
using Category = IAPManager::ProductCategory;

// The wallets' shortages reach the test's prompt.
class HandlerPrompt : public BuyMorePrompt {
public:
    // Keeps a reference and owns nothing, so the manager must outlive the prompt; the fixture's
    // destructor unregisters it in time. The handler is looked up at each call instead of being
    // stored.
    explicit HandlerPrompt(IAPManager& manager) : manager(manager) {}
    bool BuyBottleCapsPossible() const override { return manager.GetBuyBottleCapsItemsPossible().Value(); }
    bool BuyChipsPossible() const override { return manager.GetBuyChipsItemsPossible().Value(); }
    void ShowModalBottleCaps(int64_t n) override { manager.GetBuyItemHandler()->ShowModalBottleCaps(n); }
    void ShowModalChips(int64_t n) override { manager.GetBuyItemHandler()->ShowModalChips(n); }
    std::string ToString() const override { return "BuyItemHandler"; }
    IAPManager& manager;
};

// The ids begin with ID, which the fixture's constructor replaces with the application identifier.
// The cap packs stand in rising order, 250, 550, 1500, and the shortfall tests count on these
// steps.
const char* CATALOGUE = R"({
  "caps": {
    "a": {"id": "ID.bottlecaps_250", "product_type": "consumable", "product_category": "bottle_caps", "payout_type": "currency", "payout_amount": 250, "is_enabled": true},
    "b": {"id": "ID.bottlecaps_550_", "product_type": "consumable", "product_category": "bottle_caps", "payout_type": "currency", "payout_amount": 550, "is_enabled": true},
    "c": {"id": "ID.bottlecaps_1500", "product_type": "consumable", "product_category": "bottle_caps", "payout_type": "currency", "payout_amount": 1500, "is_enabled": true}
  },
  "chips": {
    "d": {"id": "ID.chips_50", "product_type": "consumable", "product_category": "chips", "payout_type": "currency", "payout_amount": 50, "is_enabled": true}
  },
  "vip": {
    "e": {"id": "ID.package_permanent_vip", "product_type": "non_consumable", "product_category": "vip", "payout_type": "other", "payout_amount": 1, "is_enabled": true}
  }
})";

class BuyItemHandlerTest : public testing::StoreTest {
protected:
    BuyItemHandlerTest() {
        std::string text = CATALOGUE;
        // Replaces the two letters and keeps the dot. The search restarts at the front each time,
        // so the loop ends only as long as the inserted identifier does not itself form a new
        // "ID." with that dot.
        for (size_t at; (at = text.find("ID.")) != std::string::npos;) {
            text.replace(at, 2, RemoteConfigDefaults::APPLICATION_IDENTIFIER);
        }
        // Must be in place before Start, as must the Sell call below: both feed what the manager
        // has built when the tests begin.
        env->config[IAPManager::PRODUCTS_KEY] = text;
        Sell({"bottlecaps_250", "bottlecaps_550_", "bottlecaps_1500", "chips_50", "package_permanent_vip"});
        Start();
        handler = manager->GetBuyItemHandler();
        BuyMorePrompts::SetCurrent(std::make_shared<HandlerPrompt>(*manager));
    }
    // The current prompt is global and refers to this fixture's manager. This body runs before the
    // base class is torn down, so no prompt with a dangling reference is left for the next test.
    ~BuyItemHandlerTest() override { BuyMorePrompts::SetCurrent(nullptr); }
    ItemCard& Card() { return *handler->GetItemCard(); }

    BuyItemHandler* handler = nullptr;
};

// With 100 caps in the wallet and a price of 400, 300 are missing. The 250 pack falls short of
// that, so the 550 pack is chosen rather than the 1500 one.
TEST_F(BuyItemHandlerTest, TheShortfallChoosesTheFirstPackThatCoversIt) {
    caps.SetValue(100);
    // The test does not call the handler here: the refused spend itself has to reach it through
    // the registered prompt.
    EXPECT_FALSE(caps.SpendSupercash(GameEvent::EventType::HireManagerWithSupercash, 400));
    EXPECT_TRUE(handler->isOpen.Value());
    EXPECT_EQ(handler->MissingAmount(), 300);
    EXPECT_EQ(handler->infoText.Value(), "You need additional 300 bottle caps");
    EXPECT_EQ(handler->headline.Value(), "Buy bottle caps");
    EXPECT_EQ(Card().GetSettings().valueText, "550");
    EXPECT_TRUE(handler->itemCardShown.Value());
    EXPECT_FALSE(handler->vipItemCardShown.Value());
    EXPECT_EQ(env->clicks, std::vector<std::string>{"OpenBuyMoreBottleCaps"});
}

TEST_F(BuyItemHandlerTest, PackChoiceByShortfall) {
    struct Case {
        int64_t required;
        const char* shown;
    };
    // The wallet is empty, so the shortfall equals the required amount. 250 is still covered by
    // the 250 pack, 251 moves up to 550, and 99999, which no pack covers, falls back to the
    // largest.
    for (const Case& c : {Case{1, "250"}, Case{250, "250"}, Case{251, "550"}, Case{1500, "1500"}, Case{99999, "1500"}}) {
        SCOPED_TRACE(c.required);
        handler->ShowModalBottleCaps(c.required);
        EXPECT_EQ(Card().GetSettings().valueText, c.shown);
        // Closing makes the next case a new opening instead of a refresh of an open prompt.
        handler->Close();
    }
}

TEST_F(BuyItemHandlerTest, ThePromptClosesByItselfOnceTheWalletCovers) {
    int closes = 0;
    caps.SetValue(100);
    // The argument is the full price, not the shortfall; the handler subtracts the wallet's
    // balance itself.
    handler->ShowModalBottleCaps(400);
    IAPManager::IapProductConfig message = *manager->FindConfig(ProductId("bottlecaps_250"));
    // A deposit refreshes the open prompt: 400 - 300 leaves 100 missing, so the offered pack drops
    // to 250 without a new call.
    caps.SetValue(300);
    EXPECT_TRUE(handler->isOpen.Value());
    EXPECT_EQ(handler->infoText.Value(), "You need additional 100 bottle caps");
    EXPECT_EQ(Card().GetSettings().valueText, "250");
    handler->ShowInGameMessageProductOffer(message, "Deal", "Caps!", [&] { ++closes; });
    // This call replaces the message's content but must keep its close callback, which is counted
    // below.
    handler->ShowModalBottleCaps(400);
    // Exactly the price is enough: the shortfall reaches 0 and the prompt closes with no call to
    // Close.
    caps.SetValue(400);
    EXPECT_FALSE(handler->isOpen.Value());
    EXPECT_EQ(closes, 1);
    handler->ShowModalBottleCaps(10000);
    handler->Close();
    EXPECT_EQ(closes, 1) << "the close callback runs once";
}

// Both prompts use a card with a main button. Had the chip prompt's reaction stayed attached after
// Close, the single press would record a second purchase.
TEST_F(BuyItemHandlerTest, AfterAChipPromptACapPromptButtonStartsOnePurchase) {
    handler->ShowModalChips(20);
    ASSERT_TRUE(handler->isOpen.Value());
    EXPECT_EQ(handler->infoText.Value(), "You need additional 20 chips");
    handler->Close();
    handler->ShowModalBottleCaps(100);
    Card().PressMainButton();
    EXPECT_EQ(items->purchased, std::vector<std::string>{ProductId("bottlecaps_250")});
}

// The same check without a Close in between, so the switch of currency has to detach the earlier
// reaction during the refresh.
TEST_F(BuyItemHandlerTest, ARefreshFromChipsToCapsAlsoStartsOnePurchase) {
    handler->ShowModalChips(20);
    handler->ShowModalBottleCaps(100);
    Card().PressMainButton();
    EXPECT_EQ(items->purchased, std::vector<std::string>{ProductId("bottlecaps_250")});
}

TEST_F(BuyItemHandlerTest, OfflineNoShortfallOrEntitlementPromptButTheNamedPackOpens) {
    env->internet.SetValue(false);
    handler->ShowModalBottleCaps(400);
    handler->ShowModalChips(10);
    handler->ShowModalVip(IAPManager::VipPackage::PermanentVip, "Upgrade", "Be VIP");
    EXPECT_FALSE(handler->isOpen.Value());
    // This overload takes a pack's short name instead of an amount and opens even without a
    // connection.
    handler->ShowModalBottleCaps("bottlecaps_1500", "Deal", "Caps!");
    EXPECT_TRUE(handler->isOpen.Value());
    EXPECT_EQ(Card().GetSettings().valueText, "1500");
}

TEST_F(BuyItemHandlerTest, TheEntitlementPromptShowsItsCardAndShopsAtTheTop) {
    // The catalogue has no product for this package, so the call leaves the prompt closed instead
    // of showing an empty card.
    handler->ShowModalVip(IAPManager::VipPackage::PermanentNoBarrierWaitingTimes, "Upgrade", "Skip");
    EXPECT_FALSE(handler->isOpen.Value()) << "no such package in the catalogue";
    handler->ShowModalVip(IAPManager::VipPackage::PermanentVip, "Upgrade", "Be VIP");
    ASSERT_TRUE(handler->isOpen.Value());
    EXPECT_TRUE(handler->vipItemCardShown.Value());
    EXPECT_FALSE(handler->itemCardShown.Value());
    handler->GetVipItemCard()->PressMainButton();
    EXPECT_EQ(items->purchased, std::vector<std::string>{ProductId("package_permanent_vip")});
    handler->PressShopButton();
    EXPECT_FALSE(handler->isOpen.Value());
    EXPECT_EQ(env->shopsOpened, std::vector<int32_t>{static_cast<int32_t>(ShopManager::ShopSection::Home)});
    EXPECT_EQ(env->clicks.back(), "OpenBuy_PermanentVip");
}

TEST_F(BuyItemHandlerTest, FreeChipsForAnAd) {
    handler->ShowModalChips(20);
    EXPECT_TRUE(handler->snackbarShown.Value());
    EXPECT_EQ(handler->snackbarText.Value(), "Watch an ad for 2 chips");
    // The snackbar follows the ad state while the prompt is open, so no reopening is needed
    // between these steps.
    env->adState.SetValue(IapEnvironment::FreeAdState::LimitReached);
    EXPECT_FALSE(handler->snackbarShown.Value());
    env->adState.SetValue(IapEnvironment::FreeAdState::CanShow);
    handler->PressSnackbarButton();
    ASSERT_EQ(env->adRequests.size(), 1u);
    // Reports the ad as watched. The reward is 2 chips against 20 missing, so the prompt closes
    // because of the ad and not because the wallet covers the price.
    env->adRequests[0](true);
    EXPECT_FALSE(handler->isOpen.Value());
    EXPECT_EQ(chips.Value(), 2);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].headline, "Congratulations!");
    EXPECT_EQ(popups[0].valueTexts, std::vector<std::string>{"You received 2 free chips!"});
}

TEST_F(BuyItemHandlerTest, AMessageOfAnotherCategoryOpensNothingButItsCallbackWaits) {
    int closes = 0;
    IAPManager::IapProductConfig bundle = *manager->FindConfig(ProductId("chips_50"));
    // The chip product opens nothing here, yet its callback is kept and runs at the close of the
    // next prompt, one that has nothing to do with the message.
    handler->ShowInGameMessageProductOffer(bundle, "Deal", "Chips!", [&] { ++closes; });
    EXPECT_FALSE(handler->isOpen.Value());
    handler->ShowModalBottleCaps(400);
    handler->Close();
    EXPECT_EQ(closes, 1);
}

TEST_F(BuyItemHandlerTest, ABoughtPackClosesThePrompt) {
    handler->ShowModalBottleCaps(200);
    Card().PressMainButton();
    manager->PurchaseProduct(*store->GetProduct(ProductId("bottlecaps_250")));
    store->CompleteNext(InAppStore::PurchaseOutcome::Purchased);
    // Gives the grant time to run. The pack adds 250 caps against a need of 200, so by then the
    // wallet covers the price as well.
    Advance(2);
    EXPECT_FALSE(handler->isOpen.Value());
}

}  // namespace
}  // namespace game
