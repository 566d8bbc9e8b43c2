#include "chain/StandardProductionChain.h"

#include "economy/boosts/BoostStageLookupSingleton.h"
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
    RegisterBoostStageTables();
}

StandardProductionChain::~StandardProductionChain() = default;

// A long stacked boost counts higher while much of it remains. Every chain registers the same two
// tables; a later registration replaces the earlier one.
void StandardProductionChain::RegisterBoostStageTables() {
    BoostStageLookupSingleton* lookup = BoostStageLookupSingleton::Instance();
    if (!lookup) return;
    BoostStageList income;
    income.AddBoostStage(BoostStage(2.5f, 10800));
    income.AddBoostStage(BoostStage(3.0f, 18000));
    income.AddBoostStage(BoostStage(3.5f, 25200));
    income.AddBoostStage(BoostStage(4.0f, 32400));
    lookup->AddBoostStageList(BoostItem::BoostItemType::IncomeBoost, BoostItem::AdBoostFactor, std::move(income));
    BoostStageList permanent;
    permanent.AddBoostStage(BoostStage(1.0f, 10800));
    permanent.AddBoostStage(BoostStage(1.5f, 18000));
    permanent.AddBoostStage(BoostStage(2.0f, 25200));
    lookup->AddBoostStageList(BoostItem::BoostItemType::PermanentBooster, BoostItem::AdditionalPermanentBooster,
                              std::move(permanent));
}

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
