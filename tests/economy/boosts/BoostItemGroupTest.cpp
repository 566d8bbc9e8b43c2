/*
 * Checks the boost ledger from single entries up to a full save and restart. Most tests build a
 * BoostItemGroup on one savegame key, add boosts of chosen factor, length and kind, and compare
 * its factors, sums, overviews or change events with hand-worked numbers. Time comes from the test
 * game's clock, which moves only through Advance or a restart, so second-exact expectations hold.
 * Ledgers share their stored state through the key, which the round-trip test relies on and the
 * looping test has to clear between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chain/StandardProductionChain.h"
#include "core/savegame/TestGame.h"
#include "core/values/PlayTimeSingleton.h"
#include "economy/boosts/BoostItem.h"
#include "economy/boosts/BoostItemGroup.h"
#include "economy/boosts/BoostStageLookupSingleton.h"
#include "engine/Log.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using Kind = BoostItem::BoostItemType;
using Overview = BoostItemGroup::BoostFactorOverview;

constexpr const char* KEY = "worlds.WORLD_Quenchola.PC_GlimberryQuenchola.boosts";

std::unique_ptr<BoostItem> Timed(float factor, int64_t seconds, Kind kind) {
    return std::make_unique<BoostItem>(factor, seconds, kind);
}

class BoostItemGroupTest : public testing::TestGame {
protected:
    // Staged factors are looked up in these tables, so they are registered before a test body
    // creates its first boost.
    BoostItemGroupTest() { StandardProductionChain::RegisterBoostStageTables(); }
    static int64_t Now() { return PlayTimeSingleton::GetUTCTime(); }
};

TEST_F(BoostItemGroupTest, StagedFactorsFollowTheRemainingTime) {
    struct Case {
        Kind kind;
        float factor;
        int64_t seconds;
        bool infinite;
        float staged;
    };
    // A stage includes its upper bound: a 2x income boost still gives 2.0 with 10800 s left and
    // 2.5 with one second more. Infinite boosts, kinds without stages and factors without a table
    // keep their plain factor, as 3.0 does at 40000 s. With no time left the lowest stage applies,
    // not zero.
    const Case cases[] = {
        {Kind::IncomeBoost, 2.0f, 10800, false, 2.0f},  {Kind::IncomeBoost, 2.0f, 10801, false, 2.5f},
        {Kind::IncomeBoost, 2.0f, 18001, false, 3.0f},  {Kind::IncomeBoost, 2.0f, 32400, false, 3.5f},
        {Kind::IncomeBoost, 2.0f, 32401, false, 4.0f},  {Kind::IncomeBoost, 2.0f, 40000, true, 2.0f},
        {Kind::IncomeBoost, 3.0f, 40000, false, 3.0f},  {Kind::IncomeBoost, 2.0f, 0, false, 2.0f},
        {Kind::IncomeBoost, 2.004f, 40000, false, 4.0f},  // shares the table of 2.00
        {Kind::InventoryItem, 2.0f, 40000, false, 2.0f}, {Kind::PermanentBooster, 0.5f, 25201, false, 2.0f},
        {Kind::PermanentBooster, 0.5f, 21600, false, 1.5f}, {Kind::PermanentBooster, 0.5f, 7200, false, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.kind) + " " + std::to_string(c.factor) + " " + std::to_string(c.seconds));
        // The bool argument selects the infinite form, which takes no length; the seconds in that
        // case's row serve only the trace message.
        BoostItem item = c.infinite ? BoostItem(c.factor, true, c.kind) : BoostItem(c.factor, c.seconds, c.kind);
        EXPECT_FLOAT_EQ(item.GetStagedBoostFactor(), c.staged);
    }
    // Stage changes: the offsets at which each shorter stage stops applying.
    BoostItem fourHours(2.0f, int64_t{14400}, Kind::IncomeBoost);
    // With 14400 s left the factor is 2.5. After 3600 s, 10800 s remain, the longest time that
    // gives 2.0, so this is the only change. The result counts seconds from the given instant and
    // is not itself a timestamp.
    EXPECT_EQ(fourHours.GetNextStageChangesAt(Now()), std::vector<int64_t>{3600});
    EXPECT_EQ(BoostStageLookupSingleton::LookupId(Kind::IncomeBoost, 2.0f), "IncomeBoost_2.00");
    EXPECT_TRUE(BoostItem(3.0f, int64_t{40000}, Kind::IncomeBoost).GetNextStageChangesAt(Now()).empty());
}

TEST_F(BoostItemGroupTest, EqualBoostsMergeTheirRemainingTimes) {
    BoostItemGroup ledger(KEY);
    std::vector<bool> changes;
    auto sub = ledger.itemChange.AsObservable().Subscribe([&](const bool& v) { changes.push_back(v); });
    ledger.AddBoostItem(BoostItemFactory::NewAdBoostItem());
    // Half a second passes so that the second boost is added to what is left of the first, not to
    // its full length; the check below allows one second for the rounding.
    Advance(0.5);
    ledger.AddBoostItem(BoostItemFactory::NewAdBoostItem());
    ASSERT_EQ(ledger.Entries().size(), 1u);
    EXPECT_NEAR(static_cast<double>(ledger.Entries()[0]->ticker.Value()), 14400.0, 1.0);
    EXPECT_FLOAT_EQ(ledger.Entries()[0]->GetStagedBoostFactor(), 2.5f);
    // The first false is the current value replayed on subscribing. A new entry then reports true,
    // while a merge that only lengthens an existing entry reports false.
    EXPECT_EQ(changes, (std::vector<bool>{false, true, false}));

    ledger.AddBoostItem(Timed(3.0f, 1800, Kind::InventoryItem));
    ledger.AddBoostItem(Timed(3.0f, 1800, Kind::InventoryItem));
    // Merging needs the same kind and the same factor. The two 3x boosts become one entry of 1800
    // + 1800 = 3600 s, and the 5x boost stays apart, which makes three entries with the income
    // boost.
    ledger.AddBoostItem(Timed(5.0f, 1800, Kind::InventoryItem));
    ASSERT_EQ(ledger.Entries().size(), 3u);
    EXPECT_EQ(ledger.Entries()[1]->ticker.Value(), 3600);

    // An ad boost merges into a running infinite income boost, which stays infinite.
    ledger.AddBoostItem(BoostItemFactory::NewInfiniteIncomeBoostItem());
    EXPECT_TRUE(ledger.Entries()[0]->isInfinite);
    EXPECT_EQ(ledger.Entries().size(), 3u);
    // Stacked times are capped by the clamped readings: at most 28 days.
    ledger.AddBoostItem(Timed(3.0f, 2419200, Kind::InventoryItem));
    // The sum would be 3600 + 2419200 = 2422800 s; the reading stops at 28 * 86400 = 2419200.
    EXPECT_EQ(ledger.Entries()[1]->ticker.Value(), 2419200);

    // Deleting matches by kind and factor only.
    changes.clear();
    // The 5 s given here play no part, so this removes the infinite 2x entry. The 7x call finds
    // nothing and sends no event, which leaves a single true in the list.
    ledger.DeleteBoostItem(BoostItem(2.0f, int64_t{5}, Kind::IncomeBoost));
    ledger.DeleteBoostItem(BoostItem(7.0f, int64_t{5}, Kind::IncomeBoost));
    EXPECT_EQ(ledger.Entries().size(), 2u);
    EXPECT_EQ(changes, std::vector<bool>{true});
    // An empty list of kinds selects nothing here, unlike in the overview stream, where it leaves
    // the kinds unrestricted.
    EXPECT_TRUE(ledger.GetBoostsByTypes({}).empty());
    EXPECT_EQ(ledger.GetBoostsByTypes({Kind::InventoryItem}).size(), 2u);
}

TEST_F(BoostItemGroupTest, TimeRangeSumsWeighEachSecondByTheSummedFactor) {
    struct Entry {
        float factor;
        int64_t seconds;
        Kind kind;
        int64_t addedAfter;  // seconds after the span's start
    };
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        int64_t length;
        double units;  // the result in unit values
    };
    // Each second counts the sum of the factors running in it, but at least 1. For the stage case,
    // 10801 s left gives 2.5 for the first second and 2.0 for the other nine, so 20.5 units.
    // Income 2.0 plus permanent 0.5 gives 2.5 over 4 s, so 10. The late 3x boost gives two plain
    // seconds and three tripled ones, so 2 + 9 = 11.
    const std::vector<Case> cases = {
        {"no boost", {}, 5, 5},
        {"2x running out 3 s in", {{2.0f, 3, Kind::InventoryItem, 0}}, 5, 8},
        {"2x through the span", {{2.0f, 100, Kind::InventoryItem, 0}}, 5, 10},
        {"stage ends 1 s in", {{2.0f, 10801, Kind::IncomeBoost, 0}}, 10, 2.5 + 2 * 9},
        {"income and permanent booster add up", {{2.0f, 100, Kind::IncomeBoost, 0}, {0.5f, 100, Kind::PermanentBooster, 0}}, 4, 10},
        {"factors below 1 count as 1", {{0.5f, 100, Kind::PermanentBooster, 0}}, 4, 4},
        {"a boost added during the span counts from then", {{3.0f, 100, Kind::InventoryItem, 2}}, 5, 2 + 3 * 3},
        {"empty span", {{2.0f, 100, Kind::InventoryItem, 0}}, 0, 0},
        {"run-out entry counts nothing", {{2.0f, 0, Kind::InventoryItem, 0}}, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoostItemGroup ledger(KEY);
        // The entries are activated at the span's start (or later); the sum is asked afterwards.
        const int64_t start = Now();
        for (const Entry& e : c.entries) {
            // The length is counted from now, so the delay is added to it to put the end at start
            // + addedAfter + seconds. Activation is then moved to the same delayed start, which
            // keeps the earlier seconds unboosted.
            auto item = Timed(e.factor, e.seconds + e.addedAfter, e.kind);
            item->activationTime = start + e.addedAfter;
            ledger.AddBoostItem(std::move(item));
        }
        const GigaNumber unit(7);
        EXPECT_EQ(ledger.CalculateBoostFactorInTimeRange(start, start + c.length, unit), GigaNumber(7 * c.units));
        // The next case opens a ledger on the same key and would otherwise read this case's
        // entries back in.
        ledger.DeleteFromSavegame();
    }
}

TEST_F(BoostItemGroupTest, FactorsAtInstantsLeaveOutBoostsNotYetActiveOrRunOut) {
    BoostItemGroup ledger(KEY);
    const int64_t now = Now();
    ledger.AddBoostItem(Timed(3.0f, 10, Kind::InventoryItem));
    EXPECT_DOUBLE_EQ(ledger.GetBoostFactorAtTimestamp(now), 3.0);
    // With no boost running the factor at an instant is 0, not 1; the floor of 1 belongs to the
    // time range sum.
    EXPECT_DOUBLE_EQ(ledger.GetBoostFactorAtTimestamp(now - 1), 0.0);  // before its activation
    EXPECT_DOUBLE_EQ(ledger.GetBoostFactorAtTimestamp(now + 9), 3.0);   // 1 s left: still runs
    EXPECT_DOUBLE_EQ(ledger.GetBoostFactorAtTimestamp(now + 10), 0.0);
    EXPECT_DOUBLE_EQ(ledger.GetBoostFactorAtTimestamp(now, {Kind::IncomeBoost}), 0.0);
    // The boost covers the instants from now up to, but not including, now + 10. Both edges are
    // reported, the first coinciding with the start of the range; the end of the range at now +
    // 100 is not a change.
    EXPECT_EQ(ledger.GetBoostFactorChangesInTimeRange(now, now + 100), (std::vector<int64_t>{now, now + 10}));
}

TEST_F(BoostItemGroupTest, OverviewsPruneRunOutEntriesAndFlagTheInfiniteIncomeBoost) {
    BoostItemGroup ledger(KEY);
    ledger.AddBoostItem(BoostItemFactory::NewInfiniteIncomeBoostItem());
    Overview only = ledger.GetCurrentActiveBoostFactorOverview();
    // An infinite boost reports 0 seconds. The third field is set while the infinite income boost
    // is the ledger's only entry, the fourth whenever it is among the boosts counted.
    EXPECT_EQ(only, (Overview{2.0f, 0, true, true}));

    ledger.AddBoostItem(Timed(3.0f, 1, Kind::InventoryItem));
    ledger.AddBoostItem(Timed(5.0f, 0, Kind::InventoryItem));
    ledger.AddBoostItem(Timed(0.5f, 600, Kind::PermanentBooster));
    std::vector<bool> changes;
    auto sub = ledger.itemChange.AsObservable().Skip(1).Subscribe([&](const bool& v) { changes.push_back(v); });
    // Not pruned when not asked; the 0-second entry does not count.
    EXPECT_EQ(ledger.GetCurrentActiveBoostOverviewList(false).size(), 3u);
    EXPECT_EQ(ledger.Entries().size(), 4u);
    // The factors add up to 2.0 + 3.0 + 0.5 = 5.5, and the seconds are the shortest remaining time
    // among the timed boosts, 1 against 600. This call prunes, so the 0-second entry goes and one
    // change event follows.
    EXPECT_EQ(ledger.GetCurrentActiveBoostFactorOverview(), (Overview{5.5f, 1, false, true}));
    EXPECT_EQ(ledger.Entries().size(), 3u);
    EXPECT_EQ(changes, std::vector<bool>{true});
    // Filtering down to income boosts does not set the third field, because the ledger still holds
    // other entries.
    EXPECT_EQ(ledger.GetCurrentActiveBoostFactorOverview(true, {Kind::IncomeBoost}), (Overview{2.0f, 0, false, true}));
    EXPECT_EQ(ledger.GetCurrentActiveBoostFactorOverview(true, {Kind::InventoryItem}), (Overview{3.0f, 1, false, false}));
    const auto list = ledger.GetCurrentActiveBoostOverviewList(true, {Kind::PermanentBooster});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], (BoostItemGroup::BoostOverviewListItem{0.5f, 0.5f, 600, Kind::PermanentBooster}));
}

TEST_F(BoostItemGroupTest, TheOverviewStreamTicksOnTheMainLoopAndPassesOnlyChanges) {
    BoostItemGroup ledger(KEY);
    ledger.AddBoostItem(Timed(3.0f, 2, Kind::InventoryItem));
    std::vector<Overview> seen;
    // The empty list leaves the kinds unrestricted, so the inventory boost is counted. The
    // interval is one second.
    auto sub = ledger.CumulatedBoostOverviewAsObservable(1, {}).Subscribe([&](const Overview& o) { seen.push_back(o); });
    EXPECT_TRUE(seen.empty());  // delivered on the next frame
    Advance(FRAME_SECONDS);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], (Overview{3.0f, 2, false, false}));
    Advance(1.0);  // 1 s left
    Advance(1.0);  // run out: pruned
    Advance(3.0);  // nothing changes any more
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].Seconds, 1);
    // Once the last boost has run out, the stream passes a default overview and has itself removed
    // the entry, without a separate prune by the test.
    EXPECT_EQ(seen[2], Overview{});
    EXPECT_TRUE(ledger.Entries().empty());
}

TEST_F(BoostItemGroupTest, TheLedgerRoundTripsThroughASaveAndANewStore) {
    int64_t last = 0;
    {
        // The block ends this ledger's life before the game starts again, so the second ledger can
        // take its state only from the savegame.
        BoostItemGroup ledger(KEY);
        last = ledger.lastCollectionTimestamp;
        EXPECT_EQ(last, Now());
        ledger.AddBoostItem(BoostItemFactory::NewInfiniteIncomeBoostItem());
        ledger.AddBoostItem(Timed(3.0f, 1000, Kind::InventoryItem));
        ledger.AddBoostItem(Timed(5.0f, 100, Kind::InstantItem));
        Store().Save();
        const Json saved = Store().GetValueOrDefault(KEY, nullptr);
        ASSERT_EQ(saved["list"].size(), 3u);
        // The ticker is saved as the instant at which the boost ends, not as the time left, which
        // is why it goes on running while the game is closed.
        EXPECT_EQ(saved["list"][1].dump(),
                  R"({"ticker":)" + std::to_string(Now() + 1000) + R"(,"factor":3.0,"type":"InventoryItem","infinite":false})");
        Quit();
    }
    StartAgain(400);
    StandardProductionChain::RegisterBoostStageTables();
    BoostItemGroup ledger(KEY);
    // Kept through a prestige reset of the chain.
    EXPECT_NE(std::find(Store().SoftPersistentKeys().begin(), Store().SoftPersistentKeys().end(), KEY),
              Store().SoftPersistentKeys().end());
    const int64_t now = Now();
    EXPECT_EQ(ledger.lastCollectionTimestamp, last);
    ASSERT_EQ(ledger.Entries().size(), 3u);
    // The infinite boost runs its full span again; the timed ones kept running while the game was closed.
    EXPECT_TRUE(ledger.Entries()[0]->isInfinite);
    EXPECT_EQ(ledger.Entries()[0]->ticker.StoredInstant(), now + BoostItem::InfiniteSeconds);
    // 400 s passed while closed: 1000 - 400 = 600, and 100 - 400 = -300. Reading neither clamps a
    // run-out entry to zero nor drops it.
    EXPECT_EQ(ledger.Entries()[1]->ticker.Value(), 600);
    EXPECT_EQ(ledger.Entries()[2]->ticker.Value(), -300);
    // The activation time is not part of the stored entry, so reading sets it to the present.
    for (const auto& entry : ledger.Entries()) EXPECT_EQ(entry->activationTime, now);
    // The boosts weigh only from the reading on, so the absence earns unboosted; the run-out entry
    // goes at the first prune.
    EXPECT_EQ(ledger.CalculateBoostFactorInTimeRange(now - 400, now, GigaNumber(1)), GigaNumber(400));
    Advance(1.0);
    // The infinite 2x and the 3x boost give 5.0. The 5x entry ended 300 s before the restart, so
    // it adds nothing and this call prunes it.
    EXPECT_EQ(ledger.GetCurrentActiveBoostFactorOverview().BoostFactor, 5.0f);
    EXPECT_EQ(ledger.Entries().size(), 2u);
}

TEST_F(BoostItemGroupTest, UnreadableStoredEntriesAreLeftOutOneByOne) {
    const int64_t now = Now();
    // Three entries are unreadable: one names an unknown kind, one is not an object and one lacks
    // its kind and infinite flag. The readable ones around them keep their order.
    Store().SetItem(KEY, Json{{"list",
                                {{{"ticker", now + 100}, {"factor", 3}, {"type", "InventoryItem"}, {"infinite", false}},
                                 {{"ticker", now + 100}, {"factor", 3}, {"type", "Turbo"}, {"infinite", false}},
                                 "not a boost",
                                 {{"ticker", now + 100}, {"factor", 3}},
                                 {{"ticker", now + 50}, {"factor", 5}, {"type", "InstantItem"}, {"infinite", false}},
                                 {{"ticker", now - 1000}, {"factor", 2}, {"type", "IncomeBoost"}, {"infinite", true}}}},
                               {"last", now}});
    engine::LogCapture log;
    BoostItemGroup ledger(KEY);
    ASSERT_EQ(ledger.Entries().size(), 3u);
    EXPECT_EQ(log.Count("a stored boost cannot be read"), 3);
    // An infinite entry whose end lies in the past runs again.
    EXPECT_EQ(ledger.Entries()[2]->ticker.StoredInstant(), now + BoostItem::InfiniteSeconds);
    // The three entries that were read add up to 3 + 5 + 2 = 10, the restarted infinite boost
    // included.
    EXPECT_EQ(ledger.GetCurrentActiveBoostFactorOverview().BoostFactor, 10.0f);
    EXPECT_EQ(ledger.lastCollectionTimestamp, now);
}

}  // namespace
}  // namespace game
