#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The parameters of the producing entities.
// Still lacks the parameter lookups themselves; only the kinds exist so far.
class ParameterLookup {
public:
    enum class ParameterType : int32_t {
        TotalPerformance = 0,
        UpgradeCosts = 1,
        NumberOfFarmers = 2,
        HarvestSpeed = 3,
        WalkingSpeed = 4,
        HarvestVolume = 5,
        Speed = 6,
        LoadingSpeed = 7,
        LoadCapacity = 8,
        MixingSpeed = 9,
        FillingSpeed = 10,
        BatchSize = 11,
        RotationSpeed = 12,
        PumpVolume = 13,
        CumulatedCosts = 14,
        EntityCosts = 15,
        EntityCostsBottleCaps = 16,
        BottleCapsReward = 17,
        ChipsReward = 18,
        NextBoostAtLevel = 19,
        BarrierTime = 20,
        BarrierCostsBottleCaps = 21,
        BarrierCosts = 22,
        BarrierBottleCapsCostsTimeReduction = 23,
        PerformanceDepthFactor = 24,
        CostDepthFactor = 25,
    };
};

template <>
struct EnumNames<ParameterLookup::ParameterType> {
    using E = ParameterLookup::ParameterType;
    static constexpr EnumEntry<E> entries[] = {
        {E::TotalPerformance, "TotalPerformance"},
        {E::UpgradeCosts, "UpgradeCosts"},
        {E::NumberOfFarmers, "NumberOfFarmers"},
        {E::HarvestSpeed, "HarvestSpeed"},
        {E::WalkingSpeed, "WalkingSpeed"},
        {E::HarvestVolume, "HarvestVolume"},
        {E::Speed, "Speed"},
        {E::LoadingSpeed, "LoadingSpeed"},
        {E::LoadCapacity, "LoadCapacity"},
        {E::MixingSpeed, "MixingSpeed"},
        {E::FillingSpeed, "FillingSpeed"},
        {E::BatchSize, "BatchSize"},
        {E::RotationSpeed, "RotationSpeed"},
        {E::PumpVolume, "PumpVolume"},
        {E::CumulatedCosts, "CumulatedCosts"},
        {E::EntityCosts, "EntityCosts"},
        {E::EntityCostsBottleCaps, "EntityCostsBottleCaps"},
        {E::BottleCapsReward, "BottleCapsReward"},
        {E::ChipsReward, "ChipsReward"},
        {E::NextBoostAtLevel, "NextBoostAtLevel"},
        {E::BarrierTime, "BarrierTime"},
        {E::BarrierCostsBottleCaps, "BarrierCostsBottleCaps"},
        {E::BarrierCosts, "BarrierCosts"},
        {E::BarrierBottleCapsCostsTimeReduction, "BarrierBottleCapsCostsTimeReduction"},
        {E::PerformanceDepthFactor, "PerformanceDepthFactor"},
        {E::CostDepthFactor, "CostDepthFactor"},
    };
};

}  // namespace game
