#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Task.h"
#include "services/events/ButtonType.h"
#include "services/events/GameEvent.h"

namespace engine {
class AudioSource;
}

namespace game {

// The game scene's sound: one music track looped while music is on, and one-shot effects chosen by
// the kind of each game event and, for button clicks, by the button type. Both switches are off until
// the settings apply the saved values. Reached through GameState::SoundManagement.
class SoundManager : public engine::Component {
public:
    bool withMusic = false;
    bool withSoundEffects = false;

    std::map<GameEvent::EventType, std::string> gameEventSoundDictionary;
    // An entry without a clip makes that button silent.
    std::map<ButtonType, std::optional<std::string>> buttonSoundDictionary;

    // The music player is the object's own audio source; the effects player a second one on it.
    engine::AudioSource* audioSourceMusic = nullptr;
    engine::AudioSource* audioSourceEffects = nullptr;

    // The clips, by name.
    std::string mainMusic = "mainMusic";
    std::string openModal = "openModal";
    std::string levelUp = "levelUp";
    std::string surpassBoostLevel = "surpassBoostLevel";
    std::string applyBoostonManager = "applyBoostonManager";
    std::string defaultButtonClick = "defaultButtonClick";
    std::string defaultButtonDisabledClick = "defaultButtonDisabledClick";
    std::string notEnoughSupercash = "notEnoughSupercash";
    std::string buySupercash = "buySupercash";  // held, never played
    std::string SupercashSpending = "SupercashSpending";
    std::string clapping = "clapping";
    std::string mystery = "mystery";
    std::string dailyReward = "dailyReward";
    std::string idleCash = "idleCash";
    std::string slotmachineSpin = "slotmachineSpin";
    std::string slotmachineWheels = "slotmachineWheels";
    std::string slotmachineWin = "slotmachineWin";
    std::string slotmachineLoose = "slotmachineLoose";
    std::string starRatingPopup1 = "starRatingPopup1";
    std::string starRatingPopup2 = "starRatingPopup2";
    std::string starRatingPopup3 = "starRatingPopup3";
    std::string starRatingPopup4 = "starRatingPopup4";
    std::string starRatingPopup5 = "starRatingPopup5";

    // The music is paused for an ad.
    bool paused = false;

    // The effect of one event, as a one-shot on the effects player; effects may overlap and never
    // touch the music.
    void PlaySound(const GameEvent& e);
    // A change stops the music at once (off) or starts the loop on mainMusic (on).
    void SetWithMusic(bool on);
    void SetWithSoundEffects(bool on) { withSoundEffects = on; }
    // With music on only: pause for an ad, and go on where it stopped.
    void PauseMainSound();
    void ResumeMainSound();

    // Loops still running (at most one).
    int32_t RunningMusicLoops() const { return runningLoops; }

protected:
    // Creation: the two players and the tables.
    void Awake() override;

private:
    void LoadSounds();
    // Restarts the clip each time its length has passed, polls every second while paused, and ends
    // when music goes off or a later switch-on started a loop of its own.
    engine::Task<void> PlayLoop(engine::AudioSource* source, int64_t generation);

    // Counts the music switches, so that a loop started before the last switch-on ends when it wakes.
    int64_t musicGeneration = 0;
    int32_t runningLoops = 0;
};

}  // namespace game
