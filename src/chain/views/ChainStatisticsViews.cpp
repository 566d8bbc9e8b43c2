/*
 * Attaches the dialogs to each chain's statistics as they are created. The statisticsCreated
 * signal leads to attach, which builds a Part with the statistics dialog handler and, if there is
 * a bottleneck handler, its presenter, and stores it in the source's views. The static lookups
 * find the dialogs again through that Part.
 */
#include "chain/views/ChainStatisticsViews.h"

#include <memory>

#include "chain/BottleneckHandler.h"
#include "chain/ChainSignals.h"
#include "chain/PCStatistics.h"
#include "chain/ProductiveEntityControl.h"
#include "chain/views/BottleneckPresenter.h"
#include "chain/views/StatisticsModalHandler.h"

namespace game {

namespace {

struct Part : PCStatistics::ViewPart {
    // Declared first, ended last: the dialogs read the published values while they live.
    engine::rx::Subscriptions subscriptions;
    std::unique_ptr<StatisticsModalHandler> statistics;
    std::unique_ptr<BottleneckPresenter> bottleneck;

    // Subscriptions end first, since their callbacks hold a raw pointer to the statistics handler.
    // The bottleneck presenter holds the same pointer, so it goes before the handler.
    ~Part() override {
        subscriptions.Clear();
        bottleneck.reset();
        statistics.reset();
    }
};

const Part* PartOf(const PCStatistics* statistics) {
    // The cast gives null for empty views or another kind of ViewPart, and the lookups pass that
    // on.
    return statistics ? dynamic_cast<const Part*>(statistics->views.get()) : nullptr;
}

}  // namespace

ChainStatisticsViews::ChainStatisticsViews() {
    if (ChainSignals* signals = ChainSignals::Get()) {
        created = signals->statisticsCreated.Subscribe([this](PCStatistics* const& statistics) {
            if (statistics) attach(*statistics);
        });
    }
}

void ChainStatisticsViews::attach(PCStatistics& source) {
    auto part = std::make_unique<Part>();
    part->statistics = std::make_unique<StatisticsModalHandler>(source.pcId, source.GetAllPerformanceStatistics());
    part->statistics->bottleneckHandler = source.GetBottleneckHandler();
    if (BottleneckHandler* handler = source.GetBottleneckHandler())
        part->bottleneck = std::make_unique<BottleneckPresenter>(*handler, part->statistics.get());
    // Points at the heap object, so it stays valid when part is moved into the source below.
    StatisticsModalHandler* statistics = part->statistics.get();
    part->subscriptions.Add(source.shown.Subscribe([statistics](const PCStatistics::Shown& shown) {
        // Set before the initialisation, which can then read the chain.
        statistics->chain = shown.chain;
        statistics->InitializeAfterEntities(shown.onHide);
    }));
    part->subscriptions.Add(source.producingEntityBuilt.Subscribe([statistics](ProductiveEntityControl* const& entity) {
        if (entity) statistics->RegisterNewProducingEntity(*entity);
    }));
    source.views = std::move(part);
}

StatisticsModalHandler* ChainStatisticsViews::StatisticsOf(const PCStatistics* statistics) {
    const Part* part = PartOf(statistics);
    return part ? part->statistics.get() : nullptr;
}

BottleneckPresenter* ChainStatisticsViews::BottleneckOf(const PCStatistics* statistics) {
    const Part* part = PartOf(statistics);
    return part ? part->bottleneck.get() : nullptr;
}

}  // namespace game
