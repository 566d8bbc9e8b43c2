/*
 * Drives the settings dialog of the whole game through simulated finger taps and checks what
 * reaches the sound manager, clipboard, link opener, analytics and savegame. The fixture starts
 * the game in a data folder of its own, waits until it is loaded and taps the onboarding away.
 * Tests then open the dialog with OpenByTap, and Tap refuses a button that is covered. Time passes
 * only when a test advances the loop, which is how the tap window, banners and animations are
 * controlled. Restart saves, tears the runtime down and loads the same folder again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <filesystem>

#include "core/state/GameState.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Screen.h"
#include "services/analytics/AnalyticsService.h"
#include "startup/views/ViewStartup.h"
#include "world/startup/Loading.h"
#include "world/views/GameScenes.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/InfoBanners.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/Touchscreen.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/events/ButtonClickGameEvent.h"
#include "services/player/Clipboard.h"
#include "services/player/LinkManager.h"
#include "services/player/SettingsManager.h"
#include "services/player/SoundManager.h"
#include "services/views/SettingsModal.h"
#include "services/views/SettingsPresenter.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/TemplateButton.h"

namespace game {
namespace {

constexpr const char* ID_COPIED = "Player ID has been copied successfully.";
constexpr const char* SAVEGAME_COPIED = "Savegame has been copied successfully.";

// The real game on a fresh data folder, as the window starts it.
class SettingsManagerTest : public ::testing::Test {
protected:
    SettingsManagerTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Named after the running test, so tests of this fixture do not share a savegame. The
        // folder is emptied first because an aborted run may have left one behind.
        dir = std::filesystem::temp_directory_path() / ("quenchola-settings-" + std::string(info->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
        engine::Settings::Current().values[Loading::AUTO_ACCEPT_SETTING] = "true";
        // The settings above and this registration come before Begin, which loads the game from
        // the data path. Restart repeats Begin alone, so whatever is set up here has to last
        // across a restart.
        RegisterViewStartup();
        Begin();
    }
    ~SettingsManagerTest() override {
        // The game goes down while its settings and its folder still exist; the folder is deleted
        // last.
        runtime.reset();
        engine::Settings::Reset();
        std::error_code ignored;
        // The overload with an error code does not throw when a file cannot be deleted, which
        // matters in a destructor.
        std::filesystem::remove_all(dir, ignored);
    }
    // A void function of its own for two reasons: Restart needs it too, and the ASSERT macros
    // return from the function they stand in, which a constructor does not allow. The fakes are
    // installed after the runtime is made and before the game scene starts, so startup already
    // talks to them.
    void Begin() {
        runtime = std::make_unique<engine::Runtime>();
        Clipboards::SetCurrent(clipboard);
        UrlOpeners::SetCurrent(urls);
        Analytics::SetCurrent(analytics);
        engine::Screen::SetResolution(engine::Screen::PHONE_WIDTH, engine::Screen::PHONE_HEIGHT);
        GameScenes::StartGame(runtime->Scenes());
        // The condition also does work: each time it is evaluated it answers the analytics
        // dependency check, which startup may ask for at a moment the test does not know. Waiting
        // ends on success or on failure, or after 60 seconds, and the two asserts below tell these
        // apart.
        runtime->Loop().AdvanceUntil([&] {
            analytics->Answer(AnalyticsService::DependencyStatus::Available);
            root = GameState::InstanceIfExists();
            return root && (root->HasStartupFailed() || root->IsLoaded());
        }, 60.0);
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(root->IsLoaded());
        Advance(2);
        // A new game opens with the onboarding character's texts over the screen: tapped through as
        // a player would, until the settings button can be reached.
        const engine::GameObject& settings = root->uiOverlay->settingsButton->button->gameObject();
        // Stops as soon as TapPoint finds a free spot on the button, and after 40 taps at the
        // latest, so a screen that never clears cannot hang the test.
        for (int taps = 0; taps < 40 && !engine::Touchscreen::TapPoint(settings); ++taps) {
            if (auto rect = engine::Touchscreen::ScreenRect(settings)) {
                // TapPoint has just found the button covered, so a tap at its centre lands on what
                // lies above it, here the onboarding text.
                engine::Touchscreen::Tap(rect->center());
            }
            Advance(1);
        }
    }
    // The game closed (saved) and started again on the same savegame.
    void Restart() {
        // Save needs the running game and therefore comes before the reset. The reset destroys
        // what root points to, so pointers taken from the old game, such as a SoundManager, have
        // to be fetched again afterwards. The fakes belong to the fixture and keep their records
        // across the restart.
        PersistentSavegame::Instance()->Save();
        runtime.reset();
        root = nullptr;
        Begin();
    }

    SettingsManager& Settings() { return *root->SettingsManagement; }
    // Asked for anew on each call, so a test does not hold on to a dialog from before a restart.
    SettingsModal* Modal() { return SettingsPresenter::Instance()->GetModal(); }
    void Advance(double seconds) { runtime->Loop().Advance(seconds); }

    // A finger on the object where it is drawn and nothing covers it.
    void Tap(const engine::GameObject& object) {
        const std::optional<engine::Vector2> at = engine::Touchscreen::TapPoint(object);
        // Ends this helper with the name of the object, where a tap at an unset position would
        // have no meaning.
        ASSERT_TRUE(at.has_value()) << object.name() << " cannot be tapped";
        engine::Touchscreen::Tap(*at);
        // One frame lets the game handle the tap, so callers can check its effect right after Tap
        // returns.
        runtime->Loop().RunFrame();
    }
    void Tap(TextButton* button) {
        ASSERT_NE(button, nullptr);
        Tap(button->GetTemplateButton()->button->gameObject());
    }
    // The settings button of the heads-up display, then the open animation.
    void OpenByTap() {
        Tap(root->uiOverlay->settingsButton->button->gameObject());
        Advance(1);
        ASSERT_NE(Modal(), nullptr);
        ASSERT_TRUE(Modal()->IsOpen());
    }
    void Close() {
        Modal()->OnCloseModal();
        Advance(1);
    }
    // Counts the banners on display at this moment, not those ever shown; equal messages count
    // separately.
    int64_t Shown(const std::string& message) {
        const std::vector<std::string> shown = InfoBanners::Shown();
        return std::count(shown.begin(), shown.end(), message);
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    // Not owned: it points into the game that runtime holds, and Begin sets it while loading.
    GameState* root = nullptr;
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<FakeUrlOpener> urls = std::make_shared<FakeUrlOpener>();
    std::shared_ptr<FakeAnalyticsService> analytics = std::make_shared<FakeAnalyticsService>();
};

TEST_F(SettingsManagerTest, AFreshGamePlaysItsSoundsAndTheTogglesSilenceThemAlsoAfterARestart) {
    SoundManager* sound = root->SoundManagement.get();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->withSoundEffects);
    EXPECT_TRUE(sound->withMusic);
    EXPECT_TRUE(sound->audioSourceMusic->isPlaying());
    OpenByTap();
    EXPECT_NE(std::find(analytics->events.begin(), analytics->events.end(), "open_settings_modal"), analytics->events.end());
    EXPECT_TRUE(Modal()->effectToggleButton->isOn());
    EXPECT_TRUE(Modal()->musicToggleButton->isOn());

    Tap(Modal()->effectToggleButton->gameObject());
    EXPECT_FALSE(Settings().isSoundEffectActive->Value());
    EXPECT_FALSE(sound->withSoundEffects);
    // The tap on the toggle may have left calls of its own, so the list is emptied before the one
    // sound under test.
    sound->audioSourceEffects->ClearCalls();
    sound->PlaySound(ButtonClickGameEvent(ButtonType::Settings, true));
    EXPECT_TRUE(sound->audioSourceEffects->Calls().empty());

    Tap(Modal()->musicToggleButton->gameObject());
    EXPECT_FALSE(Settings().isMusicActive->Value());
    EXPECT_FALSE(sound->withMusic);
    EXPECT_FALSE(sound->audioSourceMusic->isPlaying());

    // A fresh SoundManager starts with both switches on, as seen at the top of the test, so
    // finding them off below means they came from the savegame.
    Restart();
    sound = root->SoundManagement.get();
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->withSoundEffects);
    EXPECT_FALSE(sound->withMusic);
    EXPECT_FALSE(sound->audioSourceMusic->isPlaying());
    OpenByTap();
    EXPECT_FALSE(Modal()->effectToggleButton->isOn());
    EXPECT_FALSE(Modal()->musicToggleButton->isOn());

    // Closed and opened again, the toggles still reach the switches.
    Close();
    OpenByTap();
    Tap(Modal()->musicToggleButton->gameObject());
    EXPECT_TRUE(sound->withMusic);
    EXPECT_TRUE(sound->audioSourceMusic->isPlaying());
    // Off, a restart and on again must leave a single loop, since a second one would restart the
    // clip as well.
    EXPECT_EQ(sound->RunningMusicLoops(), 1);
}

TEST_F(SettingsManagerTest, FiveCopyTapsWithin700MsAlsoCopyTheSavegameAndSlowerTapsDoNot) {
    struct Case {
        const char* what;
        std::vector<double> pausesBefore;  // seconds before each tap
        int64_t savegameCopies;
    };
    // The window reaches back 700 ms from a tap and has to hold five taps. Five taps 0.1 apart
    // span 0.4 seconds and copy once; a sixth still has four others close behind it and copies
    // again. At 0.2 apart the fifth comes 0.8 seconds after the first, so the window holds four.
    const std::vector<Case> cases = {
        {"five quick taps", {0, 0.1, 0.1, 0.1, 0.1}, 1},
        {"four quick taps, a pause, one tap", {0, 0.1, 0.1, 0.1, 0.75}, 0},
        {"six quick taps copy on the fifth and the sixth", {0, 0.1, 0.1, 0.1, 0.1, 0.1}, 2},
        {"the first tap's window has passed at the fifth", {0, 0.2, 0.2, 0.2, 0.2}, 0},
    };
    // The push token serves as the player ID, and it is set before the dialog opens, when the ID
    // is read.
    root->SetFCMToken("player-1");
    OpenByTap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Advance(3);  // every earlier banner and tap window over
        clipboard->copied.clear();
        int64_t savegameBanners = 0;
        for (double pause : c.pausesBefore) {
            Advance(pause);
            Tap(Modal()->GetCopyIdButton());
            // Sampled after each tap and kept as a maximum, so a banner that vanishes before the
            // last tap is still counted.
            savegameBanners = std::max(savegameBanners, Shown(SAVEGAME_COPIED));
        }
        EXPECT_EQ(Shown(ID_COPIED), static_cast<int64_t>(c.pausesBefore.size()));
        EXPECT_EQ(std::count(clipboard->copied.begin(), clipboard->copied.end(), "player-1"),
                  static_cast<int64_t>(c.pausesBefore.size()));
        // Taken after the last tap without advancing time, so it can be compared with the last
        // copy. The savegame is a JSON object and starts with a brace while the player ID does
        // not, which is how the two kinds of text are told apart below.
        const std::string savegame = PersistentSavegame::Instance()->Data().dump();
        // Each copy saves first, so two copies need not hold the same text.
        EXPECT_EQ(std::count_if(clipboard->copied.begin(), clipboard->copied.end(),
                                [](const std::string& text) { return text.rfind("{", 0) == 0; }),
                  c.savegameCopies);
        EXPECT_EQ(savegameBanners, c.savegameCopies);
        if (c.savegameCopies > 0) {
            // The savegame is the last entry because a tap that copies both puts the ID first.
            EXPECT_EQ(clipboard->copied.back(), savegame);
            EXPECT_NE(savegame.find("\"SettingsManager\""), std::string::npos);
        }
    }
    Advance(1);
    // One second is longer than the window, so the taps of the last case have dropped out of the
    // count.
    EXPECT_EQ(Settings().CountedCopyTaps(), 0);
}

TEST_F(SettingsManagerTest, TheLinkButtonsReportTheirEventAndOpenOnlyAllowedAddresses) {
    auto& values = engine::Settings::Current().values;
    values[LinkManager::SUPPORT_MAIL_SETTING] = "help@example.com";
    values[LinkManager::IMPRINT_SETTING] = "https://maker.example/imprint";
    values[LinkManager::FACEBOOK_SETTING] = "https://social.example/quenchola";
    // Three kinds of address that must not open: this script, the plain http one below, and the
    // reddit page, for which no value is written at all.
    values[LinkManager::INSTAGRAM_SETTING] = "javascript:alert(1)";
    values[LinkManager::TWITTER_SETTING] = "http://plain.example/quenchola";
    OpenByTap();
    struct Case {
        const char* what;
        TextButton* button;
        const char* event;
        std::vector<std::string> opens;
    };
    // Terms and imprint lead to the same address and differ in the event they report. The mail row
    // shows the spaces of the subject encoded as %20 and an empty body.
    const std::vector<Case> cases = {
        {"idea", Modal()->GetIdeaButton(), "SendMail",
         {"mailto:help@example.com?subject=Awesome%20idea%20for%20quenchola&body="}},
        {"terms", Modal()->GetTermsButton(), "OpenTerms", {"https://maker.example/imprint"}},
        {"imprint", Modal()->GetImprintButton(), "OpenImprint", {"https://maker.example/imprint"}},
        {"facebook", Modal()->GetFacebookButton(), "OpenFacebook", {"https://social.example/quenchola"}},
        {"a script address is not opened", Modal()->GetInstagramButton(), "OpenInstagram", {}},
        {"nor one in the clear", Modal()->GetTwitterButton(), "OpenTwitter", {}},
        {"no reddit page set", Modal()->GetRedditButton(), "OpenReddit", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        urls->opened.clear();
        analytics->reports.clear();
        Tap(c.button);
        // Fatal, since back() on an empty vector is undefined. The event is expected even in the
        // rows that open nothing, so reporting does not depend on the address.
        ASSERT_FALSE(analytics->reports.empty());
        const ReportParameters& parameters = analytics->reports.back().parameters;
        EXPECT_EQ(analytics->reports.back().name, "open_link_event");
        // Searches by value, so the event may stand under any parameter name.
        EXPECT_NE(std::find_if(parameters.begin(), parameters.end(),
                               [&](const ReportParameter& p) { return p.value == ReportParameter::Value(std::string(c.event)); }),
                  parameters.end());
        EXPECT_EQ(urls->opened, c.opens);
    }
    // A platform that refuses the mail leaves the button working and the game running.
    urls->refuse = true;
    // Created before the tap so that it catches the message the refusal logs.
    engine::LogCapture log;
    Tap(Modal()->GetIdeaButton());
    EXPECT_TRUE(log.Contains("OPEN LINK NOT POSSIBLE"));
    EXPECT_TRUE(Modal()->IsOpen());
}

TEST_F(SettingsManagerTest, TheTestingButtonIsShownOnlyInTestModeReadAtEachOpening) {
    FeatureToggles::Instance().ENABLE_TEST_MODE = false;
    OpenByTap();
    EXPECT_FALSE(Modal()->testingContainer->activeSelf());
    FeatureToggles::Instance().ENABLE_TEST_MODE = true;
    // Switching the flag while the dialog is open changes nothing on display; the button appears
    // after Close and a new opening.
    EXPECT_FALSE(Modal()->testingContainer->activeSelf());
    Close();
    OpenByTap();
    EXPECT_TRUE(Modal()->testingContainer->activeSelf());
}

TEST_F(SettingsManagerTest, ThePlayerIdIsThePushTokenOrNotAvailable) {
    OpenByTap();
    // Goes through Modal() on each call, so it reads the text of the dialog as it is after the
    // second opening.
    auto shown = [&] { return Modal()->playerId->TextElement()->text; };
    EXPECT_EQ(shown(), "not available");
    Close();
    // Set while the dialog is closed and seen at the next opening. The space checks that the token
    // is shown unchanged.
    root->SetFCMToken("a b");
    OpenByTap();
    EXPECT_EQ(shown(), "a b");
}

}  // namespace
}  // namespace game
