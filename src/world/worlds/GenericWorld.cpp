/*
 * Keeps a world's chains, moves the screen from one chain to another, and rebuilds a chain on
 * reset. Initialize fills productionChains through InitializePc and tells the chains once they are
 * all loaded; afterwards SwitchProductionChain takes the current chain down, brings the wanted one
 * up and notifies the listeners. ResetPc tears a chain down, deletes its saved values, creates it
 * anew and ends in a forced switch. currentPc and worldControl are the state shared by these
 * steps, so both change only inside a switch until the world is destroyed.
 */
#include "world/worlds/GenericWorld.h"

#include <exception>
#include <stdexcept>

#include "chain/GenericProductionChain.h"
#include "chain/StandardProductionChain.h"
#include "core/savegame/PersistentSavegame.h"
#include "engine/Log.h"
#include "onboarding/steps/WorldOnboarding.h"
#include "ui/hud/ScrollingHandler.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/scene/WorldControl.h"
#include "world/worlds/ChainSwitchLoading.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

namespace {
constexpr int64_t SWITCH_LOADING_MILLISECONDS = 500;

// An exception_ptr gives no access to its message, so it is thrown again and caught by type. The
// pointer must not be null, as rethrowing a null one is undefined.
std::string ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}
}  // namespace

GenericWorld::~GenericWorld() {
    // The metrics unsubscribe from this world, and chains refer to it: both go while it is whole.
    worldMetrics.reset();
    // currentPc shares ownership with the map, so the chain on screen can go only after both have
    // let go of it.
    currentPc.reset();
    productionChains.Clear();
}

// The map keeps ownership. A reset replaces the entry, so do not hold the returned pointer across
// one.
GenericProductionChain* GenericWorld::GetPC(PcTheme theme) const {
    const auto* found = productionChains.Find(theme);
    if (!found) throw std::out_of_range("World " + EnumToString(worldConfig.worldTheme) + " has no chain " + EnumToString(theme));
    return found->get();
}

// An empty listener still uses up an id, but nothing is stored under it. With triggerOnSubscribe
// the listener runs before this call returns, so it cannot know its own id yet.
uint64_t GenericWorld::SubscribeOnPcChange(PcChangeEvent listener, bool triggerOnSubscribe) {
    const uint64_t id = nextListenerId++;
    if (listener) pcChangeListener.emplace(id, pcChanged.Subscribe([listener](const engine::rx::Unit&) { listener(); }));
    if (triggerOnSubscribe && listener) listener();
    return id;
}

void GenericWorld::UnsubscribeOnPcChange(uint64_t listenerId) {
    pcChangeListener.erase(listenerId);
}

void GenericWorld::NotifyPcChange() {
    pcChanged.OnNext({});
}

engine::Task<void> GenericWorld::SwitchProductionChain(const PcId& pcIdArg, bool forceReload) {
    // Copied because the caller's object may be gone once the coroutine has suspended.
    const PcId pcId = pcIdArg;
    // An unknown theme throws here, before the loading screen opens. The shared pointer keeps the
    // chain alive across the awaits even if its map entry is replaced.
    std::shared_ptr<GenericProductionChain> pc = productionChains.At(pcId.pcTheme);
    engine::Log::Info("SWITCH from " + (currentPc ? EnumToString(currentPc->pcId.pcTheme) : std::string("null")) +
                      " to " + EnumToString(pcId.pcTheme));
    // Nothing changes on this path, so listeners are not told. The test compares objects, not
    // themes: a chain rebuilt under the same theme counts as a different one.
    if (pc == currentPc && !forceReload) co_return;

    ChainSwitchLoading* loading = ChainSwitchLoading::Instance();
    std::exception_ptr failure;
    try {
        // The first switch has no chain to take down and so does not open the loading screen,
        // though Close is still sent at the end.
        if (std::shared_ptr<GenericProductionChain> old = currentPc) {
            if (loading) loading->Open(SWITCH_LOADING_MILLISECONDS);
            co_await old->Hide();
            co_await old->StopRendering();
            co_await WorldAssetHandler::Instance()->UnloadAssets(old->pcId);
            co_await old->StopWorker();
        }
        // Set before loading, so GetCurrentPC already names the new chain while it starts up.
        currentPc = pc;
        co_await pc->Load();
        co_await pc->StartWorker();
        co_await WorldAssetHandler::Instance()->LoadAssets(pc->pcId);
        // The control is fetched after LoadAssets has finished, and scrolling and rendering are
        // then handed the same one.
        worldControl = WorldAssetHandler::Instance()->GetWorldControl(pc->pcId);
        if (ScrollingHandler* scrolling = ScrollingHandler::Instance()) scrolling->SetWorldControl(worldControl.get());
        co_await pc->StartRendering(worldControl.get());
        co_await pc->Show();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The loading screen must not stay open and registered: it would block scrolling and onboarding.
        engine::Log::Error("WORLD SWITCH ERROR: " + ErrorText(failure));
        if (loading) loading->Close();
        std::rethrow_exception(failure);
    }
    if (loading) loading->Close();
    // Reached only on success, with the current chain and its control already in place for
    // listeners to read.
    NotifyPcChange();
}

engine::Task<void> GenericWorld::InitializePc(const WorldConfigHandler::ProductionChainConfig& configArg) {
    const WorldConfigHandler::ProductionChainConfig config = configArg;
    // Other types get no entry in the map, so GetPC throws for them.
    if (config.type != GenericProductionChain::Type::Standard) co_return;
    auto pc = std::make_shared<StandardProductionChain>(baseKey, config, this);
    // Entered before Load, so the chain can be found while it loads. On a reset, Set replaces the
    // old chain in its place and keeps the order.
    productionChains.Set(config.pcTheme, pc);
    engine::Log::Info("PC " + EnumToString(config.pcTheme) + " CREATED");
    co_await pc->Load();
    engine::Log::Info("PC " + EnumToString(config.pcTheme) + " LOADED");
}

void GenericWorld::OnAllPcsLoaded() {
    // A chain may ready another one while we walk: take the chains as they are now.
    std::vector<std::shared_ptr<GenericProductionChain>> chains;
    for (const auto& [theme, pc] : productionChains) chains.push_back(pc);
    for (const auto& pc : chains) pc->metrics->OnAllPcsLoaded();
}

void GenericWorld::OnPcWasBought(const PcId& pcId) {
    const int32_t n = GetPC(pcId.pcTheme)->pcNumber;
    // With five chains, n = 5 gives 5 < 6 and stops, while n = 4 goes on to look for number 5.
    // Past this test n + 1 is at most the number of chains, so the 32-bit sum below cannot
    // overflow.
    if (static_cast<int64_t>(productionChains.Size()) < static_cast<int64_t>(n) + 1) {
        engine::Log::Info("All lands of world " + EnumToString(worldConfig.worldTheme) + " are built.");
        return;
    }
    for (const auto& [theme, pc] : productionChains) {
        if (pc->pcNumber == n + 1) {
            pc->OnReadyToBuy();
            return;
        }
    }
}

engine::Task<void> GenericWorld::ResetPc(const PcId& pcIdArg) {
    const PcId pcId = pcIdArg;
    std::shared_ptr<GenericProductionChain> pc = productionChains.At(pcId.pcTheme);
    const std::string key = pc->baseKey;
    co_await pc->Hide();
    co_await pc->StopRendering();
    co_await pc->StopWorker();
    co_await pc->UnLoad();
    engine::Log::Info("RESET pc " + EnumToString(pcId.pcTheme));
    co_await PersistentSavegame::Instance()->DeleteParameterAndChildsSoftly(key);
    engine::Log::Info("DELETE DONE");
    // The new chain is built only after the saved values under the old key are deleted, so its
    // Load does not start before that.
    co_await InitializePc(WorldConfigHandler::Instance()->GetProductionChainConfig(worldConfig.worldTheme, pcId.pcTheme));
    // Without a handler, as in tests, the world switches itself.
    GenericWorld* target = worldHandler ? &worldHandler->GetWorld(pcId) : this;
    co_await target->SwitchProductionChain(pcId, true);
}

StandardWorld::StandardWorld(const std::string& key, WorldConfigHandler::WorldConfig config) {
    // The theme is read for the key before config is moved away below.
    baseKey = key + ".WORLD_" + EnumToString(config.worldTheme);
    worldConfig = std::move(config);
}

engine::Task<void> StandardWorld::Initialize() {
    worldMetrics = std::make_unique<WorldMetrics>(baseKey, this);
    worldOnboarding = std::make_unique<WorldOnboarding>(baseKey);
    // A copy: the records must not move under the loop while chains load.
    const auto configs = worldConfig.productionChainConfigs;
    // One chain at a time, in row order; OnAllPcsLoaded must wait until the last is in the map.
    for (const auto& [theme, config] : configs) co_await InitializePc(config);
    OnAllPcsLoaded();
}

WorldControl* GenericWorld::GetWorldControl() const { return worldControl.get(); }

}  // namespace game
