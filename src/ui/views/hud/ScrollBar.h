#pragma once

#include <cstdint>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/widgets/GenericButton.h"
#include "core/values/PcIdCore.h"

namespace game {

class WorldControl;

// The scroll bar's four buttons: three jumps (top floors, factory, bottom caves) and the one button
// shown between camera moves.
class ScrollBar : public engine::Component {
public:
    engine::WeakRef<SimpleButton> scrollUpButton;
    engine::WeakRef<SimpleButton> scrollMiddleButton;
    engine::WeakRef<SimpleButton> scrollDownButton;
    engine::WeakRef<SimpleButton> inactiveButton;

    // Built under parent, hidden until a chain has enough floors.
    static ScrollBar* Build(engine::GameObject& parent);
};

// Shows the scroll bar for chains with more than four floors, opens the three jump buttons for a
// second after every camera move, and jumps the camera to the entity each one names.
class ScrollBarLogic {
public:
    static constexpr int32_t SCROLL_FARM_OFFSET = 2;
    static constexpr int32_t SCROLL_PUMP_OFFSET = 3;
    static constexpr int32_t MIN_FLOORS_EXCLUSIVE = 4;

    // The jump rules, apart from the scene.
    static bool ShowsScrollBar(int32_t floors) { return floors > MIN_FLOORS_EXCLUSIVE; }
    static int32_t UpJumpIndex(int32_t floors) { return floors - SCROLL_FARM_OFFSET; }
    static int32_t DownJumpIndex(int32_t caves) { return caves - SCROLL_PUMP_OFFSET; }

    ScrollBarLogic() = default;
    ~ScrollBarLogic();
    ScrollBarLogic(const ScrollBarLogic&) = delete;
    ScrollBarLogic& operator=(const ScrollBarLogic&) = delete;

    void SetScrollBar(ScrollBar* bar) { scrollBar = bar; }
    void SetProductionChain(const PcId& pcId);
    // The three jump buttons for that long after the last call.
    void SetScrollbarActive(int32_t milliseconds);

    // Bound to the jump buttons; public so that the overlay's scrolling callback and tests reach them.
    void onScrollUp();
    void onScrollMiddle();
    void onScrollDown();
    void onInactiveButton();

private:
    void subscribeNewProductionChain();
    void initializeScrollBar();
    void initializeButton(SimpleButton* button, GenericButton::ButtonType type,
                          void (ScrollBarLogic::*handler)());
    void showJumpButtons(bool show);
    void endScrollWorker();

    std::optional<PcId> pcId;
    engine::rx::Subject<bool> onPcChange;
    engine::WeakRef<ScrollBar> scrollBar;
    engine::WeakRef<WorldControl> quencholaWorldControl;
    int32_t scrollWorkerConcurrentCounter = 0;
    engine::rx::Subscriptions chainSubscriptions;
    // Pending activations hold this: they must not touch a logic that is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace game
