/*
 * Owns the worlds and decides which chain is shown. Loading reads the configuration records,
 * builds the standard worlds one after another, makes sure the starting chain is bought, shows the
 * last shown or the starting chain, and finally connects the HUD buttons to the statistics and
 * world dialogs. Every later switch goes through SwitchProductionChain, which moves currentWorld,
 * lets that world change its chain and then stores the choice for the next start. The lookups
 * throw for unknown worlds, so code that may hold an outdated id checks with Exists or catches.
 */
#include "world/worlds/WorldHandler.h"

#include <stdexcept>

#include "chain/GenericPCMetrics.h"
#include "chain/GenericProductionChain.h"
#include "chain/PCStatistics.h"
#include "chain/views/ChainStatisticsViews.h"
#include "chain/views/StatisticsModalHandler.h"
#include "chain/views/UpgradeModalHandler.h"
#include "core/state/ServiceCalls.h"
#include "engine/Log.h"
#include "services/analytics/StatisticsTracking.h"
#include "ui/views/hud/HudDialogs.h"
#include "ui/views/hud/UIOverlay.h"
#include "world/views/WorldModalHandler.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/WorldConfigHandler.h"

namespace game {

WorldHandler::WorldHandler() { ServiceCalls::Record("new WorldHandler"); }

WorldHandler::~WorldHandler() {
    if (WorldModalHandler* map = worldModalHandler.get()) {
        map->Release();
        // The stored function captures this handler, so it must not stay callable after the
        // handler is gone.
        HudDialogs::Instance().OpenWorldSwitchModal = nullptr;
    }
    // The flag shows that this handler installed the function; without it, an entry it never set
    // is left alone.
    if (statisticsEntrySet) HudDialogs::Instance().OpenStatisticsModal = nullptr;
    // Chains refer to their world; the worlds go before the last-shown values.
    worlds.clear();
}

engine::Task<void> WorldHandler::OnLoaded() {
    ServiceCalls::Record("WorldHandler.OnLoaded");
    co_await initialize();
}

// The world remains owned by the map; callers get a reference that ends when the destructor clears
// worlds.
GenericWorld& WorldHandler::GetWorld(GenericWorld::WorldTheme theme) const {
    auto found = worlds.find(theme);
    if (found == worlds.end()) throw std::out_of_range("no world " + EnumToString(theme));
    return *found->second;
}

GenericWorld& WorldHandler::GetWorld(const PcId& pcId) const { return GetWorld(pcId.worldTheme); }

GenericProductionChain* WorldHandler::GetPc(const PcId& pcId) const { return GetWorld(pcId).GetPC(pcId.pcTheme); }

namespace {
// Tests the world before asking it for the chain, so an id with an unknown world gives false where
// GetPc would throw.
bool Exists(const std::map<GenericWorld::WorldTheme, std::unique_ptr<GenericWorld>>& worlds, const PcId& pcId) {
    auto found = worlds.find(pcId.worldTheme);
    return found != worlds.end() && found->second->GetAllPcs().Contains(pcId.pcTheme);
}
}  // namespace

// Needs lastWorldTheme and lastPcTheme, which initialize creates, and worlds that are already
// built, since the stored id is checked against them.
PcId WorldHandler::LastShownOrStartingPc() const {
    const PcId last(lastWorldTheme->Value(), lastPcTheme->Value());
    if (Exists(worlds, last)) return last;
    WorldConfigHandler* configs = WorldConfigHandler::Instance();
    const PcId starting(configs->GetStartingWorldTheme(), configs->GetStartingPcTheme());
    // A chain removed from the world table must not keep the game from starting.
    engine::Log::Warning("WorldHandler: the last shown chain " + last.GetShortId() +
                         " does not exist; showing the starting chain " + starting.GetShortId());
    return starting;
}

engine::Task<void> WorldHandler::initialize() {
    // Scene objects made in this frame start in the next one; the worlds load after them.
    co_await engine::NextFrame();
    WorldConfigHandler* configs = WorldConfigHandler::Instance();
    co_await configs->Populate();
    // The one upgrade dialog exists before any entity can open it.
    co_await UpgradeModalHandler::Instance()->OnLoaded();

    const GenericWorld::WorldTheme startingWorld = configs->GetStartingWorldTheme();
    const GenericProductionChain::PcTheme startingPc = configs->GetStartingPcTheme();
    // The starting themes must be known first, which is why these values are made after Populate
    // and not in the constructor.
    lastWorldTheme = std::make_unique<EnumFromSavegame<GenericWorld::WorldTheme>>(baseKey + ".lastWorldTheme",
                                                                                   startingWorld, false);
    lastPcTheme = std::make_unique<EnumFromSavegame<GenericProductionChain::PcTheme>>(baseKey + ".lastPcTheme",
                                                                                       startingPc, false);

    // A copy: the records stay as they are while the worlds load.
    const auto worldConfigs = configs->GetWorldConfigs();
    for (const auto& [theme, config] : worldConfigs) {
        // Worlds of another type get no entry in the map, so GetWorld throws for them although
        // their records exist.
        if (config.worldType != GenericWorld::WorldType::StandardWorld) continue;
        auto world = std::make_unique<StandardWorld>(baseKey, config);
        // Moving the unique_ptr into the map does not move the world itself, so this pointer stays
        // valid for the Initialize call.
        StandardWorld* raw = world.get();
        raw->SetWorldHandler(this);
        // Stored first: chains find their world through the handler while they load.
        worlds[theme] = std::move(world);
        co_await raw->Initialize();
    }

    const PcId starting(startingWorld, startingPc);
    // Leaving here also skips the two HUD entries below, so this function does not connect the
    // dialogs without a starting chain.
    if (!Exists(worlds, starting)) {
        engine::Log::Error("WorldHandler: the world table holds no starting chain " + starting.GetShortId() +
                           "; no chain is shown");
        co_return;
    }
    GenericProductionChain* first = GetPc(starting);
    // The test keeps a chain already bought in an earlier session from going through the purchase
    // again.
    if (first->GetPcBuildMode().Value() != GenericPCMetrics::PcBuildMode::Bought) first->OnPcWasBought();

    // The bottom bar's statistics button opens the dialog of the chain it names.
    HudDialogs::Instance().OpenStatisticsModal = [this](const PcId& pcId) { OpenStatisticsModal(pcId); };
    statisticsEntrySet = true;
    co_await SwitchProductionChain(LastShownOrStartingPc(), true);

    WorldModalHandler* map = WorldModalHandler::Instance();
    if (!map) co_return;
    map->Create(*this);
    // Stored before the HUD entry is set, because OpenWorldSwitchModal reaches the map through
    // this member.
    worldModalHandler = map;
    HudDialogs::Instance().OpenWorldSwitchModal = [this] { OpenWorldSwitchModal(); };
}

WorldModalHandler* WorldHandler::GetWorldModalHandler() const { return worldModalHandler.get(); }

void WorldHandler::OpenStatisticsModal(const PcId& pcId) {
    GenericProductionChain* chain = nullptr;
    try {
        chain = GetPc(pcId);
    } catch (const std::out_of_range&) {
        engine::Log::Error("[WorldHandler] no chain " + pcId.GetShortId() + " for the statistics");
        return;
    }
    // A null chain or missing metrics becomes a null statistics pointer, and the dialog opens only
    // if a handler is found for it.
    PCStatistics* statistics = chain && chain->metrics ? chain->metrics->pcStatistics.get() : nullptr;
    if (StatisticsModalHandler* handler = ChainStatisticsViews::StatisticsOf(statistics))
        handler->OpenStatisticsModal();
}

void WorldHandler::OpenWorldSwitchModal() {
    // The dialog's task is not awaited, as this is a plain function called from the HUD. The
    // tracking entry below is written even when there is no map.
    if (WorldModalHandler* map = worldModalHandler.get()) engine::Forget(map->OpenModal(), "OpenWorldSwitchModal");
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogText("OpenWorldModal");
}

engine::Task<void> WorldHandler::switchWorld(const PcId& pcId, bool forceReload) {
    if (!currentWorld || currentWorld->worldConfig.worldTheme != pcId.worldTheme || forceReload) {
        // GetWorld throws before the assignment for an unknown world, so currentWorld keeps its
        // previous value.
        currentWorld = &GetWorld(pcId);
    }
    co_return;
}

engine::Task<void> WorldHandler::SwitchProductionChain(const PcId& pcIdArg, bool forceReload) {
    // A coroutine keeps a reference parameter as a reference, so the caller's object could be gone
    // after a suspension. The copy lives in the coroutine itself and is still valid when the
    // themes are stored.
    const PcId pcId = pcIdArg;
    co_await switchWorld(pcId, forceReload);
    co_await currentWorld->SwitchProductionChain(pcId, forceReload);
    // Stored after both switches have finished; if one throws, the previously stored chain remains
    // the one to return to.
    lastWorldTheme->SetValue(pcId.worldTheme);
    lastPcTheme->SetValue(pcId.pcTheme);
    // Checked first because the code below uses the LoadedGameObject instance without a null test.
    if (!LoadedGameObject::IsShuttingDown()) {
        if (UIOverlay* overlay = LoadedGameObject::Instance()->uiOverlay.get()) {
            overlay->SetCurrentView(UIOverlay::CurrentView::PcContext);
        }
    }
}

}  // namespace game
