#pragma once

#include <set>
#include <string>

#include "chain/PcLifetimeHook.h"
#include "chain/ProductiveEntityModel.h"
#include "world/worlds/PcIdCore.h"

namespace game {

class ProductiveEntityControl;

// The supervisors of one area of a chain, a lifecycle part whose saved state lies under
// key + ".SupervisorCohortControl".
// Still lacks: the supervisors it holds and carries each step to, its saved keys and assignments
// (attached at render start through the floor and cave containers), its supervisor dialog control,
// UpdateSalesPrices (with its int overload), ActivateAllBoost, ActivateBoost and
// OpenSupervisorModal; until then it only records the entity numbers registered with it and its
// steps complete at once.
class SupervisorCohortControl : public PcLifetimeHook {
public:
    SupervisorCohortControl(std::string key, ProductiveEntityModel::ProductiveType relatedEntityType,
                            const PcId& pcId)
        : baseKey(std::move(key) + ".SupervisorCohortControl"),
          relatedEntityType(relatedEntityType),
          pcId(pcId) {}

    // A boost control registers its entity's number here.
    void RegisterEntity(int32_t entityNumber) { registeredEntities.insert(entityNumber); }
    const std::set<int32_t>& GetRegisteredEntities() const { return registeredEntities; }

    std::string baseKey;
    ProductiveEntityModel::ProductiveType relatedEntityType;
    PcId pcId;

protected:
    engine::Task<void> load() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> unLoad() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> startWorker() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> stopWorker() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> startRendering(WorldControl*) override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> stopRendering() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> show() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> hide() override { return engine::Task<void>::CompletedTask(); }

private:
    std::set<int32_t> registeredEntities;
};

}  // namespace game
