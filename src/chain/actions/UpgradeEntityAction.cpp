/*
 * Prices and performs a level upgrade for a productive entity. Query reads the cost from the
 * entity's model and asks the cash wallet; Execute pays, raises the level, and hands out the
 * rewards for the levels gained. The order matters: the step is read before the payment, the level
 * is published before the rewards, and the derived parameters are refreshed last.
 */
#include "chain/actions/UpgradeEntityAction.h"

#include <algorithm>
#include <stdexcept>

#include "chain/BalancingHandler.h"
#include "chain/EntityEnvironment.h"
#include "chain/GenericParameter.h"
#include "chain/ProductiveEntityControl.h"
#include "chain/actions/EntityWallets.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Log.h"

namespace game {

namespace {

const BalancingHandler& Tables() {
    const BalancingHandler* tables = BalancingHandler::Instance();
    if (!tables) throw std::runtime_error("no balancing tables");
    return *tables;
}

}  // namespace

UpgradeEntityAction::UpgradeEntityAction(ProductiveEntityControl& entity)
    : entity(entity), wallets(EntityWallets(Currency::Cash, entity.pcId)) {}

ActionResult UpgradeEntityAction::Query() const {
    const ProductiveEntityModel* model = entity.entityModel.get();
    if (!model || !model->upgradeCosts) return ActionResult::Unavailable(Currency::Cash);
    // At the top level the price is 0 and the upgrade moves nothing; it is still a spend of 0.
    return wallets.Ask(ActionResult::Cash(model->upgradeCosts->currentValue));
}

ActionResult UpgradeEntityAction::Execute() {
    ActionResult result = Query();
    // Logged only when the model and its price exist but the cash wallet does not, so an entity
    // that simply has no model yet stays quiet.
    if (result.refusal == ActionResult::Refusal::NotAvailable && entity.entityModel &&
        entity.entityModel->upgradeCosts && !wallets.cash) {
        engine::Log::Error("ProductiveEntityControl: no cash wallet for the chain " + entity.pcId.GetShortId());
    }
    // The step as chosen before the payment: the cash it takes may move the max step.
    const int32_t step = entity.entityModel ? entity.entityModel->selectedUpgradeStep.Value() : 0;
    if (!wallets.Pay(result, {GameEvent::EventType::MoneySpendingUpgradeProducingEntity, {}, entity.pcId, &entity}))
        return result;
    ProductiveEntityModel& model = *entity.entityModel;
    const BalancingHandler& tables = Tables();
    const int32_t maxLevel = tables.GetMaxLevel(model);
    // With previous 95, step 10 and maxLevel 100, the level becomes 95 + min(10, 5) = 100. Above
    // the maximum the remainder is negative, and max turns it into 0, so the level never drops.
    const int32_t previous = model.entityLevel.Value();
    // Published at once: the model's own level subscription and the dialog follow before the rewards.
    model.entityLevel.SetValue(previous + std::max(0, std::min(step, maxLevel - previous)));
    // The model already holds the new level, so the old one is passed along with it.
    const int64_t bottleCaps = tables.GetBottleCapsReward(model, previous);
    const int64_t chips = tables.GetChipsReward(model, previous);
    EntityEnvironment& environment = EntityEnvironments::Current();
    if (SupercashCounter* supercash = environment.Supercash()) {
        supercash->ObtainSupercashReward(GameEvent::EventType::ObtainSupercashRewardBoostLevel, bottleCaps, &entity);
    }
    if (ChipsCounter* chipsCounter = environment.Chips()) {
        chipsCounter->ObtainChips(GameEvent::EventType::ObtainChipsRewardBoostLevel, chips, entity.pcId);
    }
    // Uses >= so that a level beyond the table's maximum also counts as reached.
    model.maxLevelReached.SetValue(model.entityLevel.Value() >= maxLevel);
    model.UpdateUpgradableParameters();
    return result;
}

}  // namespace game
