#include "ui/hud/UIOverlay.h"

#include "core/state/ServiceCalls.h"
#include "ui/hud/ScrollBar.h"
#include "ui/hud/ScrollingHandler.h"

namespace game {

UIOverlay::UIOverlay() = default;

UIOverlay::~UIOverlay() = default;

ScrollBar* UIOverlay::GetScrollBar() const { return scrollBar.get(); }

void UIOverlay::BuildBars() {
    if (!scrollBar) scrollBar = ScrollBar::Build(gameObject());
}

engine::Task<void> UIOverlay::OnLoaded() {
    ServiceCalls::Record("UIOverlay.OnLoaded");
    scrollBarLogic = std::make_unique<ScrollBarLogic>();
    scrollBarLogic->SetScrollBar(scrollBar.get());
    if (ScrollingHandler* gate = ScrollingHandler::Instance()) {
        scrollingListenerId = gate->SubscribeOnScrolling([this] { OnScrolling(); });
    }
    return engine::Task<void>::CompletedTask();
}

void UIOverlay::SetProductionChain(const PcId& id) {
    onPcChange.OnNext(true);
    pcId = id;
    if (scrollBarLogic) scrollBarLogic->SetProductionChain(id);
}

void UIOverlay::OnScrolling() {
    if (scrollBarLogic) engine::Forget(scrollBarLogic->SetScrollbarActive(SCROLL_BAR_ACTIVE_TIME_MILLISECONDS), "UIOverlay.OnScrolling");
}

void UIOverlay::OnDestroy() {
    // The camera outlives nothing here, but the gate does: it must not call a destroyed overlay.
    if (ScrollingHandler* gate = ScrollingHandler::InstanceIfExists()) gate->UnsubscribeOnScrolling(scrollingListenerId);
    scrollBarLogic.reset();
}

}  // namespace game
