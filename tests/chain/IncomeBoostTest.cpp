/*
 * Checks how income boosts paid with bottle caps, earned by an ad or held through an entitlement
 * reach a chain's boost ledger, and what they do to sales and to the boost dialog. Most steps
 * enter through the chain's BoostIncome or its ad boost button, then read the ledger by boost
 * type, the cap balance and the banners. An ad is fetched from the fake network before it is asked
 * for and then played through WatchAd, because its reward counts only once reported. The bar
 * formula is checked on its own at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/views/AdBoostModalHandler.h"
#include "ads/views/BoostModal.h"
#include "ads/AdGameFixture.h"
#include "chain/StandardProductionChain.h"
#include "economy/boosts/BoostItemGroup.h"
#include "economy/shop/VIPManager.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "ui/views/dialogs/AnimationManager.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {
namespace {

using Mode = AdBoostModalHandler::BoostMode;
using BoostType = BoostItem::BoostItemType;
using PcTheme = GenericProductionChain::PcTheme;

const PcId GLIMBERRY(GenericWorld::WorldTheme::Quenchola, PcTheme::GlimberryQuenchola);

// The first chain of a running game on screen, with a loaded ad of the fake ad network.
class IncomeBoostTest : public testing::AdGameTest {
protected:
    IncomeBoostTest() {
        MediatorWithLoadedAd();
        seen.clear();
    }
    // The cast to a reference throws std::bad_cast for a chain of another type, so the test fails
    // here.
    StandardProductionChain& Chain() {
        return dynamic_cast<StandardProductionChain&>(*root->worldsHandler->GetPc(GLIMBERRY));
    }
    BoostItemGroup& Ledger() { return *Chain().metrics->boosts; }
    // The pointers are borrowed from the ledger, so the tests ask again after each step that may
    // merge or remove entries.
    std::vector<BoostItem*> Of(BoostType type) { return Ledger().GetBoostsByTypes({type}); }
    void SetCaps(int64_t caps) { root->SuperCashCounter->SetValue(caps); }
    int64_t Caps() const { return root->SuperCashCounter->Value(); }
    // The loaded ad, watched to its end with or without its reward; the next one is then loaded.
    void WatchAd(const std::shared_ptr<FakeAdNetworkSdk::Ad>& ad, bool rewarded) {
        // The ad must have been asked for exactly once before. A failed ASSERT leaves only this
        // helper, not the calling test.
        ASSERT_EQ(ad->shows, 1);
        ad->ReportOpening();
        if (rewarded) ad->ReportEarnedReward();
        ad->ReportClosed();
        // The frames let the game handle the closed ad and request another before LastAd is read.
        // An ad that is already loaded is not reported a second time.
        Frame();
        Frame();
        if (auto next = sdk->LastAd(); next && !next->IsLoaded()) next->ReportLoaded();
        Frame();
    }
    std::vector<std::string> Banners() { return AnimationManager::Instance()->ShownInfoBanners(); }
    void Entitle(bool owned) { root->VipManager->hasPermanentIncomeBoost->SetValue(owned); }
};

TEST_F(IncomeBoostTest, BottleCapBoostsMergeIntoOneEntryAndARefusedPaymentAddsNothing) {
    SetCaps(650);
    Chain().BoostIncome(Mode::WithBottleCaps);
    Chain().BoostIncome(Mode::WithBottleCaps);
    EXPECT_EQ(Caps(), 50);
    ASSERT_EQ(Of(BoostType::IncomeBoost).size(), 1u);
    EXPECT_EQ(Ledger().Entries().size(), 1u);
    EXPECT_FLOAT_EQ(Of(BoostType::IncomeBoost)[0]->boostFactor, 2.0f);
    // A second purchase adds time, not strength: 7200 + 7200 seconds at an unchanged factor of 2.
    // The tolerance of 2 covers seconds that tick away during the test.
    EXPECT_NEAR(Of(BoostType::IncomeBoost)[0]->ticker.Value(), 4 * 3600, 2);
    EXPECT_EQ(Banners(), (std::vector<std::string>{"Boosted for +2h", "Boosted for +2h"}));

    // The 50 caps left from 650 - 2 × 300 are below the price, so neither caps nor time change.
    Chain().BoostIncome(Mode::WithBottleCaps);
    EXPECT_EQ(Caps(), 50);
    EXPECT_NEAR(Of(BoostType::IncomeBoost)[0]->ticker.Value(), 4 * 3600, 2);
}

TEST_F(IncomeBoostTest, AWatchedAdBoostsTheSalesOfTheFactoryTwofoldAndASkippedOneAddsNothing) {
    auto skipped = sdk->LastAd();
    Chain().BoostIncome(Mode::WithAd);
    WatchAd(skipped, false);
    EXPECT_TRUE(Ledger().Entries().empty());

    // WatchAd has loaded a new ad by now, so this is not the skipped one.
    auto watched = sdk->LastAd();
    Chain().BoostIncome(Mode::WithAd);
    WatchAd(watched, true);
    ASSERT_EQ(Of(BoostType::IncomeBoost).size(), 1u);
    EXPECT_NEAR(Of(BoostType::IncomeBoost)[0]->ticker.Value(), 7200, 2);
    // The metrics take over the ledger's factor only within a second, and the sale below depends
    // on it.
    Advance(1.5);
    EXPECT_FLOAT_EQ(Chain().metrics->boostFactor.Value(), 2.0f);

    MoneyCounter& cash = *root->worldsHandler->GetWorld(GLIMBERRY).worldMetrics->moneyCounter;
    // Starting from zero, the balance is the sale alone: 40 × 2 = 80.
    cash.SetValue(GigaNumber(0));
    StandardFactoryEntity& factory = Chain().factoryHandler->GetFactory();
    factory.factoryModel().outputCounter->SetValue(GigaNumber(40));
    factory.CollectMoney();
    EXPECT_EQ(cash.Value(), GigaNumber(80));
}

TEST_F(IncomeBoostTest, AnEntitlementKeepsAnEndlessBoostWhileOwnedAndItsAdChoiceAddsNothing) {
    SetCaps(300);
    Chain().BoostIncome(Mode::WithBottleCaps);
    Entitle(true);
    // The running boost became the endless one.
    ASSERT_EQ(Of(BoostType::IncomeBoost).size(), 1u);
    EXPECT_TRUE(Of(BoostType::IncomeBoost)[0]->isInfinite);

    auto ad = sdk->LastAd();
    Chain().BoostIncome(Mode::WithAd);
    EXPECT_EQ(ad->shows, 0);
    EXPECT_EQ(Banners().back(), "Boosted permanently");
    EXPECT_EQ(Ledger().Entries().size(), 1u);

    // Bottle caps still buy the additional half for two hours.
    SetCaps(300);
    Chain().BoostIncome(Mode::WithBottleCaps);
    EXPECT_EQ(Caps(), 0);
    // The bought half is an entry of its own type with its own ticker, not time added to the
    // endless entry, so both run side by side.
    ASSERT_EQ(Of(BoostType::PermanentBooster).size(), 1u);
    EXPECT_FLOAT_EQ(Of(BoostType::PermanentBooster)[0]->boostFactor, 0.5f);
    EXPECT_NEAR(Of(BoostType::PermanentBooster)[0]->ticker.Value(), 7200, 2);

    // Both entitlements gone: the endless boost and one additional boost go.
    Entitle(false);
    EXPECT_TRUE(Ledger().Entries().empty());
}

TEST_F(IncomeBoostTest, TheDialogAsksForTheAdAtOnceOnlyWithoutARunningBoostAndShowsTheLedger) {
    engine::GameObject* modals = engine::GameObject::Instantiate(ModalCollection::Template());
    // The collection is in place before the handler loads, since the dialog comes from it.
    LoadedGameObject::Instance()->modalCollection = modals->GetComponent<ModalCollection>();
    AdBoostModalHandler& handler = *AdBoostModalHandler::Instance();
    handler.OnLoaded();
    BoostModal* modal = handler.GetModal();
    ASSERT_NE(modal, nullptr);

    auto ad = sdk->LastAd();
    Chain().OnAdBoostButtonClick();
    EXPECT_TRUE(ModalHandler::Instance()->IsRegistered(modal));
    EXPECT_EQ(ad->shows, 1) << "no income boost runs: the ad is asked for at once";
    WatchAd(ad, true);
    EXPECT_EQ(modal->ShownBoostImage(), 1);

    // A click on the bottle-cap offer adds two hours while the dialog stays open.
    SetCaps(300);
    modal->GetBoostWithCapsButton()->GetTemplateButton()->button->Click();
    Frame();
    EXPECT_EQ(Caps(), 0);
    EXPECT_NEAR(Of(BoostType::IncomeBoost)[0]->ticker.Value(), 4 * 3600, 2);
    EXPECT_EQ(modal->ShownBoostImage(), 2) << "four hours left count 2.5";

    modal->closeButton->button->Click();
    Advance(1);
    EXPECT_FALSE(ModalHandler::Instance()->IsRegistered(modal));
    // An ad is loaded and ready here, so zero shows come from the running boost and not from a
    // lack of ads.
    auto next = sdk->LastAd();
    Chain().OnAdBoostButtonClick();
    EXPECT_EQ(next->shows, 0) << "a running boost: no ad until the player asks";
}

TEST(BoostModalBarTest, TheBarCountsHoursFromTheRemainingSeconds) {
    struct Case {
        float seconds;
        bool premium;
        float value;
    };
    // The rows fit 10.79 × n - 4, where n is the hours left, or 3 plus twice the hours with
    // premium. 5400 seconds give n = 1.5 and 12.185; 3600 with premium give n = 5 and 49.95. With
    // no time left the bar starts at -4, or at 28.37 with premium.
    for (const Case& c : {Case{5400, false, 12.185f}, Case{3600, true, 49.95f}, Case{0, true, 28.37f},
                          Case{0, false, -4.0f}}) {
        EXPECT_NEAR(BoostModal::BarValue(c.seconds, c.premium), c.value, 1e-3) << c.seconds << " " << c.premium;
    }
}

}  // namespace
}  // namespace game
