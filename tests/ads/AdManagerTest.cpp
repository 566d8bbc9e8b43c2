#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ads/GenericAdManager.h"
#include "engine/Log.h"
#include "ads/AdGameFixture.h"

namespace game {
namespace {

using testing::AdGameTest;
using Provider = AdManager::AdProvider;
using Context = AdManager::AdContext;
using State = AdLimitHandler::AdState;

// An adapter that reports what it is told and keeps every request it gets.
class FakeAdapter : public GenericAdManager {
public:
    void UserChoseToWatchAd(AdManager::AdIsFinishedEvent callback, AdManager::AdContext) override {
        requests.push_back(std::move(callback));
    }
    bool IsAdAvailable() const override { return answersAvailable; }
    void SubscribeOnAdIsAvailable(const ListenerKey& key, AdManager::AdIsAvailableChangeEvent listener,
                                  bool triggerOnSubscribe) override {
        listeners.Add(key, listener);
        if (triggerOnSubscribe) listener(reports);
    }
    void UnsubscribeOnAdIsAvailable(const ListenerKey& key) override { listeners.Remove(key); }
    void SetAdsCanLoad(bool) override { ++loadAsks; }
    using GenericAdManager::SubscribeOnAdIsAvailable;

    void Reset() {
        reports = answersAvailable = false;
        loadAsks = 0;
        requests.clear();
    }
    void Report(bool available) {
        reports = available;
        listeners.Invoke(available);
    }

    bool reports = false;
    bool answersAvailable = false;
    int loadAsks = 0;
    std::vector<AdManager::AdIsFinishedEvent> requests;
    AvailabilityListeners listeners;
};

class AdManagerTest : public AdGameTest {
protected:
    AdManagerTest() {
        for (int i = 0; i < AdManager::PROVIDER_COUNT; ++i) {
            fakes[i] = Adapter<FakeAdapter>(("Fake" + std::to_string(i)).c_str());
            adapters[i] = fakes[i];
        }
    }
    FakeAdapter& Fake(Provider p) { return *fakes[static_cast<size_t>(p)]; }
    void SetSequenceLimits(int facebook, int admob, int ironsource, int engineAds) {
        remote->remote[AdManager::AD_SUPPLIERS_KEY] =
            R"({"android": {"facebook": {"max_sequential_ads": )" + std::to_string(facebook) +
            R"(}, "admob": {"max_sequential_ads": )" + std::to_string(admob) +
            R"(}, "ironsource": {"max_sequential_ads": )" + std::to_string(ironsource) +
            R"(}, "engine": {"max_sequential_ads": )" + std::to_string(engineAds) + "}}}";
    }

    std::array<FakeAdapter*, AdManager::PROVIDER_COUNT> fakes{};
    AdManager::Adapters adapters{};
};

TEST_F(AdManagerTest, RequestsAreRoutedByTheDecisionTable) {
    // Per case: the limits (-1: the built-in "AD_SUPPLIERS"), which networks report ads, which one
    // answers IsAdAvailable only, and per request the network that serves it ('F', 'A', 'I', 'E', '-').
    struct Case {
        const char* name;
        std::array<int, 4> limits;
        std::array<bool, 4> reporting;
        int answersOnly;
        std::string served;
        std::array<int, 4> loadAsks;
    } cases[] = {
        // Three in a row each; requests 2 and 3 tell the mobile network to load ahead.
        {"built-in limits, all report", {-1, -1, -1, -1}, {true, true, true, true}, -1, "FFFA", {1, 2, 0, 0}},
        // Every request tells the next network to load, and they take turns in provider order.
        {"limit 1, all report", {1, 1, 1, 1}, {true, true, true, true}, -1, "FAIEF", {2, 3, 2, 2}},
        {"limit 1, two report", {1, 1, 1, 1}, {false, true, false, true}, -1, "AEA", {3, 1, 3, 1}},
        // Only one network and it is at its limit: the second pass, after the reset, serves it again.
        {"limit 2, one reports", {2, 2, 2, 2}, {false, false, true, false}, -1, "III", {3, 3, 2, 5}},
        // No reports at all, but one adapter says it has an ad: the fallback serves it. On the way every
        // network was asked to load three times per request.
        {"fallback", {3, 3, 3, 3}, {false, false, false, false}, 3, "EE", {6, 6, 6, 6}},
        // A network whose limit is 0 (or missing) is never chosen by the passes, only by the fallback.
        {"limit 0", {0, 0, 3, 3}, {false, true, false, false}, -1, "AA", {6, 6, 6, 6}},
        {"nothing anywhere", {3, 3, 3, 3}, {false, false, false, false}, -1, "--", {6, 6, 6, 6}},
    };
    const char letters[] = "FAIE";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (FakeAdapter* f : fakes) f->Reset();
        remote->remote.clear();
        if (c.limits[0] >= 0) SetSequenceLimits(c.limits[0], c.limits[1], c.limits[2], c.limits[3]);
        for (int i = 0; i < 4; ++i) {
            fakes[i]->reports = c.reporting[i];
            fakes[i]->answersAvailable = c.reporting[i] || i == c.answersOnly;
        }
        AdManager& mediator = NewMediator(adapters);
        std::string served;
        for (size_t r = 0; r < c.served.size(); ++r) {
            std::vector<size_t> before;
            for (FakeAdapter* f : fakes) before.push_back(f->requests.size());
            mediator.UserChoseToWatchAd([](bool) {}, Context::AdBoostIncome);
            char who = '-';
            for (int i = 0; i < 4; ++i) {
                if (fakes[i]->requests.size() > before[i]) who = letters[i];
            }
            served += who;
        }
        EXPECT_EQ(served, c.served);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(fakes[i]->loadAsks, c.loadAsks[i]) << letters[i];
    }
}

TEST_F(AdManagerTest, UnreadableSuppliersKeepTheDefaultOfTwo) {
    remote->remote[AdManager::AD_SUPPLIERS_KEY] = "{not json";
    engine::LogCapture log;
    AdManager& mediator = NewMediator(adapters);
    EXPECT_EQ(log.Count("ERROR WHEN PARSING REMOTE CONFIG"), 1);
    for (Provider p : {Provider::Facebook, Provider::Admob, Provider::IronSource, Provider::Engine}) {
        EXPECT_EQ(mediator.Decision(p).maxSequentialAds, AdManager::DEFAULT_MAX_SEQUENTIAL_ADS);
    }
    // A fraction is cut off; a missing platform block reads as 0.
    remote->remote[AdManager::AD_SUPPLIERS_KEY] = R"({"android": {"admob": {"max_sequential_ads": 4.7}}})";
    EXPECT_EQ(NewMediator(adapters).Decision(Provider::Admob).maxSequentialAds, 4);
    EXPECT_EQ(root->AdManager->Decision(Provider::Facebook).maxSequentialAds, 0);
    remote->remote[AdManager::AD_SUPPLIERS_KEY] = R"({"ios": {}})";
    EXPECT_EQ(NewMediator(adapters).Decision(Provider::Admob).maxSequentialAds, 0);
}

TEST_F(AdManagerTest, TheCallerHearsOnceWhateverTheAdapterReports) {
    Fake(Provider::Facebook).reports = true;
    AdManager& mediator = NewMediator(adapters);
    auto& chips = mediator.GetAdLimitHandler()->GetAdIsAllowedCheck(Context::AdFreeChips);
    const int32_t watched = WatchedAds();
    std::vector<bool> heard;
    mediator.UserChoseToWatchAd([&](bool rewarded) { heard.push_back(rewarded); }, Context::AdFreeChips);
    ASSERT_EQ(Fake(Provider::Facebook).requests.size(), 1u);
    auto end = Fake(Provider::Facebook).requests[0];
    // The first end may come from another thread; the rest are ignored.
    std::thread sdkThread([&] { end(false); });
    sdkThread.join();
    end(true);
    EXPECT_EQ(heard, std::vector<bool>{false});

    // Every end report counts as watched; only a successful one feeds the limit.
    mediator.OnAdIsFinished(false, Context::AdFreeChips);
    EXPECT_EQ(WatchedAds(), watched + 1);
    EXPECT_EQ(chips.GetCumulatedTime().Value(), 0);
    mediator.OnAdIsFinished(true, Context::AdFreeChips);
    EXPECT_EQ(WatchedAds(), watched + 2);
    EXPECT_NEAR(chips.GetCumulatedTime().Value(), 43200, 1);
}

TEST_F(AdManagerTest, TheAvailabilityStreamIsTheOrOfTheNetworksReports) {
    AdManager& mediator = NewMediator(adapters);
    std::vector<bool> later, withCurrent;
    auto a = mediator.AdAvailableChangeAsObservable(false).Subscribe([&](const bool& v) { later.push_back(v); });
    auto b = mediator.AdAvailableChangeAsObservable(true).Subscribe([&](const bool& v) { withCurrent.push_back(v); });
    EXPECT_TRUE(later.empty());
    EXPECT_EQ(withCurrent, std::vector<bool>{false});

    auto& farm = mediator.GetAdLimitHandler()->GetAdIsAllowedCheck(Context::AdBoostBarrierRemovementFarm);
    EXPECT_EQ(farm.GetAdInformation().adState, State::NoAdAvailable);
    Fake(Provider::IronSource).Report(true);
    EXPECT_EQ(farm.GetAdInformation().adState, State::AdCanShow) << "recomputed at once";
    Fake(Provider::Engine).Report(true);
    Fake(Provider::IronSource).Report(false);
    Fake(Provider::Engine).Report(false);
    // Every report is published, also when the OR stays the same.
    EXPECT_EQ(later, (std::vector<bool>{true, true, true, false}));
    EXPECT_FALSE(mediator.GetIsAdAvailable().Value());
    EXPECT_EQ(farm.GetAdInformation().adState, State::NoAdAvailable);
}

TEST_F(AdManagerTest, TheOtherNetworksMayLoadThirtySecondsAfterLoading) {
    NewMediator(adapters);
    Advance(29.9);
    for (FakeAdapter* f : fakes) EXPECT_EQ(f->loadAsks, 0);
    Advance(0.2);
    EXPECT_EQ(Fake(Provider::Admob).loadAsks, 1);
    EXPECT_EQ(Fake(Provider::Facebook).loadAsks, 1);
    EXPECT_EQ(Fake(Provider::IronSource).loadAsks, 1);
    EXPECT_EQ(Fake(Provider::Engine).loadAsks, 0);
    Advance(60);
    EXPECT_EQ(Fake(Provider::Admob).loadAsks, 1) << "once";

    // A mediator that goes unsubscribes and leaves no timer behind.
    NewMediator(adapters);
    root->AdManager.reset();
    Advance(31);
    EXPECT_EQ(Fake(Provider::Admob).loadAsks, 1);
    for (FakeAdapter* f : fakes) EXPECT_TRUE(f->listeners.Empty());
}

}  // namespace
}  // namespace game
