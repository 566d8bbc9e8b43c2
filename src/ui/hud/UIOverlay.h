#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "world/worlds/PcIdCore.h"

namespace game {

class ScrollBar;
class ScrollBarLogic;
class BottomBar;
class BottomBarLogic;
class NotificationBar;
class NotificationBarLogic;
class TopBar;
class TopBarLogic;

// The root of the heads-up display in the game scene: it creates the logic of each bar once the game
// has loaded and tells them which view and which chain are on screen.
// Still lacks: the bottom bar's boost button (entitlement state, icon, text, highlight) and the boost
// panel with showIdleCash and lastBoostFactorPanel; the notification bar's offer entries and
// Initialize; the settings button; the shop, inventory, statistics, income-boost and world-map
// dialogs that the bars' clicks reach through HudDialogs.
class UIOverlay : public engine::Component {
public:
    enum class CurrentView : int32_t { PcContext = 0, WorldContext = 1 };

    // How long the scroll bar's jump buttons stay after the last camera move.
    static constexpr int32_t SCROLL_BAR_ACTIVE_TIME_MILLISECONDS = 1000;

    UIOverlay();
    ~UIOverlay() override;

    engine::WeakRef<ScrollBar> scrollBar;
    engine::WeakRef<TopBar> topbar;
    engine::WeakRef<NotificationBar> notificationBar;
    engine::WeakRef<BottomBar> bottomBar;
    // Shown only in the world view; the world map fills it.
    engine::WeakRef<BottomBar> bottomBarWorldModal;

    // Complete when returned.
    engine::Task<void> OnLoaded();

    // The top bar is rebuilt for the view, with the current world's wallets.
    void SetCurrentView(CurrentView view);
    // Ends every subscription made for the previous chain and binds the bars to this one.
    void SetProductionChain(const PcId& pcId);
    // Opens the scroll bar's jump buttons for a second; every camera move calls it.
    void OnScrolling();

    std::optional<CurrentView> GetCurrentView() const { return currentView; }
    // The chain the bars follow; none until a chain was shown.
    const std::optional<PcId>& GetProductionChain() const { return pcId; }
    ScrollBarLogic* GetScrollBarLogic() const { return scrollBarLogic.get(); }
    ScrollBar* GetScrollBar() const;
    TopBarLogic* GetTopBarLogic() const { return topBarLogic.get(); }
    TopBar* GetTopBar() const;
    NotificationBarLogic* GetNotificationBarLogic() const { return notificationBarLogic.get(); }
    NotificationBar* GetNotificationBar() const;
    BottomBarLogic* GetBottomBarLogic() const { return bottomBarLogic.get(); }
    BottomBar* GetBottomBar() const;
    BottomBar* GetBottomBarWorldModal() const;

    // The overlay's bars built under its object (the game scene's builder calls it).
    void BuildBars();

protected:
    void OnDestroy() override;

private:
    std::optional<CurrentView> currentView;
    std::optional<PcId> pcId;
    engine::rx::Subject<bool> onPcChange;
    std::unique_ptr<ScrollBarLogic> scrollBarLogic;
    std::unique_ptr<TopBarLogic> topBarLogic;
    std::unique_ptr<NotificationBarLogic> notificationBarLogic;
    std::unique_ptr<BottomBarLogic> bottomBarLogic;
    uint64_t scrollingListenerId = 0;
};

}  // namespace game
