/*
 * Drives one beach of a chain through its level purchases, the seller's reward loop, the ad
 * boosts, saving and reloading, and the views bound to it. The base fixture installs a fake
 * environment and brings a beach to the worker state; a test then sets flags or wallets, renders,
 * and moves the clock with Advance. The beach, the environment and the random source are shared
 * state of the fixture, so a change to any of them reaches the running seller. Draws must be
 * queued before the step that consumes them. Results are read from the wallets, from the journal
 * of wallet events and, in the view tests, from the texts and active states of a real chain scene.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chain/EntityTestKind.h"
#include "core/savegame/PersistentSavegame.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "entities/beach/BeachEnvironment.h"
#include "entities/beach/BeachManager.h"
#include "entities/beach/BeachReward.h"
#include "entities/views/BeachSellerModalControl.h"
#include "entities/views/BeachUpgradeModalControl.h"
#include "entities/views/QuencholaBeachControl.h"
#include "entities/beach/QuencholaSellerLogic.h"
#include "entities/views/QuencholaSellerPersonControl.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/PillButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/views/ChainScene.h"
#include "world/views/StandardPcControl.h"

namespace game::testing {
namespace {

using State = PcLifetimeHook::LifeTimeState;
using Flag = BeachEnvironment::BeachFlag;
using RewardType = BeachReward::RewardType;
using AdContext = AdManager::AdContext;

// The chain's idle income and flags, the entitlement, and ads that end as the test says.
class FakeBeachEnvironment : public BeachEnvironment {
public:
    LargeNumber* IdleIncome(const PcId&) override { return &idleIncome; }
    // Returns the address of the same Bool that flag() gives the test, so a later SetValue in a
    // test reaches whatever the beach has subscribed to. It is never null, since flag() creates a
    // missing entry first.
    Bool* RevealFlag(const PcId&, BeachFlag which) override { return &flag(which); }
    Bool& flag(BeachFlag which) {
        auto& value = flags[which];
        // A flag starts as false on first use, whichever side asks first, so nothing counts as
        // revealed until a test says so.
        if (!value) value = std::make_unique<Bool>(false);
        return *value;
    }
    Bool* PermanentVip() override { return &vip; }
    engine::rx::Observable<bool> AdAvailable() override { return adAvailable.ChangeAsObservable(true); }
    // The request is recorded before the callback runs and also when no callback follows, so ads
    // counts requests and not successes. The callback runs inside this call: with adResult set, an
    // ad has already ended when the button handler returns.
    void WatchAd(AdManager::AdIsFinishedEvent callback, AdContext context) override {
        ads.push_back(context);
        if (adResult) callback(*adResult);
    }
    Bool& ChipsEnabled() override { return chips; }
    Bool& SlotmachineEnabled() override { return slotmachine; }
    void OpenSlotmachine() override { ++slotmachineOpened; }
    void ShowInfoBanner(const std::string& message, float) override { banners.push_back(message); }
    void LogClickOnObject(const std::string& name) override { clicks.push_back(name); }

    // Together with the factor 2.5 of level 1 this gives a total income of 25 per second, the base
    // of most cash amounts expected below: a wait of 30 s is worth 750.
    LargeNumber idleIncome{GigaNumber(10)};
    std::map<BeachFlag, std::unique_ptr<Bool>> flags;
    Bool vip{false};
    Bool adAvailable{true};
    // None: the ad never ends.
    std::optional<bool> adResult = true;
    std::vector<AdContext> ads;
    Bool chips{false};
    Bool slotmachine{false};
    int slotmachineOpened = 0;
    std::vector<std::string> banners;
    std::vector<std::string> clicks;
};

// Gives the queued draws first, then those of a seeded generator.
class ScriptedRandom : public engine::Random {
public:
    // The fixed seed makes the unqueued draws the same in each run. Some tests rely on what they
    // turn out to be, so another seed, or one more draw before them, can change their results.
    ScriptedRandom() : engine::Random(29) {}
    // A queued value is returned as it stands, without a check against lo and hi. Waits and reward
    // amounts both come from this queue, so they must be queued in the order in which they are
    // drawn.
    int32_t Range(int32_t lo, int32_t hi) override {
        if (ranges.empty()) return engine::Random::Range(lo, hi);
        const int32_t v = ranges.front();
        ranges.pop_front();
        return v;
    }
    // Has a queue of its own, so the kind of a reward can be scripted without touching the
    // whole-number draws.
    double NextDouble() override {
        if (doubles.empty()) return engine::Random::NextDouble();
        const double v = doubles.front();
        doubles.pop_front();
        return v;
    }
    std::deque<int32_t> ranges;
    std::deque<double> doubles;
};

// Root of the chain's subtree in the savegame. The beach gets a path below it, which is why
// deleting this key also reaches the saved beach level.
const std::string CHAIN_KEY = "worlds.WORLD_Quenchola.PC_GlimberryQuenchola";

class BeachTest : public EntityTest {
protected:
    // The environment is installed before the beach is made, because MakeBeach passes none and the
    // beach has to find the current one.
    void SetUp() override {
        EntityTest::SetUp();
        BeachEnvironments::SetCurrent(beachEnv);
        MakeBeach();
    }
    // The beach goes first, while its environment is still installed and the base fixture still
    // stands; the reverse order would leave it alive without them.
    void TearDown() override {
        beach.reset();
        BeachEnvironments::SetCurrent(nullptr);
        EntityTest::TearDown();
    }
    // Also used to reload a beach from the savegame. Those tests reset the old one first, because
    // make_unique builds the new beach before the assignment destroys the old, and two would exist
    // for a moment under the same key.
    void MakeBeach() {
        beach = std::make_unique<BeachManager>(CHAIN_KEY + ".beachHandler", PcId(), 0, &random);
        ASSERT_TRUE(beach->BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
    }
    // Renders the beach; the seller starts at once when revealed.
    QuencholaSellerLogic& Render(WorldControl* scene = nullptr) {
        // With a null scene the seller's logic runs without views. The returned reference is good
        // until StopRendering, after which the beach gives no seller; the next Render has to be
        // asked for the new one.
        EXPECT_TRUE(beach->BringToLifeTimeState(State::IsRendered, scene).IsCompleted());
        return *beach->GetQuencholaSellerLogic();
    }
    QuencholaSellerLogic& StartSeller(int32_t firstWait, double firstKind = 0.5) {
        // The draws are queued before the flag is set and the beach rendered, since the seller
        // draws his first wait and reward as soon as he starts. The default 0.5 lies below the
        // cash threshold of 0.83, so the first reward is cash.
        random.ranges.push_back(firstWait);
        random.doubles.push_back(firstKind);
        beachEnv->flag(Flag::withBeachSeller).SetValue(true);
        return Render();
    }
    void StopRendering() { ASSERT_TRUE(beach->BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted()); }
    // Compares whole entries, event name and amount together, so a right event with a wrong amount
    // counts as 0.
    int Count(const std::string& entry) const { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }

    std::shared_ptr<FakeBeachEnvironment> beachEnv = std::make_shared<FakeBeachEnvironment>();
    // Declared before the beach, which is given its address: members are destroyed in reverse
    // order, so the generator outlives its user.
    ScriptedRandom random;
    std::unique_ptr<BeachManager> beach;
};

TEST_F(BeachTest, FactorsAndPricesFollowTheTableAndItsRulesPastLevelThirty) {
    struct Case {
        int32_t level;
        float factor;
        int64_t price;
    };
    // The levels lie on both sides of each change of rule. Up to 30 the values come from the
    // table. From 31 the price grows by 500 a level, so level 40 costs 6000 + 9 × 500 = 10500,
    // while the factor's step grows by 5 every ten levels.
    for (const Case& c : {Case{1, 2.5f, 50}, Case{2, 3, 100}, Case{20, 20, 3000}, Case{29, 45, 5250},
                          Case{30, 50, 5500}, Case{31, 60, 6000}, Case{32, 70, 6500}, Case{40, 150, 10500},
                          Case{41, 165, 11000}, Case{50, 300, 15500}, Case{51, 320, 16000},
                          Case{1000, 242550, 490500}}) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(BeachManager::getBeachFactor(c.level), c.factor);
        EXPECT_EQ(BeachManager::getUpgradeCosts(c.level), c.price);
    }
    // The gain the next level shows: 50 → 60 at level 30, 150 → 165 at level 40.
    EXPECT_FLOAT_EQ(BeachManager::getBeachFactor(31) - BeachManager::getBeachFactor(30), 10.0f);
    EXPECT_FLOAT_EQ(BeachManager::getBeachFactor(41) - BeachManager::getBeachFactor(40), 15.0f);
    // Step by step, as the rule is written, for the levels past the table.
    float factor = 50.0f, step = 5.0f;
    for (int32_t level = 31; level <= 400; ++level) {
        // The step grows on the first level of each block of ten, before it is added: level 31
        // gives 50 + 10 = 60, level 40 gives 150, and level 41 gives 150 + 15 = 165. The sums are
        // whole numbers small enough for a float to hold exactly, so adding them up brings no
        // rounding drift.
        if ((level - 31) % 10 == 0) step += 5.0f;
        factor += step;
        ASSERT_FLOAT_EQ(BeachManager::getBeachFactor(level), factor) << level;
    }
}

TEST_F(BeachTest, OneClickBuysOneLevelWithBottleCapsAndTooFewCapsChangeNothing) {
    EXPECT_EQ(beach->GetBeachLevel(), 1);
    EXPECT_FLOAT_EQ(beach->GetBeachFactor().Value(), 2.5f);
    EXPECT_EQ(beach->GetUpgradeCosts().Value(), 50);
    // One cap short of the price of 50: the purchase must leave the level and the wallet alone and
    // report the price that could not be paid.
    capsCounter->SetValue(49);
    beach->UpgradeLevel();
    EXPECT_EQ(beach->GetBeachLevel(), 1);
    EXPECT_EQ(capsCounter->Value(), 49);
    EXPECT_EQ(Count("NotEnoughSupercash 50"), 1);

    // Enough for the first two purchases but not a third: 160 − 50 − 100 leaves 10, and level 3
    // then asks for 150.
    capsCounter->SetValue(160);
    std::vector<float> published;
    // Subscribed with false, the observer does not get the current 2.5, so the list holds one
    // entry for each purchase. The handle s must stay in scope to keep the subscription for both.
    auto s = beach->GetBeachFactor().ChangeAsObservable(false).Subscribe([&](const float& f) { published.push_back(f); });
    beach->UpgradeLevel();
    beach->UpgradeLevel();
    EXPECT_EQ(beach->GetBeachLevel(), 3);
    EXPECT_EQ(capsCounter->Value(), 10);
    EXPECT_EQ(beach->GetUpgradeCosts().Value(), 150);
    EXPECT_EQ(published, (std::vector<float>{3.0f, 3.5f}));
    EXPECT_EQ(Count("SupercashSpendingBeachUpgrade 50"), 1);
    EXPECT_EQ(Count("SupercashSpendingBeachUpgrade 100"), 1);
}

// The reset of a prestige deletes the chain's subtree but the kept keys, with the values they have
// now, also those not saved yet.
TEST_F(BeachTest, TheLevelSurvivesTheChainsResetAndASavedLevelBelowOneLoadsAsOne) {
    capsCounter->SetValue(50);
    beach->UpgradeLevel();
    PersistentSavegame* store = PersistentSavegame::Instance();
    // The path given in MakeBeach, followed by the beach's own part. It has to match the key the
    // beach really uses, or the values written below would not be loaded.
    const std::string key = CHAIN_KEY + ".beachHandler.BeachManager.0.level";
    const auto& kept = store->SoftPersistentKeys();
    // Being listed here is what lets the level outlive the soft deletion of the chain's subtree.
    EXPECT_NE(std::find(kept.begin(), kept.end(), key), kept.end());
    ASSERT_TRUE(store->DeleteParameterAndChildsSoftly(CHAIN_KEY).IsCompleted());
    // The old beach still holds level 2 in memory, so only a newly made one proves that the level
    // came back from the store.
    beach.reset();
    MakeBeach();
    EXPECT_EQ(beach->GetBeachLevel(), 2);
    EXPECT_FLOAT_EQ(beach->GetBeachFactor().Value(), 3.0f);

    for (double saved : {0.0, -7.0}) {
        // The beach is gone before its key is written, so the next one starts from the saved value
        // alone. Both 0 and −7 must come out as level 1 with its price of 50, which keeps levels
        // below the table out of the formulas.
        beach.reset();
        store->SetItem(key, saved);
        MakeBeach();
        EXPECT_EQ(beach->GetBeachLevel(), 1) << saved;
        EXPECT_EQ(beach->GetUpgradeCosts().Value(), 50);
    }
}

TEST_F(BeachTest, AKindDrawUsesTheSinglePrecisionThresholds) {
    struct Case {
        double u;
        bool chips;
        RewardType kind;
    };
    // The thresholds are floats widened to double, and both are slightly below their decimal
    // names: 0.83f is about 0.82999998. A draw equal to a threshold still belongs to the lower
    // kind, and the next larger double to the one above. Narrowing the draw to float would lose
    // that difference.
    const double cashEnd = static_cast<double>(0.83f), chipsEnd = static_cast<double>(0.9f);
    for (const Case& c : {Case{0.0, true, RewardType::Cash}, Case{cashEnd, true, RewardType::Cash},
                          Case{std::nextafter(cashEnd, 1.0), true, RewardType::Chips},
                          Case{std::nextafter(cashEnd, 1.0), false, RewardType::Cash},
                          Case{chipsEnd, true, RewardType::Chips}, Case{chipsEnd, false, RewardType::Cash},
                          Case{std::nextafter(chipsEnd, 1.0), true, RewardType::Supercash},
                          Case{0.9999, false, RewardType::Supercash}}) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(BeachReward::TypeOf(c.u, c.chips), c.kind);
    }
}

TEST_F(BeachTest, OverASeededRunTheKindsComeInTheirSharesAndValuesStayInTheirRanges) {
    for (bool chipsOn : {false, true}) {
        SCOPED_TRACE(chipsOn);
        // A generator of its own, seeded again for each pass, so both passes see the same start
        // and no queued draw of the fixture interferes.
        engine::Random seeded(2029);
        Bool chips{chipsOn};
        BeachReward reward(&seeded, chips);
        std::map<RewardType, int> counts;
        constexpr int DRAWS = 20000;
        for (int i = 0; i < DRAWS; ++i) {
            // A duration of 40 s at 25 per second makes each cash reward exactly 1000, so the cash
            // case can be compared with a fixed number. The other kinds are drawn within 3 to 15
            // and 1 to 4 and do not depend on the income.
            reward.GenerateNextBeachReward(40, GigaNumber(25));
            ++counts[reward.rewardType];
            const double v = reward.value.GetValue();
            switch (reward.rewardType) {
                case RewardType::Cash: ASSERT_DOUBLE_EQ(v, 1000.0); break;
                case RewardType::Supercash: ASSERT_TRUE(v >= 3 && v <= 15 && v == static_cast<int>(v)) << v; break;
                case RewardType::Chips: ASSERT_TRUE(v >= 1 && v <= 4 && v == static_cast<int>(v)) << v; break;
            }
        }
        // The margins are several standard deviations wide: for a share of 0.83 over 20000 draws
        // one deviation is about 0.0027. A wrong threshold shows up, while a different but fair
        // sequence would normally still pass.
        EXPECT_NEAR(counts[RewardType::Cash] / double(DRAWS), chipsOn ? 0.83 : 0.90, 0.015);
        EXPECT_NEAR(counts[RewardType::Chips] / double(DRAWS), chipsOn ? 0.07 : 0.0, 0.01);
        EXPECT_NEAR(counts[RewardType::Supercash] / double(DRAWS), 0.10, 0.01);
    }
}

// With the entitlement every reward is collected 2 s after it becomes available, so the loop runs
// by itself: each wait lies within 20 to 120 s, and the wallets get what was drawn.
TEST_F(BeachTest, ASeededSellerRunWaitsTwentyToHundredTwentySecondsAndPaysEveryDraw) {
    // Set before the seller starts, so that auto-collection is in force from his first reward on.
    // Chips are enabled as well, since otherwise the third kind would never turn up.
    beachEnv->vip.SetValue(true);
    beachEnv->chips.SetValue(true);
    QuencholaSellerLogic& seller = Render();
    EXPECT_FALSE(seller.IsInitialized()) << "hidden until the onboarding reveals him";
    beachEnv->flag(Flag::withBeachSeller).SetValue(true);
    ASSERT_TRUE(seller.IsInitialized());
    std::map<RewardType, int> kinds;
    // Both start outside the range of 20 to 120, so the first wait replaces both.
    int minWait = 1000, maxWait = 0;
    for (int reward = 0; reward < 150; ++reward) {
        // At the start of a wait.
        const int32_t wait = seller.GetRewardDuration();
        minWait = std::min(minWait, wait);
        maxWait = std::max(maxWait, wait);
        // The kind is already known here because a reward is drawn together with its wait and not
        // when the wait ends.
        ++kinds[seller.GetBeachReward()->rewardType];
        // Each pass advances the wait plus exactly 2 s: half a second before the end, half a
        // second after it, then up to the moment of collection. So a pass ends just as the next
        // wait begins, and GetRewardDuration at the top of the loop reads a fresh one.
        Advance(wait - 0.5);
        ASSERT_FALSE(seller.IsRewardAvailable().Value()) << reward;
        Advance(1.0);
        ASSERT_TRUE(seller.IsRewardAvailable().Value()) << reward;
        Advance(1.5);
        ASSERT_FALSE(seller.IsRewardAvailable().Value()) << "collected 2 s later";
    }
    EXPECT_GE(minWait, 20);
    EXPECT_LE(maxWait, 120);
    EXPECT_LT(minWait, 40) << "the whole range is used";
    EXPECT_GT(maxWait, 100);
    EXPECT_GT(kinds[RewardType::Cash], 100);
    EXPECT_GT(kinds[RewardType::Supercash], 0);
    EXPECT_GT(kinds[RewardType::Chips], 0);
    EXPECT_EQ(journal.size(), 150u) << "one wallet event per reward";
}


// While the wait runs, a cash reward is the total income times the whole wait, not the time left:
// 25 × 40 = 1000. A change of idle income gives 20 × 2.5 × 40 = 2000, and the beach upgrade to
// factor 3 then gives 20 × 3 × 40 = 2400.
TEST_F(BeachTest, AWaitingCashRewardFollowsTheTotalIncomeAndFreezesOnceAvailable) {
    QuencholaSellerLogic& seller = StartSeller(40);
    EXPECT_EQ(seller.GetTotalIncome().Value(), GigaNumber(25));  // 10/s × beach 2.5
    EXPECT_EQ(seller.GetBeachReward()->rewardType, RewardType::Cash);
    EXPECT_EQ(seller.GetBeachReward()->value, GigaNumber(1000));
    beachEnv->idleIncome.SetValue(GigaNumber(20));
    EXPECT_EQ(seller.GetBeachReward()->value, GigaNumber(2000));
    capsCounter->SetValue(50);
    beach->UpgradeLevel();  // beach 3
    EXPECT_EQ(seller.GetBeachReward()->value, GigaNumber(2400));
    Advance(40.5);
    ASSERT_TRUE(seller.IsRewardAvailable().Value());
    // Without the freeze the offered reward would now jump to 100 × 3 × 40 = 12000.
    beachEnv->idleIncome.SetValue(GigaNumber(100));
    EXPECT_EQ(seller.GetBeachReward()->value, GigaNumber(2400));
    Advance(300);
    EXPECT_TRUE(seller.IsRewardAvailable().Value()) << "without auto-collection the player collects";
    EXPECT_EQ(cashCounter->Value(), GigaNumber());
    // Queued before collecting, because onCollectReward starts the next wait at once and draws its
    // length within the call.
    random.ranges.push_back(60);
    seller.onCollectReward();
    EXPECT_EQ(cashCounter->Value(), GigaNumber(2400));
    EXPECT_EQ(Count("ObtainMoneyBeachReward " + GigaNumber(2400).ToString()), 1);
    EXPECT_FALSE(seller.IsRewardAvailable().Value());
    EXPECT_EQ(seller.GetRewardDuration(), 60);
    // A second click must not pay twice: the first one ended the availability, and collecting does
    // nothing until the new wait is over.
    seller.onCollectReward();
    EXPECT_EQ(cashCounter->Value(), GigaNumber(2400)) << "nothing to collect while waiting";
}

TEST_F(BeachTest, BottleCapAndChipRewardsGoToTheirWalletsAndNeverChangeWhileWaiting) {
    beachEnv->chips.SetValue(true);
    // The queue is read as wait, amount, wait, amount: 30 s for 7 caps, then 50 s for 3 chips. A
    // cash reward would take only the wait, so the kinds queued next must match: 0.95 lies above
    // 0.9 and gives caps, 0.85 lies between the thresholds and gives chips.
    random.ranges = {30, 7, 50, 3};
    random.doubles = {0.95, 0.85};
    beachEnv->flag(Flag::withBeachSeller).SetValue(true);
    QuencholaSellerLogic& seller = Render();
    EXPECT_EQ(seller.GetBeachReward()->rewardType, RewardType::Supercash);
    beachEnv->idleIncome.SetValue(GigaNumber(500));
    EXPECT_EQ(seller.GetBeachReward()->value, GigaNumber(7));
    Advance(31);
    seller.onCollectReward();
    EXPECT_EQ(capsCounter->Value(), 7);
    EXPECT_EQ(seller.GetBeachReward()->rewardType, RewardType::Chips);
    Advance(51);
    seller.onCollectReward();
    EXPECT_EQ(chipsCounter->Value(), 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"ObtainSupercashBeachReward 7", "ObtainChipsBeachReward 3"}));
}

// A successful ad adds its full time to what is left of the countdown and does not start it anew.
// Two price ads give 2 × 600 = 1200 s; after 900 s another turns the remaining 300 into 900. The
// factor stays 2 and does not stack.
TEST_F(BeachTest, TheAdBoostsExtendTheirCountdownsAndAFailedAdChangesNothing) {
    QuencholaSellerLogic& seller = StartSeller(100);
    TimedFactor& price = *seller.GetPriceFactor();
    seller.onBoostPriceFactorButton();
    seller.onBoostPriceFactorButton();
    EXPECT_EQ(price.GetWorkingTicker().Value(), 1200);
    EXPECT_FLOAT_EQ(price.GetFactor().Value(), 2.0f);
    EXPECT_EQ(seller.GetTotalIncome().Value(), GigaNumber(50));
    Advance(900);
    seller.onBoostPriceFactorButton();
    EXPECT_EQ(price.GetWorkingTicker().Value(), 900);

    seller.onBoostAdFactorButton();
    EXPECT_EQ(seller.GetAdFactor()->GetWorkingTicker().Value(), 900);
    EXPECT_EQ(seller.GetTotalIncome().Value(), GigaNumber(75));  // 10 × 2.5 × 2 × 1.5
    // The ad still ends, but with false. The request is therefore in the list below, while the
    // countdown keeps its 900 s.
    beachEnv->adResult = false;
    seller.onBoostAdFactorButton();
    EXPECT_EQ(seller.GetAdFactor()->GetWorkingTicker().Value(), 900);
    EXPECT_EQ(beachEnv->ads, (std::vector<AdContext>{AdContext::AdBoostPriceFactorQuencholaSeller,
                                                     AdContext::AdBoostPriceFactorQuencholaSeller,
                                                     AdContext::AdBoostPriceFactorQuencholaSeller,
                                                     AdContext::AdBoostAdFactorQuencholaSeller,
                                                     AdContext::AdBoostAdFactorQuencholaSeller}));
    Advance(901);
    // An ended boost has factor 0, which the total income reads as no boost and not as a
    // multiplier: it falls back to 10 × 2.5 = 25.
    EXPECT_FLOAT_EQ(price.GetFactor().Value(), 0.0f);
    EXPECT_FLOAT_EQ(seller.GetAdFactor()->GetFactor().Value(), 0.0f);
    EXPECT_EQ(seller.GetTotalIncome().Value(), GigaNumber(25));
}

TEST_F(BeachTest, AutoCollectionCollectsTwoSecondsAfterARewardAndItsAdCollectsAtOnce) {
    QuencholaSellerLogic& seller = StartSeller(30);
    Advance(31);
    ASSERT_TRUE(seller.IsRewardAvailable().Value());
    // The ad ends inside the button call and collects at once, so the length of the following wait
    // has to be in the queue already.
    random.ranges.push_back(20);
    seller.onAutoCollectButton();
    EXPECT_FALSE(seller.IsRewardAvailable().Value()) << "the ad collects the waiting reward first";
    EXPECT_EQ(cashCounter->Value(), GigaNumber(750));
    EXPECT_EQ(seller.GetAutoCollectSpan()->GetWorkingTicker().Value(), 1800);
    // Auto-collection uses the same kind of countdown but multiplies nothing, so its factor stays
    // 0 and its ticker alone tells that it is running.
    EXPECT_FLOAT_EQ(seller.GetAutoCollectSpan()->GetFactor().Value(), 0.0f);
    Advance(21);
    EXPECT_TRUE(seller.IsRewardAvailable().Value());
    // The reward came after 20 s and 22.5 s have now passed, so the 2 s delay is over. Its 25 × 20
    // = 500 join the 750 already paid. The kind of this second reward is not queued but comes from
    // the seeded generator.
    Advance(1.5);
    EXPECT_FALSE(seller.IsRewardAvailable().Value());
    EXPECT_EQ(cashCounter->Value(), GigaNumber(1250));
}

TEST_F(BeachTest, WithTheEntitlementTheBoostsArePermanentAndTheButtonsOnlyShowABanner) {
    beachEnv->vip.SetValue(true);
    QuencholaSellerLogic& seller = StartSeller(30);
    EXPECT_FLOAT_EQ(seller.GetPriceFactor()->GetFactor().Value(), 2.0f);
    EXPECT_FLOAT_EQ(seller.GetAdFactor()->GetFactor().Value(), 1.5f);
    EXPECT_EQ(seller.GetTotalIncome().Value(), GigaNumber(75));
    seller.onBoostPriceFactorButton();
    seller.onBoostAdFactorButton();
    seller.onAutoCollectButton();
    EXPECT_TRUE(beachEnv->ads.empty());
    EXPECT_EQ(beachEnv->banners, std::vector<std::string>(3, "Boosted permanently"));
    // Longer than any single ad boost lasts, so a factor that hung on a countdown would have
    // ended.
    Advance(3600);
    EXPECT_FLOAT_EQ(seller.GetPriceFactor()->GetFactor().Value(), 2.0f) << "no countdown ends them";

    // Losing it: a factor whose countdown runs keeps its value, the others fall to 0.
    beachEnv->vip.SetValue(false);
    beachEnv->adResult = true;
    // Without the entitlement this click runs a real ad and starts a countdown. Switching the
    // entitlement on and off again must leave that boost in place, whereas the ad factor has no
    // countdown to fall back on and drops to 0.
    seller.onBoostPriceFactorButton();
    beachEnv->vip.SetValue(true);
    beachEnv->vip.SetValue(false);
    EXPECT_FLOAT_EQ(seller.GetPriceFactor()->GetFactor().Value(), 2.0f);
    EXPECT_FLOAT_EQ(seller.GetAdFactor()->GetFactor().Value(), 0.0f);
}

TEST_F(BeachTest, ARunningPriceBoostKeepsItsFactorAfterARestartUntilItsCountdownEnds) {
    QuencholaSellerLogic& first = StartSeller(100);
    first.onBoostPriceFactorButton();
    Advance(50);
    // The next rendering's seller, with no save in between, still has the boost.
    StopRendering();
    EXPECT_FLOAT_EQ(Render().GetPriceFactor()->GetFactor().Value(), 2.0f);
    // 600 s from the ad less the 50 s that have passed: the new seller picks up the countdown
    // instead of starting it again.
    EXPECT_EQ(beach->GetQuencholaSellerLogic()->GetPriceFactor()->GetWorkingTicker().Value(), 550);
    Advance(50);
    PersistentSavegame::Instance()->Save();
    StopRendering();
    beach.reset();
    // Time passes while no beach exists, and the countdown must account for it: 500 s were left at
    // the save, so 300 remain after the reload.
    Advance(200);
    MakeBeach();
    QuencholaSellerLogic& seller = Render();
    ASSERT_TRUE(seller.IsInitialized());
    EXPECT_FLOAT_EQ(seller.GetPriceFactor()->GetFactor().Value(), 2.0f);
    EXPECT_EQ(seller.GetPriceFactor()->GetWorkingTicker().Value(), 300);
    EXPECT_EQ(seller.GetTotalIncome().Value(), GigaNumber(50));
    Advance(301);
    EXPECT_FLOAT_EQ(seller.GetPriceFactor()->GetFactor().Value(), 0.0f);
}

TEST_F(BeachTest, ASellerStoppedOrDestroyedMidWaitEndsItsLoopAndCreditsNothing) {
    QuencholaSellerLogic& seller = StartSeller(50);
    Advance(20);
    // The beach still owns this seller, so the reference stays usable after he is stopped and the
    // test can show that the end of the wait and a click both do nothing.
    seller.CancelSubscriptions();
    seller.DestroyInstance();
    Advance(500);
    EXPECT_FALSE(seller.IsRewardAvailable().Value());
    seller.onCollectReward();
    EXPECT_TRUE(journal.empty());

    // Stopping the rendering drops the seller in the middle of a wait, and of an ad.
    StopRendering();
    EXPECT_EQ(beach->GetQuencholaSellerLogic(), nullptr);
    beachEnv->adResult.reset();
    QuencholaSellerLogic& next = Render();
    ASSERT_TRUE(next.IsInitialized());
    Advance(10);
    StopRendering();
    Advance(500);
    EXPECT_TRUE(journal.empty()) << "a discarded reward is never credited";

    // The auto-collection's 2 s wait too.
    beachEnv->vip.SetValue(true);
    random.ranges.push_back(30);
    Render();
    // The reward has been available for 1 s, so its automatic collection is pending. It would fall
    // due at 32 s, within the 10 s advanced after the stop.
    Advance(31);
    ASSERT_TRUE(beach->GetQuencholaSellerLogic()->IsRewardAvailable().Value());
    StopRendering();
    Advance(10);
    EXPECT_TRUE(journal.empty());
}

// The chain scene's own beach view.
class BeachViewTest : public BeachTest {
protected:
    // Makes the scene but does not bind it: the beach stays in the worker state until a test calls
    // Render(scene), so tests can prepare flags and wallets first. A failed assertion here keeps
    // the test body from running.
    void SetUp() override {
        BeachTest::SetUp();
        scene = engine::GameObject::Instantiate(ChainScene::Template())->GetComponent<StandardPcControl>();
        ASSERT_NE(scene, nullptr);
        view = dynamic_cast<QuencholaBeachControl*>(scene->GetBeachControl());
        ASSERT_NE(view, nullptr);
        figure = view->quencholaSellerPersonControl.get();
        ASSERT_NE(figure, nullptr);
    }
    static std::string TextOf(const engine::WeakRef<GenericText>& t) { return t->TextElement()->text; }
    // For controls known only by their base type. The control passed must be a GenericText, as the
    // result of the cast is used at once.
    static std::string TextOf(TextControl* t) { return dynamic_cast<GenericText*>(t)->TextElement()->text; }

    StandardPcControl* scene = nullptr;
    QuencholaBeachControl* view = nullptr;
    // A plain pointer to an object that the view refers to weakly. The figure is destroyed some
    // time after the rendering stops, and from then on only the view's reference may be asked.
    QuencholaSellerPersonControl* figure = nullptr;
};

TEST_F(BeachViewTest, TheChipCounterAndTheSlotMachineButtonReactOnlyWhileRendered) {
    // Padded with zeros to three digits; a longer number is shown in full and not cut.
    EXPECT_EQ(QuencholaBeachControl::ChipCounterText(7), "007");
    EXPECT_EQ(QuencholaBeachControl::ChipCounterText(1234), "1234");
    // Set before the binding, so the first text checks that the view takes over the current count
    // and does not wait for a change.
    chipsCounter->SetValue(42);
    Render(scene);
    EXPECT_EQ(beach->GetBeachControl(), view);
    EXPECT_EQ(TextOf(view->chipCounter), "042");
    chipsCounter->SetValue(5);
    EXPECT_EQ(TextOf(view->chipCounter), "005");
    view->slotmachineButton->clickSubject.OnNext(GenericButton::ButtonType::OpenMiniGame);
    EXPECT_EQ(beachEnv->slotmachineOpened, 1);

    StopRendering();
    // The view object still exists after the stop, so a subscription left behind would show here
    // as a new text or a second opening of the slot machine.
    chipsCounter->SetValue(9);
    view->slotmachineButton->clickSubject.OnNext(GenericButton::ButtonType::OpenMiniGame);
    EXPECT_EQ(TextOf(view->chipCounter), "005");
    EXPECT_EQ(beachEnv->slotmachineOpened, 1);
    EXPECT_EQ(beach->GetBeachControl(), nullptr);
}

TEST_F(BeachViewTest, TheRevealFlagsAndTheSlotMachineSwitchDecideWhatTheBeachShows) {
    beachEnv->flag(Flag::withBall).SetValue(true);
    beachEnv->flag(Flag::withBeachPeople).SetValue(true);
    beachEnv->flag(Flag::withSlotMachine).SetValue(true);
    Render(scene);
    EXPECT_TRUE(view->ball->activeSelf());
    EXPECT_TRUE(view->beachPeople->activeSelf());
    EXPECT_FALSE(view->streetLamps->activeSelf());
    EXPECT_FALSE(view->slotMachine->activeSelf()) << "the switch is off";
    // The slot machine needs both its reveal flag and the switch; the other objects follow their
    // flag alone. The view reacts to the switch while rendered, without a new binding.
    beachEnv->slotmachine.SetValue(true);
    EXPECT_TRUE(view->slotMachine->activeSelf());
    beachEnv->flag(Flag::withSlotMachine).SetValue(false);
    // The switch already holds true. Setting it again must not bring the machine back while its
    // reveal flag is off.
    beachEnv->slotmachine.SetValue(true);
    EXPECT_FALSE(view->slotMachine->activeSelf());
}

TEST_F(BeachViewTest, TheSellerFigureAppearsWhenRevealedAndShowsOnlyRewardsWorthSomething) {
    // Only the waits are queued. The kind of the first reward comes from the seeded generator and
    // has to be cash for the 750 and the cash icon below.
    random.ranges = {30, 40};
    Render(scene);
    EXPECT_FALSE(figure->gameObject().activeSelf());
    beachEnv->flag(Flag::withBeachSeller).SetValue(true);
    EXPECT_TRUE(figure->gameObject().activeSelf());
    EXPECT_FALSE(figure->rewardPanel->activeSelf());
    Advance(31);
    EXPECT_TRUE(figure->rewardPanel->activeSelf());
    EXPECT_EQ(TextOf(figure->rewardValue), "750");
    EXPECT_EQ(figure->rewardIcon->sprite, figure->cashIcon);
    // Pushing into clickSubject stands for a click by the player. This button collects directly
    // and logs no click, which is why the list checked below holds a single entry.
    figure->collectButton->clickSubject.OnNext(GenericButton::ButtonType::NotDefined);
    EXPECT_FALSE(figure->rewardPanel->activeSelf());
    EXPECT_EQ(cashCounter->Value(), GigaNumber(750));

    // Without idle income the reward is worth 0: offered without the panel, collected for nothing.
    beachEnv->idleIncome.SetValue(GigaNumber());
    Advance(41);
    EXPECT_TRUE(beach->GetQuencholaSellerLogic()->IsRewardAvailable().Value());
    EXPECT_FALSE(figure->rewardPanel->activeSelf());
    figure->sellerButton->clickSubject.OnNext(GenericButton::ButtonType::NotDefined);
    EXPECT_EQ(beachEnv->clicks, std::vector<std::string>{"BeachSeller"});

    StopRendering();
    EXPECT_FALSE(figure->gameObject().activeSelf());
    // The figure is hidden at once but destroyed only after a delay, so the clock has to pass 3 s.
    // The check asks the view's weak reference, because the pointer in figure no longer leads to a
    // live object.
    Advance(4);
    EXPECT_EQ(view->quencholaSellerPersonControl.get(), nullptr) << "destroyed 3 s later";
}

TEST_F(BeachViewTest, TheUpgradeDialogShowsLevelFactorGainAndPriceAndBuysOneLevelPerClick) {
    beachEnv->flag(Flag::withBeachSeller).SetValue(true);
    Render(scene);
    BeachUpgradeModalControl* dialog = beach->GetBeachUpgradeModalControl();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog, view->GetBeachUpgradeModalControl()) << "a copy of the view's template";
    beach->GetQuencholaSellerLogic()->onUpgradeBeachButton();
    EXPECT_TRUE(ModalHandler::Instance()->IsRegistered(dialog));
    // Both references belong to this copy of the dialog. The lambda below uses them too, so it
    // fits only until the beach is rendered again and hands out another copy.
    BeachFactorItem& row = *dialog->beachFactorItem.get();
    PillButton& button = *dialog->upgradeButton.get();
    auto expectShown = [&](const std::string& headline, const std::string& price, const std::string& factor,
                           const std::string& gain) {
        EXPECT_EQ(TextOf(dialog->headlineText.get()), headline);
        EXPECT_EQ(TextOf(button.GetPillText()), price);
        EXPECT_EQ(TextOf(row.valueText), factor);
        EXPECT_EQ(TextOf(row.notificationText), gain);
    };
    expectShown("Beach Level 1", "50", "2.5", "+0.5");
    EXPECT_EQ(TextOf(row.labelText), "Beach factor");
    EXPECT_EQ(TextOf(button.GetButtonText()), "Upgrade Level 1x");
    EXPECT_TRUE(row.notification->activeSelf());

    capsCounter->SetValue(49);
    button.clickSubject.OnNext(GenericButton::ButtonType::NotDefined);
    expectShown("Beach Level 1", "50", "2.5", "+0.5");
    // Chosen to serve the whole test: 5550 − 50 leaves 5500, exactly the price of level 30, so the
    // last purchase further down ends at 0.
    capsCounter->SetValue(5550);
    button.clickSubject.OnNext(GenericButton::ButtonType::NotDefined);
    expectShown("Beach Level 2", "100", "3", "+0.5");
    EXPECT_EQ(capsCounter->Value(), 5500);

    // Level 30 and what its next level gains.
    ASSERT_TRUE(beach->BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
    EXPECT_FALSE(ModalHandler::Instance()->IsRegistered(dialog)) << "gone with the rendering";
    beach.reset();
    // Written after the old beach is gone, so that the new one loads level 30, the last of the
    // table. Its dialog has to take the gain from the rule for higher levels: 60 − 50 = 10.
    PersistentSavegame::Instance()->SetItem(CHAIN_KEY + ".beachHandler.BeachManager.0.level", 30.0);
    MakeBeach();
    Render(scene);
    beach->OpenBeachUpgradeModal();
    dialog = beach->GetBeachUpgradeModalControl();
    EXPECT_EQ(TextOf(dialog->headlineText.get()), "Beach Level 30");
    EXPECT_EQ(TextOf(dialog->upgradeButton->GetPillText()), "5500");
    EXPECT_EQ(TextOf(dialog->beachFactorItem->valueText), "50");
    EXPECT_EQ(TextOf(dialog->beachFactorItem->notificationText), "+10");
    // The dialog stays open during the purchase and must refresh its price and factor by itself,
    // here for the first level past the table.
    dialog->upgradeButton->clickSubject.OnNext(GenericButton::ButtonType::NotDefined);
    EXPECT_EQ(beach->GetBeachLevel(), 31);
    EXPECT_EQ(TextOf(dialog->upgradeButton->GetPillText()), "6000");
    EXPECT_EQ(TextOf(dialog->beachFactorItem->valueText), "60");
    EXPECT_EQ(capsCounter->Value(), 0);
}

TEST_F(BeachViewTest, TheSellerDialogFollowsTheRewardTheIncomesAndTheBoosts) {
    // Two waits: 30 s for the reward collected in this test and 45 s for the one that follows. The
    // kinds come from the seeded generator, and the first has to be cash for the amounts below.
    random.ranges = {30, 45};
    beachEnv->flag(Flag::withBeachSeller).SetValue(true);
    Render(scene);
    QuencholaSellerLogic& seller = *beach->GetQuencholaSellerLogic();
    BeachSellerModalControl* dialog = seller.GetBeachSellerModalControl();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog, view->GetBeachSellerModalControl());
    figure->sellerButton->clickSubject.OnNext(GenericButton::ButtonType::NotDefined);
    ASSERT_TRUE(seller.IsModalOpen());
    EXPECT_TRUE(ModalHandler::Instance()->IsRegistered(dialog));
    auto text = [](const engine::WeakRef<IconTextButton>& b) { return TextOf(b->textControl.get()); };
    auto clickable = [](const engine::WeakRef<IconTextButton>& b) {
        return b->GetTemplateButton()->button->IsInteractable();
    };
    EXPECT_EQ(TextOf(dialog->sellerText), "Who wants to have fresh pressed quenchola?");
    EXPECT_EQ(TextOf(dialog->idleCashName), "Idle income");
    EXPECT_EQ(text(dialog->incomeDisplayButton), GigaNumber(750).ToString());
    EXPECT_EQ(TextOf(dialog->idleCashText), GigaNumber(10).ToString() + "/s");
    EXPECT_EQ(TextOf(dialog->totalIncomeText), GigaNumber(25).ToString() + "/s");
    EXPECT_EQ(TextOf(dialog->beachFactorText), "x 2.5");
    // A boost that is not running has factor 0, which is shown as a dash and not as x 0.
    EXPECT_EQ(TextOf(dialog->priceFactorText), "-");
    EXPECT_EQ(text(dialog->boostPriceFactorButton), "x2 for 10 min");
    EXPECT_EQ(text(dialog->boostAdFactorButton), "x1.5 for 15 min");
    EXPECT_EQ(text(dialog->autoCollectButton), "Auto collect for 30min");
    EXPECT_EQ(text(dialog->collectIncomeButton), "30s");
    EXPECT_FALSE(clickable(dialog->collectIncomeButton));
    EXPECT_TRUE(clickable(dialog->boostPriceFactorButton));
    // The ad buttons follow the availability of ads while the dialog is open: without an ad to
    // watch, the boost cannot be clicked.
    beachEnv->adAvailable.SetValue(false);
    EXPECT_FALSE(clickable(dialog->boostPriceFactorButton));
    beachEnv->adAvailable.SetValue(true);

    // The reward display follows the total income; the price boost shows its countdown.
    beachEnv->idleIncome.SetValue(GigaNumber(20));
    EXPECT_EQ(text(dialog->incomeDisplayButton), GigaNumber(1500).ToString());
    // The ad ends within the click, so the new factor and the income of 20 × 2.5 × 2 = 100 are on
    // display before any time passes.
    dialog->boostPriceFactorButton->GetTemplateButton()->clickSubject.OnNext(GenericButton::ButtonType::NotDefined);
    EXPECT_EQ(TextOf(dialog->priceFactorText), "x 2");
    EXPECT_EQ(TextOf(dialog->totalIncomeText), GigaNumber(100).ToString() + "/s");
    Advance(1);
    EXPECT_EQ(text(dialog->boostPriceFactorButton), "9m59s");
    EXPECT_EQ(text(dialog->collectIncomeButton), "29s");

    Advance(30);
    ASSERT_TRUE(seller.IsRewardAvailable().Value());
    EXPECT_TRUE(clickable(dialog->collectIncomeButton));
    EXPECT_EQ(text(dialog->collectIncomeButton), "Collect");
    // Pays 20 × 2.5 × 2 × 30 = 3000, because the boost came while the reward was still waiting.
    // Collecting starts the next wait, so the button is locked again right away.
    dialog->collectIncomeButton->GetTemplateButton()->clickSubject.OnNext(GenericButton::ButtonType::NotDefined);
    EXPECT_EQ(cashCounter->Value(), GigaNumber(3000));
    EXPECT_FALSE(clickable(dialog->collectIncomeButton));

    // The beach button opens the beach's own dialog.
    dialog->upgradeBeachFactorButton->GetTemplateButton()->clickSubject.OnNext(GenericButton::ButtonType::NotDefined);
    EXPECT_TRUE(ModalHandler::Instance()->IsRegistered(beach->GetBeachUpgradeModalControl()));

    // Closed with its X: no longer open, and its buttons no longer act.
    dialog->closeSubject.OnNext(ModalControl::CloseType::X_BUTTON);
    EXPECT_FALSE(seller.IsModalOpen());
    // The price boost made the one ad request so far. If the closed dialog still listened, this
    // click would add a second.
    dialog->boostAdFactorButton->GetTemplateButton()->clickSubject.OnNext(GenericButton::ButtonType::NotDefined);
    EXPECT_EQ(beachEnv->ads.size(), 1u);

    // Open again, then the chain stops rendering: the dialog no longer counts as open.
    seller.OpenBeachSellerModal();
    EXPECT_TRUE(ModalHandler::Instance()->IsRegistered(dialog));
    // The dialog is still open at this point. The stop itself has to take it off the modal
    // handler, or it would stay registered for a seller that is gone.
    StopRendering();
    EXPECT_FALSE(ModalHandler::Instance()->IsRegistered(dialog));
}

// The seller comes out while the beach is made, before his views bind: they show what he published.
TEST_F(BeachViewTest, ViewsBoundAfterTheSellerStartedShowHimAndTheDialogFollowsTheIncomeOnlyWhileOpen) {
    random.ranges = {30};
    beachEnv->flag(Flag::withBeachSeller).SetValue(true);
    Render(scene);
    QuencholaSellerLogic& seller = *beach->GetQuencholaSellerLogic();
    EXPECT_TRUE(figure->gameObject().activeSelf());
    BeachSellerModalControl* dialog = seller.GetBeachSellerModalControl();
    ASSERT_NE(dialog, nullptr);
    auto display = [&] { return TextOf(dialog->incomeDisplayButton->textControl.get()); };
    EXPECT_EQ(display(), GigaNumber(750).ToString()) << "the reward drawn before the binding";
    beachEnv->idleIncome.SetValue(GigaNumber(20));
    // The seller's reward has already risen to 20 × 2.5 × 30 = 1500 here; only the closed dialog
    // keeps the old text. Opening it brings the text up to date, without another change of income.
    EXPECT_EQ(display(), GigaNumber(750).ToString()) << "closed: not followed";
    seller.OpenBeachSellerModal();
    EXPECT_EQ(display(), GigaNumber(1500).ToString());
    beachEnv->idleIncome.SetValue(GigaNumber(40));
    EXPECT_EQ(display(), GigaNumber(3000).ToString());
    dialog->closeSubject.OnNext(ModalControl::CloseType::X_BUTTON);
    beachEnv->idleIncome.SetValue(GigaNumber(10));
    // A dialog that still followed would show 10 × 2.5 × 30 = 750 here.
    EXPECT_EQ(display(), GigaNumber(3000).ToString());

    StopRendering();
    EXPECT_FALSE(dialog->gameObject().activeSelf()) << "the copy goes with the seller";
}

TEST_F(BeachViewTest, WithTheEntitlementTheSellerDialogShowsForeverAndCollectsByItself) {
    beachEnv->vip.SetValue(true);
    random.ranges = {30};
    beachEnv->flag(Flag::withBeachSeller).SetValue(true);
    Render(scene);
    QuencholaSellerLogic& seller = *beach->GetQuencholaSellerLogic();
    seller.OpenBeachSellerModal();
    BeachSellerModalControl* dialog = seller.GetBeachSellerModalControl();
    auto text = [](const engine::WeakRef<IconTextButton>& b) { return TextOf(b->textControl.get()); };
    EXPECT_EQ(text(dialog->boostPriceFactorButton), "forever");
    EXPECT_EQ(text(dialog->autoCollectButton), "forever auto collect");
    EXPECT_EQ(TextOf(dialog->priceFactorText), "x 2");
    EXPECT_EQ(TextOf(dialog->adFactorText), "x 1.5");
    // The reward is half a second old, so the automatic collection after 2 s has not happened yet
    // and the click meets a reward that is really waiting.
    Advance(30.5);
    EXPECT_EQ(text(dialog->collectIncomeButton), "auto collect");
    dialog->collectIncomeButton->GetTemplateButton()->clickSubject.OnNext(GenericButton::ButtonType::NotDefined);
    EXPECT_EQ(cashCounter->Value(), GigaNumber()) << "clicks do nothing; it collects by itself";
    // Now 32.5 s after the start, past the collection due at 32 s. The full amount shows that the
    // ignored click neither paid nor used up the reward.
    Advance(2);
    EXPECT_EQ(cashCounter->Value(), GigaNumber(2250));  // 10 × 2.5 × 2 × 1.5 × 30
}

}  // namespace
}  // namespace game::testing
