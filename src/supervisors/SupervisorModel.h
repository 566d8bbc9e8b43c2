#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The model of one supervisor.
// Still lacks the supervisor's state and its saved set of boost functions; only the kinds exist so far.
class SupervisorModel {
public:
    enum class BoostFunction : int32_t {
        MoneyDiscount = 0,
        WalkingSpeed = 1,
        HarvestSpeed = 2,
        HarvestVolume = 3,
        PumpRotationsSpeed = 4,
        PumpVolume = 5,
        TransportSpeed = 6,
        LoadingSpeed = 7,
        LoadCapacity = 8,
        MixingTime = 9,
        FillingTime = 10,
        BatchSize = 11,
        TotalPerformance = 12,
    };
};

// Stored by these names (a saved set of boost functions is an array of them).
template <>
struct EnumNames<SupervisorModel::BoostFunction> {
    using E = SupervisorModel::BoostFunction;
    static constexpr EnumEntry<E> entries[] = {
        {E::MoneyDiscount, "MoneyDiscount"},
        {E::WalkingSpeed, "WalkingSpeed"},
        {E::HarvestSpeed, "HarvestSpeed"},
        {E::HarvestVolume, "HarvestVolume"},
        {E::PumpRotationsSpeed, "PumpRotationsSpeed"},
        {E::PumpVolume, "PumpVolume"},
        {E::TransportSpeed, "TransportSpeed"},
        {E::LoadingSpeed, "LoadingSpeed"},
        {E::LoadCapacity, "LoadCapacity"},
        {E::MixingTime, "MixingTime"},
        {E::FillingTime, "FillingTime"},
        {E::BatchSize, "BatchSize"},
        {E::TotalPerformance, "TotalPerformance"},
    };
};

}  // namespace game
