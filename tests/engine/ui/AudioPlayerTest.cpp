#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/AudioSource.h"

namespace {

// Hears what the sources hand on: one line per call, voices numbered from 0.
class FakePlayer : public engine::AudioPlayer {
public:
    std::map<std::string, double, std::less<>> lengths;
    std::vector<std::string> heard;

    std::optional<double> Length(std::string_view clip) const override {
        auto it = lengths.find(clip);
        if (it == lengths.end()) return std::nullopt;
        return it->second;
    }
    Voice Start(std::string_view clip, bool loop, float volume) override {
        heard.push_back("start " + std::string(clip) + (loop ? " loop " : " once ") + std::to_string(volume).substr(0, 3) +
                        " as " + std::to_string(next));
        return next++;
    }
    void Stop(Voice v) override { heard.push_back("stop " + std::to_string(v)); }
    void Pause(Voice v) override { heard.push_back("pause " + std::to_string(v)); }
    void Resume(Voice v) override { heard.push_back("resume " + std::to_string(v)); }
    void SetVolume(Voice v, float volume) override {
        heard.push_back("volume " + std::to_string(v) + " " + std::to_string(volume).substr(0, 3));
    }

    Voice next = 0;
};

class AudioPlayerTest : public ::testing::Test {
protected:
    AudioPlayerTest() {
        player->lengths["music"] = 9.6;
        engine::AudioPlayer::Set(player);
        audio = engine::GameObject::Create("audio")->AddComponent<engine::AudioSource>();
    }
    std::vector<std::string> Heard() {
        auto heard = std::move(player->heard);
        player->heard.clear();
        return heard;
    }

    engine::Runtime runtime{0.25};
    std::shared_ptr<FakePlayer> player = std::make_shared<FakePlayer>();
    engine::AudioSource* audio = nullptr;
};

// The installed player's lengths win over registered ones and the placeholder; a clip it lacks keeps
// the registered length.
TEST_F(AudioPlayerTest, ClipLengthsComeFromThePlayerFirst) {
    engine::AudioClips::Register("music", 2);
    engine::AudioClips::Register("other", 3);
    EXPECT_DOUBLE_EQ(engine::AudioClips::Length("music"), 9.6);
    EXPECT_DOUBLE_EQ(engine::AudioClips::Length("other"), 3);
    EXPECT_DOUBLE_EQ(engine::AudioClips::Length("none"), engine::AudioClips::PLACEHOLDER_LENGTH);
    engine::AudioPlayer::Set(nullptr);
    EXPECT_DOUBLE_EQ(engine::AudioClips::Length("music"), 2);
}

// Each call of the source reaches the player for the voice it started: a restart replaces the
// clip's voice and leaves one-shots alone, Stop ends all of them, mute is heard as volume 0.
TEST_F(AudioPlayerTest, TheSourceDrivesItsVoicesOnThePlayer) {
    audio->clip = "music";
    audio->Play();
    audio->PlayOneShot("click", 0.5f);
    audio->Play();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"start music once 1.0 as 0", "start click once 0.5 as 1", "stop 0",
                                                 "start music once 1.0 as 2"}));
    audio->Pause();
    audio->UnPause();
    audio->SetVolume(0.25f);
    audio->mute = true;
    runtime.Loop().RunFrame();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"pause 2", "resume 2", "volume 2 0.2", "volume 2 0.0"}));
    audio->PlayOneShot("click");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"start click once 0.0 as 3"}));
    audio->Stop();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"stop 2", "stop 1", "stop 3"}));

    // Without a clip nothing starts; a looping clip asks the player to loop; deactivating stops it.
    audio->mute = false;
    audio->clip = "";
    audio->Play();
    EXPECT_EQ(Heard(), std::vector<std::string>{});
    audio->clip = "music";
    audio->loop = true;
    audio->Play();
    audio->gameObject().SetActive(false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"start music loop 0.2 as 4", "stop 4"}));
}

// The clip plays on for its real length in game time, as the player says.
TEST_F(AudioPlayerTest, TheHeadlessClockFollowsThePlayersLength) {
    audio->clip = "music";
    audio->Play();
    runtime.Loop().Advance(9.5);
    EXPECT_TRUE(audio->isPlaying());
    runtime.Loop().Advance(0.25);
    EXPECT_FALSE(audio->isPlaying());
}

}  // namespace
