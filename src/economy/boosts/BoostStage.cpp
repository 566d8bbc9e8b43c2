/*
 * Stores the stages of a boost and works out from the remaining seconds which factor applies and
 * when that may change.
 */
#include "economy/boosts/BoostStage.h"

#include "core/values/SaturatingMath.h"
#include "economy/items/GenericTinyModel.h"

namespace game {

BoostStage::Json BoostStage::JsonValue() const {
    return Json{{"after", AfterTime}, {"boostFactor", static_cast<double>(BoostFactor)}};
}

void BoostStage::SetJsonValue(const Json& node) {
    AfterTime = tiny::ReadLong(node, "after");
    BoostFactor = tiny::ReadFloat(node, "boostFactor");
}

bool BoostStage::isParsable(const Json& node) const {
    return node.is_object() && node.contains("after") && node.contains("boostFactor");
}

float BoostStageList::GetStagedBoostFactor(int64_t afterValue) const {
    const BoostStage* best = nullptr;
    for (const BoostStage& stage : list) {
        // Both bounds are strict. With stages x3 after 3600 and x2 after 600, 4000 remaining
        // seconds give 3, exactly 3600 give 2, and 600 give 0.
        if (stage.AfterTime <= 0 || stage.AfterTime >= afterValue) continue;
        if (!best || stage.AfterTime > best->AfterTime) best = &stage;
    }
    return best ? best->BoostFactor : 0.0f;
}

std::vector<int64_t> BoostStageList::GetNextStageChanges(int64_t afterValue) const {
    std::vector<int64_t> changes;
    for (const BoostStage& stage : list) {
        // Unlike the factor lookup, this keeps a stage at 0, whose change falls at the end of the
        // remaining time. For 4000 seconds, stages at 3600 and 600 give 400 and 3400.
        if (stage.AfterTime < afterValue) changes.push_back(SaturatingSub(afterValue, stage.AfterTime));
    }
    return changes;
}

BoostStageList::Json BoostStageList::JsonValue() const {
    Json array = Json::array();
    for (const BoostStage& stage : list) array.push_back(stage.JsonValue());
    return array;
}

void BoostStageList::SetJsonValue(const Json& node) {
    // Cleared before the type check, so a node that is no array leaves an empty list.
    list.clear();
    if (!node.is_array()) return;
    for (const Json& element : node) {
        BoostStage stage;
        if (stage.isParsable(element)) list.emplace_back(element);
    }
}

}  // namespace game
