#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/values/EnumNames.h"
#include "engine/ui/Sprite.h"

namespace game {

// The parameters of the producing entities: the columns of the balancing tables, and for the types
// 0 and 2 to 13 the display name (translated by the dialog row) and the unit text (shown as it is).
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
    static constexpr int32_t DISPLAYED_TYPE_COUNT = 14;

    // Empty for a type without one (the upgrade costs and the table-only columns).
    static std::string GetName(ParameterType type);
    static std::string GetUnit(ParameterType type);
    // The scene's parameter icon set, one sprite per type 0 to 13; null until the scene sets it.
    static std::array<engine::SpritePtr, DISPLAYED_TYPE_COUNT>& Icons();
    static engine::SpritePtr GetIcon(ParameterType type);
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
