/*
 * Builds the root's values and managers, then brings the game up in 32 numbered steps inside one
 * coroutine. The constructor makes what can exist before the start-up; OnSavegameWasLoaded starts
 * the sequence, which makes the remaining objects and finishes each awaited load before the next
 * step begins. From step 4 on, a separate chain of coroutines keeps internetAvailable current: a
 * pass asks, publishes, pauses and starts its successor. The startupStep value, the loaded flag
 * and the kept startupTask together tell how far the sequence came and whether it failed.
 */
#include "core/state/GameState.h"

#include <stdexcept>

#include "ads/views/AdBoostModalHandler.h"
#include "ads/AdManager.h"
#include "ads/views/ForcedAdSpinnerModalHandler.h"
#include "chain/BalancingHandler.h"
#include "chain/IdleCashHandler.h"
#include "chain/views/ChainStatisticsViews.h"
#include "chain/views/CollectIdleCashPresenter.h"
#include "chain/views/PrestigeModalHandler.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/ServiceCalls.h"
#include "core/values/TotalPlaytime.h"
#include "economy/boosts/InventoryManager.h"
#include "economy/boosts/InventoryRepository.h"
#include "economy/rewards/RewardHandler.h"
#include "economy/rewards/VoucherHandler.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/VIPManager.h"
#include "economy/slotmachine/SlotmachineHandler.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/TypeName.h"
#include "entities/views/TreeModalHandler.h"
#include "liveops/messaging/FCMHandler.h"
#include "liveops/messaging/MessagingHandler.h"
#include "liveops/offers/IAPManager.h"
#include "liveops/views/OfferModalHandler.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "onboarding/views/FocusOverlay.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "services/analytics/StatisticsTracking.h"
#include "services/player/RatingManager.h"
#include "services/player/SettingsManager.h"
#include "services/player/SoundManager.h"
#include "services/views/DebugModalHandler.h"
#include "services/testmode/TestingModalManager.h"
#include "ui/views/dialogs/AnimationManager.h"
#include "ui/views/dialogs/ConfirmationDialogueManager.h"
#include "ui/hud/ScrollingHandler.h"
#include "ui/views/hud/UIOverlay.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/LoadingModalHandler.h"
#include "world/worlds/WorldHandler.h"

namespace game {

namespace {

// A game-wide service is null only once the game is ending; the start-up then stops at that step
// with a clear error rather than a null dereference.
template <class T>
T& Require(T* service) {
    // Thrown inside the sequence, this ends the coroutine: no later step runs and loaded stays
    // false. The type name in the message tells which of the many services checked this way was
    // null.
    if (!service) throw std::runtime_error(engine::TypeName<T>() + " is no longer available (the game is ending)");
    return *service;
}

// A scene object the registry should hold. Without one (no game scene, or one without it) the step
// that loads it is skipped, so the rest of the game can still start.
template <class T>
T* FromRegistry(engine::WeakRef<T> LoadedGameObject::*field, const char* name) {
    // The field comes in as a member pointer, so one function serves soundManager, uiOverlay and
    // focusOverlay. A missing registry and an empty field both end as null and get the same
    // warning.
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    T* found = registry ? (registry->*field).get() : nullptr;
    if (!found) engine::Log::Warning(std::string("GameState: the scene registry holds no ") + name + "; its start-up step is skipped");
    return found;
}

}  // namespace

// Managers made here exist early but are loaded later by their own step, for example VipManager in
// step 6 and ShopManagement in step 23. Code that runs in between may hold them but must not count
// on loaded contents.
GameState::GameState() {
    // The savegame store was created by the loading scene, so every value starts from the saved state.
    trackedPlaytime = std::make_unique<TotalPlaytime>(BASE_KEY);
    VipManager = std::make_unique<VIPManager>();
    SuperCashCounter = std::make_unique<SupercashCounter>(std::string(BASE_KEY) + ".supercash", 0);
    // The game:: prefix is needed because the member of the same name hides the class inside
    // GameState; AdManager in step 11 needs it too.
    ChipsCounter = std::make_unique<game::ChipsCounter>(std::string(BASE_KEY) + ".chips", 0);
    worldsHandler = std::make_unique<WorldHandler>();
    inventoryRepository = std::make_unique<InventoryRepository>();
    ShopManagement = std::make_unique<ShopManager>();
    ConfirmationDialogueManagement = std::make_unique<ConfirmationDialogueManager>();
    SettingsManagement = std::make_unique<SettingsManager>(BASE_KEY, 0);
    messagingHandler = std::make_unique<MessagingHandler>(BASE_KEY);
    voucherHandler = std::make_unique<VoucherHandler>(BASE_KEY);
    numberOfWatchedAds = std::make_unique<IntNumberFromSavegame>(std::string(BASE_KEY) + ".numberOfWatchedAds", 0, false);
    numberOfSlotmachineSpins =
        std::make_unique<IntNumberFromSavegame>(std::string(BASE_KEY) + ".numberOfSlotmachineSpins", 0, false);
    isBottleneckActive = std::make_unique<BoolFromSavegame>(std::string(BASE_KEY) + ".isBottleneckActive", true, false);
}

// Defined here, where the managers' headers are included: the class header only forward-declares
// them, and unique_ptr needs the complete type to delete its object.
GameState::~GameState() = default;

// --- start-up ---

void GameState::OnSavegameWasLoaded() {
    // The task is kept after it was started, so its validity doubles as the "already started" mark
    // and HasStartupFailed can still ask it for an exception.
    if (startupTask.IsValid()) {
        engine::Log::Warning("GameState: the start-up sequence already ran on this root; not started again");
        return;
    }
    startupTask = RunStartupSequence();
    engine::Forget(startupTask, "GameState start-up");
}

// Called before the work of a step, so after a failure the value names the step that failed: an
// exception in step 8 leaves startupStep at 8.
void GameState::BeginStep(int32_t step) { startupStep.SetValue(step); }

engine::Task<void> GameState::RunStartupSequence() {
    BeginStep(1);
    engine::Log::Info("ONLOADED GAMESTATE");

    BeginStep(2);
    Require(ScrollingHandler::Instance()).OnSavegameWasLoaded();

    BeginStep(3);
    BindFCMToken();

    BeginStep(4);
    // Not awaited: the check goes on beside the sequence, and a slow answer does not hold up step
    // 5.
    CheckInternetConnection();

    BeginStep(5);
    co_await trackedPlaytime->OnLoaded();

    BeginStep(6);
    co_await VipManager->OnLoaded();

    BeginStep(7);
    globalOnboarding = std::make_unique<GlobalOnboarding>(BASE_KEY);
    co_await globalOnboarding->OnLoaded();

    BeginStep(8);
    co_await Require(BalancingHandler::Instance()).OnLoaded();

    BeginStep(9);
    co_await Require(LoadingModalHandler::Instance()).OnLoaded();

    BeginStep(10);
    co_await Require(PrestigeModalHandler::Instance()).OnLoaded();

    BeginStep(11);
    AdManager = std::make_unique<game::AdManager>();
    AdManager->OnLoaded();

    BeginStep(12);
    SoundManagement = FromRegistry(&LoadedGameObject::soundManager, "soundManager");

    BeginStep(13);
    IapManager = std::make_unique<IAPManager>();
    IapManager->OnLoaded();

    BeginStep(14);
    // The first two take IapManager and VipManager from the root.
    Require(IdleCashHandler::Instance()).OnLoaded();
    Require(CollectIdleCashPresenter::Instance()).OnLoaded();
    // Before the chains load: their statistics get their dialogs as they are made.
    Require(ChainStatisticsViews::Instance());
    Require(AdBoostModalHandler::Instance()).OnLoaded();
    Require(TreeModalHandler::Instance()).OnLoaded();
    Require(OfferModalHandler::Instance()).OnLoaded();
    Require(DebugModalHandler::Instance()).OnLoaded();

    BeginStep(15);
    slotmachineHandler = std::make_unique<SlotmachineHandler>();

    BeginStep(16);
    uiOverlay = FromRegistry(&LoadedGameObject::uiOverlay, "uiOverlay");
    // Without an overlay just the load is skipped; the step still counts as begun and the sequence
    // goes on.
    if (UIOverlay* overlay = uiOverlay.get()) co_await overlay->OnLoaded();

    BeginStep(17);
    focusOverlay = FromRegistry(&LoadedGameObject::focusOverlay, "focusOverlay");
    if (FocusOverlay* overlay = focusOverlay.get()) co_await overlay->OnLoaded();

    BeginStep(18);
    co_await Require(AnimationManager::Instance()).OnLoaded();

    BeginStep(19);
    InventoryManagement = std::make_unique<InventoryManager>(BASE_KEY, 0);

    BeginStep(20);
    ConfirmationDialogueManagement->OnLoaded();

    BeginStep(21);
    // The first playable frame is reached in here; from now on the current world and chain exist.
    co_await worldsHandler->OnLoaded();

    BeginStep(22);
    co_await InventoryManagement->OnLoaded();

    BeginStep(23);
    co_await ShopManagement->OnLoaded();

    BeginStep(24);
    co_await messagingHandler->OnLoaded();

    BeginStep(25);
    co_await Require(FCMHandler::Instance()).OnLoaded();

    BeginStep(26);
    co_await SettingsManagement->OnLoaded();

    BeginStep(27);
    co_await Require(RatingManager::Instance()).OnLoaded();

    BeginStep(28);
    co_await voucherHandler->OnLoaded();

    BeginStep(29);
    // The toggle is read once, at this step. When it is off, rewardHandler stays null and step 30
    // follows directly, so users of rewardHandler must test it.
    if (FeatureToggles::Instance().ENABLE_DAILY_REWARD) {
        rewardHandler = std::make_unique<RewardHandler>(BASE_KEY, 0);
        co_await rewardHandler->OnLoaded();
    }

    BeginStep(30);
    testingModalManager = std::make_unique<TestingModalManager>();
    testingModalManager->OnLoaded();

    BeginStep(31);
    Require(StatisticsTracking::Instance()).LogGameIsLoaded();

    BeginStep(32);
    Require(ForcedAdSpinnerModalHandler::Instance()).OnLoaded();

    // Reached when no step threw. IsLoaded therefore still answers false while steps 31 and 32
    // run.
    loaded = true;
}

// --- internet check ---

void GameState::CheckInternetConnection() {
    // The device knows it is offline: say so now, the request below still goes out.
    if (engine::Network::Reachability() == engine::Network::NetworkReachability::NotReachable) {
        internetAvailable.SetValue(false);
    }
    try {
        // The next pass is started from this one's answer, so an exception caught here leaves
        // nothing to start it and the checking stops, as the log text says. A call from elsewhere
        // starts a chain of its own beside one that is already running.
        StartCoroutine(CheckInternetConnectivity([this](bool reachable) { OnInternetChecked(reachable); }));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("POTENTIAL ERROR: the internet check ends: ") + e.what());
    } catch (...) {
        engine::Log::Error("POTENTIAL ERROR: the internet check ends");
    }
}

// The callback is taken by value so that the coroutine holds its own copy across the wait; a
// reference could outlive the caller's object.
engine::Task<void> GameState::CheckInternetConnectivity(std::function<void(bool)> result) {
    const std::string endpoint = engine::Settings::Current().Get(STATUS_ENDPOINT_SETTING);
    // Stays true when the endpoint setting is empty, because the request below is then skipped.
    bool reachable = true;
    if (!endpoint.empty()) {
        const engine::HttpResponse response =
            co_await engine::HttpClient::Current().Send(engine::HttpRequest::Head(endpoint, STATUS_TIMEOUT_SECONDS));
        // All three conditions must hold: an answer with status 204 and no error still counts as
        // unreachable.
        reachable = !response.isNetworkError && !response.isHttpError && response.statusCode == 200;
    }
    result(reachable);
}

// The callback is a plain function and cannot wait, so the pause before the next pass gets a
// coroutine of its own.
void GameState::OnInternetChecked(bool reachable) { StartCoroutine(ContinueInternetCheck(reachable)); }

engine::Task<void> GameState::ContinueInternetCheck(bool reachable) {
    // Every pass publishes, also an unchanged value.
    internetAvailable.SetValue(reachable);
    // The pause begins after the answer, so passes do not overlap within a chain: a reply after
    // 0.2 s gives a pass about every 0.7 s, a request that runs into its 3 s limit about every 3.5
    // s. The replaced-root test comes after the pause, because a reset may happen during it.
    co_await engine::Delay(INTERNET_CHECK_PAUSE_SECONDS);
    // A root replaced by a game reset stays alive but is nobody's root any more: its check ends.
    if (ignoreSave) co_return;
    CheckInternetConnection();
}

// --- push token ---

void GameState::BindFCMToken() {
    // Step 3 and SetFCMToken both come through here, in either order. The guard keeps the first
    // binding, so a token set early is not replaced by a new object in step 3.
    if (!FCMToken) {
        FCMToken = std::make_unique<StringTypeFromSavegame>(std::string(BASE_KEY) + ".FCMToken", FCM_TOKEN_DEFAULT, false);
    }
}

void GameState::SetFCMToken(const std::string& token) {
    // A token that arrives before its step is kept, not lost to the binding made later.
    BindFCMToken();
    FCMToken->SetValue(token);
}

// Before the binding exists this returns the same default text the binding is made with, so
// callers need no null test.
std::string GameState::GetFCMToken() const { return FCMToken ? FCMToken->Value() : FCM_TOKEN_DEFAULT; }

}  // namespace game
