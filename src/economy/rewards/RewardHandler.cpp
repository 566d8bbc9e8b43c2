/*
 * Runs the daily reward calendar from configuration text to granted reward. A parse turns the text
 * into 28 days of model and control pairs; the saved counter and claimed flag then decide which
 * day's first control is in the CurrentReward state. That state is what the claim, the milestone
 * and WaitingReward search for. A claim grants the day, sets the flag and moves the counter on,
 * and the next new-day signal clears the flag. OnLoaded has to run first, since it binds the saved
 * values; until then the handler reports the reward as claimed.
 */
#include "economy/rewards/RewardHandler.h"

#include <stdexcept>

#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/ServiceCalls.h"
#include "core/values/Price.h"
#include "economy/items/BottleCapsItemControl.h"
#include "economy/items/ChipItemControl.h"
#include "economy/items/CurrencyPackModels.h"
#include "economy/items/InstantCashItemControl.h"
#include "economy/items/InstantCashItemModel.h"
#include "economy/rewards/RewardEnvironment.h"
#include "engine/Log.h"
#include "liveops/remoteconfig/RemoteConfigDefaults.h"
#include "ui/localisation/Translator.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

using Json = nlohmann::ordered_json;
using Size = ItemCardTypes::PackageSize;
using State = GenericItemControl::DailyRewardState;

const std::map<std::string, Size>& PackageSizeLookup() {
    static const std::map<std::string, Size> lookup = {{"XS", Size::XS}, {"S", Size::S},   {"M", Size::M},
                                                       {"L", Size::L},   {"XL", Size::XL}, {"XXL", Size::XXL}};
    return lookup;
}

// Null for a skipped entry.
std::unique_ptr<DailyReward> MakeReward(const Json& entry) {
    // The at() calls throw on a missing field, and ParseCalendar then rejects the whole calendar.
    // Type, package size and the ad flag are required even for entries that are skipped further
    // down.
    const std::string type = entry.at(RewardHandler::REWARD_TYPE).get<std::string>();
    const auto size = PackageSizeLookup().find(entry.at(RewardHandler::PACKAGE_SIZE).get<std::string>());
    if (size == PackageSizeLookup().end()) throw std::runtime_error("unknown package size");
    const bool boostable = entry.at(RewardHandler::AD_BOOSTABLE).get<bool>();
    auto reward = std::make_unique<DailyReward>();
    reward->rewardType = type;
    reward->packageSize = size->second;
    if (type == RewardHandler::BOTTLE_CAPS_ID || type == RewardHandler::MANAGER_ID) {
        // A manager entry pays the fixed MANAGER_CAPS, 50 caps, and its reward_value is not read.
        const int64_t caps = type == RewardHandler::MANAGER_ID ? RewardHandler::MANAGER_CAPS
                                                               : entry.at(RewardHandler::REWARD_VALUE).get<int64_t>();
        auto model = std::make_unique<BottleCapsItemModel>(std::to_string(caps) + " Bottlecaps", caps, size->second,
                                                           "", 1, GenericItemModel::ItemState::Free);
        // The control is built on the heap object; moving the unique_ptr afterwards does not
        // change the model's address.
        reward->control = std::make_unique<BottleCapsItemControl>(*model);
        reward->model = std::move(model);
    } else if (type == RewardHandler::INSTANT_CASH_ID) {
        const int64_t minutes = entry.at(RewardHandler::REWARD_VALUE).get<int64_t>();
        // The configured value is in minutes and the model gets it times 60, so 30 is passed on as
        // 1800.
        auto model = std::make_unique<InstantCashItemModel>(
            std::to_string(minutes) + " Minutes of Instant Cash", Price(Price::CurrencyType::Free, 0), minutes * 60,
            size->second, GenericWorldTypes::WorldTheme::Quenchola, "", GenericItemModel::ItemState::BuyableWithBottleCaps);
        reward->control = std::make_unique<InstantCashItemControl>(*model);
        reward->model = std::move(model);
    } else if (type == RewardHandler::CHIPS_ID) {
        const int64_t chips = entry.at(RewardHandler::REWARD_VALUE).get<int64_t>();
        auto model = std::make_unique<ChipItemModel>(std::to_string(chips) + " Chips", Price(Price::CurrencyType::Free, 0),
                                                     chips, size->second, "",
                                                     GenericItemModel::ItemState::BuyableWithBottleCaps);
        reward->control = std::make_unique<ChipItemControl>(*model);
        reward->model = std::move(model);
    } else {
        // A boost entry is skipped without a warning, other unknown types with one. A skipped
        // entry does not count towards its day, so a single-card day holding just a boost has 0
        // rewards and fails the shape check.
        if (type != RewardHandler::BOOST_ID) engine::Log::Warning("NO SUCH REWARD FOUND");
        return nullptr;
    }
    reward->control->SetRewardAdBoostable(boostable);
    return reward;
}

}  // namespace

// With key "main" and number 1 the saved values live under "main.DailyRewardManager.1".
RewardHandler::RewardHandler(const std::string& key, int32_t number)
    : baseKey(key + ".DailyRewardManager." + std::to_string(number)) {
    ServiceCalls::Record("new RewardHandler");
}

// Defined here because the header only forward-declares the savegame types, and unique_ptr needs
// them complete to delete them.
RewardHandler::~RewardHandler() = default;

std::shared_ptr<DailyRewardList> RewardHandler::ParseCalendar(const std::string& text) {
    try {
        const Json root = Json::parse(text);
        if (!root.is_object()) throw std::runtime_error("not an object");
        auto list = std::make_shared<DailyRewardList>();
        // ordered_json keeps the order of the text, so a day's position comes from where it
        // stands; its name is ignored.
        for (const auto& [name, entries] : root.items()) {
            DailyRewardDay day;
            for (const Json& entry : entries) {
                if (auto reward = MakeReward(entry)) day.push_back(std::move(*reward));
            }
            list->push_back(std::move(day));
        }
        // The week view has six single cards and one several-reward card per week.
        if (list->size() != static_cast<size_t>(DAYS)) throw std::runtime_error("not 28 days");
        for (size_t d = 0; d < list->size(); ++d) {
            // d counts from 0, so 6, 13, 20 and 27 close a week and need at least two rewards,
            // while the other days need exactly one. No day passes empty, which is what lets the
            // methods below call front() unchecked.
            const bool lastOfWeek = d % WEEK == WEEK - 1;
            const size_t count = (*list)[d].size();
            if (lastOfWeek ? count < 2 : count != 1)
                throw std::runtime_error("day " + std::to_string(d + 1) + " has " + std::to_string(count) + " rewards");
        }
        return list;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Error when getting remote config value: ") + e.what());
        return nullptr;
    }
}

void RewardHandler::readRemoteRewardConfig() {
    std::shared_ptr<DailyRewardList> list = ParseCalendar(RewardEnvironments::Current().CalendarText());
    if (!list && !dailyRewardList) list = ParseCalendar(RemoteConfigDefaults::DailyRewards());
    if (!list) return;
    // The new list has new controls without the week's states, and an existing RewardSet still
    // holds the old list. Callers therefore run setRewardStates and build a new RewardSet
    // afterwards.
    dailyRewardList = std::move(list);
    // Also set for the built-in calendar, and not cleared again when a later read fails.
    remoteConfigAvailable = true;
}

engine::Task<void> RewardHandler::OnLoaded() {
    ServiceCalls::Record("RewardHandler.OnLoaded");
    dayCounter = std::make_unique<IntNumberFromSavegame>(baseKey + ".dayCounter_rewardHandler", 0, false, 0, DAYS - 1);
    rewardClaimed = std::make_unique<BoolFromSavegame>(baseKey + ".rewardClaimed_rewardHandler", true, false);
    readRemoteRewardConfig();
    // Without a calendar nothing is subscribed and currentRewardSet stays null, so Claim refuses.
    if (!remoteConfigAvailable) return engine::Task<void>::CompletedTask();

    RewardEnvironment& env = RewardEnvironments::Current();
    // The comparison is strict: an income of 350 is not enough, 351 is. First() ends the stream
    // after one hit, so a later drop in income does not undo onboarding.
    env.IdleIncomeOnScreen()
        .Where([](const GigaNumber& income) { return income > GigaNumber(ONBOARDED_INCOME); })
        .First()
        .Subscribe([this](const GigaNumber&) { isOnBoarded.SetValue(true); })
        .AddTo(subscriptions);
    // Subscribed after the income stream because the flag's current value comes first, and
    // onNewReward ignores it while isOnBoarded is still false.
    env.NewDay().Subscribe([this](bool isNewDay) { onNewReward(isNewDay); }).AddTo(subscriptions);
    setRewardStates();
    currentRewardSet = std::make_shared<RewardSet>(dailyRewardList);
    rewardClaimed->ChangeAsObservable(true)
        .Subscribe([this](bool claimed) { buttonVisible.SetValue(!claimed && remoteConfigAvailable); })
        .AddTo(subscriptions);
    return engine::Task<void>::CompletedTask();
}

void RewardHandler::onNewReward(bool isNewDay) {
    if (!isNewDay || !isOnBoarded.Value() || !rewardClaimed) return;
    // Cleared before setRewardStates, which reads it to choose between CurrentReward and
    // Collected. The counter is left alone, so a day that was not claimed keeps waiting instead of
    // being skipped.
    rewardClaimed->SetValue(false);
    readRemoteRewardConfig();
    setRewardStates();
    currentRewardSet = std::make_shared<RewardSet>(dailyRewardList);
}

void RewardHandler::setRewardStates() {
    if (!dailyRewardList || !dayCounter) return;
    // A counter of 16 gives week 2 and position 2: days 14 and 15 are collected, 16 is the
    // counter's day, and 17 to 20 lie in the future.
    const int32_t d = dayCounter->Value();
    const int32_t w = d / WEEK;
    const int32_t p = d % WEEK;
    for (int32_t i = 0; i < WEEK; ++i) {
        // The first control carries the state for its whole day, and just the counter's week is
        // touched.
        GenericItemControl& first = *(*dailyRewardList)[static_cast<size_t>(WEEK * w + i)].front().control;
        // While rewardClaimed is true no day of this week gets CurrentReward, so WaitingReward
        // finds none here.
        const State state = i < p    ? State::Collected
                            : i == p ? (rewardClaimed->Value() ? State::Collected : State::CurrentReward)
                                     : State::FutureReward;
        first.InitializeAsDailyReward(state, WEEK * w + i);
    }
}

bool RewardHandler::dailyRewardIsClaimed() const { return !rewardClaimed || rewardClaimed->Value(); }

int32_t RewardHandler::DayCounter() const { return dayCounter ? dayCounter->Value() : 0; }

GenericItemControl* RewardHandler::WaitingReward() const {
    if (!dailyRewardList) return nullptr;
    for (DailyRewardDay& day : *dailyRewardList) {
        if (day.front().control->GetDailyRewardState() == State::CurrentReward) return day.front().control.get();
    }
    return nullptr;
}

void RewardHandler::openModal() {
    RewardEnvironments::Current().LogClickOnObject("OpenDailyRewardModal");
    openRequested.OnNext(engine::rx::Unit{});
}

void RewardHandler::ClaimReward() { Claim(false); }

void RewardHandler::ClaimADReward(bool wasSuccessful) {
    // An ad that was not finished leaves the day waiting, so it can still be claimed with or
    // without another ad.
    if (!wasSuccessful) return;
    Claim(true);
}

void RewardHandler::onAdButtonClicked() {
    RewardEnvironments::Current().WatchAd([this](bool wasSuccessful) { ClaimADReward(wasSuccessful); });
}

void RewardHandler::Claim(bool adBoost) {
    // A second ad callback or a stale button must not advance the counter past an unclaimed day.
    if (!currentRewardSet || dailyRewardIsClaimed() || !WaitingReward()) {
        engine::Log::Warning("[DailyReward] Nothing waiting to be claimed");
        return;
    }
    const int32_t day = dayCounter->Value();
    RewardEnvironments::Current().LogDailyReward(day);
    // Has to come before the grant: it finds the day by its CurrentReward state, which
    // RewardSet::ClaimReward changes to Collected. In the other order the pop-up would have no
    // entries.
    ShowMilestone(adBoost);
    currentRewardSet->ClaimReward(adBoost);
    // Hides the bar button through the subscription made in OnLoaded and makes a further Claim
    // return early.
    rewardClaimed->SetValue(true);
    // Day 5 moves on to 6, and day 27, the last one, wraps to 0. The new day does not wait yet;
    // onNewReward opens it.
    dayCounter->SetValue(day + 1 > DAYS - 1 ? 0 : day + 1);
    OnModalIsClosed();
}

void RewardHandler::ShowMilestone(bool adBoost) {
    Milestone milestone;
    milestone.headline = Translator::Instance().T("Congrats");
    for (DailyRewardDay& day : *dailyRewardList) {
        if (day.front().control->GetDailyRewardState() != State::CurrentReward) continue;
        for (DailyReward& reward : day) {
            // The three lists grow together, so the same index in each describes one reward.
            milestone.valueTexts.push_back(reward.control->GetRewardValueString(adBoost));
            milestone.rewardTypes.push_back(reward.rewardType);
            milestone.packageSizes.push_back(reward.packageSize);
        }
    }
    milestoneRequested.OnNext(milestone);
}

void RewardHandler::OnModalIsClosed() {
    onModalClosed.OnNext(engine::rx::Unit{});
    closeRequested.OnNext(engine::rx::Unit{});
}

}  // namespace game
