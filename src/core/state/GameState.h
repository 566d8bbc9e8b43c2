#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/state/SavegameSingleton.h"
#include "core/values/ObservableType.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"

namespace game {

class AdManager;
class BoolFromSavegame;
class ChipsCounter;
class ConfirmationDialogueManager;
class FocusOverlay;
class GlobalOnboarding;
class IAPManager;
class IntNumberFromSavegame;
class InventoryManager;
class InventoryRepository;
class MessagingHandler;
class RewardHandler;
class SettingsManager;
class ShopManager;
class SlotmachineHandler;
class SoundManager;
class StringTypeFromSavegame;
class SupercashCounter;
class TestingModalManager;
class TotalPlaytime;
class UIOverlay;
class VIPManager;
class VoucherHandler;
class WorldHandler;

// The root of the game's state: the game-wide values saved under "general", the game-wide managers,
// whether the game's status endpoint is reachable, and the start-up sequence that takes the game
// scene from a filled scene registry to the first playable frame. Everything reaches it through
// Instance and reads its fields directly.
//
// Managers made by the constructor exist as long as the root; those made by the start-up sequence are
// null until their step ran (rewardHandler stays null while the daily reward is switched off). Scene
// components (SoundManagement, uiOverlay, focusOverlay) come from the scene registry and may be null.
class GameState : public SavegameSingleton<GameState> {
public:
    static constexpr const char* BASE_KEY = "general";
    static constexpr const char* FCM_TOKEN_DEFAULT = "not available";
    static constexpr int32_t STARTUP_STEP_COUNT = 32;
    // Settings::Current().values key of the status endpoint's address. Without one nothing is asked
    // and the check reports reachable: every outside service has a local implementation.
    static constexpr const char* STATUS_ENDPOINT_SETTING = "internet.statusEndpoint";
    static constexpr double STATUS_TIMEOUT_SECONDS = 3.0;
    static constexpr double INTERNET_CHECK_PAUSE_SECONDS = 0.5;

    GameState();
    ~GameState() override;

    // --- fields, read directly by their users ---

    // The result of the last internet check.
    Bool internetAvailable{false};
    // The push-messaging token, also the player id shown to the player.
    std::unique_ptr<StringTypeFromSavegame> FCMToken;
    std::unique_ptr<GlobalOnboarding> globalOnboarding;
    std::unique_ptr<TotalPlaytime> trackedPlaytime;
    engine::WeakRef<SoundManager> SoundManagement;
    std::unique_ptr<VIPManager> VipManager;
    std::unique_ptr<game::AdManager> AdManager;
    std::unique_ptr<IAPManager> IapManager;
    std::unique_ptr<SupercashCounter> SuperCashCounter;
    std::unique_ptr<game::ChipsCounter> ChipsCounter;
    std::unique_ptr<WorldHandler> worldsHandler;
    std::unique_ptr<InventoryRepository> inventoryRepository;
    std::unique_ptr<ShopManager> ShopManagement;
    std::unique_ptr<InventoryManager> InventoryManagement;
    engine::WeakRef<UIOverlay> uiOverlay;
    engine::WeakRef<FocusOverlay> focusOverlay;
    // Made by the views' part of the constructor; shared only so that the root can end it without
    // knowing the view's type.
    std::shared_ptr<ConfirmationDialogueManager> ConfirmationDialogueManagement;
    std::unique_ptr<SettingsManager> SettingsManagement;
    std::unique_ptr<MessagingHandler> messagingHandler;
    std::unique_ptr<VoucherHandler> voucherHandler;
    std::unique_ptr<IntNumberFromSavegame> numberOfWatchedAds;
    std::unique_ptr<IntNumberFromSavegame> numberOfSlotmachineSpins;
    std::unique_ptr<BoolFromSavegame> isBottleneckActive;
    std::unique_ptr<TestingModalManager> testingModalManager;
    std::unique_ptr<SlotmachineHandler> slotmachineHandler;
    std::unique_ptr<RewardHandler> rewardHandler;

    // --- start-up ---

    // Starts the start-up sequence (once per root) and returns at its first wait; the rest runs on
    // the main thread. An exception ends the sequence at its step and is logged as unhandled.
    void OnSavegameWasLoaded() override;
    // The step the sequence began last (0 before it started); published when a step begins.
    IntNumber startupStep{0};
    // All 32 steps are done.
    bool IsLoaded() const { return loaded; }
    // The sequence ended with an exception (logged).
    bool HasStartupFailed() const { return startupTask.IsFaulted(); }

    // --- internet check ---

    // Starts one pass of the check; each pass starts the next 500 ms after its answer, for as long as
    // the root lives and has not been replaced by a game reset (DeleteSavegame).
    void CheckInternetConnection();
    // One status request: true only for an answer with status 200 (no network or HTTP error).
    engine::Task<void> CheckInternetConnectivity(std::function<void(bool)> result);

    // --- push token ---

    void SetFCMToken(const std::string& token);
    // "not available" until a token arrived.
    std::string GetFCMToken() const;

protected:
    // Nothing at quit: the root writes its file only when it is destroyed.
    void OnApplicationQuit() override {}

private:
    engine::Task<void> RunStartupSequence();
    void BeginStep(int32_t step);
    void BindFCMToken();
    void OnInternetChecked(bool reachable);
    engine::Task<void> ContinueInternetCheck(bool reachable);

    engine::Task<void> startupTask;
    bool loaded = false;
};

}  // namespace game
