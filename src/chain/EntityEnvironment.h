#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "chain/PCStatistics.h"
#include "chain/ProductiveEntityModel.h"
#include "core/values/ObservableType.h"
#include "services/ServiceSlot.h"
#include "core/values/PcIdCore.h"

namespace game {

class ChipsCounter;
class MoneyCounter;
class SupercashCounter;
class WorldControl;

// What the producing entities and their upgrade dialog read of the running game: the wallets, the
// chain's per-kind totals, its reveal flags, the entity names and the scene. The game's reads the
// game-state root, the world handler and the world table; tests install one over their own fixtures.
class EntityEnvironment {
public:
    using ProductiveType = ProductiveEntityModel::ProductiveType;
    // The reveal flags of a chain's onboarding that the entities and the dialog read.
    enum class RevealFlag : int32_t {
        withCaves = 0,
        withFarmUpgradeModalParams = 1,
        withPumpUpgradeModalParams = 2,
        withProductionUpgradeModalParams = 3,
        withTransportUpgradeModalParams = 4,
        withFarmSupervisor = 5,
        withSupervisors = 6,
        withSecondCave = 7,
        withStatusButtons = 8,
        withBottleneckIndication = 9,
    };

    virtual ~EntityEnvironment() = default;
    // The cash wallet of the chain's world; null when that world does not exist.
    virtual MoneyCounter* WorldCash(const PcId& pcId) = 0;
    virtual SupercashCounter* Supercash() = 0;
    virtual ChipsCounter* Chips() = 0;
    // The chain's shared totals of the kind; none when the chain has no statistics.
    virtual std::optional<PCStatistics::PerformanceStatistic> PerformanceStatisticOf(const PcId& pcId,
                                                                                     ProductiveType type) = 0;
    // False when the chain or its onboarding does not exist.
    virtual bool IsRevealed(const PcId& pcId, RevealFlag flag) = 0;
    // The flag itself, to follow its changes; null when the chain or its onboarding does not exist.
    virtual Bool* RevealFlagOf(const PcId& /*pcId*/, RevealFlag /*flag*/) { return nullptr; }
    // The kind's long name, followed by " #" and the number for floors and caves.
    virtual std::string LongEntityName(const PcId& pcId, ProductiveType type, int32_t shownNumber) = 0;
    // The chain scene of the chain's world; null while there is none.
    virtual WorldControl* SceneOf(const PcId& pcId) = 0;
    // The chain's statistics, which built floors and caves are announced to; null without them.
    virtual PCStatistics* StatisticsOf(const PcId& /*pcId*/) { return nullptr; }
};

class GameEntityEnvironment : public EntityEnvironment {
public:
    MoneyCounter* WorldCash(const PcId& pcId) override;
    SupercashCounter* Supercash() override;
    ChipsCounter* Chips() override;
    std::optional<PCStatistics::PerformanceStatistic> PerformanceStatisticOf(const PcId& pcId,
                                                                             ProductiveType type) override;
    bool IsRevealed(const PcId& pcId, RevealFlag flag) override;
    Bool* RevealFlagOf(const PcId& pcId, RevealFlag flag) override;
    std::string LongEntityName(const PcId& pcId, ProductiveType type, int32_t shownNumber) override;
    WorldControl* SceneOf(const PcId& pcId) override;
    PCStatistics* StatisticsOf(const PcId& pcId) override;
};

using EntityEnvironments = ServiceSlot<EntityEnvironment, GameEntityEnvironment>;

}  // namespace game
