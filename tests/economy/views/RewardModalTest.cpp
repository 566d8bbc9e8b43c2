/*
 * Checks the daily reward dialog from its template up to the drawn week, with a real RewardHandler
 * working on fake environments. A test writes the day counter and the claimed flag to the store,
 * loads the handler, and passes its reward set and the day to the modal. Day counters start at 0,
 * while the cards show days from 1, with six small cards and a big one for the seventh day.
 * Further tests cover the big card's slot indexes, the stars and their timing, and the filter
 * shown over a reward.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/savegame/TestGame.h"
#include "core/values/Calculations.h"
#include "economy/items/ItemCardFixture.h"
#include "economy/rewards/RewardEnvironment.h"
#include "economy/rewards/RewardHandler.h"
#include "economy/views/ItemCardNew.h"
#include "economy/views/RewardContainer.h"
#include "economy/views/RewardModal.h"
#include "economy/views/RewardModalProgressbar.h"
#include "economy/views/RewardPresenter.h"
#include "economy/views/RewardSceneViews.h"
#include "economy/wallets/WalletEnvironment.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "liveops/remoteconfig/RemoteConfigDefaults.h"
#include "ui/views/localisation/GenericText.h"

namespace game {
namespace {

using engine::GameObject;
using State = GenericItemControl::DailyRewardState;

// Takes the calendar from the built-in defaults, so the expected durations in the tests depend on
// those. Income starts at 0 and newDay at false, and a BehaviorSubject hands these to a subscriber
// at once. WatchAd never calls back, so an ad started here would stay unanswered.
class FakeRewardEnvironment : public RewardEnvironment {
public:
    std::string CalendarText() const override { return RemoteConfigDefaults::DailyRewards(); }
    engine::rx::Observable<GigaNumber> IdleIncomeOnScreen() const override { return income.AsObservable(); }
    engine::rx::Observable<bool> NewDay() const override { return newDay.AsObservable(); }
    void LogDailyReward(int32_t) override {}
    void LogClickOnObject(const std::string&) override {}
    void WatchAd(std::function<void(bool)>) override {}

    engine::rx::BehaviorSubject<GigaNumber> income{GigaNumber(int64_t{0})};
    engine::rx::BehaviorSubject<bool> newDay{false};
};

// Offline, with no chain on screen and events dropped, so the wallets add nothing of their own to
// the dialog.
class QuietWallets : public WalletEnvironment {
public:
    bool InternetAvailable() const override { return false; }
    std::optional<PcId> ChainOnScreen() const override { return std::nullopt; }
    void RaiseEvent(const GameEvent&) override {}
};

std::string Shown(const engine::WeakRef<TextControl>& control) {
    auto* text = dynamic_cast<GenericText*>(control.get());
    return text && text->TextElement() ? text->TextElement()->text : "";
}

// Compares the channels exactly, alpha included, because several states differ by tint or
// transparency alone.
bool SameColor(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The dialog as its template builds it, over the calendar of a handler on fake services.
class RewardModalTest : public testing::TestGame {
protected:
    // The environments are set before the modal is instantiated, so they are there for anything
    // that asks for them. The item environment gets plain pointers to caps and chips, which the
    // fixture owns, so it must not be used once the fixture is gone.
    RewardModalTest() {
        RewardEnvironments::SetCurrent(env);
        WalletEnvironments::SetCurrent(wallets);
        ItemEnvironments::SetCurrent(items);
        items->supercash = &caps;
        items->chips = &chips;
        engine::Screen::SetResolution(1080, 1920);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::RectTransform::Of(*canvas).SetSizeDelta({1080, 1920});
        modal = GameObject::Instantiate(RewardModal::Template(), canvas)->GetComponent<RewardModal>();
    }
    // The handler goes first, while the environments it was built on are still current. These are
    // then withdrawn in the reverse of the order in which they were set.
    ~RewardModalTest() override {
        handler.reset();
        ItemEnvironments::SetCurrent(nullptr);
        WalletEnvironments::SetCurrent(nullptr);
        RewardEnvironments::SetCurrent(nullptr);
    }

    // The handler with the counter at that day and, with waiting, its reward waiting.
    void StartAt(int32_t day, bool waiting) {
        // Both entries have to be in the store before the handler loads, since it takes its state
        // from there. The flag holds the opposite of waiting: a waiting reward is one not yet
        // claimed.
        Store().SetItem("general.DailyRewardManager.0.dayCounter_rewardHandler", day);
        Store().SetItem("general.DailyRewardManager.0.rewardClaimed_rewardHandler", !waiting);
        handler = std::make_unique<RewardHandler>("general", 0);
        (void)handler->OnLoaded();  // complete when returned
        // The rewards go in before the render call, which then draws the week that contains the
        // given day.
        modal->SetRewards(handler->CurrentRewardSet());
        modal->UpdateRenderer(day);
    }
    // Takes weekdays 0 to 5 only; at() throws beyond the six small cards. Weekday 6 is the big
    // card, reached through Big().
    RewardContainer& Small(int32_t weekday) { return *modal->GetGrid()->rewardUIs.at(static_cast<size_t>(weekday)).get(); }
    RewardContainerBig& Big() { return *modal->GetGrid()->rewardUIBig.get(); }
    static std::string Corner(RewardContainer& container) {
        return Shown(container.GetItemCardNew()->notificationCornerTextControl);
    }

    std::shared_ptr<FakeRewardEnvironment> env = std::make_shared<FakeRewardEnvironment>();
    std::shared_ptr<QuietWallets> wallets = std::make_shared<QuietWallets>();
    std::shared_ptr<testing::FakeItemEnvironment> items = std::make_shared<testing::FakeItemEnvironment>();
    SupercashCounter caps{"general.supercash", 0};
    ChipsCounter chips{"general.chips", 0};
    std::unique_ptr<RewardHandler> handler;
    GameObject* canvas = nullptr;
    RewardModal* modal = nullptr;
};

TEST_F(RewardModalTest, TheTemplateHasSixSmallCardsTheBigCardFourStarsAndTheThreeButtons) {
    ASSERT_NE(modal, nullptr);
    // The fatal checks stop the test before the lines below follow a missing grid, big card or
    // progress bar.
    ASSERT_NE(modal->GetGrid(), nullptr);
    EXPECT_EQ(modal->GetGrid()->rewardUIs.size(), 6u);
    ASSERT_TRUE(modal->GetGrid()->rewardUIBig);
    EXPECT_EQ(Big().rewardText.size(), 3u);
    ASSERT_NE(modal->GetProgressBar(), nullptr);
    EXPECT_EQ(modal->GetProgressBar()->rewardProgressbarStars.size(), 4u);
    EXPECT_NE(modal->GetClaimButton(), nullptr);
    EXPECT_NE(modal->GetClaimAdButton(), nullptr);
    EXPECT_NE(modal->GetClaimSingleButton(), nullptr);
}

// One counter position and the week it should show. The day counts from 0, so day 9 is the card
// labelled "Day 10".
struct WeekCase {
    int32_t day;
    bool waiting;
    // The corner of weekday 1 and the states of the seven weekdays.
    std::string firstCorner;
    std::vector<State> states;
};

// Adds the parameter through WithParamInterface because RewardModalTest is already a test fixture;
// TestWithParam would bring in a second Test base.
class RewardWeekTest : public RewardModalTest, public ::testing::WithParamInterface<WeekCase> {};

// The week of the counter: days before it collected, its own current while waiting (collected once
// claimed), those after it ahead; the corners count the days 1 to 28.
TEST_P(RewardWeekTest, TheWeekOfTheCounterIsShownWithItsDaysAndStates) {
    const WeekCase& c = GetParam();
    StartAt(c.day, c.waiting);
    EXPECT_EQ(Corner(Small(0)), c.firstCorner);
    // Whole-number division finds the start of the week: day 9 gives 9 / 7 = 1, then 1 * 7 + 1 =
    // 8, so the corners run from "Day 8" to "Day 14".
    const int32_t firstDay = c.day / 7 * 7 + 1;
    for (int32_t d = 0; d < 7; ++d) {
        SCOPED_TRACE(d);
        RewardContainer& card = d < 6 ? Small(d) : Big();
        EXPECT_EQ(Corner(card), "Day " + std::to_string(firstDay + d));
        const State state = c.states[static_cast<size_t>(d)];
        const engine::Color tint = state == State::Collected       ? RewardContainer::COLLECTED_TINT
                                   : state == State::CurrentReward ? RewardContainer::CURRENT_TINT
                                                                   : RewardContainer::FUTURE_TINT;
        EXPECT_TRUE(SameColor(card.highlight->color, tint));
        // The tick belongs to collected days alone, so a waiting reward has its own tint but no
        // tick.
        EXPECT_EQ(card.checkmark->gameObject().activeSelf(), state == State::Collected);
    }
}

constexpr State C = State::Collected;
// The day whose reward waits to be claimed. Once claimed, the same day is expected as C.
constexpr State W = State::CurrentReward;
constexpr State F = State::FutureReward;

// Day 0 appears both waiting and claimed, to show that the flag changes just the current card. Day
// 20 is 2 * 7 + 6, so the waiting reward falls on the big card. Day 27, claimed, is the end of the
// fourth week, with nothing left ahead.
INSTANTIATE_TEST_SUITE_P(Days, RewardWeekTest,
                         ::testing::Values(WeekCase{0, true, "Day 1", {W, F, F, F, F, F, F}},
                                           WeekCase{0, false, "Day 1", {C, F, F, F, F, F, F}},
                                           WeekCase{9, true, "Day 8", {C, C, W, F, F, F, F}},
                                           WeekCase{20, true, "Day 15", {C, C, C, C, C, C, W}},
                                           WeekCase{27, false, "Day 22", {C, C, C, C, C, C, C}}));

// Values, titles and pictures: an instant-cash card is titled with its duration, the others not; the
// seventh day's three rewards fill the big card's slots.
TEST_F(RewardModalTest, CardsShowTheirValuesAndInstantCashCardsTheirDuration) {
    StartAt(0, true);
    const DailyRewardList& days = handler->CurrentRewardSet()->GetRewards();
    ItemCardNew& caps = *Small(0).GetItemCardNew();
    ItemCardNew& cash = *Small(1).GetItemCardNew();
    // The expected value comes from the loaded reward itself, so this checks the path from the
    // calendar to the card and not a fixed number.
    EXPECT_EQ(caps.GetSettings().valueText, days[0].front().control->GetRewardValueString(false));
    EXPECT_EQ(caps.GetSettings().titleText, "");
    // The second day's instant cash lasts 75 minutes, given in seconds as 75 * 60 = 4500.
    EXPECT_EQ(cash.GetSettings().titleText, Calculations::ToTimeString(75 * 60));
    // Text in the last slot shows that all three rewards were placed. Just the first of them is
    // instant cash with a duration of 120 minutes, so the second slot's title stays empty.
    EXPECT_NE(Shown(Big().rewardText[2]), "");
    EXPECT_EQ(Shown(Big().rewardTitle[0]), Calculations::ToTimeString(120 * 60));
    EXPECT_EQ(Shown(Big().rewardTitle[1]), "");
}

TEST(RewardBigCardTest, IndexesOutsideTheSlotsGoToTheNearestAndNoSlotsTakeNothing) {
    engine::Runtime runtime;
    GameObject* root = GameObject::Create("Canvas");
    auto* big = GameObject::Instantiate(RewardContainerBig::Template(), root)->GetComponent<RewardContainerBig>();
    // With three slots, index 7 is moved to 2 and index -2 to 0.
    big->SetRewardTextAtIndex(7, "last");
    big->SetRewardTextAtIndex(-2, "first");
    EXPECT_EQ(Shown(big->rewardText[2]), "last");
    EXPECT_EQ(Shown(big->rewardText[0]), "first");
    big->rewardTitle.clear();
    big->SetRewardTitleAtIndex(0, "nowhere");  // nothing to set, and no crash
}

// A day counter from 0 and the number of stars that opening the dialog on that day should play.
struct StarCase {
    int32_t day;
    int32_t stars;
};

class RewardStarTest : public ::testing::TestWithParam<StarCase> {};

TEST_P(RewardStarTest, AnOpeningPlaysOneStarPerWeekWhoseSeventhDayHasCome) {
    EXPECT_EQ(RewardPresenter::StarsOnOpening(GetParam().day), GetParam().stars);
}

// Each pair sits on either side of a week's end. The results agree with (day + 1) / 7 in whole
// numbers: day 5 gives 0, day 6 gives 1 and day 27 gives 4.
INSTANTIATE_TEST_SUITE_P(Days, RewardStarTest,
                         ::testing::Values(StarCase{0, 0}, StarCase{5, 0}, StarCase{6, 1}, StarCase{12, 1},
                                           StarCase{13, 2}, StarCase{19, 2}, StarCase{20, 3}, StarCase{26, 3},
                                           StarCase{27, 4}));

// The stars play one after another, 80 ms apart in game time, and a bar that goes stops them.
TEST_F(RewardModalTest, StarsPlayEightyMillisecondsApart) {
    RewardModalProgressbar& bar = *modal->GetProgressBar();
    // Adds up the recorded plays over all stars, so a star that played twice would also raise the
    // total.
    auto played = [&] {
        int32_t count = 0;
        for (const auto& star : bar.rewardProgressbarStars) {
            const auto& calls = star->GetStarAnimator()->Calls();
            count += static_cast<int32_t>(std::count(calls.begin(), calls.end(), "Play target_reached"));
        }
        return count;
    };
    // The routine is started without waiting for it; the Advance calls below move its time
    // forward.
    engine::Forget(bar.TriggerCheckpointReachedAnimation(4));
    // One millisecond short of the first 80 ms step. The next calls bring the total to 81, 161 and
    // 321 ms, which is just past steps one, two and four.
    Advance(0.079);
    EXPECT_EQ(played(), 0);
    Advance(0.002);
    EXPECT_EQ(played(), 1);
    EXPECT_EQ(bar.rewardProgressbarStars[0]->GetStarAnimator()->CurrentStateName(), "target_reached");
    Advance(0.08);
    EXPECT_EQ(played(), 2);
    Advance(0.16);
    EXPECT_EQ(played(), 4);
    // A further second must add nothing, as four stars were asked for and four have played.
    Advance(1);
    EXPECT_EQ(played(), 4);

    // Here the modal goes while the routine still waits for its first star. Neither bar nor played
    // may be used after this, because bar refers to a part of the destroyed modal.
    engine::Forget(bar.TriggerCheckpointReachedAnimation(2));
    GameObject::Destroy(&modal->gameObject());
    Advance(1);  // the waiting routine finds the bar gone
}

TEST(RewardBackdropFilterTest, EachStateSetsItsFilterAndCheckmark) {
    engine::Runtime runtime;
    GameObject* object = GameObject::Create("Filter");
    auto* filter = object->AddComponent<RewardBackdropFilter>();
    GameObject* colour = GameObject::Create("Colour", object);
    GameObject* check = GameObject::Create("Check", object);
    filter->filterColor = colour->AddComponent<engine::Image>();
    filter->checkmark = check->AddComponent<engine::Image>();
    filter->SetStateCollected();
    // Half-transparent white for collected and half-transparent black for the future. The current
    // state is clear, so there just the alpha is checked.
    EXPECT_TRUE(SameColor(filter->filterColor->color, engine::Color{1, 1, 1, 0.5f}));
    EXPECT_TRUE(check->activeSelf());
    filter->SetStateFuture();
    EXPECT_TRUE(SameColor(filter->filterColor->color, engine::Color{0, 0, 0, 0.5f}));
    EXPECT_FALSE(check->activeSelf());
    filter->SetStateCurrent();
    EXPECT_EQ(filter->filterColor->color.a, 0);

    auto* single = object->AddComponent<RewardSingleContainer>();
    // 2 stands for FutureReward. Neither 3 nor -1 is a state, and both must leave the stored one
    // as it was.
    single->SetRewardState(2);
    single->SetRewardState(3);
    single->SetRewardState(-1);
    EXPECT_EQ(single->rewardState, State::FutureReward);
}

}  // namespace
}  // namespace game
