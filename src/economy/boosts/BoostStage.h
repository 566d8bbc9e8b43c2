#pragma once

#include <cstdint>
#include <vector>

#include "core/savegame/JsonSaver.h"

namespace game {

// One stage of a boost kind: the factor that applies while more than AfterTime seconds remain.
// JSON {"after": seconds, "boostFactor": factor}.
class BoostStage : public JsonSerializer {
public:
    BoostStage() = default;
    BoostStage(float boostFactor, int64_t afterTime) : AfterTime(afterTime), BoostFactor(boostFactor) {}
    explicit BoostStage(const Json& node) { SetJsonValue(node); }

    Json JsonValue() const override;
    void SetJsonValue(const Json& node) override;
    bool isParsable(const Json& node) const override;

    int64_t AfterTime = 0;
    float BoostFactor = 0.0f;
};

// The stages of one boost kind and base factor, in list order. JSON: an array of stages.
class BoostStageList : public JsonSerializer {
public:
    void AddBoostStage(const BoostStage& stage) { list.push_back(stage); }

    // The factor of the stage with the largest AfterTime strictly between 0 and afterValue (the first
    // of equal ones); 0 when none applies.
    float GetStagedBoostFactor(int64_t afterValue) const;
    // For every stage (list order) with AfterTime strictly below afterValue: the seconds until it
    // stops applying, afterValue - AfterTime.
    std::vector<int64_t> GetNextStageChanges(int64_t afterValue) const;

    Json JsonValue() const override;
    // Replaces the list; stages that are not stage objects are left out.
    void SetJsonValue(const Json& node) override;
    bool isParsable(const Json& node) const override { return node.is_array(); }

    std::vector<BoostStage> list;
};

}  // namespace game
