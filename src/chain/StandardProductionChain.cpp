#include "chain/StandardProductionChain.h"

#include "onboarding/steps/GenericPCOnboarding.h"
#include "ui/hud/UIOverlay.h"
#include "world/scene/WorldControl.h"
#include "world/startup/LoadedGameObject.h"
#include "world/worlds/GenericWorld.h"

namespace game {

namespace {
std::string ChainKey(const std::string& worldKey, GenericProductionChain::PcTheme theme) {
    return worldKey + ".PC_" + EnumToString(theme);
}
}  // namespace

StandardProductionChain::StandardProductionChain(const std::string& worldKey,
                                                 const WorldConfigHandler::ProductionChainConfig& config,
                                                 GenericWorld* world)
    : GenericProductionChain(PcId(world->worldConfig.worldTheme, config.pcTheme), ChainKey(worldKey, config.pcTheme),
                             config.productionChainIndex, world) {
    metrics = std::make_unique<GenericPCMetrics>(baseKey, pcId, world, config.buildCosts, config.baseFactor,
                                                 config.prestigeFactors);
    onboarding = std::make_unique<GenericPCOnboarding>(baseKey);
    factoryHandler = std::make_unique<ChainPart>("factory");
    transportHandler = std::make_unique<ChainPart>("transport");
    farmHandler = std::make_unique<ChainPart>("farms");
    pumpHandler = std::make_unique<ChainPart>("pumps");
    beach = std::make_unique<ChainPart>("beach");
}

StandardProductionChain::~StandardProductionChain() = default;

std::vector<PcLifetimeHook*> StandardProductionChain::Parts() const {
    return {metrics.get(), onboarding.get(), factoryHandler.get(), transportHandler.get(),
            farmHandler.get(), pumpHandler.get(), beach.get()};
}

engine::Task<void> StandardProductionChain::load() {
    for (PcLifetimeHook* part : Parts()) co_await part->Load();
}

engine::Task<void> StandardProductionChain::unLoad() {
    for (PcLifetimeHook* part : Parts()) co_await part->UnLoad();
}

engine::Task<void> StandardProductionChain::startWorker() {
    for (PcLifetimeHook* part : Parts()) co_await part->StartWorker();
}

engine::Task<void> StandardProductionChain::stopWorker() {
    for (PcLifetimeHook* part : Parts()) co_await part->StopWorker();
}

engine::Task<void> StandardProductionChain::startRendering(WorldControl* control) {
    worldControl = control;
    for (PcLifetimeHook* part : Parts()) co_await part->StartRendering(control);
}

engine::Task<void> StandardProductionChain::stopRendering() {
    for (PcLifetimeHook* part : Parts()) co_await part->StopRendering();
    worldControl = nullptr;
}

engine::Task<void> StandardProductionChain::show() {
    for (PcLifetimeHook* part : Parts()) co_await part->Show();
    if (!LoadedGameObject::IsShuttingDown()) {
        if (UIOverlay* overlay = LoadedGameObject::Instance()->uiOverlay.get()) overlay->SetProductionChain(pcId);
    }
    if (WorldControl* control = worldControl.get()) control->SetProductionChain(pcId);
}

engine::Task<void> StandardProductionChain::hide() {
    for (PcLifetimeHook* part : Parts()) co_await part->Hide();
}

}  // namespace game
