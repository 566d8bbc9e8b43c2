/*
 * Tests SoundManager on its own, against audio sources that record their calls as text. The effect
 * tests send events through PlaySound and read back which clip was started. The music tests
 * advance the loop by hand and count starts of a clip registered as three seconds long, which
 * exposes a loop that restarts too early, too late or twice. The file test collects the clip names
 * the manager can use and reads the matching WAV headers from the assets folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/AudioSource.h"
#include "services/events/ButtonClickGameEvent.h"
#include "services/player/SoundManager.h"

namespace game {
namespace {

using T = GameEvent::EventType;
using C = GameEvent::EventClass;
using B = ButtonType;

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        // Registers the length the music loop waits for, before any test turns the music on. The
        // times in the tests below follow from these three seconds, not from the real file.
        engine::AudioClips::Register("mainMusic", 3);
        sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    }

    std::vector<std::string> MusicCalls() const { return sound->audioSourceMusic->Calls(); }
    int MusicStarts() const {
        const auto& calls = sound->audioSourceMusic->Calls();
        // Matches the whole text of the call, so an UnPause does not count as a start.
        return static_cast<int>(std::count(calls.begin(), calls.end(), "Play mainMusic"));
    }
    // The clip the event played, "" for none.
    std::string EffectOf(const GameEvent& e) {
        // Emptied first, so the calls read below belong to this event alone.
        sound->audioSourceEffects->ClearCalls();
        sound->PlaySound(e);
        const auto& calls = sound->audioSourceEffects->Calls();
        if (calls.empty()) return "";
        // Not fatal, because the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_EQ(calls.size(), 1u);
        std::string call = calls.front();  // "PlayOneShot clip 1"
        // "PlayOneShot " is 12 characters long, and the last space stands before the volume. In
        // "PlayOneShot levelUp 1" that space is at 19, so 7 characters from 12 on give "levelUp".
        return call.substr(12, call.rfind(' ') - 12);
    }
    void Advance(double seconds) { runtime.Loop().Advance(seconds); }

    engine::Runtime runtime;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, EffectsFollowTheKindAndButtonTablesAndADisabledTapAlwaysSoundsDisabled) {
    sound->SetWithSoundEffects(true);
    struct Case {
        const char* what;
        std::shared_ptr<const GameEvent> event;  // kept whole: a click record must not be sliced
        std::string clip;
    };
    // The click rows separate three cases: an entry with a clip plays it, an entry without one is
    // silent, and a missing entry falls back to the default click. A button that is not
    // interactable gets the disabled sound before its entry counts. The last row is of the click
    // kind but carries no button, so nothing plays.
    const std::vector<Case> cases = {
        {"shortage of cash sounds like bottle caps", std::make_shared<GameEvent>(T::NotEnoughCash, C::MoneyEvent), "notEnoughSupercash"},
        {"shortage of bottle caps", std::make_shared<GameEvent>(T::NotEnoughSupercash, C::SupercashEvent), "notEnoughSupercash"},
        {"an upgrade's cash event", std::make_shared<GameEvent>(T::MoneySpendingUpgradeProducingEntity, C::MoneyEvent), "levelUp"},
        {"voucher redeemed", std::make_shared<GameEvent>(T::VoucherRedeemed, C::VoucherEvent), "surpassBoostLevel"},
        {"barrier removal with caps", std::make_shared<GameEvent>(T::SupercashSpendingRemoveBarrier, C::SupercashEvent), "SupercashSpending"},
        {"idle cash", std::make_shared<GameEvent>(T::ObtainMoneyIdleCash, C::MoneyEvent), "idleCash"},
        {"fifth star", std::make_shared<GameEvent>(T::StarRating5, C::StarRatingEvent), "starRatingPopup5"},
        {"a kind without an entry", std::make_shared<GameEvent>(T::StartGame, C::GameEvent), ""},
        {"status button", std::make_shared<ButtonClickGameEvent>(B::PumpStatusButton, true), "openModal"},
        {"supervisor boost", std::make_shared<ButtonClickGameEvent>(B::TransportManagerBoostButton, true), "applyBoostonManager"},
        {"an accepted upgrade click is silent", std::make_shared<ButtonClickGameEvent>(B::UpgradeWithCash, true), ""},
        {"a button without an entry", std::make_shared<ButtonClickGameEvent>(B::SettingsModal, true), "defaultButtonClick"},
        {"a disabled silent button", std::make_shared<ButtonClickGameEvent>(B::UpgradeWithCash, false), "defaultButtonDisabledClick"},
        {"a disabled status button", std::make_shared<ButtonClickGameEvent>(B::PumpStatusButton, false), "defaultButtonDisabledClick"},
        {"a plain record of the click kind", std::make_shared<GameEvent>(T::ButtonClick, C::ButtonClickGameEvent), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EffectOf(*c.event), c.clip);
    }
    // Table sizes, so an added or dropped entry shows up even where no row above covers it. The
    // button count includes the entries that hold no clip.
    EXPECT_EQ(sound->gameEventSoundDictionary.size(), 27u);
    EXPECT_EQ(sound->buttonSoundDictionary.size(), 26u);
    EXPECT_TRUE(MusicCalls().empty());

    sound->SetWithSoundEffects(false);
    // A disabled tap is silent too once effects are off, so the switch comes before the choice of
    // clip.
    EXPECT_EQ(EffectOf(ButtonClickGameEvent(B::SettingsModal, false)), "");
    EXPECT_EQ(EffectOf(GameEvent(T::NotEnoughCash, C::MoneyEvent)), "");
}

TEST_F(SoundManagerTest, MusicRestartsTheClipEachClipLengthAndPollsWhilePausedForAnAd) {
    sound->SetWithMusic(true);
    EXPECT_EQ(MusicStarts(), 1);
    EXPECT_TRUE(sound->audioSourceMusic->isPlaying());
    // Just past the three seconds of the clip, so the loop has woken once and started it again.
    Advance(3.1);
    EXPECT_EQ(MusicStarts(), 2);
    sound->SetWithMusic(true);  // already on: no second loop
    EXPECT_EQ(sound->RunningMusicLoops(), 1);

    sound->PauseMainSound();
    EXPECT_FALSE(sound->audioSourceMusic->isPlaying());
    Advance(10);  // the loop wakes once a second and leaves the clip alone
    EXPECT_EQ(MusicStarts(), 2);
    sound->ResumeMainSound();
    EXPECT_EQ(MusicCalls().back(), "UnPause");
    EXPECT_TRUE(sound->audioSourceMusic->isPlaying());
    // Slightly more than the one second poll. The restart follows the poll and not the clip
    // length, so the third start comes well before three seconds have passed.
    Advance(1.05);  // the next wake finds it playing again and restarts the clip
    EXPECT_EQ(MusicStarts(), 3);

    sound->SetWithMusic(false);
    EXPECT_EQ(MusicCalls().back(), "Stop");
    // Longer than three clips, so a loop that had survived the stop would have shown itself by
    // another start.
    Advance(10);
    EXPECT_EQ(MusicStarts(), 3);
    EXPECT_EQ(sound->RunningMusicLoops(), 0);
}

TEST_F(SoundManagerTest, MusicOffAndOnWithinOneClipLeavesOneLoop) {
    sound->SetWithMusic(true);
    Advance(1);
    sound->SetWithMusic(false);
    Advance(0.5);
    sound->SetWithMusic(true);  // the first loop is still waiting for its clip to end
    EXPECT_EQ(MusicStarts(), 2);
    Advance(1.6);               // the first loop wakes here and must not restart the clip
    EXPECT_EQ(MusicStarts(), 2);
    EXPECT_EQ(sound->RunningMusicLoops(), 1);
    Advance(1.5);  // three seconds after the second start
    EXPECT_EQ(MusicStarts(), 3);
    Advance(30);
    EXPECT_EQ(MusicStarts(), 13);
}

// A WAV file's length in seconds from its header, 0 when it is no PCM WAV with sound in it.
double WavSeconds(const std::filesystem::path& path) {
    // A file that cannot be opened leaves bytes empty, and the size check below turns that into 0.
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reads four bytes, lowest first, as WAV stores its numbers: 44 AC 00 00 gives 44100. The cast
    // to unsigned char keeps a byte such as AC from being extended with its sign. The caller has
    // to make sure that four bytes are there.
    auto u32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        return v;
    };
    // Bytes 4 to 7 hold the file size and are left out of the comparison.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return 0;
    uint32_t byteRate = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = u32(at + 4);
        // The byte rate stands 8 bytes into the fmt chunk, after format, channels and sample rate,
        // and the chunk header takes another 8, hence offset 16 and the need for 20 bytes.
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && at + 20 <= bytes.size()) byteRate = u32(at + 16);
        if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // Capped at the bytes really present, so a header that promises more sound than the
            // file holds does not lengthen the result.
            const size_t data = std::min<size_t>(size, bytes.size() - at - 8);
            // The rate is still 0 when data comes without a fmt chunk before it, and the test for
            // that avoids a division by zero.
            return byteRate > 0 ? static_cast<double>(data) / byteRate : 0;
        }
        at += 8 + size + (size & 1);
    }
    return 0;
}

// Every clip the tables can play, and every clip the manager names, has a sound file under
// assets/sound; the music is a loop of some seconds, the effects short.
TEST_F(SoundManagerTest, EveryClipItCanPlayHasASoundFile) {
    std::set<std::string> clips;
    for (const auto& [kind, clip] : sound->gameEventSoundDictionary) clips.insert(clip);
    for (const auto& [button, clip] : sound->buttonSoundDictionary) {
        // Silent buttons have an entry without a clip and need no file.
        if (clip) clips.insert(*clip);
    }
    // Guards against empty tables, with which the checks would cover little more than the names
    // listed below.
    EXPECT_GT(clips.size(), 10u);
    // The named clips are added through member pointers, so one that no table entry uses still
    // needs its file. Names already collected from the tables fall together in the set. A new clip
    // field has to be added to this list by hand.
    for (const std::string SoundManager::*field :
         {&SoundManager::mainMusic, &SoundManager::openModal, &SoundManager::levelUp, &SoundManager::surpassBoostLevel,
          &SoundManager::applyBoostonManager, &SoundManager::defaultButtonClick,
          &SoundManager::defaultButtonDisabledClick, &SoundManager::notEnoughSupercash, &SoundManager::buySupercash,
          &SoundManager::SupercashSpending, &SoundManager::clapping, &SoundManager::mystery, &SoundManager::dailyReward,
          &SoundManager::idleCash, &SoundManager::slotmachineSpin, &SoundManager::slotmachineWheels,
          &SoundManager::slotmachineWin, &SoundManager::slotmachineLoose, &SoundManager::starRatingPopup1,
          &SoundManager::starRatingPopup2, &SoundManager::starRatingPopup3, &SoundManager::starRatingPopup4,
          &SoundManager::starRatingPopup5})
        clips.insert(sound->*field);

    const std::filesystem::path folder = std::filesystem::path(engine::Settings::Current().assetsPath) / "sound";
    for (const std::string& clip : clips) {
        const double seconds = WavSeconds(folder / (clip + ".wav"));
        // A missing, unreadable or empty file gives 0 seconds and fails here with the name of the
        // clip.
        EXPECT_GT(seconds, 0.02) << clip << " has no sound in " << folder.string();
        if (clip == sound->mainMusic) {
            EXPECT_GE(seconds, 8) << clip;
            EXPECT_LE(seconds, 16) << clip;
        } else {
            EXPECT_LE(seconds, 2) << clip;
        }
    }
}

TEST_F(SoundManagerTest, PausingWithMusicOffChangesNothing) {
    sound->PauseMainSound();
    // With the music off there is nothing to pause, so the flag must stay clear; a flag set here
    // would still be there when the music is turned on.
    EXPECT_FALSE(sound->paused);
    sound->SetWithMusic(true);
    sound->PauseMainSound();
    sound->SetWithMusic(false);  // stops the player; the flag waits for the next resume with music on
    EXPECT_TRUE(sound->paused);
    sound->ResumeMainSound();
    // A resume while the music is off is ignored as well, so the flag set by the earlier pause
    // remains.
    EXPECT_TRUE(sound->paused);
}

}  // namespace
}  // namespace game
