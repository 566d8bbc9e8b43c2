#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "core/values/PcIdCore.h"

namespace game {

class BoostPanel;
class ScrollBar;
class SimpleButton;
class ScrollBarLogic;
class BottomBar;
class BottomBarLogic;
class NotificationBar;
class NotificationBarLogic;
class TopBar;
class TopBarLogic;

// The root of the heads-up display in the game scene: it creates the logic of each bar once the game
// has loaded and tells them which view and which chain are on screen.
// The boost panel and the bottom bar's boost button text follow the chain's boosts.
// Still lacks: the notification bar's Initialize (the offer dialog's handler keeps the offer entries
// instead); the statistics, income-boost and settings dialogs that the clicks reach through HudDialogs.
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
    engine::WeakRef<SimpleButton> settingsButton;
    engine::WeakRef<BoostPanel> boostPanel;
    // Set once the world reveals its idle cash; nothing sets it back.
    bool showIdleCash = false;
    // The boost factor the panel showed last.
    float lastBoostFactorPanel = 0;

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

    // The overlay's bars built under its object (the game scene's builder calls it); the settings
    // button and the boost panel's button are wired for as long as the overlay exists.
    void BuildBars();

    void setShowIdleCash(bool value);
    // The panel is shown exactly when some boost runs and the world shows idle cash.
    void handleBoostPanelVisibility(float factor, bool showIdleCash);
    void setBoostFactorPanel(float factor, int64_t seconds, bool isIncomeBoosted, bool isOnlyIncomeBoosted);
    // "x<factor> " followed by "forever" or by the time left.
    void handleBoostFactorPanel(float factor, int64_t seconds, bool isOnlyIncomeBoosted);
    void setBoostFactorBottomBar(int64_t seconds, bool isIncomeBoosted, bool isOnlyIncomeBoosted);
    // The bottom-bar boost button's text and highlight from the income boost's state.
    void handleBoostFactorButton(int64_t seconds, bool infiniteIncomeBoostActive);

protected:
    void Awake() override;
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
    // For as long as the overlay exists.
    engine::rx::Subscriptions overlaySubscriptions;
    // Until the next chain change.
    engine::rx::Subscriptions chainSubscriptions;
    engine::rx::Subscriptions chainShownSubscription;
};

}  // namespace game
