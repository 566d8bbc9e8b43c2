// The game-state root's managers and its start-up sequence: they reach every subsystem, so they
// live here at the top of the game library rather than in core. The views' parts of each step come
// from ViewStartupSteps.
#include "ads/AdManager.h"
#include "chain/BalancingHandler.h"
#include "chain/IdleCashHandler.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "core/values/Price.h"
#include "core/values/TotalPlaytime.h"
#include "economy/boosts/InventoryManager.h"
#include "economy/boosts/InventoryRepository.h"
#include "economy/rewards/RewardHandler.h"
#include "economy/rewards/VoucherHandler.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/VIPManager.h"
#include "economy/slotmachine/SlotmachineHandler.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"
#include "liveops/messaging/FCMHandler.h"
#include "liveops/messaging/MessagingHandler.h"
#include "liveops/offers/IAPManager.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "services/analytics/StatisticsTracking.h"
#include "services/player/RatingManager.h"
#include "services/player/SettingsManager.h"
#include "services/player/SoundManager.h"
#include "services/testmode/TestingModalManager.h"
#include "startup/StartupTools.h"
#include "startup/ViewStartupSteps.h"
#include "ui/hud/ScrollingHandler.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

using startup::FromRegistry;
using startup::Require;

namespace {

// What prices are checked against: the bottle-cap wallet and the cash of the world on screen.
Price::Balances GameBalances() {
    // Each balance is filled in on its own: a missing wallet, world or money counter leaves that
    // one at its default. Prices can be checked this way even before step 21 has loaded a world.
    Price::Balances balances;
    GameState* root = GameState::InstanceIfExists();
    if (root && root->SuperCashCounter) balances.bottleCaps = root->SuperCashCounter->Value();
    if (root && root->worldsHandler) {
        if (GenericWorld* world = root->worldsHandler->GetCurrentWorld();
            world && world->worldMetrics && world->worldMetrics->moneyCounter) {
            balances.cash = world->worldMetrics->moneyCounter->Value();
        }
    }
    return balances;
}

}  // namespace

// Makes only the managers that must exist from the first moment; their OnLoaded calls wait for
// RunStartupSequence. The onboarding, ad, purchase, slot-machine, inventory, reward and testing
// managers are made in their own steps, so code that runs earlier finds them null.
GameState::GameState() {
    // The lambda captures nothing and looks the root up at each check, so it can stay registered
    // after this root is gone.
    Price::SetBalanceSource([] { return GameBalances(); });
    // The savegame store was created by the loading scene, so every value starts from the saved state.
    trackedPlaytime = std::make_unique<TotalPlaytime>(BASE_KEY);
    VipManager = std::make_unique<VIPManager>();
    SuperCashCounter = std::make_unique<SupercashCounter>(std::string(BASE_KEY) + ".supercash", 0);
    // The game:: is needed because inside this class the plain name means the member ChipsCounter
    // and not the type.
    ChipsCounter = std::make_unique<game::ChipsCounter>(std::string(BASE_KEY) + ".chips", 0);
    worldsHandler = std::make_unique<WorldHandler>();
    inventoryRepository = std::make_unique<InventoryRepository>();
    ShopManagement = std::make_unique<ShopManager>();
    // The confirmation dialogues' manager.
    ViewStartupSteps::MakeRootParts(*this);
    SettingsManagement = std::make_unique<SettingsManager>(BASE_KEY, 0);
    messagingHandler = std::make_unique<MessagingHandler>(BASE_KEY);
    voucherHandler = std::make_unique<VoucherHandler>(BASE_KEY);
    // The text after BASE_KEY is part of the key of the saved value. Under another suffix the
    // value would start from the default given here, 0 or true, instead of the player's stored
    // one.
    numberOfWatchedAds = std::make_unique<IntNumberFromSavegame>(std::string(BASE_KEY) + ".numberOfWatchedAds", 0, false);
    numberOfSlotmachineSpins =
        std::make_unique<IntNumberFromSavegame>(std::string(BASE_KEY) + ".numberOfSlotmachineSpins", 0, false);
    isBottleneckActive = std::make_unique<BoolFromSavegame>(std::string(BASE_KEY) + ".isBottleneckActive", true, false);
}

// Defaulted here and not in the header, because deleting what the unique_ptrs hold needs the
// complete types included above.
GameState::~GameState() = default;

// The steps run strictly one after another, as each co_await ends before the next BeginStep. An
// exception, such as one from Require, leaves the coroutine at that step: later steps do not run
// and loaded is not set.
engine::Task<void> GameState::RunStartupSequence() {
    BeginStep(1);
    engine::Log::Info("ONLOADED GAMESTATE");
    co_await ViewStartupSteps::Run(1, *this);

    BeginStep(2);
    Require(ScrollingHandler::Instance()).OnSavegameWasLoaded();
    co_await ViewStartupSteps::Run(2, *this);

    BeginStep(3);
    BindFCMToken();
    co_await ViewStartupSteps::Run(3, *this);

    BeginStep(4);
    CheckInternetConnection();
    co_await ViewStartupSteps::Run(4, *this);

    BeginStep(5);
    co_await trackedPlaytime->OnLoaded();
    co_await ViewStartupSteps::Run(5, *this);

    BeginStep(6);
    co_await VipManager->OnLoaded();
    co_await ViewStartupSteps::Run(6, *this);

    BeginStep(7);
    globalOnboarding = std::make_unique<GlobalOnboarding>(BASE_KEY);
    co_await globalOnboarding->OnLoaded();
    co_await ViewStartupSteps::Run(7, *this);

    BeginStep(8);
    // Awaited in full, so the steps after it, the loading of the worlds in step 21 among them,
    // start with the balancing handler loaded.
    co_await Require(BalancingHandler::Instance()).OnLoaded();
    co_await ViewStartupSteps::Run(8, *this);

    // The loading screen's and the prestige dialog's handlers.
    BeginStep(9);
    co_await ViewStartupSteps::Run(9, *this);

    BeginStep(10);
    // The root has no work of its own here. The number still counts, because view parts are
    // registered by step number; renumbering a step means changing its ViewStartupSteps::Add call
    // too.
    co_await ViewStartupSteps::Run(10, *this);

    BeginStep(11);
    // Qualified for the same reason as ChipsCounter in the constructor: the member has the name of
    // the type.
    AdManager = std::make_unique<game::AdManager>();
    AdManager->OnLoaded();
    co_await ViewStartupSteps::Run(11, *this);

    BeginStep(12);
    // Can be null when the scene registry has no sound manager; FromRegistry then logs a warning
    // and the start-up goes on.
    SoundManagement = FromRegistry(&LoadedGameObject::soundManager, "soundManager");
    co_await ViewStartupSteps::Run(12, *this);

    BeginStep(13);
    // Has to stay ahead of step 14, where the idle-cash handler takes this pointer from the root
    // and would otherwise get null.
    IapManager = std::make_unique<IAPManager>();
    IapManager->OnLoaded();
    co_await ViewStartupSteps::Run(13, *this);

    BeginStep(14);
    // Takes IapManager and VipManager from the root, as the boost dialog's handler after it does.
    Require(IdleCashHandler::Instance()).OnLoaded();
    co_await ViewStartupSteps::Run(14, *this);

    BeginStep(15);
    // Only made here. Its presenter is loaded much later, by the view part of step 29.
    slotmachineHandler = std::make_unique<SlotmachineHandler>();
    co_await ViewStartupSteps::Run(15, *this);

    // The HUD, the focus overlay and the animations.
    BeginStep(16);
    co_await ViewStartupSteps::Run(16, *this);

    BeginStep(17);
    co_await ViewStartupSteps::Run(17, *this);

    BeginStep(18);
    co_await ViewStartupSteps::Run(18, *this);

    BeginStep(19);
    // Made two steps before the worlds load, so the pointer is set by then, but its own OnLoaded
    // waits until step 22, when a current world exists.
    InventoryManagement = std::make_unique<InventoryManager>(BASE_KEY, 0);
    co_await ViewStartupSteps::Run(19, *this);

    // The confirmation dialogues.
    BeginStep(20);
    co_await ViewStartupSteps::Run(20, *this);

    BeginStep(21);
    // The first playable frame is reached in here; from now on the current world and chain exist.
    co_await worldsHandler->OnLoaded();
    co_await ViewStartupSteps::Run(21, *this);

    BeginStep(22);
    co_await InventoryManagement->OnLoaded();
    co_await ViewStartupSteps::Run(22, *this);

    BeginStep(23);
    // The shop's presenter is already loaded at this point, by the view part of step 21.
    co_await ShopManagement->OnLoaded();
    co_await ViewStartupSteps::Run(23, *this);

    BeginStep(24);
    co_await messagingHandler->OnLoaded();
    co_await ViewStartupSteps::Run(24, *this);

    BeginStep(25);
    co_await Require(FCMHandler::Instance()).OnLoaded();
    co_await ViewStartupSteps::Run(25, *this);

    BeginStep(26);
    // The settings manager has existed since the constructor; the settings presenter is loaded
    // right after this, in the same step.
    co_await SettingsManagement->OnLoaded();
    co_await ViewStartupSteps::Run(26, *this);

    BeginStep(27);
    co_await Require(RatingManager::Instance()).OnLoaded();
    co_await ViewStartupSteps::Run(27, *this);

    BeginStep(28);
    co_await voucherHandler->OnLoaded();
    co_await ViewStartupSteps::Run(28, *this);

    BeginStep(29);
    // The switch is read once, here. When it is off, rewardHandler stays null and the step's view
    // part passes over the reward presenter but still loads the slot machine's.
    if (FeatureToggles::Instance().ENABLE_DAILY_REWARD) {
        rewardHandler = std::make_unique<RewardHandler>(BASE_KEY, 0);
        co_await rewardHandler->OnLoaded();
    }
    co_await ViewStartupSteps::Run(29, *this);

    BeginStep(30);
    // Must come before the view part of this step: TestingPresenter::OnLoaded looks the manager up
    // through the root and gives up with an error if it finds none.
    testingModalManager = std::make_unique<TestingModalManager>();
    testingModalManager->OnLoaded();
    co_await ViewStartupSteps::Run(30, *this);

    BeginStep(31);
    // Logged only when steps 1 to 30 have ended without an exception, though the spinner's step 32
    // is still to come.
    Require(StatisticsTracking::Instance()).LogGameIsLoaded();
    co_await ViewStartupSteps::Run(31, *this);

    // The forced ad's spinner.
    BeginStep(32);
    co_await ViewStartupSteps::Run(32, *this);

    // Set last, so it is true only after all the steps and their view parts have finished.
    loaded = true;
}

}  // namespace game
