#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "core/values/EnumNames.h"
#include "core/values/EnumType.h"
#include "core/values/ObservableType.h"

namespace game {

// The model of one supervisor: its area, level and boost functions, as the supervisor reports read
// them.
// Still lacks: the supervisor's identity, name, gender, state and the saving of these values.
class SupervisorModel {
public:
    enum class ApplicationField : int32_t { Farm = 0, Pump = 1, Transport = 2, Production = 3 };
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
    // Boosts apply only in BoostIsActive.
    enum class ManagerState : int32_t {
        NoShow = 0,
        Placeholder = 1,
        ReadyToBoost = 2,
        BoostIsActive = 3,
        Cooldown = 4
    };
    enum class SupervisorRank : int32_t {
        JuniorManager = 0,
        SeniorManager = 1,
        ExecutiveDirector = 2,
        CEO = 3
    };

    EnumType<ApplicationField> applicationField{ApplicationField::Farm};
    IntNumber managerLevel{1};
    // Ordered by value, as the reports list them.
    std::set<BoostFunction> boostFunctions;

    // Each function's name preceded by "_", in ascending order of value ("_MoneyDiscount_HarvestSpeed");
    // empty without functions.
    std::string FunctionsToString() const;
};

template <>
struct EnumNames<SupervisorModel::ApplicationField> {
    using E = SupervisorModel::ApplicationField;
    static constexpr EnumEntry<E> entries[] = {
        {E::Farm, "Farm"},
        {E::Pump, "Pump"},
        {E::Transport, "Transport"},
        {E::Production, "Production"},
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

template <>
struct EnumNames<SupervisorModel::ManagerState> {
    using E = SupervisorModel::ManagerState;
    static constexpr EnumEntry<E> entries[] = {
        {E::NoShow, "NoShow"},
        {E::Placeholder, "Placeholder"},
        {E::ReadyToBoost, "ReadyToBoost"},
        {E::BoostIsActive, "BoostIsActive"},
        {E::Cooldown, "Cooldown"},
    };
};

template <>
struct EnumNames<SupervisorModel::SupervisorRank> {
    using E = SupervisorModel::SupervisorRank;
    static constexpr EnumEntry<E> entries[] = {
        {E::JuniorManager, "JuniorManager"},
        {E::SeniorManager, "SeniorManager"},
        {E::ExecutiveDirector, "ExecutiveDirector"},
        {E::CEO, "CEO"},
    };
};

inline std::string SupervisorModel::FunctionsToString() const {
    std::string text;
    for (BoostFunction function : boostFunctions) text += "_" + EnumToString(function);
    return text;
}

}  // namespace game
