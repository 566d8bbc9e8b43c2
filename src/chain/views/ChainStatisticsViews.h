#pragma once

#include "core/state/Singleton.h"
#include "engine/Rx.h"

namespace game {

class BottleneckPresenter;
class PCStatistics;
class StatisticsModalHandler;

// Gives every chain's statistics their screen part as they are made: the statistics dialog and
// the bottleneck presenter, fed by what the statistics publish and ended with them.
class ChainStatisticsViews : public Singleton<ChainStatisticsViews> {
public:
    ChainStatisticsViews();

    // The chain's dialogs; null for statistics made while this did not live.
    static StatisticsModalHandler* StatisticsOf(const PCStatistics* statistics);
    static BottleneckPresenter* BottleneckOf(const PCStatistics* statistics);

private:
    void attach(PCStatistics& statistics);

    engine::rx::Subscription created;
};

}  // namespace game
