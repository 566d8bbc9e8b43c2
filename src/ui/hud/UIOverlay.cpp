/*
 * Builds the HUD bars, owns the logic objects that drive them and passes view, chain and scroll
 * changes on. BuildBars has to run before OnLoaded, which hands each finished bar to its logic. A
 * view or chain set before OnLoaded is stored but reaches no logic object.
 */
#include "ui/hud/UIOverlay.h"

#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "ui/hud/BottomBar.h"
#include "ui/hud/NotificationBar.h"
#include "ui/hud/ScrollBar.h"
#include "ui/hud/ScrollingHandler.h"
#include "ui/hud/TopBar.h"
#include "world/worlds/WorldHandler.h"

namespace game {

UIOverlay::UIOverlay() = default;

// Defined here, where the logic types are complete, as destroying a unique_ptr to them requires.
UIOverlay::~UIOverlay() = default;

ScrollBar* UIOverlay::GetScrollBar() const {
    return scrollBar.get();
}

TopBar* UIOverlay::GetTopBar() const {
    return topbar.get();
}

NotificationBar* UIOverlay::GetNotificationBar() const {
    return notificationBar.get();
}

BottomBar* UIOverlay::GetBottomBar() const {
    return bottomBar.get();
}

BottomBar* UIOverlay::GetBottomBarWorldModal() const {
    return bottomBarWorldModal.get();
}

void UIOverlay::SetCurrentView(CurrentView view) {
    currentView = view;
    if (BottomBar* worldBar = bottomBarWorldModal.get())
        worldBar->gameObject().SetActive(view == CurrentView::WorldContext);
    if (!topBarLogic) return;
    GameState* root = GameState::InstanceIfExists();
    // The world may be null here; the top bar logic then just ends its old bindings.
    GenericWorld* world = root && root->worldsHandler ? root->worldsHandler->GetCurrentWorld() : nullptr;
    topBarLogic->SetCurrentView(static_cast<int32_t>(view), world);
}

// Each bar is built only if it is missing, so a repeated call adds no duplicates.
void UIOverlay::BuildBars() {
    if (!topbar) topbar = TopBar::Build(gameObject());
    if (!notificationBar) notificationBar = NotificationBar::Build(gameObject());
    if (!bottomBar) bottomBar = BottomBar::Build(gameObject());
    if (!bottomBarWorldModal) {
        bottomBarWorldModal = BottomBar::Build(gameObject(), "BottomBarWorldModal");
        // Stays hidden until SetCurrentView selects the world context.
        bottomBarWorldModal->gameObject().SetActive(false);
    }
    if (!scrollBar) scrollBar = ScrollBar::Build(gameObject());
}

engine::Task<void> UIOverlay::OnLoaded() {
    ServiceCalls::Record("UIOverlay.OnLoaded");
    topBarLogic = std::make_unique<TopBarLogic>();
    topBarLogic->SetTopBar(topbar.get());
    bottomBarLogic = std::make_unique<BottomBarLogic>();
    bottomBarLogic->SetBottomBar(bottomBar.get());
    notificationBarLogic = std::make_unique<NotificationBarLogic>();
    notificationBarLogic->SetNotificationBar(notificationBar.get());
    scrollBarLogic = std::make_unique<ScrollBarLogic>();
    scrollBarLogic->SetScrollBar(scrollBar.get());
    if (ScrollingHandler* gate = ScrollingHandler::Instance()) {
        // The id is kept because OnDestroy needs it to end this callback, which captures the
        // overlay.
        scrollingListenerId = gate->SubscribeOnScrolling([this] { OnScrolling(); });
    }
    return engine::Task<void>::CompletedTask();
}

void UIOverlay::SetProductionChain(const PcId& id) {
    onPcChange.OnNext(true);
    pcId = id;
    if (bottomBarLogic) bottomBarLogic->SetProductionChain(id);
    if (scrollBarLogic) scrollBarLogic->SetProductionChain(id);
}

void UIOverlay::OnScrolling() {
    // The task is started without being awaited, so the scroll callback does not wait out the
    // scroll bar's active time.
    if (scrollBarLogic)
        engine::Forget(scrollBarLogic->SetScrollbarActive(SCROLL_BAR_ACTIVE_TIME_MILLISECONDS),
                       "UIOverlay.OnScrolling");
}

void UIOverlay::OnDestroy() {
    // The camera outlives nothing here, but the gate does: it must not call a destroyed overlay.
    if (ScrollingHandler* gate = ScrollingHandler::InstanceIfExists())
        gate->UnsubscribeOnScrolling(scrollingListenerId);
    scrollBarLogic.reset();
    topBarLogic.reset();
    bottomBarLogic.reset();
    notificationBarLogic.reset();
}

}  // namespace game
