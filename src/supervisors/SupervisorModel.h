#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/savegame/CollectionFromSavegame.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/TickerFromSavegame.h"
#include "core/values/EnumNames.h"
#include "core/values/EnumType.h"
#include "core/values/LargeNumber.h"
#include "core/values/ObservableType.h"
#include "economy/items/GenericItemModel.h"
#include "core/values/PcIdCore.h"

namespace game {

// One supervisor as the savegame keeps it: identity, name, gender, area, boost functions and level,
// plus its boost state, assign state and working timer. Rank, position, boost value, durations and
// prices are derived from those through the rule book whenever the record is made, loaded or changed,
// and are never saved.
//
// A record with base key B keeps nine values: B + ".id", ".name", ".gender", ".applicationField",
// ".functionSet", ".managerState", ".workingTicker", ".assignState", ".managerLevel"; enumerations
// by their names, the functions as an array of names, the timer as its end second.
class SupervisorModel : public GenericItemModel {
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
    // Money: the boost value is a discount fraction; Performance: a factor.
    enum class BoostValueType : int32_t { Money = 0, Performance = 1 };
    // Boosts apply only in BoostIsActive.
    enum class ManagerState : int32_t {
        NoShow = 0,
        Placeholder = 1,
        ReadyToBoost = 2,
        BoostIsActive = 3,
        Cooldown = 4
    };
    enum class AssignState : int32_t { Assigned = 0, Unassigned = 1, Sold = 2 };
    enum class Gender : int32_t { Male = 0, Female = 1 };
    enum class SupervisorRank : int32_t {
        JuniorManager = 0,
        SeniorManager = 1,
        ExecutiveDirector = 2,
        CEO = 3
    };

    // Ordered by enumeration value.
    using FunctionSet = std::set<BoostFunction>;

    // The factor range and the discount range; the rule book agrees with them.
    static constexpr float MIN_BOOST_LEVEL = 1.5f;
    static constexpr float MAX_BOOST_LEVEL = 11.0f;
    static constexpr float MIN_DISCOUNT = 0.15f;
    static constexpr float MAX_DISCOUNT = 0.9f;

    // Where hired supervisors live: this, the number, "_" and the creation ticks.
    static constexpr const char* HIRED_KEY = "general.supervisor";

    // A new record under key + number + "_" + the creation instant in UTC ticks (100 ns since the year
    // 1), which is also its id. Records made within one tick still get ids of their own: a repeated
    // tick, or one whose key is already taken, moves on to the next free tick. The game always passes
    // savegameCopy true; the record is saved either way.
    SupervisorModel(const std::string& key, int32_t number, bool savegameCopy, const std::string& name,
                    Gender gender, ApplicationField field, const FunctionSet& functions, PcId pcId,
                    int32_t mgrLevel = 1, ManagerState state = ManagerState::ReadyToBoost,
                    AssignState assignState = AssignState::Unassigned);
    // A record saved earlier under key. Missing values load as id "", name "", Male, Farm, no
    // functions, NoShow, a timer ending now, Unassigned, level 0.
    SupervisorModel(const std::string& key, PcId pcId);

    // A new hired record ("general.supervisor") with the same number, name, gender, area, functions,
    // chain, level, manager state and assign state.
    std::unique_ptr<SupervisorModel> GetCopy(bool savegameCopy) const;

    // A roll of a candidate: the new properties replace the old ones and everything derived is
    // recomputed. The key stays.
    void ChangeSupervisorProperties(const std::string& managerName, Gender newGender,
                                    const FunctionSet& boostFunctionSet, int32_t mgrLevel);
    // The full sale price at the cohort's current cash-hire price.
    void UpdateSalesPrice();
    // Boost value, durations and rank again from the level (the control's worker start).
    void InitializeAfterSupervisorCohortControl();

    // Each function's name preceded by "_", in set order ("_HarvestSpeed_HarvestVolume"); empty
    // without functions.
    std::string FunctionsToString() const;
    // The functions as they are now (a copy).
    FunctionSet Functions() const { return *functionSet.SortedSet(); }

    // Every saved value deletes its key and stops saving; then the subtree under baseKey goes.
    void DeleteFromSavegame();

    // The area's functions, ordered; empty for an unknown area.
    static FunctionSet GetAllBoostFunctions(ApplicationField area);
    // Only MoneyDiscount for Money; the area's functions without it for Performance.
    static FunctionSet GetAllBoostFunctionsForBoostValueType(ApplicationField area, BoostValueType type);
    // Money when the set holds MoneyDiscount.
    static BoostValueType BoostValueTypeOf(const FunctionSet& functions);

    // English display names; TotalPerformance has none.
    static const std::map<BoostFunction, std::string>& boostFunctionName();
    static const std::map<SupervisorRank, std::string>& rankLookup();

    std::string baseKey;
    int32_t number = 0;
    PcId pcId;

    StringTypeFromSavegame id;
    // Takes the place of the item's name.
    StringTypeFromSavegame name;
    EnumFromSavegame<Gender> gender;
    EnumFromSavegame<ApplicationField> applicationField;
    SortedSetTypeFromSaveGame<BoostFunction> functionSet;
    EnumFromSavegame<ManagerState> managerState;
    // Remaining seconds of the running boost or cooldown.
    GameTickerFromSaveGame workingTicker;
    EnumFromSavegame<AssignState> assignState;
    IntNumberFromSavegame managerLevel;

    EnumType<SupervisorRank> supervisorRank{SupervisorRank::JuniorManager};
    StringType position{""};
    FloatNumber boostValue{0.0f};
    LongNumber boostDuration{0};
    LongNumber cooldownDuration{0};
    // The cash hire price of the record's chain and area at the last recomputation.
    LargeNumber purchasePrice;
    // Lowered by a plain sale.
    LargeNumber salesPrice;
    LongNumber supercashPurchasePrice{0};
    BoostValueType boostValueType = BoostValueType::Performance;

private:
    struct NewKey {
        std::string baseKey;
        int64_t ticks;
    };
    SupervisorModel(NewKey newKey, int32_t number, const std::string& name, Gender gender,
                    ApplicationField field, const FunctionSet& functions, PcId pcId, int32_t mgrLevel,
                    ManagerState state, AssignState assignState);

    static NewKey NextNewKey(const std::string& key, int32_t number);
    void DeriveFromLevel();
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
struct EnumNames<SupervisorModel::BoostValueType> {
    using E = SupervisorModel::BoostValueType;
    static constexpr EnumEntry<E> entries[] = {
        {E::Money, "Money"},
        {E::Performance, "Performance"},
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
struct EnumNames<SupervisorModel::AssignState> {
    using E = SupervisorModel::AssignState;
    static constexpr EnumEntry<E> entries[] = {
        {E::Assigned, "Assigned"},
        {E::Unassigned, "Unassigned"},
        {E::Sold, "Sold"},
    };
};

template <>
struct EnumNames<SupervisorModel::Gender> {
    using E = SupervisorModel::Gender;
    static constexpr EnumEntry<E> entries[] = {
        {E::Male, "Male"},
        {E::Female, "Female"},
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

}  // namespace game
