/*
 * Drives the remote config and the feature switches against a fake service that answers fetches on
 * demand. The fixture makes a runtime and installs the fake as the current service; a test then
 * writes into its remote table, starts or repeats a fetch, and answers it with CompleteFetch, so a
 * value counts as activated from that call on. Results are read back through FRCHandler, through
 * the observables of the switches, and through counts of captured log lines. The built-in
 * catalogues are parsed directly from their default texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "liveops/remoteconfig/RemoteConfigDefaults.h"

namespace game {
namespace {

using PcTheme = GenericProductionChainTypes::PcTheme;

class RemoteConfigFacadeTest : public ::testing::Test {
protected:
    // Member initialisers run before this body, so the service already exists here. The runtime is
    // declared first, so it is built before the service and destroyed after it.
    RemoteConfigFacadeTest() { RemoteConfig::SetCurrent(service); }

    void SetRemote(const std::string& key, const std::string& value) { service->remote[key] = value; }
    // One more fetch answered and activated.
    void Refetch() {
        // The returned task is dropped on purpose, since the fake answers the fetch on the next
        // line. A failed ASSERT in this helper leaves only the helper, and the calling test goes
        // on.
        engine::Forget(FRCHandler::Instance()->FetchDataAsync());
        ASSERT_TRUE(service->CompleteFetch());
    }

    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    std::shared_ptr<FakeRemoteConfigService> service = std::make_shared<FakeRemoteConfigService>();
};

TEST_F(RemoteConfigFacadeTest, StartSetsDefaultsFetchesFreshAndPublishesAfterEveryActivation) {
    FRCHandler* frc = FRCHandler::Instance();
    std::vector<bool> published;
    // With false the subscriber is not told the current value on subscribing, so the list holds
    // just what is published from here on. The check for an empty list after the start depends on
    // it.
    auto sub = frc->newConfigAvailable.ChangeAsObservable(false).Subscribe([&](const bool& v) { published.push_back(v); });
    EXPECT_EQ(frc->GetConfigValue("VOUCHERS").StringValue, "");  // no default

    engine::LogCapture log;
    frc->StartOnPrivacyAccepted();
    // The second start must add nothing: the counts below stay at one call for the defaults and
    // one fetch.
    frc->StartOnPrivacyAccepted();
    EXPECT_EQ(service->setDefaultsCalls, 1);
    EXPECT_EQ(service->defaults.at("ENABLE_SLOTMACHINE"), "false");
    EXPECT_EQ(service->defaults.at("ENABLE_WORLD_BUTTON"), "true");
    // The count covers the whole default table, so adding or removing a default means changing it
    // here too.
    EXPECT_EQ(service->defaults.size(), 15u);
    EXPECT_EQ(service->fetchCalls, 1);
    // A cache expiration of 0 asks for fresh values instead of accepting ones fetched earlier.
    EXPECT_EQ(service->lastCacheExpiration, 0);
    EXPECT_TRUE(published.empty());

    // A failed fetch still activates and publishes.
    ASSERT_TRUE(service->CompleteFetch(false));
    EXPECT_EQ(log.Count("New remote config data available"), 1);
    EXPECT_EQ(service->activateCalls, 1);
    EXPECT_EQ(published, std::vector<bool>{true});
    // With the fetch failed, this text comes from the defaults. Its two top-level groups are the
    // ones the catalogue test reads, vip and bottle_caps.
    EXPECT_EQ(nlohmann::json::parse(frc->GetConfigValue("IAP_PRODUCTS").StringValue).size(), 2u);

    // A reader's own fetch publishes again, although the flag is already true.
    Refetch();
    EXPECT_EQ(published, (std::vector<bool>{true, true}));
    EXPECT_EQ(service->lastCacheExpiration, 0);
}

TEST_F(RemoteConfigFacadeTest, BuiltInCataloguesHaveTheirShape) {
    auto products = nlohmann::ordered_json::parse(RemoteConfigDefaults::IapProducts());
    ASSERT_EQ(products["vip"].size(), 3u);
    ASSERT_EQ(products["bottle_caps"].size(), 7u);
    // The key ends in an underscore, and the id is the application identifier, a dot and that same
    // key, underscore included.
    const auto& pack = products["bottle_caps"]["bottlecaps_550_"];
    EXPECT_EQ(pack["id"], std::string(RemoteConfigDefaults::APPLICATION_IDENTIFIER) + ".bottlecaps_550_");
    EXPECT_EQ(pack["payout_amount"], 550);
    // The member has to be absent altogether; one that is present and set to false would fail this
    // check.
    EXPECT_FALSE(pack.contains("is_available_in_shop"));
    EXPECT_EQ(products["bottle_caps"]["bottlecaps_1500"]["highlight_text"], "Best Seller");

    // The ordered variant keeps the members as written. Plain nlohmann::json sorts its keys, which
    // would put D10 right after D1 and break the running index below.
    auto days = nlohmann::ordered_json::parse(RemoteConfigDefaults::DailyRewards());
    ASSERT_EQ(days.size(), 28u);
    int index = 0;
    for (const auto& [name, rewards] : days.items()) {
        ++index;
        EXPECT_EQ(name, "D" + std::to_string(index));
        // Just the days divisible by seven carry more than one reward: for D6, 6 % 7 is 6 and a
        // single reward is expected, for D7 the remainder is 0 and there must be a second one.
        EXPECT_EQ(rewards.size() > 1, index % 7 == 0) << name;
    }
    EXPECT_EQ(days["D7"][1]["reward_type"], "chips");
    EXPECT_EQ(days["D28"][1]["reward_value"], 35);
}

TEST_F(RemoteConfigFacadeTest, TestModeAndTheResetButtonAreOffInDeviceBuilds) {
    FeatureToggles& toggles = FeatureToggles::Instance();
    EXPECT_EQ(toggles.ENABLE_TEST_MODE, FeatureToggles::IS_EDITOR_RUN);
    EXPECT_EQ(toggles.ENABLE_RESET_BUTTON, FeatureToggles::IS_EDITOR_RUN);
#if !QUENCHOLA_EDITOR_RUN
    // The comparisons above would also hold if the constant were true, so this pins the value
    // itself. A macro that is not defined counts as 0 in #if, so the check is compiled in that
    // case as well.
    EXPECT_FALSE(toggles.ENABLE_TEST_MODE);
#endif
}

// The switches follow "DYNAMIC_FEATURE_TOGGLES" at Initialize and after every activation.
TEST_F(RemoteConfigFacadeTest, DynamicTogglesFollowTheirRemoteMembers) {
    // One remote text with the six switch values expected after it. memberErrors counts members
    // whose value cannot be read as a switch, wholeErrors counts texts that are rejected as a
    // whole.
    struct Case {
        const char* remote;
        bool slotmachine, chips, chipsShop, worldButton, cherry, prestige;
        int memberErrors, wholeErrors;
    };
    // Untouched switches show their start values: world button and cherry are on, the other four
    // off. In the second row 1 and "TRUE" turn chips and the chips shop on and 0 turns the world
    // button off, while cherry stays on because it is not mentioned. A null member is an error,
    // unlike an absent one, and an empty text is no error at all.
    const Case cases[] = {
        {R"({"enable_slotmachine": true})", true, false, false, true, true, false, 0, 0},
        {R"({"enable_chips": 1, "enable_chips_shop": "TRUE", "enable_world_button": 0})", false, true, true, false,
         true, false, 0, 0},
        {R"({"enable_cherry_quenchola": false, "enable_upgrade_prestige": "1"})", false, false, false, true, false,
         true, 0, 0},
        // A bad member keeps its switch and does not stop the others.
        {R"({"enable_slotmachine": {"x": 1}, "enable_chips": "maybe", "enable_upgrade_prestige": true})", false,
         false, false, true, true, true, 2, 0},
        {R"({"enable_slotmachine": null, "enable_world_button": [true]})", false, false, false, true, true, false,
         2, 0},
        // Not JSON, or not an object: nothing changes.
        {R"({"enable_slotmachine": tru)", false, false, false, true, true, false, 0, 1},
        {R"([{"enable_slotmachine": true}])", false, false, false, true, true, false, 0, 1},
        {"", false, false, false, true, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        // The old runtime has to be gone before the next is built; a plain assignment would
        // construct the new one while the old one still lives. The fresh runtime also brings the
        // switches back to their start values, which each row relies on.
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        service = std::make_shared<FakeRemoteConfigService>();
        RemoteConfig::SetCurrent(service);
        // No fetch takes place in this test, so the text must be in the service before Initialize
        // reads it.
        SetRemote(FeatureToggles::DYNAMIC_FEATURE_TOGGLES_KEY, c.remote);
        engine::LogCapture log;
        FeatureToggles& toggles = FeatureToggles::Instance();
        toggles.Initialize();
        EXPECT_EQ(toggles.ENABLE_SLOTMACHINE.Value(), c.slotmachine);
        EXPECT_EQ(toggles.ENABLE_CHIPS.Value(), c.chips);
        EXPECT_EQ(toggles.ENABLE_CHIPS_SHOP.Value(), c.chipsShop);
        EXPECT_EQ(toggles.ENABLE_WORLD_BUTTON.Value(), c.worldButton);
        EXPECT_EQ(toggles.QuencholaLand(PcTheme::CherryQuenchola).Value(), c.cherry);
        EXPECT_EQ(toggles.ENABLE_UPGRADE_PRESTIGE.Value(), c.prestige);
        EXPECT_EQ(log.Count("REMOTE PARSING ERROR FOR "), c.memberErrors);
        // A member error line contains the shorter phrase as well, so it is subtracted. For the
        // row with two bad members that gives 2 - 2 = 0 whole errors.
        EXPECT_EQ(log.Count("PARSING ERROR") - log.Count("REMOTE PARSING ERROR"), c.wholeErrors);
    }
}

TEST_F(RemoteConfigFacadeTest, EveryActivationSetsThePresentSwitchesAgain) {
    SetRemote(FeatureToggles::DYNAMIC_FEATURE_TOGGLES_KEY, R"({"enable_world_button": true})");
    FeatureToggles& toggles = FeatureToggles::Instance();
    toggles.Initialize();
    int worldButtonSets = 0, chipsSets = 0;
    // Subscribed after Initialize, so the set made there is not counted and the two activations
    // below account for both calls.
    auto a = toggles.ENABLE_WORLD_BUTTON.ChangeAsObservable(false).Subscribe([&](const bool&) { ++worldButtonSets; });
    auto b = toggles.ENABLE_CHIPS.ChangeAsObservable(false).Subscribe([&](const bool&) { ++chipsSets; });
    FRCHandler::Instance()->StartOnPrivacyAccepted();
    ASSERT_TRUE(service->CompleteFetch());
    Refetch();
    EXPECT_EQ(worldButtonSets, 2);  // same value, set and published each time
    EXPECT_EQ(chipsSets, 0);        // absent member: untouched

    // The test-mode tools' table holds the very switch objects.
    ASSERT_EQ(toggles.DYNAMIC_TOGGLES.size(), 9u);
    // The table holds pointers, so a write through it has to show in the switch that QuencholaLand
    // returns. A table of copies would leave that switch on.
    toggles.DYNAMIC_TOGGLES.at(FeatureToggles::ToogleName::OrangeLand)->SetValue(false);
    EXPECT_FALSE(toggles.QuencholaLand(PcTheme::OrangeQuenchola).Value());
    EXPECT_EQ(toggles.DYNAMIC_TOGGLES.at(FeatureToggles::ToogleName::Prestige), &toggles.ENABLE_UPGRADE_PRESTIGE);
}

}  // namespace
}  // namespace game
