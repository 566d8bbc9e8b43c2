#pragma once

#include "chain/BottleneckHandler.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"

namespace game {

class BottleneckModal;
class StatisticsModalHandler;

// The screen side of one chain's bottleneck: moves the game's pointer where the handler says, opens
// the bottleneck dialog on the pointer's click and keeps it on the current kind until it closes.
class BottleneckPresenter {
public:
    // The statistics dialog is the one the dialog's statistics button opens; may be null.
    BottleneckPresenter(BottleneckHandler& handler, StatisticsModalHandler* statistics);
    ~BottleneckPresenter();
    BottleneckPresenter(const BottleneckPresenter&) = delete;
    BottleneckPresenter& operator=(const BottleneckPresenter&) = delete;

    BottleneckModal* GetModal() const;

private:
    void place(const BottleneckHandler::PointerPlace& place);
    void open();
    void showInModal(BottleneckHandler::ProductiveType type);

    BottleneckHandler& handler;
    StatisticsModalHandler* statisticsModalHandler;
    engine::WeakRef<BottleneckModal> bottleneckModal;
    engine::rx::Subscriptions handlerSubscriptions;
    engine::rx::Subscriptions pointerSubscriptions;
    engine::rx::Subscriptions modalSubscriptions;
};

}  // namespace game
