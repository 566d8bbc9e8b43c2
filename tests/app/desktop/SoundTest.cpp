#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DesktopGameTest.h"
#include "app/desktop/SdlAudioPlayer.h"
#include "engine/Rx.h"
#include "engine/ui/AudioSource.h"
#include "services/player/SoundManager.h"
#include "ui/views/ButtonClickReporter.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/GenericButton.h"

namespace {

// SDL_AUDIODRIVER set for the length of a test, and put back after it.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (previous) {
            setenv("SDL_AUDIODRIVER", previous->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::optional<std::string> previous;
};

std::string SoundFolder() { return engine::Settings::Current().assetsPath + "/sound"; }

// The game as the window starts it, heard through the mixer on SDL's silent driver.
class SoundTest : public desktop_tests::DesktopGameTest {
protected:
    SoundTest() : DesktopGameTest("sound") {}
    void BeforeStart() override {
        driver = std::make_unique<AudioDriver>("dummy");
        player = std::make_shared<desktop::SdlAudioPlayer>(SoundFolder());
        engine::AudioPlayer::Set(player);
    }
    void AfterEnd() override {
        player.reset();
        driver.reset();
    }

    std::unique_ptr<AudioDriver> driver;
    std::shared_ptr<desktop::SdlAudioPlayer> player;
};

// Every clip the sound manager names is loaded with its file's length, the music runs for that
// length, and a tap on a button in the window plays that button's clip once.
TEST_F(SoundTest, ThePlayerLoadsEveryClipAndATapPlaysTheButtonsClip) {
    ASSERT_TRUE(player->IsOpen());
    EXPECT_EQ(player->Driver(), "dummy");
    game::SoundManager* sound = root->SoundManagement.get();
    ASSERT_NE(sound, nullptr);
    std::vector<std::string> clips = {sound->mainMusic, sound->defaultButtonClick, sound->defaultButtonDisabledClick};
    for (const auto& [kind, clip] : sound->gameEventSoundDictionary) clips.push_back(clip);
    for (const auto& [button, clip] : sound->buttonSoundDictionary) {
        if (clip) clips.push_back(*clip);
    }
    for (const std::string& clip : clips) {
        const std::optional<double> seconds = player->Length(clip);
        ASSERT_TRUE(seconds.has_value()) << clip << " not loaded";
        EXPECT_GT(*seconds, 0.02) << clip;
        EXPECT_DOUBLE_EQ(engine::AudioClips::Length(clip), *seconds) << clip;
    }
    // The music loop, about ten seconds long, starts again once each time its length has passed.
    ASSERT_TRUE(sound->withMusic);
    const double music = *player->Length(sound->mainMusic);
    EXPECT_GT(music, 8);
    const int64_t started = player->Plays(sound->mainMusic);
    EXPECT_GE(started, 1);
    ASSERT_TRUE(runtime->Loop().AdvanceUntil([&] { return player->Plays(sound->mainMusic) > started; }, music + 1));
    runtime->Loop().Advance(music - 0.3);
    EXPECT_EQ(player->Plays(sound->mainMusic), started + 1);
    runtime->Loop().Advance(0.6);
    EXPECT_EQ(player->Plays(sound->mainMusic), started + 2);

    ASSERT_TRUE(sound->withSoundEffects);
    const engine::GameObject& button = root->uiOverlay->settingsButton->button->gameObject();
    // The onboarding character speaks over the screen first: tapped through as a player would.
    for (int taps = 0; taps < 40 && !engine::Touchscreen::TapPoint(button); ++taps) {
        if (auto rect = engine::Touchscreen::ScreenRect(button)) engine::Touchscreen::Tap(rect->center());
        runtime->Loop().Advance(1);
    }
    std::vector<game::ButtonClickReporter::Tap> taps;
    engine::rx::Subscription listening =
        game::ButtonClickReporter::Taps().Subscribe([&](const game::ButtonClickReporter::Tap& tap) { taps.push_back(tap); });
    std::map<std::string, int64_t> before;
    for (const std::string& clip : player->Clips()) before[clip] = player->Plays(clip);
    Tap(button);
    ASSERT_EQ(taps.size(), 1u);
    ASSERT_TRUE(taps[0].interactable);
    std::string expected = sound->defaultButtonClick;
    if (auto entry = sound->buttonSoundDictionary.find(taps[0].type); entry != sound->buttonSoundDictionary.end()) {
        ASSERT_TRUE(entry->second.has_value()) << "the settings button is silent";
        expected = *entry->second;
    }
    EXPECT_EQ(player->Plays(expected), before[expected] + 1) << expected;
}

// Without a working audio driver the player still opens, on the silent one, and loads the clips.
TEST(SdlAudioPlayerTest, AMissingAudioDriverFallsBackToTheSilentOne) {
    AudioDriver driver("no-such-driver");
    ASSERT_EQ(SDL_Init(0), 0);
    {
        desktop::SdlAudioPlayer player(SoundFolder());
        ASSERT_TRUE(player.IsOpen());
        EXPECT_EQ(player.Driver(), "dummy");
        EXPECT_FALSE(player.Clips().empty());
        EXPECT_TRUE(player.Length("mainMusic").has_value());
        EXPECT_EQ(player.Start("no-such-clip", false, 1), engine::AudioPlayer::NO_VOICE);
        const engine::AudioPlayer::Voice voice = player.Start("defaultButtonClick", false, 1);
        EXPECT_NE(voice, engine::AudioPlayer::NO_VOICE);
        EXPECT_EQ(player.Plays("defaultButtonClick"), 1);
        player.Stop(voice);
        player.Stop(voice);  // already over: nothing else is touched
    }
    SDL_Quit();
}

}  // namespace
