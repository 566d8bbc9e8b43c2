#include "chain/GenericProductionChain.h"

#include "economy/wallets/MoneyCounter.h"
#include "onboarding/steps/GenericPCOnboarding.h"
#include "world/scene/WorldControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

GenericProductionChain::GenericProductionChain(PcId pcId, std::string baseKey, int32_t pcNumber, GenericWorld* world)
    : pcId(pcId), baseKey(std::move(baseKey)), pcNumber(pcNumber), world(world) {}

GenericProductionChain::~GenericProductionChain() = default;

WorldControlTypes::Skin GenericProductionChain::TranslatePcThemeToWorldSkin(PcTheme theme) {
    const auto n = static_cast<int32_t>(theme);
    return n >= 1 && n <= 4 ? static_cast<WorldControlTypes::Skin>(n) : WorldControlTypes::Skin::QuencholaGlimberry;
}

EnumType<GenericPCMetrics::PcBuildMode>& GenericProductionChain::GetPcBuildMode() { return *metrics->buildMode; }

void GenericProductionChain::OnPcWasBought() {
    metrics->buildMode->SetValue(GenericPCMetrics::PcBuildMode::Bought);
    if (world) world->OnPcWasBought(pcId);
}

void GenericProductionChain::OnReadyToBuy() {
    if (metrics->buildMode->Value() == GenericPCMetrics::PcBuildMode::OnlyLandscape) {
        metrics->buildMode->SetValue(GenericPCMetrics::PcBuildMode::ReadyToBuy);
    }
}

engine::Task<void> GenericProductionChain::OnBuyPc() {
    if (!world || !world->worldMetrics) co_return;
    if (!world->worldMetrics->moneyCounter->SpendMoney(GameEvent::EventType::BuyLand, metrics->buildCosts.Value(),
                                                       EnumToString(pcId.pcTheme), pcId)) {
        co_return;
    }
    OnPcWasBought();
    // The world handler may go away while the switch runs; keep what the switch needs by value.
    const PcId bought = pcId;
    if (WorldHandler* handler = world->GetWorldHandler()) co_await handler->SwitchProductionChain(bought, false);
}

WorldControl* GenericProductionChain::GetWorldControl() const { return worldControl.get(); }

}  // namespace game
