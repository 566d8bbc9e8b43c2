/*
 * Checks the services that wait for the player's consent: remote configuration, push messaging and
 * attribution. Configuration is layered: built-in values, then the live file in the assets folder,
 * then the override file in the data folder. FRCHandler reads the files after
 * StartOnPrivacyAccepted, and FeatureToggles follows through its observable switches. Each test
 * writes its files first, then accepts privacy and advances the loop for the results to appear.
 * Tests with several cases replace the runtime per case so that one does not see the state of
 * another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "liveops/messaging/FCMHandler.h"
#include "liveops/messaging/PushMessagingService.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "liveops/remoteconfig/RemoteConfigDefaults.h"
#include "services/attribution/AttributionService.h"
#include "services/attribution/TenjinHandler.h"

namespace game {
namespace {

// Gives each test an empty data folder and a fresh runtime, and removes both afterwards.
class OutsideServicesTest : public ::testing::Test {
protected:
    OutsideServicesTest() {
        // The test's name is part of the path, so tests running side by side do not share a
        // folder. Clearing it first removes what an interrupted earlier run may have left.
        dir = std::filesystem::temp_directory_path() /
              ("services-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
    }
    ~OutsideServicesTest() override {
        // The runtime goes before the settings and the folder, so nothing it owns is still running
        // when they disappear.
        runtime.reset();
        engine::Settings::Reset();
        std::filesystem::remove_all(dir);
    }
    void WriteOverride(const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the whole text is on disk
        // before the handler reads it. An earlier file is overwritten.
        std::ofstream(dir / LocalRemoteConfigService::DEFAULT_OVERRIDE_FILE) << text;
    }

    std::filesystem::path dir;
    // Initialised before the constructor's body runs, so the settings written there are made with
    // a runtime in place.
    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
};

}  // namespace

TEST_F(OutsideServicesTest, RemoteConfigServesDefaultsThenTheLocalOverride) {
    FRCHandler* frc = FRCHandler::Instance();
    // Readable before the start: the built-in table.
    auto suppliers = nlohmann::json::parse(frc->GetConfigValue("AD_SUPPLIERS").StringValue);
    EXPECT_DOUBLE_EQ(suppliers["android"]["admob"]["first_ad_probability"].get<double>(), 0.8);
    // An unknown key gives empty text, which callers cannot tell from a value that is set to
    // empty.
    EXPECT_EQ(frc->GetConfigValue("no such key").StringValue, "");

    WriteOverride(R"({"DYNAMIC_FEATURE_TOGGLES": {"enable_upgrade_prestige": true}, "AD_SUPPLIERS": {"android": {}}})");
    FeatureToggles& toggles = FeatureToggles::Instance();
    toggles.Initialize();
    // Writing the file changes nothing yet; the switch moves only with the activation after
    // consent.
    EXPECT_FALSE(toggles.ENABLE_UPGRADE_PRESTIGE.Value());
    frc->StartOnPrivacyAccepted();
    runtime->Loop().Advance(0.1);
    EXPECT_TRUE(frc->newConfigAvailable.Value());
    EXPECT_TRUE(toggles.ENABLE_UPGRADE_PRESTIGE.Value());  // the switch follows the activation
    // An object in the override is served as compact JSON text. It replaces the built-in value
    // whole and is not merged into it: the "admob" entry read above is gone.
    EXPECT_EQ(frc->GetConfigValue("AD_SUPPLIERS").StringValue, R"({"android":{}})");
    EXPECT_EQ(frc->GetConfigValue("AD_SUPPLIERS").source, RemoteConfigService::ValueSource::Remote);
    // Keys the override does not mention keep their built-in value, and the source tells which
    // layer answered.
    EXPECT_EQ(frc->GetConfigValue("IAP_PRODUCTS").source, RemoteConfigService::ValueSource::Default);
}

// A damaged or hostile override file: one log line, the built-in values stay, and the game is still
// told that remote configuration has settled.
TEST_F(OutsideServicesTest, UnreadableOverrideKeepsTheBuiltInValues) {
    // Truncated JSON, complete JSON that is not an object, an empty file and bytes that are not
    // UTF-8 all end in the same refusal.
    const std::string cases[] = {"[1, 2", R"({"AD_SUPPLIERS": )", "[]", R"("AD_SUPPLIERS")", "", "\xff\xfe{}"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // The old runtime is destroyed before the new one is created; the assignment alone would
        // let both exist for a moment.
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        engine::Settings::Current().persistentDataPath = dir.string();
        WriteOverride(text);
        // Created anew in each round, so the counts below cover this case alone.
        engine::LogCapture log;
        FRCHandler* frc = FRCHandler::Instance();
        FeatureToggles::Instance().Initialize();
        frc->StartOnPrivacyAccepted();
        runtime->Loop().Advance(0.1);
        EXPECT_TRUE(frc->newConfigAvailable.Value());
        EXPECT_EQ(log.Count("is not a JSON object"), 1);
        // The refused text must not reach the toggles' own parser, which would add a second error.
        EXPECT_EQ(log.Count("PARSING ERROR"), 0);
        EXPECT_EQ(frc->GetConfigValue("AD_SUPPLIERS").StringValue, RemoteConfigDefaults::AdSuppliers());
        EXPECT_EQ(frc->GetConfigValue("AD_SUPPLIERS").source, RemoteConfigService::ValueSource::Default);
        // A switch that is on in the built-in table shows that the toggles still got those values.
        EXPECT_TRUE(FeatureToggles::Instance().ENABLE_WORLD_BUTTON.Value());
    }
}

// The live configuration shipped in the assets folder lies over the built-in values; the data
// folder's file lies over both, key by key. A damaged file is left out with one log line.
TEST_F(OutsideServicesTest, TheShippedLiveConfigurationLiesBetweenTheBuiltInValuesAndTheDataFolder) {
    // Sets three keys, so a data folder file that names fewer of them shows which values are taken
    // from each layer.
    const std::string shipped =
        R"({"AD_SUPPLIERS": "shipped", "RATING_CONFIG": "shipped", "DYNAMIC_FEATURE_TOGGLES": {"enable_upgrade_prestige": true}})";
    struct Case {
        const char* name;
        std::optional<std::string> shippedText;
        std::optional<std::string> overrideText;
        std::string adSuppliers;  // empty: the built-in value
        // Compared as it stands, unlike adSuppliers: when neither file sets the key, the expected
        // text is simply empty.
        std::string ratingConfig;
        bool prestige;
        const char* logged;  // the one error line, or null for none
    };
    // In the second case the data folder wins for AD_SUPPLIERS and can switch a toggle back off,
    // while RATING_CONFIG still comes from the shipped file. A damaged layer drops out alone: the
    // third case keeps the data folder's value, the last one the shipped values.
    const Case cases[] = {
        {"shipped only", shipped, std::nullopt, "shipped", "shipped", true, nullptr},
        {"data folder over shipped", shipped,
         R"({"AD_SUPPLIERS": "local", "DYNAMIC_FEATURE_TOGGLES": {"enable_upgrade_prestige": false}})", "local",
         "shipped", false, nullptr},
        {"damaged shipped, data folder", "[1,", R"({"AD_SUPPLIERS": "local"})", "local", "", false,
         "Live configuration"},
        {"damaged shipped alone", R"({"RATING_CONFIG": )", std::nullopt, "", "", false, "Live configuration"},
        {"damaged data folder", shipped, R"({"AD_SUPPLIERS": )", "shipped", "shipped", true, "Override file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        const std::filesystem::path assets = dir / "assets";
        // Files of the previous case would otherwise act as a layer in a case that is meant to
        // have none.
        std::filesystem::remove_all(assets);
        std::filesystem::create_directories(assets);
        std::filesystem::remove(dir / LocalRemoteConfigService::DEFAULT_OVERRIDE_FILE);
        if (c.shippedText) std::ofstream(assets / LocalRemoteConfigService::SHIPPED_FILE) << *c.shippedText;
        if (c.overrideText) WriteOverride(*c.overrideText);
        engine::Settings::Current().assetsPath = assets.string();
        engine::LogCapture log;
        FRCHandler* frc = FRCHandler::Instance();
        FeatureToggles::Instance().Initialize();
        frc->StartOnPrivacyAccepted();
        runtime->Loop().Advance(0.1);
        EXPECT_TRUE(frc->newConfigAvailable.Value());
        EXPECT_EQ(frc->GetConfigValue("AD_SUPPLIERS").StringValue,
                  c.adSuppliers.empty() ? std::string(RemoteConfigDefaults::AdSuppliers()) : c.adSuppliers);
        EXPECT_EQ(frc->GetConfigValue("RATING_CONFIG").StringValue, c.ratingConfig);
        EXPECT_EQ(FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.Value(), c.prestige);
        int errors = 0;
        // Counting every error line, and not just the expected text, also catches a second error
        // nobody asked for.
        for (const auto& line : log.Lines()) errors += line.level == engine::LogLevel::Error ? 1 : 0;
        EXPECT_EQ(errors, c.logged ? 1 : 0);
        if (c.logged) {
            EXPECT_EQ(log.Count(c.logged), 1);
        }
    }
}

// The file the game ships switches on what the full game has.
TEST_F(OutsideServicesTest, TheShippedLiveConfigurationSwitchesOnTheFullGame) {
    // Leaves assetsPath as the settings have it, so the real shipped file is read. The log line is
    // checked because a file that was not found would otherwise show up just as switches that stay
    // off.
    engine::LogCapture log;
    FeatureToggles& toggles = FeatureToggles::Instance();
    toggles.Initialize();
    // Off before the start, which proves that the file and not the built-in table turns them on.
    EXPECT_FALSE(toggles.ENABLE_UPGRADE_PRESTIGE.Value());
    EXPECT_FALSE(toggles.ENABLE_CHIPS.Value());
    FRCHandler::Instance()->StartOnPrivacyAccepted();
    runtime->Loop().Advance(0.1);
    EXPECT_TRUE(log.Contains("Live configuration read from"));
    EXPECT_FALSE(log.Contains("PARSING ERROR"));
    EXPECT_TRUE(toggles.ENABLE_UPGRADE_PRESTIGE.Value());
    EXPECT_TRUE(toggles.ENABLE_CHIPS.Value());
    EXPECT_TRUE(toggles.ENABLE_CHIPS_SHOP.Value());
    EXPECT_TRUE(toggles.ENABLE_WORLD_BUTTON.Value());
    EXPECT_TRUE(toggles.ENABLE_MAIN_BOTTLENECK_POINTER.Value());
    for (const auto& [theme, enabled] : toggles.QUENCHOLA_LANDS) EXPECT_TRUE(enabled->Value());
    EXPECT_TRUE(toggles.ENABLE_SLOTMACHINE.Value());
}

TEST_F(OutsideServicesTest, OverridesNestedTooDeepOrTooLargeAreRefusedBeforeAnythingWalksThem) {
    // 50,000 levels are 100 KB: once parsed, printing a value back to text overflowed the stack.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // The value alone is 2000 characters, twice the limit set for this case.
    const std::string large = R"({"AD_SUPPLIERS": ")" + std::string(2000, 'x') + R"("})";
    struct Case {
        std::string text;
        std::uint64_t limit;
        const char* logged;
    };
    // The first case keeps the default size limit, read from fresh settings, so that the refusal
    // comes from the depth and not from the size; the second is shallow and fails by size alone.
    const Case cases[] = {
        {R"({"AD_SUPPLIERS": )" + deep + "}", engine::Settings().maxRemoteOverrideBytes,
         "nested deeper than 256 levels"},
        {large, 1000, "more than the limit of 1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        // Set after the new runtime and before the start, since the limit has to be in place when
        // the file is read.
        engine::Settings::Current().maxRemoteOverrideBytes = c.limit;
        WriteOverride(c.text);
        engine::LogCapture log;
        FRCHandler* frc = FRCHandler::Instance();
        frc->StartOnPrivacyAccepted();
        runtime->Loop().Advance(0.1);
        EXPECT_TRUE(log.Contains(c.logged));
        // Both texts set this very key, so a refused file that still got through would change the
        // value.
        EXPECT_EQ(frc->GetConfigValue("AD_SUPPLIERS").StringValue, RemoteConfigDefaults::AdSuppliers());
        EXPECT_EQ(frc->GetConfigValue("AD_SUPPLIERS").source, RemoteConfigService::ValueSource::Default);
    }
}

TEST_F(OutsideServicesTest, PushMessagingSubscribesOnlyAfterConsent) {
    auto push = std::make_shared<FakePushMessagingService>();
    PushMessaging::SetCurrent(push);
    FCMHandler* fcm = FCMHandler::Instance();
    (void)fcm->OnLoaded();
    // Loading without consent must not subscribe to anything.
    EXPECT_TRUE(push->topics.empty());

    // Switched on before the subscriptions are made, which adds the "test_mode" topic to the
    // general one and the one for the language. It is put back right after loading, as the toggles
    // are shared.
    FeatureToggles::Instance().ENABLE_TEST_MODE = true;
    fcm->StartOnPrivacyAccepted();
    (void)fcm->OnLoaded();
    FeatureToggles::Instance().ENABLE_TEST_MODE = false;
    // The whole set is compared, so an extra topic fails the test as well as a missing one.
    EXPECT_EQ(push->topics, (std::set<std::string>{"general", "general-en-US", "test_mode"}));
}

TEST_F(OutsideServicesTest, AttributionWaitsForConsentAndConnectsOnce) {
    auto attribution = std::make_shared<FakeAttributionService>();
    Attribution::SetCurrent(attribution);
    // The key comes from the settings, not from the code, and is in place before the handler is
    // first used.
    engine::Settings::Current().values[TenjinHandler::API_KEY_SETTING] = "key-from-settings";
    TenjinHandler* tenjin = TenjinHandler::Instance();
    // Links that arrive before consent are held back and the later one replaces the earlier, so
    // one connection is made, with "latest".
    tenjin->Connect("quenchola://first");
    tenjin->Connect("quenchola://latest");
    EXPECT_TRUE(attribution->connections.empty());
    tenjin->OnPrivacyAccepted();
    // A second acceptance must not connect again; the one-element lists below would then have two
    // entries.
    tenjin->OnPrivacyAccepted();
    EXPECT_EQ(attribution->connections, (std::vector<std::string>{"quenchola://latest"}));
    EXPECT_EQ(attribution->apiKeys, (std::vector<std::string>{"key-from-settings"}));
}

}  // namespace game
