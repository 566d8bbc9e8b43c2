/*
 * Turns game events into one-shot effects through two lookup tables, and repeats one music track
 * through a coroutine. Awake sets up both players and the tables, so it has to run before anything
 * can be heard. SetWithMusic starts a loop or makes it end by way of a generation number, while
 * pausing is a flag that the loop reads between its waits.
 */
#include "services/player/SoundManager.h"

#include "engine/ui/AudioSource.h"
#include "services/events/ButtonClickGameEvent.h"

namespace game {

void SoundManager::Awake() {
    // Looked up before the effects player is added, so the lookup cannot return that one as the
    // music player.
    audioSourceMusic = gameObject().GetComponent<engine::AudioSource>();
    if (!audioSourceMusic) audioSourceMusic = gameObject().AddComponent<engine::AudioSource>();
    audioSourceEffects = gameObject().AddComponent<engine::AudioSource>();
    LoadSounds();
}

void SoundManager::LoadSounds() {
    using T = GameEvent::EventType;
    // The clip names are copied into the table: a name field changed later has no effect on it
    // until LoadSounds runs again. Event kinds without an entry stay silent.
    gameEventSoundDictionary = {
        {T::NotEnoughSupercash, notEnoughSupercash},
        {T::NotEnoughCash, notEnoughSupercash},
        {T::SupercashSpendingChipItem, surpassBoostLevel},
        {T::SupercashPurchase, surpassBoostLevel},
        {T::ObtainSupercashRewardBoostLevel, surpassBoostLevel},
        {T::ObtainMoneyInstantCash, surpassBoostLevel},
        {T::CollectDailyReward, surpassBoostLevel},
        {T::MessageRewardCollected, surpassBoostLevel},
        {T::VoucherRedeemed, surpassBoostLevel},
        {T::SupercashSpendingHireBoostManager, mystery},
        {T::SupercashSpendingUpgradeBoostManager, mystery},
        {T::SupercashSpendingNextEntity, mystery},
        {T::SupercashSpendingRemoveBarrier, SupercashSpending},
        {T::SupercashSpendingReduceBarrierTime, SupercashSpending},
        {T::MoneySpendingUpgradeProducingEntity, levelUp},
        {T::MoneySpendingCreateNewProducingEntity, levelUp},
        {T::MoneySpendingRemoveBarrier, clapping},
        {T::MoneySpendingHireManager, clapping},
        {T::ObtainMoneyIdleCash, idleCash},
        {T::SlotmachinePayout, slotmachineWin},
        {T::SlotmachineBlank, slotmachineLoose},
        {T::SlotmachineWheels, slotmachineWheels},
        {T::StarRating1, starRatingPopup1},
        {T::StarRating2, starRatingPopup2},
        {T::StarRating3, starRatingPopup3},
        {T::StarRating4, starRatingPopup4},
        {T::StarRating5, starRatingPopup5},
    };

    using B = ButtonType;
    // Filled entry by entry, unlike the table above, which is replaced whole; clearing lets a
    // repeated call start from nothing.
    buttonSoundDictionary.clear();
    for (B b : {B::ImageButton, B::FarmStatusButton, B::FarmManagerStatusButton, B::PumpStatusButton,
                B::PumpManagerStatusButton, B::ProductionStatusButton, B::ProductionManagerStatusButton,
                B::TransportStatusButton, B::TransportManagerStatusButton})
        buttonSoundDictionary[b] = openModal;
    for (B b : {B::FarmManagerBoostButton, B::PumpManagerBoostButton, B::ProductionManagerBoostButton,
                B::TransportManagerBoostButton})
        buttonSoundDictionary[b] = applyBoostonManager;
    buttonSoundDictionary[B::DailyRewardNotification] = dailyReward;
    buttonSoundDictionary[B::StartSlotmachineButton] = slotmachineSpin;
    // Their purchase or upgrade event brings its own sound.
    for (B b : {B::BuyWithSupercash, B::BuyWithFiat, B::UpgradeWithCash, B::HireManager, B::SellManager,
                B::AddManagerSkill, B::BarrierWithSupercash, B::BarrierWithCash, B::BarrierCompleted,
                B::NextEntityWithSupercash, B::NextEntityWithCash})
        buttonSoundDictionary[b] = std::nullopt;
}

// Clicks are looked up by button type, everything else by event kind. A click on an enabled
// HireManager button is silent here, and the MoneySpendingHireManager event plays the clapping
// clip.
void SoundManager::PlaySound(const GameEvent& e) {
    if (!withSoundEffects || !audioSourceEffects) return;
    if (e.eventType == GameEvent::EventType::ButtonClick) {
        const auto* click = dynamic_cast<const ButtonClickGameEvent*>(&e);
        if (!click) return;  // not a click record: the bus's handler reports it
        // Comes before the table, so a disabled button gives the same sound whatever its type,
        // even one that is silent when enabled.
        if (!click->interactable) {
            audioSourceEffects->PlayOneShot(defaultButtonDisabledClick);
            return;
        }
        // Three outcomes: no entry plays the default click, an entry with a clip plays that clip,
        // and an entry without one plays nothing. A button meant to be silent therefore needs an
        // entry; leaving it out gives it the default click.
        auto entry = buttonSoundDictionary.find(click->buttonType);
        if (entry == buttonSoundDictionary.end()) {
            audioSourceEffects->PlayOneShot(defaultButtonClick);
        } else if (entry->second) {
            audioSourceEffects->PlayOneShot(*entry->second);
        }
        return;
    }
    auto entry = gameEventSoundDictionary.find(e.eventType);
    if (entry != gameEventSoundDictionary.end()) audioSourceEffects->PlayOneShot(entry->second);
}

void SoundManager::SetWithMusic(bool on) {
    // A repeated "on" must stop here, or it would start a second loop and restart the track.
    if (on == withMusic) return;
    withMusic = on;
    // Raised by both directions. From 0, on gives 1 and starts loop 1, off gives 2, on gives 3 and
    // starts loop 3; loop 1 may linger until its wait is over, then finds 1 instead of 3 and ends.
    ++musicGeneration;
    // Awake has to come first: without a player the switch is remembered but no loop starts.
    if (!audioSourceMusic) return;
    if (!on) {
        audioSourceMusic->Stop();
        return;
    }
    // Set before the loop starts, because the loop takes its waiting time from this clip's length.
    audioSourceMusic->clip = mainMusic;
    StartCoroutine(PlayLoop(audioSourceMusic, musicGeneration));
}

void SoundManager::PauseMainSound() {
    if (!withMusic) return;
    // Pausing the player alone would not be enough: the loop's wait runs on, and this flag keeps
    // it from calling Play when the wait ends.
    paused = true;
    if (audioSourceMusic) audioSourceMusic->Pause();
}

void SoundManager::ResumeMainSound() {
    if (!withMusic) return;
    paused = false;
    if (audioSourceMusic) audioSourceMusic->UnPause();
}

engine::Task<void> SoundManager::PlayLoop(engine::AudioSource* source, int64_t generation) {
    ++runningLoops;
    // Lowers the count through its destructor, so the count is also right when the coroutine is
    // destroyed in the middle of a wait.
    struct Count {
        int32_t& loops;
        ~Count() { --loops; }
    } count{runningLoops};
    // Music switched off and on again within one clip: the earlier loop wakes to a newer generation
    // and ends, so the clip is never restarted by two loops.
    while (withMusic && generation == musicGeneration) {
        if (!paused) {
            source->Play();
            co_await engine::Delay(engine::AudioClips::Length(source->clip));
        } else {
            co_await engine::Delay(1);
        }
    }
}

}  // namespace game
