/*
 * Connects a world handler's signals to the game's dialogs and to the entries the heads-up display
 * calls. Bind subscribes to the handler's signals, and the open functions below serve the entries
 * it installs in HudDialogs. Those entries hold a plain pointer to the handler, so the signal that
 * the handler is gone has to take them out again. Flags shared between the callbacks tell it which
 * entries this binding really set.
 */
#include "world/views/WorldHandlerViews.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "chain/GenericPCMetrics.h"
#include "chain/GenericProductionChain.h"
#include "chain/PCStatistics.h"
#include "chain/views/ChainStatisticsViews.h"
#include "chain/views/StatisticsModalHandler.h"
#include "chain/views/UpgradeModalHandler.h"
#include "core/state/GameState.h"
#include "engine/Log.h"
#include "services/analytics/StatisticsTracking.h"
#include "startup/ViewStartupSteps.h"
#include "ui/views/hud/HudDialogs.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/WorldModalHandler.h"
#include "world/worlds/WorldHandler.h"

namespace game {

namespace {

// Per handler: a test may run a handler of its own beside the root's. A handler that went leaves
// only spent subscriptions, replaced when another one takes its address.
engine::rx::Subscriptions& Bindings(const WorldHandler& worlds) {
    // References to elements of a std::map stay valid when other handlers are added, so a caller
    // may keep the returned one.
    static std::map<const WorldHandler*, engine::rx::Subscriptions> bindings;
    return bindings[&worlds];
}

}  // namespace

// Null until the handler has started, and null if the map was created for another handler.
// InstanceIfExists keeps a mere query from making the service.
WorldModalHandler* WorldHandler::GetWorldModalHandler() const {
    if (!started) return nullptr;
    WorldModalHandler* map = WorldModalHandler::InstanceIfExists();
    return map && map->IsFor(*this) ? map : nullptr;
}

void WorldHandlerViews::Bind(WorldHandler& worlds) {
    engine::rx::Subscriptions& bindings = Bindings(worlds);
    // Dropping the old subscriptions first keeps a second Bind from answering each signal twice.
    bindings.Clear();
    WorldHandler* handler = &worlds;
    // Shared by the callbacks because Bind has returned long before they run.
    auto statisticsEntrySet = std::make_shared<bool>(false);
    auto mapMade = std::make_shared<bool>(false);
    worlds.recordsRead.Subscribe([](const engine::rx::Unit&) { UpgradeModalHandler::Instance()->OnLoaded().Result(); })
        .AddTo(bindings);
    worlds.chainsLoaded
        .Subscribe([handler, statisticsEntrySet](const engine::rx::Unit&) {
            // The bottom bar's statistics button opens the dialog of the chain it names.
            HudDialogs::Instance().OpenStatisticsModal = [handler](const PcId& pcId) { OpenStatisticsModal(*handler, pcId); };
            *statisticsEntrySet = true;
        })
        .AddTo(bindings);
    worlds.startDone
        .Subscribe([handler, mapMade](const engine::rx::Unit&) {
            WorldModalHandler* map = WorldModalHandler::Instance();
            // Without the service mapMade stays false, and the teardown below then leaves the map
            // entry alone.
            if (!map) return;
            map->Create(*handler);
            *mapMade = true;
            HudDialogs::Instance().OpenWorldSwitchModal = [handler] { OpenWorldSwitchModal(*handler); };
        })
        .AddTo(bindings);
    worlds.gone
        .Subscribe([handler, statisticsEntrySet, mapMade](const engine::rx::Unit&) {
            if (*mapMade) {
                // The service may by now serve a different handler, whose map must not be
                // released.
                if (WorldModalHandler* map = WorldModalHandler::InstanceIfExists(); map && map->IsFor(*handler)) {
                    map->Release();
                }
                // The entry captured the raw handler pointer and would dangle after this signal.
                HudDialogs::Instance().OpenWorldSwitchModal = nullptr;
            }
            if (*statisticsEntrySet) HudDialogs::Instance().OpenStatisticsModal = nullptr;
        })
        .AddTo(bindings);
}

void WorldHandlerViews::Register() {
    ViewStartupSteps::AddToRoot([](GameState& root) {
        if (WorldHandler* worlds = root.worldsHandler.get()) Bind(*worlds);
    });
}

void WorldHandlerViews::OpenStatisticsModal(WorldHandler& worlds, const PcId& pcId) {
    GenericProductionChain* chain = nullptr;
    // An id the handler does not know ends in a log line here and not in an exception thrown
    // through the button's callback.
    try {
        chain = worlds.GetPc(pcId);
    } catch (const std::out_of_range&) {
        engine::Log::Error("[WorldHandler] no chain " + pcId.GetShortId() + " for the statistics");
        return;
    }
    PCStatistics* statistics = chain && chain->metrics ? chain->metrics->pcStatistics.get() : nullptr;
    if (StatisticsModalHandler* handler = ChainStatisticsViews::StatisticsOf(statistics))
        handler->OpenStatisticsModal();
}

void WorldHandlerViews::OpenWorldSwitchModal(WorldHandler& worlds) {
    // The task runs on by itself, since a button callback cannot await the zoom delay.
    if (WorldModalHandler* map = worlds.GetWorldModalHandler()) engine::Forget(map->OpenModal(), "OpenWorldSwitchModal");
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogText("OpenWorldModal");
}

}  // namespace game
