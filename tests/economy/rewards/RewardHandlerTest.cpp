/*
 * Drives the daily reward handler through fake surroundings: a calendar text goes in, income and
 * new day signals are pushed by hand, and the results are read from two counters, the reward
 * states, the logged days and the handler's own signals. The fixture installs its environments
 * before a handler exists; a test then calls Start, raises a new day and claims. A claim credits
 * the rewards of the current day and moves the counter on by one, from the last day back to 0. The
 * next claim needs another new day.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/TestGame.h"
#include "economy/items/ItemCardFixture.h"
#include "economy/rewards/RewardEnvironment.h"
#include "economy/rewards/RewardHandler.h"
#include "economy/wallets/WalletEnvironment.h"
#include "liveops/remoteconfig/RemoteConfigDefaults.h"

namespace game {
namespace {

using State = GenericItemControl::DailyRewardState;

// Tests push signals into the handler through the two subjects and read what it reported from the
// vectors. The calendar can be swapped at any time, since CalendarText returns the current text.
class FakeRewardEnvironment : public RewardEnvironment {
public:
    std::string CalendarText() const override { return calendar; }
    engine::rx::Observable<GigaNumber> IdleIncomeOnScreen() const override { return income.AsObservable(); }
    engine::rx::Observable<bool> NewDay() const override { return newDay.AsObservable(); }
    void LogDailyReward(int32_t day) override { loggedDays.push_back(day); }
    void LogClickOnObject(const std::string& name) override { clicks.push_back(name); }
    // No ad ends by itself. The callback is kept, so a test decides when it runs, with which
    // result and how often.
    void WatchAd(std::function<void(bool)> onFinished) override { adCallbacks.push_back(std::move(onFinished)); }

    std::string calendar = RemoteConfigDefaults::DailyRewards();
    engine::rx::BehaviorSubject<GigaNumber> income{GigaNumber(int64_t{0})};
    engine::rx::BehaviorSubject<bool> newDay{false};
    std::vector<int32_t> loggedDays;
    std::vector<std::string> clicks;
    std::vector<std::function<void(bool)>> adCallbacks;
};

// Keeps the counters offline, with no chain on screen, and drops the events they raise, so that a
// test sees nothing but their values.
class QuietWallets : public WalletEnvironment {
public:
    bool InternetAvailable() const override { return false; }
    std::optional<PcId> ChainOnScreen() const override { return std::nullopt; }
    void RaiseEvent(const GameEvent&) override {}
};

// A calendar of the built-in shape whose weekday 1 rewards are the given entry.
std::string CalendarWithFirstDays(const std::string& entry) {
    std::string text = "{";
    for (int d = 1; d <= 28; ++d) {
        if (d > 1) text += ",";
        text += "\"D" + std::to_string(d) + "\": [";
        // The entry goes into each day whose number is not a multiple of 7: D1 to D6, D8 to D13
        // and so on. D7, D14, D21 and D28 get fixed chips and caps instead. The entry is pasted in
        // unchecked, which lets a test build a calendar of full length with a flaw in its entries.
        if (d % 7 == 0) {
            text += R"({"reward_type": "chips", "reward_value": 5, "package_size": "S", "ad_boostable": true},)"
                    R"({"reward_type": "bottle_caps", "reward_value": 7, "package_size": "M", "ad_boostable": true})";
        } else {
            text += entry;
        }
        text += "]";
    }
    return text + "}";
}

class RewardHandlerTest : public testing::TestGame {
protected:
    RewardHandlerTest() {
        RewardEnvironments::SetCurrent(env);
        WalletEnvironments::SetCurrent(wallets);
        ItemEnvironments::SetCurrent(items);
        // The environment gets plain pointers to counters owned by the fixture, so it must not be
        // used once the fixture is gone.
        items->supercash = &caps;
        items->chips = &chips;
    }
    ~RewardHandlerTest() override {
        // The handler goes while its environments are still set. Left to the member destructors,
        // it would die only after this body had cleared them.
        handler.reset();
        ItemEnvironments::SetCurrent(nullptr);
        WalletEnvironments::SetCurrent(nullptr);
        RewardEnvironments::SetCurrent(nullptr);
    }

    // Claims day by day until the counter reaches the day.
    void PlayTo(int32_t day) {
        // Each round needs its own new day, because a second claim on the same day does nothing.
        // The loop only goes forward, and the day must be at most 27: after 27 the counter returns
        // to 0, so a target of 28 would never be reached.
        while (handler->DayCounter() < day) {
            NewDay();
            handler->ClaimReward();
        }
    }
    void Start() {
        // When a test starts again, the new handler is built before the old one is destroyed.
        handler = std::make_unique<RewardHandler>("general", 0);
        (void)handler->OnLoaded();  // complete when returned
    }
    // Onboarded, then a new calendar day.
    void NewDay() {
        // The income comes first, so that the day signal finds it already past the limit. 351 is
        // the smallest whole number above 350.
        env->income.OnNext(GigaNumber(int64_t{351}));
        env->newDay.OnNext(true);
    }

    std::shared_ptr<FakeRewardEnvironment> env = std::make_shared<FakeRewardEnvironment>();
    std::shared_ptr<QuietWallets> wallets = std::make_shared<QuietWallets>();
    std::shared_ptr<testing::FakeItemEnvironment> items = std::make_shared<testing::FakeItemEnvironment>();
    SupercashCounter caps{"general.supercash", 0};
    ChipsCounter chips{"general.chips", 0};
    std::unique_ptr<RewardHandler> handler;
};

TEST_F(RewardHandlerTest, TheBuiltInCalendarHasTheShapeTheWeekViewNeeds) {
    Start();
    ASSERT_TRUE(handler->RemoteConfigAvailable());
    const DailyRewardList& days = handler->CurrentRewardSet()->GetRewards();
    ASSERT_EQ(days.size(), 28u);
    for (size_t d = 0; d < days.size(); ++d) {
        SCOPED_TRACE(d);
        // Days count from 0 here, so the weekly big days are 6, 13, 20 and 27.
        if (d % 7 == 6) {
            EXPECT_EQ(days[d].size(), 3u);
        } else {
            EXPECT_EQ(days[d].size(), 1u);
        }
    }
    EXPECT_EQ(days[0].front().control->GetName(), "80 Bottlecaps");
    EXPECT_EQ(days[1].front().control->GetName(), "75 Minutes of Instant Cash");
    // The name gives minutes, the duration is in seconds: 75 * 60 = 4500.
    EXPECT_EQ(days[1].front().control->GetRewardDuration(), 75 * 60);
    EXPECT_EQ(days[2].front().control->GetName(), "30 Chips");
    EXPECT_TRUE(days[0].front().control->GetRewardAdBoostable());
    EXPECT_FALSE(days[1].front().control->GetRewardAdBoostable());
}

TEST_F(RewardHandlerTest, AFreshGameWaitsForANewDayAfterTheIncomePassed350) {
    Start();
    // Claimed here means that nothing is waiting. A fresh game starts this way although nothing
    // has been credited yet.
    EXPECT_TRUE(handler->dailyRewardIsClaimed());
    EXPECT_FALSE(handler->buttonVisible.Value());
    // A new day at an income of exactly 350 brings nothing.
    env->income.OnNext(GigaNumber(int64_t{350}));
    env->newDay.OnNext(true);
    EXPECT_TRUE(handler->dailyRewardIsClaimed());
    NewDay();
    EXPECT_FALSE(handler->dailyRewardIsClaimed());
    EXPECT_TRUE(handler->buttonVisible.Value());
    // The new day opens day 0 alone; the rest of the week stays in the future.
    EXPECT_EQ(handler->CurrentRewardSet()->GetReward(0, 0).GetDailyRewardState(), State::CurrentReward);
    for (int32_t d = 1; d < 7; ++d)
        EXPECT_EQ(handler->CurrentRewardSet()->GetReward(d, 0).GetDailyRewardState(), State::FutureReward);
}

// Plain or doubled.
class RewardClaimTest : public RewardHandlerTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(PlainAndDoubled, RewardClaimTest, ::testing::Bool());

TEST_P(RewardClaimTest, DayOneCreditsItsCapsOnce) {
    {
        // The test parameter is turned into the expected credit: 80 caps plain, 160 doubled.
        struct {
            bool doubled;
            int64_t caps;
        } c{GetParam(), GetParam() ? 160 : 80};
        Start();
        NewDay();
        std::vector<RewardHandler::Milestone> shown;
        handler->milestoneRequested.AsObservable().Subscribe([&](const RewardHandler::Milestone& m) { shown.push_back(m); }).Detach();
        int closes = 0;
        handler->closeRequested.AsObservable().Subscribe([&](engine::rx::Unit) { ++closes; }).Detach();
        if (c.doubled) {
            // The button only asks for an ad. The claim follows when the stored callback reports
            // true.
            handler->onAdButtonClicked();
            ASSERT_EQ(env->adCallbacks.size(), 1u);
            env->adCallbacks[0](true);
            // A second callback of the same ad claims nothing more and skips no day.
            env->adCallbacks[0](true);
            env->adCallbacks.clear();
        } else {
            // The second call finds nothing waiting, so it must neither credit again nor move the
            // counter.
            handler->ClaimReward();
            handler->ClaimReward();
        }
        EXPECT_EQ(caps.Value(), c.caps);
        EXPECT_EQ(handler->DayCounter(), 1);
        EXPECT_TRUE(handler->dailyRewardIsClaimed());
        EXPECT_FALSE(handler->buttonVisible.Value());
        EXPECT_EQ(closes, 1);
        // A doubled claim shows one milestone of 160, not two of 80.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].valueTexts, std::vector<std::string>{std::to_string(c.caps)});
        // The log names the day that was claimed (0), not the counter, which already stands at 1.
        EXPECT_EQ(env->loggedDays.back(), 0);
    }
}

TEST_F(RewardHandlerTest, AnUnfinishedAdClaimsNothing) {
    Start();
    NewDay();
    // False stands for an ad that was not watched to its end. The reward keeps waiting, and no day
    // is logged, because logging belongs to the claim and not to the new day.
    handler->ClaimADReward(false);
    EXPECT_EQ(caps.Value(), 0);
    EXPECT_FALSE(handler->dailyRewardIsClaimed());
    EXPECT_EQ(handler->DayCounter(), 0);
    EXPECT_TRUE(env->loggedDays.empty());
}

TEST_P(RewardClaimTest, AManagerEntryCreditsFiftyCapsWhateverItsValue) {
    // The value of 999 must not reach the counter: a manager entry pays a fixed 50 caps, or 100
    // when doubled. The calendar is set before Start, which loads it.
    env->calendar =
        CalendarWithFirstDays(R"({"reward_type": "manager", "reward_value": 999, "package_size": "M", "ad_boostable": true})");
    {
        const bool doubled = GetParam();
        Start();
        NewDay();
        if (doubled) {
            handler->ClaimADReward(true);
        } else {
            handler->ClaimReward();
        }
        EXPECT_EQ(caps.Value(), doubled ? 100 : 50);
    }
}

TEST_F(RewardHandlerTest, TheSeventhDayCreditsEachRewardAndADoubledClaimTwiceEach) {
    Start();
    struct Case {
        int32_t day;
        bool doubled;
        int64_t caps;
        int64_t chips;
    };
    // Both cases share one handler, so their days must ascend. The first claim leaves the counter
    // at 7, and PlayTo then plays days 7 to 12 to reach 13. The doubled case expects 240 caps and
    // 70 chips, twice a base of 120 and 35.
    for (const Case c : {Case{6, false, 120, 25}, Case{13, true, 240, 70}}) {
        SCOPED_TRACE(c.day);
        PlayTo(c.day);
        NewDay();
        EXPECT_EQ(handler->CurrentRewardSet()->GetReward(c.day, 0).GetDailyRewardState(), State::CurrentReward);
        EXPECT_EQ(handler->CurrentRewardSet()->GetReward(c.day - 1, 0).GetDailyRewardState(), State::Collected);
        // PlayTo has already credited the earlier days. Setting both counters to 0 leaves only the
        // claim under test.
        caps.SetValue(0);
        chips.SetValue(0);
        c.doubled ? handler->ClaimADReward(true) : handler->ClaimReward();
        EXPECT_EQ(caps.Value(), c.caps);
        EXPECT_EQ(chips.Value(), c.chips);
        EXPECT_EQ(handler->DayCounter(), c.day + 1);
    }
}

TEST_F(RewardHandlerTest, WeekStatesFollowTheCounterAndTheLastDayWrapsToTheFirst) {
    struct Case {
        int32_t counter;
        int32_t next;
    };
    Start();
    // The counters ascend because PlayTo cannot go back; the wrap from 27 to 0 therefore comes
    // last.
    for (const Case c : {Case{0, 1}, Case{9, 10}, Case{27, 0}}) {
        SCOPED_TRACE(c.counter);
        PlayTo(c.counter);
        NewDay();
        // Integer division gives the first day of the week: 9 / 7 * 7 = 7 and 27 / 7 * 7 = 21.
        const int32_t week = c.counter / 7 * 7;
        for (int32_t i = 0; i < 7; ++i) {
            const GenericItemControl& first = handler->CurrentRewardSet()->GetReward(week + i, 0);
            EXPECT_EQ(first.GetDailyRewardDay(), week + i);
            // With the counter at 9, days 7 and 8 are collected, 9 is current and 10 to 13 lie in
            // the future.
            const State expected = week + i < c.counter    ? State::Collected
                                   : week + i == c.counter ? State::CurrentReward
                                                           : State::FutureReward;
            EXPECT_EQ(first.GetDailyRewardState(), expected) << i;
        }
        handler->ClaimReward();
        EXPECT_EQ(env->loggedDays.back(), c.counter);
        EXPECT_EQ(handler->DayCounter(), c.next);
    }
}

TEST_F(RewardHandlerTest, MissedDaysSkipNothing) {
    Start();
    PlayTo(3);
    // Three day signals arrive without a claim in between. The counter moves with claims only, so
    // day 3 is still the one waiting.
    NewDay();
    env->newDay.OnNext(true);
    env->newDay.OnNext(true);
    EXPECT_EQ(handler->DayCounter(), 3);
    EXPECT_FALSE(handler->dailyRewardIsClaimed());
    // Comparing addresses shows that the waiting reward is the control inside the set, not a copy
    // of it.
    EXPECT_EQ(handler->WaitingReward(), &handler->CurrentRewardSet()->GetReward(3, 0));
}

// A calendar the week view cannot show is never taken: at start the built-in one stands in, at a new
// day the previous one stays.
TEST_F(RewardHandlerTest, ABrokenCalendarKeepsThePreviousOrTheBuiltInOne) {
    // The texts fail at different depths: no JSON at all, a single day with an unknown package
    // size, and two calendars of full length whose entries lack a reward_value.
    const std::vector<std::string> broken = {
        "not json",
        R"({"D1": [{"reward_type": "chips", "reward_value": 5, "package_size": "HUGE", "ad_boostable": true}]})",
        CalendarWithFirstDays(R"({"reward_type": "boost", "package_size": "M", "ad_boostable": true})"),
        CalendarWithFirstDays(R"({"reward_type": "chips", "package_size": "M", "ad_boostable": true})"),
    };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text.substr(0, 60));
        env->calendar = text;
        // Each round makes a new handler, which has no earlier calendar to keep and so falls back
        // to the built-in one.
        Start();
        ASSERT_TRUE(handler->RemoteConfigAvailable());
        EXPECT_EQ(handler->CurrentRewardSet()->GetRewards().size(), 28u);
        EXPECT_EQ(handler->CurrentRewardSet()->GetReward(0, 0).GetName(), "80 Bottlecaps");
    }
    env->calendar =
        CalendarWithFirstDays(R"({"reward_type": "bottle_caps", "reward_value": 9, "package_size": "M", "ad_boostable": true})");
    Start();
    // An empty object is valid JSON but has no days. The new day looks at the calendar again,
    // refuses this one and keeps the reward of 9 caps.
    env->calendar = "{}";
    NewDay();
    EXPECT_EQ(handler->CurrentRewardSet()->GetReward(0, 0).GetName(), "9 Bottlecaps");
    handler->ClaimReward();
    EXPECT_EQ(caps.Value(), 9);
}

}  // namespace
}  // namespace game
