/*
 * Stores the two sound switches, passes their changes on to the sound component, and puts the
 * player id, the savegame or the build hash on the clipboard with a banner. OnLoaded fills the
 * weak reference that both toggles use, so until it has run a toggle is stored but reaches no
 * sound. Copying the id also feeds a tap counter whose timers wait on the main loop, and enough
 * quick taps lead on to the savegame copy.
 */
#include "services/player/SettingsManager.h"

#include <algorithm>

#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "core/state/InfoBanners.h"
#include "core/state/ServiceCalls.h"
#include "engine/Log.h"
#include "services/analytics/StatisticsTracking.h"
#include "services/player/Clipboard.h"
#include "services/player/SoundManager.h"
#include "ui/localisation/Translator.h"

namespace game {

SettingsManager::SettingsManager(const std::string& key, int32_t number) {
    ServiceCalls::Record("new SettingsManager");
    // With key "player" and number 0 the music switch is stored under
    // "player.SettingsManager.0.isMusicActive"; a change to any part of this path leaves values
    // stored earlier unread.
    baseKey = key + ".SettingsManager." + std::to_string(number);
    isSoundEffectActive = std::make_unique<BoolFromSavegame>(baseKey + ".isSoundEffectActive", true, false);
    isMusicActive = std::make_unique<BoolFromSavegame>(baseKey + ".isMusicActive", true, false);
}

SettingsManager::~SettingsManager() {
    // The pending tap timers must not reach a manager that is gone.
    if (engine::MainLoop* loop = engine::MainLoop::CurrentOrNull()) {
        // The callbacks capture this. The list holds just the timers that have not fired, since
        // each one removes its own id when it runs.
        for (const engine::MainLoop::Id id : tapTimers) loop->Cancel(id);
    }
}

engine::Task<void> SettingsManager::OnLoaded() {
    ServiceCalls::Record("SettingsManager.OnLoaded");
    GameState* root = GameState::InstanceIfExists();
    // Without a root the reference is emptied, which leads to the warning below.
    soundManager = root ? root->SoundManagement : engine::WeakRef<SoundManager>();
    if (SoundManager* sound = soundManager.get()) {
        sound->SetWithSoundEffects(isSoundEffectActive->Value());
        sound->SetWithMusic(isMusicActive->Value());
    } else {
        engine::Log::Warning("[SettingsManager] No sound component: the switches reach no sound");
    }
    return engine::Task<void>::CompletedTask();
}

void SettingsManager::OpenSettingsModal() {
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogClickOnObject("open_settings_modal");
    if (!dialogAvailable) {
        engine::Log::Error("[SettingsManager] no settings dialog");
        return;
    }
    openRequested.OnNext(engine::rx::Unit{});
}

void SettingsManager::OnEffectsToggle(bool isActive) {
    // Stored first, so the choice is kept even when there is no sound component to tell.
    isSoundEffectActive->SetValue(isActive);
    if (SoundManager* sound = soundManager.get()) sound->SetWithSoundEffects(isActive);
}

void SettingsManager::OnMusicToggle(bool isActive) {
    isMusicActive->SetValue(isActive);
    if (SoundManager* sound = soundManager.get()) sound->SetWithMusic(isActive);
}

std::string SettingsManager::GetPlayerId() const {
    GameState* root = GameState::InstanceIfExists();
    // Empty when there is no game state to ask.
    return root ? root->GetFCMToken() : std::string();
}

void SettingsManager::OnCopyPlayerId() {
    Util::SetClipboard(GetPlayerId());
    InfoBanners::Show(Translator::Instance().T("Player ID has been copied successfully."), BANNER_SECONDS);
    TrackCopyIdClicks();
}

void SettingsManager::TrackCopyIdClicks() {
    // Taps at 0, 0.1, 0.2, 0.3 and 0.4 seconds bring the count to 5 before the first expires at
    // 0.7, so the fifth replaces the id on the clipboard with the savegame. The count is not reset
    // there: a sixth tap at 0.5 copies it again.
    ++numberOfCLicks;
    if (numberOfCLicks >= COPY_TAPS_FOR_SAVEGAME) OnCopySavegame();
    // Each tap undoes its own count when its window has passed; several may be pending at once.
    engine::MainLoop* loop = engine::MainLoop::CurrentOrNull();
    if (!loop) return;
    // The timer's id is known only after its callback has been built, so both share this holder;
    // it is filled on return from After and read when the timer fires.
    auto id = std::make_shared<engine::MainLoop::Id>(0);
    *id = loop->After(COPY_TAP_SECONDS, [this, id] {
        --numberOfCLicks;
        tapTimers.erase(std::remove(tapTimers.begin(), tapTimers.end(), *id), tapTimers.end());
    });
    tapTimers.push_back(*id);
}

void SettingsManager::OnCopySavegame() {
    // Without a savegame the clipboard keeps what it held and no savegame banner appears.
    PersistentSavegame* savegame = PersistentSavegame::CurrentOrNull();
    if (!savegame) {
        engine::Log::Warning("[SettingsManager] No savegame to copy");
        return;
    }
    // Saved first, as the support upload does: the tree gets every bound value, not those of the last save.
    savegame->Save();
    Util::SetClipboard(savegame->Data().dump());
    InfoBanners::Show(Translator::Instance().T("Savegame has been copied successfully."), BANNER_SECONDS);
}

void SettingsManager::OnCopyVersion(const std::string& buildCommitHash) {
    Util::SetClipboard(buildCommitHash);
    InfoBanners::Show(Translator::Instance().T("Version has been copied successfully."), BANNER_SECONDS);
}

}  // namespace game
