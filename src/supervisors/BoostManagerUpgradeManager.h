#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/state/Singleton.h"
#include "core/values/GigaNumber.h"
#include "core/values/RandomVariable.h"
#include "supervisors/HireSupervisorControl.h"
#include "supervisors/SupervisorModel.h"

namespace engine {
class Random;
}

namespace game {

class LongNumber;

// The game-wide rule book of supervisors: rank, position, boost value, durations and prices by
// level, area and functions, and the draws of hire candidates. Everything comes from the constants
// and tables below; nothing is read from files or remote configuration.
//
// Every draw takes its numbers from one generator, the engine's current random source (tests install
// a seeded one).
class BoostManagerUpgradeManager : public Singleton<BoostManagerUpgradeManager> {
public:
    using ApplicationField = SupervisorModel::ApplicationField;
    using BoostFunction = SupervisorModel::BoostFunction;
    using BoostValueType = SupervisorModel::BoostValueType;
    using Gender = SupervisorModel::Gender;
    using SupervisorRank = SupervisorModel::SupervisorRank;
    using FunctionSet = SupervisorModel::FunctionSet;
    using HireMode = HireSupervisorControl::HireMode;
    using Distribution = std::vector<RandomVariable<int32_t>>;

    static constexpr float minBoostValue = SupervisorModel::MIN_DISCOUNT;
    static constexpr float maxBoostValue = SupervisorModel::MAX_DISCOUNT;
    static constexpr int32_t minLevel = 1;
    static constexpr int32_t maxLevel = 20;
    // First level of each rank.
    static constexpr std::array<int32_t, 4> promotionLevels{1, 7, 13, 20};
    // Seconds, one per rank.
    static constexpr std::array<int64_t, 4> boostDurations{90, 300, 600, 900};
    static constexpr std::array<int64_t, 4> cooldownDurations{300, 720, 1200, 2100};
    // Bottle caps of every hire paid with bottle caps, whatever the area, level or count.
    static constexpr int64_t SUPERCASH_HIRE_PRICE = 300;
    // Bottle caps for rolling both hire candidates again.
    static constexpr int64_t SHUFFLE_SUPERCASH_PRICE = 15;

    // How many supervisors were ever hired with cash in the cohort of the chain and area; nothing
    // when the chain has no such cohort.
    using CashHireCounter = std::function<std::optional<int32_t>(const PcId&, ApplicationField)>;

    // Never delays the start.
    bool IsLoaded() const { return true; }

    // --- by level ---

    // Below 7 JuniorManager, below 13 SeniorManager, below 20 ExecutiveDirector, else CEO.
    static SupervisorRank GetSupervisorRankByLevel(int32_t level);
    // The rank's English title ("Junior Manager" ... "CEO").
    static std::string GetManagementPosition(int32_t level);
    // Performance: 1 + 0.5 x level, 11 from level 20. Money: 0.15 + 0.75 x (level - 1) / 19, 0.9 from
    // level 20. A level below 0 (a damaged record) counts as 0, and a discount always stays within
    // 0 to 0.9, so no discounted cost turns negative or zero and no factor divides by zero.
    static float GetCurrentBoostValue(int32_t level, BoostValueType boostValueType);
    static int64_t GetCurrentBoostDuration(int32_t level);
    static int64_t GetCurrentCooldownDuration(int32_t level);
    // A discount within 0 to maxBoostValue (NaN counts as 0).
    static float ClampDiscount(float discount);

    // --- prices ---

    // The cash price of the next cash hire in the chain and area; 0 when the chain has no cohort for
    // the area.
    GigaNumber GetManagerPurchasePrice(const PcId& pcId, ApplicationField applicationField) const;
    // A new value holding 300.
    static std::unique_ptr<LongNumber> GetManagerSupercashPurchsePrice();
    // Cash hire price / 100 x (level x count / 10); 0 when the chain has no cohort for the area.
    GigaNumber GetManagerSalesPrice(int32_t managerLevel, int32_t numberOfBoostFunctions, const PcId& pcId,
                                    ApplicationField applicationField) const;

    // The price of the cash hire after numberOfCashHires earlier ones: fixed first rows, then
    // 30,000 x 100^(n - 6) for Farm, ^(n - 2) for Pump, ^(n - 3) for Transport and Production. An
    // unknown area costs 0; a count below 0 counts as 0.
    static GigaNumber CashHirePrice(ApplicationField applicationField, int32_t numberOfCashHires);
    static GigaNumber SalesPrice(int32_t managerLevel, int32_t numberOfBoostFunctions,
                                 const GigaNumber& cashHirePrice);

    // Replaces the cash-hire count of the chain's cohort of the area (tests); none set: the cohort's.
    void SetCashHireCounter(CashHireCounter counter) { cashHireCounter = std::move(counter); }

    // --- candidate draws ---

    // Female when the female managers are enabled and a draw from {0, 1} gives 0.
    static Gender GetGender(bool femaleManagersEnabled, engine::Random& random);
    // With the feature toggle ENABLE_FEMALE_MANAGERS and the current random source.
    static Gender GetGender();
    static std::string GetManagerName(Gender gender, engine::Random& random);
    static std::string GetManagerName(Gender gender);
    // From the cash or the bottle-cap level table; 1 in the other modes.
    static int32_t PickManagerLevel(HireMode hireMode, engine::Random& random);
    static int32_t PickManagerLevel(HireMode hireMode);
    static int32_t PickNumberOfBoostFunctions(engine::Random& random);
    static int32_t PickNumberOfBoostFunctions();
    // One function for cash above level 5, bottle caps above level 10 and daily rewards; otherwise a
    // drawn count. Several functions never include MoneyDiscount, and never more than the area has.
    static FunctionSet GetInitialBoostFunctionSet(HireMode hireMode, ApplicationField applicationField,
                                                  int32_t level, engine::Random& random);
    static FunctionSet GetInitialBoostFunctionSet(HireMode hireMode, ApplicationField applicationField,
                                                  int32_t level);
    // The first cash candidate of a new cohort: its functions and level by area.
    static std::pair<FunctionSet, int32_t> FirstCashCandidate(ApplicationField applicationField);

    // A cumulative table from weights in order: the running sums, the last entry exactly 1.0.
    static Distribution InitializeDistributionFunctions(
        const std::vector<std::pair<int32_t, double>>& weights);
    // The variable of the first entry whose cumulative probability exceeds a uniform draw in [0, 1).
    static int32_t DrawFrom(const Distribution& distribution, engine::Random& random);

    static const Distribution& distributionFunctionManagerCashLevels();
    static const Distribution& distributionFunctionManagerSupercashLevels();
    static const Distribution& distributionNumberOfBoostFunctions();

    // 197 different names; 186 entries, three of them ("Carol", "Elizabeth", "Mia") twice.
    static const std::vector<std::string>& maleNames();
    static const std::vector<std::string>& femaleNames();

private:
    // Nothing when the chain has no cohort for the area.
    std::optional<int32_t> CashHiresOf(const PcId& pcId, ApplicationField applicationField) const;

    CashHireCounter cashHireCounter;
};

}  // namespace game
