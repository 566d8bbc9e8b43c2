/*
 * Fills the table of view work that the game's start-up runs step by step. RegisterViewStartup
 * only stores lambdas: the root part runs while GameState is constructed, the others when
 * RunStartupSequence reaches their number. A part may rely on what the root has made up to and
 * including its own step. Services fetched through Require stop the start-up when they are gone,
 * while absent scene objects and root managers are passed over.
 */
#include "startup/views/ViewStartup.h"

#include <memory>

#include "ads/views/AdBoostModalHandler.h"
#include "ads/views/ForcedAdSpinnerModalHandler.h"
#include "chain/views/ChainStatisticsViews.h"
#include "chain/views/CollectIdleCashPresenter.h"
#include "chain/views/PrestigeModalHandler.h"
#include "core/state/GameState.h"
#include "economy/views/BuyItemModalPresenter.h"
#include "entities/views/TreeModalHandler.h"
#include "liveops/views/OfferModalHandler.h"
#include "economy/views/ProductOfferModal.h"
#include "onboarding/views/FocusOverlay.h"
#include "services/views/DebugModalHandler.h"
#include "services/views/RatingPresenter.h"
#include "economy/rewards/VoucherHandler.h"
#include "economy/views/VoucherPresenter.h"
#include "economy/rewards/RewardHandler.h"
#include "economy/views/RewardPresenter.h"
#include "economy/slotmachine/SlotmachineHandler.h"
#include "economy/views/SlotmachinePresenter.h"
#include "liveops/messaging/MessagingHandler.h"
#include "liveops/views/MessagingPresenter.h"
#include "services/views/SettingsPresenter.h"
#include "economy/views/InventoryModal.h"
#include "economy/views/NewShopModal.h"
#include "services/views/TestingPresenter.h"
#include "startup/StartupTools.h"
#include "supervisors/views/SupervisorScreens.h"
#include "startup/ViewStartupSteps.h"
#include "ui/views/dialogs/AnimationManager.h"
#include "ui/views/dialogs/ConfirmationDialogueManager.h"
#include "ui/views/hud/UIOverlay.h"
#include "world/views/ChainScene.h"
#include "world/views/LoadingModalHandler.h"
#include "world/views/WorldHandlerViews.h"

namespace game {

using startup::FromRegistry;
using startup::Require;

void RegisterViewStartup() {
    // Stands before the check below, so it runs at every call and not just the first.
    ChainScene::RegisterSceneSource();
    // A second registration would append every part again, and each handler would then be loaded
    // twice in its step.
    if (!ViewStartupSteps::IsEmpty()) return;

    // The shared pointer keeps the deleter made here, where the class is complete, so the game
    // library can destroy the manager without knowing its type.
    ViewStartupSteps::AddToRoot([](GameState& root) {
        root.ConfirmationDialogueManagement = std::make_shared<ConfirmationDialogueManager>();
    });
    // Parts of the same step run in the order they were added, so any that this call adds come
    // ahead of those below.
    WorldHandlerViews::Register();
    // Hands the handler's task back instead of awaiting it; Run awaits it, so the step still lasts
    // until the load is done.
    ViewStartupSteps::Add(9, [](GameState&) { return Require(LoadingModalHandler::Instance()).OnLoaded(); });
    ViewStartupSteps::Add(10, [](GameState&) { return Require(PrestigeModalHandler::Instance()).OnLoaded(); });
    // This OnLoaded is a plain call. The co_return turns the lambda into a coroutine, which gives
    // Run the task it expects.
    ViewStartupSteps::Add(13, [](GameState&) -> engine::Task<void> {
        Require(BuyItemModalPresenter::Instance()).OnLoaded();
        co_return;
    });
    // Runs after the root has loaded its idle-cash handler in this step, and after step 13 has set
    // the purchase manager.
    ViewStartupSteps::Add(14, [](GameState&) -> engine::Task<void> {
        Require(CollectIdleCashPresenter::Instance()).OnLoaded();
        // Before the chains load: their statistics get their dialogs as they are made.
        Require(ChainStatisticsViews::Instance());
        Require(SupervisorScreens::Instance());
        Require(AdBoostModalHandler::Instance()).OnLoaded();
        Require(TreeModalHandler::Instance()).OnLoaded();
        Require(OfferModalHandler::Instance()).OnLoaded();
        Require(ProductOfferManager::Instance()).Initialize();
        Require(DebugModalHandler::Instance()).OnLoaded();
        co_return;
    });
    // Like the other coroutine lambdas here it captures nothing and holds the root by reference,
    // so the root has to outlive the step while it is suspended.
    ViewStartupSteps::Add(16, [](GameState& root) -> engine::Task<void> {
        root.uiOverlay = FromRegistry(&LoadedGameObject::uiOverlay, "uiOverlay");
        // Without an overlay in the scene the step ends here and the start-up continues.
        if (UIOverlay* overlay = root.uiOverlay.get()) co_await overlay->OnLoaded();
    });
    ViewStartupSteps::Add(17, [](GameState& root) -> engine::Task<void> {
        root.focusOverlay = FromRegistry(&LoadedGameObject::focusOverlay, "focusOverlay");
        if (FocusOverlay* overlay = root.focusOverlay.get()) co_await overlay->OnLoaded();
    });
    ViewStartupSteps::Add(18, [](GameState&) { return Require(AnimationManager::Instance()).OnLoaded(); });
    ViewStartupSteps::Add(20, [](GameState& root) -> engine::Task<void> {
        // A root made before the views registered has none.
        if (ConfirmationDialogueManager* manager = root.ConfirmationDialogueManagement.get()) manager->OnLoaded();
        co_return;
    });
    // Registered ahead of step 21 but run after it: the steps are found by number, so the order of
    // these calls matters only within one step.
    ViewStartupSteps::Add(22, [](GameState&) { return Require(InventoryPresenter::Instance()).OnLoaded(); });
    ViewStartupSteps::Add(21, [](GameState&) { return Require(ShopPresenter::Instance()).OnLoaded(); });
    // Before the messages are rebuilt, so that a stored pop-up finds its dialog.
    ViewStartupSteps::Add(23, [](GameState& root) -> engine::Task<void> {
        if (MessagingHandler* messages = root.messagingHandler.get()) Require(MessagingPresenter::Instance()).OnLoaded(*messages);
        co_return;
    });
    ViewStartupSteps::Add(26, [](GameState&) { return Require(SettingsPresenter::Instance()).OnLoaded(); });
    ViewStartupSteps::Add(27, [](GameState&) { return Require(RatingPresenter::Instance()).OnLoaded(); });
    // The root has already awaited the voucher handler's own load in this step, so the presenter
    // receives a loaded one.
    ViewStartupSteps::Add(28, [](GameState& root) -> engine::Task<void> {
        if (VoucherHandler* vouchers = root.voucherHandler.get()) co_await Require(VoucherPresenter::Instance()).OnLoaded(*vouchers);
    });
    ViewStartupSteps::Add(29, [](GameState& root) -> engine::Task<void> {
        // Null when the daily reward is switched off. The slot machine is tested separately, so
        // its presenter loads either way, after the rewards' one.
        if (RewardHandler* rewards = root.rewardHandler.get()) co_await Require(RewardPresenter::Instance()).OnLoaded(*rewards);
        if (SlotmachineHandler* machine = root.slotmachineHandler.get())
            co_await Require(SlotmachinePresenter::Instance()).OnLoaded(*machine);
    });
    ViewStartupSteps::Add(30, [](GameState&) -> engine::Task<void> {
        // Relies on the root having made its testing manager just before, in the same step.
        Require(TestingPresenter::Instance()).OnLoaded();
        co_return;
    });
    // The last part of the start-up; an exception here would still keep the root from being marked
    // as loaded.
    ViewStartupSteps::Add(32, [](GameState&) -> engine::Task<void> {
        Require(ForcedAdSpinnerModalHandler::Instance()).OnLoaded();
        co_return;
    });
}

}  // namespace game
