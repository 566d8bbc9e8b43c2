#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameEntity.h"
#include "engine/MainLoop.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"

namespace game {

class SoundManager;

// The settings, saved under key + ".SettingsManager." + number: the music and effects switches, which
// it hands to the sound component at load and on every change, and the copy tools. The dialog is the
// presenter's (services/views/SettingsPresenter): it opens on openRequested and reports back here.
class SettingsManager : public GameEntity {
public:
    // A copy-id tap counts this long; this many counted taps copy the whole savegame.
    static constexpr double COPY_TAP_SECONDS = 0.7;
    static constexpr int32_t COPY_TAPS_FOR_SAVEGAME = 5;
    static constexpr double BANNER_SECONDS = 2;

    SettingsManager(const std::string& key, int32_t number);
    ~SettingsManager() override;

    // Hands both switches to the root's sound component; complete when returned.
    engine::Task<void> OnLoaded();
    // Reported, then asked of the dialog; without a dialog only a log line.
    void OpenSettingsModal();

    void OnEffectsToggle(bool isActive);
    void OnMusicToggle(bool isActive);
    // The player id to the clipboard with its banner, then the tap is counted.
    void OnCopyPlayerId();
    void TrackCopyIdClicks();
    // The compact JSON of the whole savegame tree to the clipboard.
    void OnCopySavegame();
    void OnCopyVersion(const std::string& buildCommitHash);

    // The push token, or its "not available" default.
    std::string GetPlayerId() const;
    int32_t CountedCopyTaps() const { return numberOfCLicks; }

    // --- for the dialog ---
    engine::rx::Subject<engine::rx::Unit> openRequested;
    void SetDialogAvailable(bool available) { dialogAvailable = available; }

    std::unique_ptr<BoolFromSavegame> isSoundEffectActive;
    std::unique_ptr<BoolFromSavegame> isMusicActive;

private:
    engine::WeakRef<SoundManager> soundManager;
    int32_t numberOfCLicks = 0;
    std::vector<engine::MainLoop::Id> tapTimers;
    bool dialogAvailable = false;
};

}  // namespace game
