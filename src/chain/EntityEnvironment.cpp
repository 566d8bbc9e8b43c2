/*
 * Answers what the producing entities ask about the running game by walking from a chain id, or
 * from the game state, down to the object wanted. A link missing on the way ends the walk with
 * null, no value or false, so callers must test the answer. The pointers handed out stay owned by
 * the game state, the world or the chain, and are valid only as long as that owner keeps the
 * object.
 */
#include "chain/EntityEnvironment.h"

#include "chain/ChainLookup.h"
#include "chain/GenericPCMetrics.h"
#include "chain/StandardProductionChain.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "world/worlds/WorldConfigHandler.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

namespace {

GenericWorld* WorldOf(const PcId& pcId) { return FindWorld(pcId); }

GenericProductionChain* ChainOf(const PcId& pcId) { return FindChain(pcId); }

}  // namespace

MoneyCounter* GameEntityEnvironment::WorldCash(const PcId& pcId) {
    GenericWorld* world = WorldOf(pcId);
    return world && world->worldMetrics ? world->worldMetrics->moneyCounter.get() : nullptr;
}

SupercashCounter* GameEntityEnvironment::Supercash() {
    // Takes the state only if there is one; a wallet query does not bring the game state into
    // being.
    GameState* state = GameState::InstanceIfExists();
    return state ? state->SuperCashCounter.get() : nullptr;
}

ChipsCounter* GameEntityEnvironment::Chips() {
    GameState* state = GameState::InstanceIfExists();
    return state ? state->ChipsCounter.get() : nullptr;
}

std::optional<PCStatistics::PerformanceStatistic> GameEntityEnvironment::PerformanceStatisticOf(
    const PcId& pcId, ProductiveType type) {
    GenericProductionChain* chain = ChainOf(pcId);
    // The order matters: each test guards the pointer that the next one follows. A chain can
    // therefore be asked before its metrics or statistics are made.
    if (!chain || !chain->metrics || !chain->metrics->pcStatistics) return std::nullopt;
    return chain->metrics->pcStatistics->GetPerformanceStatistic(type);
}

PCStatistics* GameEntityEnvironment::StatisticsOf(const PcId& pcId) {
    GenericProductionChain* chain = ChainOf(pcId);
    if (!chain || !chain->metrics || !chain->metrics->pcStatistics) return nullptr;
    return chain->metrics->pcStatistics.get();
}

bool GameEntityEnvironment::IsRevealed(const PcId& pcId, RevealFlag flag) {
    // Shares the lookup with RevealFlagOf, so a missing flag and a flag that is off look the same
    // here. Callers that must tell them apart need RevealFlagOf.
    const Bool* value = RevealFlagOf(pcId, flag);
    return value && value->Value();
}

Bool* GameEntityEnvironment::RevealFlagOf(const PcId& pcId, RevealFlag flag) {
    // The cast gives null both for a missing chain and for one that is not a
    // StandardProductionChain, so the single test below covers both.
    auto* chain = dynamic_cast<StandardProductionChain*>(ChainOf(pcId));
    StandardPCOnboarding* onboarding = chain ? chain->standardOnboarding : nullptr;
    if (!onboarding) return nullptr;
    // Points at the owning member instead of the flag, so that the cases only choose and the check
    // for a flag not yet created is made once, at the end.
    const std::unique_ptr<BoolFromSavegame>* value = nullptr;
    // There is no default: a new RevealFlag needs its own case here, or it is answered with null.
    switch (flag) {
        case RevealFlag::withCaves:
            value = &onboarding->withCaves;
            break;
        case RevealFlag::withFarmUpgradeModalParams:
            value = &onboarding->withFarmUpgradeModalParams;
            break;
        case RevealFlag::withPumpUpgradeModalParams:
            value = &onboarding->withPumpUpgradeModalParams;
            break;
        case RevealFlag::withProductionUpgradeModalParams:
            value = &onboarding->withProductionUpgradeModalParams;
            break;
        case RevealFlag::withTransportUpgradeModalParams:
            value = &onboarding->withTransportUpgradeModalParams;
            break;
        case RevealFlag::withFarmSupervisor: value = &onboarding->withFarmSupervisor; break;
        case RevealFlag::withSupervisors: value = &onboarding->withSupervisors; break;
        case RevealFlag::withSecondCave: value = &onboarding->withSecondCave; break;
        case RevealFlag::withStatusButtons: value = &onboarding->withStatusButtons; break;
        case RevealFlag::withBottleneckIndication: value = &onboarding->withBottleneckIndication; break;
    }
    // The first test covers a value outside the enum, the second a member that holds no flag.
    return value && *value ? value->get() : nullptr;
}

std::string GameEntityEnvironment::LongEntityName(const PcId& pcId, ProductiveType type,
                                                  int32_t shownNumber) {
    return WorldConfigHandler::Instance()->GetLongEntityName(pcId, type, shownNumber);
}

WorldControl* GameEntityEnvironment::SceneOf(const PcId& pcId) {
    GenericWorld* world = WorldOf(pcId);
    return world ? world->GetWorldControl() : nullptr;
}

}  // namespace game
