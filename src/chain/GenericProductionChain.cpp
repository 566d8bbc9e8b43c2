#include "chain/GenericProductionChain.h"

#include "economy/wallets/MoneyCounter.h"
#include "onboarding/steps/GenericPCOnboarding.h"
#include "services/analytics/StatisticsTracking.h"
#include "world/map/WorldModalHandler.h"
#include "world/scene/WorldControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

GenericProductionChain::GenericProductionChain(PcId pcId, std::string baseKey,
                                               WorldConfigHandler::ProductionChainConfig config,
                                               GenericWorld* world)
    : baseKey(std::move(baseKey)),
      productionChainConfig(std::move(config)),
      pcNumber(productionChainConfig.productionChainIndex),
      pcId(pcId),
      world(world) {}

GenericProductionChain::~GenericProductionChain() = default;

WorldControlTypes::Skin GenericProductionChain::TranslatePcThemeToWorldSkin(PcTheme theme) {
    const auto n = static_cast<int32_t>(theme);
    return n >= 1 && n <= 4 ? static_cast<WorldControlTypes::Skin>(n)
                            : WorldControlTypes::Skin::QuencholaGlimberry;
}

EnumType<GenericPCMetrics::PcBuildMode>& GenericProductionChain::GetPcBuildMode() {
    return *metrics->buildMode;
}

void GenericProductionChain::OnPcWasBought() {
    metrics->buildMode->SetValue(GenericPCMetrics::PcBuildMode::Bought);
    if (world) world->OnPcWasBought(pcId);
}

void GenericProductionChain::OnReadyToBuy() {
    if (metrics->buildMode->Value() == GenericPCMetrics::PcBuildMode::OnlyLandscape) {
        metrics->buildMode->SetValue(GenericPCMetrics::PcBuildMode::ReadyToBuy);
    }
}

void GenericProductionChain::OnAllPcLoaded() {
    metrics->OnAllPcsLoaded();
}

engine::Task<void> GenericProductionChain::OnBuyPc() {
    if (!world || !world->worldMetrics) co_return;
    // The wallet raises BuyLand, or NotEnoughCash when it refuses; a refusal changes nothing else.
    if (!world->worldMetrics->moneyCounter->SpendMoney(
            GameEvent::EventType::BuyLand, metrics->buildCosts.Value(), EnumToString(pcId.pcTheme), pcId)) {
        co_return;
    }
    OnPcWasBought();
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogNewLand(pcId);
    if (WorldModalHandler* worldMap = WorldModalHandler::Instance()) worldMap->CloseWorldModal();
    // The world handler may go away while the switch runs; keep what the switch needs by value.
    const PcId bought = pcId;
    if (WorldHandler* handler = world->GetWorldHandler())
        co_await handler->SwitchProductionChain(bought, false);
}

// Still lacks: the idle accrual at load and every 5 seconds until onUnloaded, and the purchased
// boosts handled once.
engine::Task<void> GenericProductionChain::load() {
    co_return;
}

// Still lacks: the collect-idle-cash check 1 second later and at every resume, until onStopRendering.
engine::Task<void> GenericProductionChain::startRendering(WorldControl*) {
    co_return;
}

WorldControl* GenericProductionChain::GetWorldControl() const {
    return worldControl.get();
}

}  // namespace game
