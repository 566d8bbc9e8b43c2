/*
 * Answers what a farm, pump, transport or factory yields, costs and rewards at a given level and
 * entity number. OnLoaded makes the four loaders read their tables and passes them to Fill, which
 * files pointers to their columns by kind and parameter; until then the table lookups find no list
 * and throw. A lookup takes a column, picks a row clamped to its ends and, for big numbers,
 * applies the depth factor and the chain's performance multiplicator before rounding. Overloads
 * that take a model read its kind, number and level and pass them to the plain ones. The prestige,
 * base factor and build cost lookups at the end bypass these tables and read the world
 * configuration.
 */
#include "chain/BalancingHandler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "chain/BalancingDataLoaders.h"
#include "chain/GenericParameter.h"
#include "chain/GenericProductionChain.h"
#include "chain/ProductiveEntityControl.h"
#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "economy/wallets/MoneyCounter.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {
namespace {

using Type = BalancingHandler::ProductiveType;
using P = BalancingHandler::ParameterType;

// Index into a list of n rows: saved values past either end read the nearest row.
std::size_t Clamped(int64_t index, std::size_t n) {
    // An empty list has no nearest row, and n - 1 would become -1, so this throws first. With 5
    // rows, index -3 reads row 0, 4 reads row 4 and 9 reads row 4 too. The index is 64-bit so that
    // callers can add a level and a step without overflow before clamping.
    if (n == 0) throw std::out_of_range("balancing list without rows");
    if (index <= 0) return 0;
    return static_cast<std::size_t>(std::min<int64_t>(index, static_cast<int64_t>(n) - 1));
}

// The parameters that grow with the chain's performance multiplicator. The GetGigaValue taking a
// model asks for the multiplicator only for these, so looking up a cost works even when the chain
// is not loaded. A parameter added here is scaled in the single values and in the upgrade
// differences alike.
bool ScaledByChain(P p) {
    return p == P::TotalPerformance || p == P::HarvestVolume || p == P::LoadingSpeed || p == P::LoadCapacity ||
           p == P::BatchSize || p == P::PumpVolume;
}

// Checks both the game state and its worlds handler, so the lookups installed by the constructor
// can use the handler without testing it again.
GameState& Game() {
    GameState* state = GameState::Instance();
    if (!state || !state->worldsHandler) throw std::runtime_error("balancing lookup: no worlds loaded");
    return *state;
}

}  // namespace

BalancingHandler::BalancingHandler() {
    // These three functions run at the time of a lookup, not here, so the handler can be built
    // before any world exists.
    performanceMultiplicatorOf = [](const PcId& pcId) {
        GenericProductionChain* pc = Game().worldsHandler->GetPc(pcId);
        // A missing chain is an error and not a multiplicator of 1: a silent 1 would show
        // plausible but wrong performances.
        if (!pc || !pc->metrics) throw std::out_of_range("balancing lookup: no chain " + pcId.GetShortId());
        return pc->metrics->performanceMultiplicator.Value();
    };
    cashOf = [](const PcId& pcId) {
        GenericWorld& world = Game().worldsHandler->GetWorld(pcId);
        // Unlike the multiplicator above, a world without a wallet does not throw; it counts as
        // having no cash.
        if (!world.worldMetrics || !world.worldMetrics->moneyCounter) return GigaNumber();
        return world.worldMetrics->moneyCounter->Value();
    };
    chipsEnabled = [] { return FeatureToggles::Instance().ENABLE_CHIPS.Value(); };
}

// Failure is reported through the returned task and not thrown from here. Load does nothing for
// tables that were already read, so calling it after the loading scene costs no second read.
engine::Task<void> BalancingHandler::OnLoaded() {
    ServiceCalls::Record("BalancingHandler.OnLoaded");
    FarmDataLoader* farm = FarmDataLoader::Instance();
    PumpDataLoader* pump = PumpDataLoader::Instance();
    TransportDataLoader* transport = TransportDataLoader::Instance();
    ProductionDataLoader* factory = ProductionDataLoader::Instance();
    // Without the loading scene before (tests, tools) the tables are read now.
    if (farm) farm->Load();
    if (pump) pump->Load();
    if (transport) transport->Load();
    if (factory) factory->Load();
    // All four loaders must be complete before Fill runs. If one is missing or failed, the lookups
    // stay as they were instead of being filled for some kinds only.
    if (!farm || !pump || !transport || !factory || !farm->IsLoaded() || !pump->IsLoaded() ||
        !transport->IsLoaded() || !factory->IsLoaded()) {
        std::string reason = "the balancing tables are not loaded";
        // Collects the error of each failed loader, so one message shows all broken tables. A
        // loader that does not exist adds nothing, which can leave just the opening words.
        for (const BalancingDataLoader* loader : std::initializer_list<const BalancingDataLoader*>{farm, pump, transport, factory}) {
            if (loader && loader->HasFailed()) reason += ": " + loader->GetLoadError();
        }
        return engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error(reason)));
    }
    Fill(*farm, *pump, *transport, *factory);
    return engine::Task<void>::CompletedTask();
}

// Stores the addresses of the loaders' vectors, not copies, so the loaders must outlive the use of
// this handler. The maximum levels and entity numbers are copied: a loader that changed them later
// would need another Fill.
void BalancingHandler::Fill(const FarmDataLoader& farm, const PumpDataLoader& pump,
                            const TransportDataLoader& transport, const ProductionDataLoader& factory) {
    depthRelatedParameters = {P::EntityCosts, P::EntityCostsBottleCaps, P::BarrierTime,
                              P::BarrierCostsBottleCaps, P::BarrierCosts, P::BarrierBottleCapsCostsTimeReduction};
    // Clearing first keeps a repeated Fill from leaving entries of the previous one behind. The
    // two maximum lookups need no clearing, because each of the four kinds overwrites its own
    // entry below.
    for (Type type : {Type::StandardFarm, Type::StandardPump, Type::StandardTransport, Type::StandardFactory}) {
        gigaDataLookup[type].clear();
        depthFactorLookup[type].clear();
        floatDataLookup[type].clear();
        intDataLookup[type].clear();
        longDataLookup[type].clear();
        parameterDepthFactorLookup[type].clear();
    }
    // Names, for a value column, the factor column that scales it by entity number. Farm and pump
    // share these three pairs and each adds its own volume parameter afterwards.
    const std::map<P, P> depthFactors = {{P::TotalPerformance, P::PerformanceDepthFactor},
                                         {P::UpgradeCosts, P::CostDepthFactor},
                                         {P::CumulatedCosts, P::CostDepthFactor}};

    auto& fg = gigaDataLookup[Type::StandardFarm];
    fg[P::TotalPerformance] = &farm.totalPerformance1x;
    fg[P::UpgradeCosts] = &farm.cost1x;
    fg[P::CumulatedCosts] = &farm.cumulatedCosts;
    fg[P::HarvestVolume] = &farm.harvestVolume1x;
    fg[P::EntityCosts] = &farm.floorCosts;
    fg[P::BarrierCosts] = &farm.barrierCosts;
    depthFactorLookup[Type::StandardFarm] = {{P::PerformanceDepthFactor, &farm.performanceDepthFactors},
                                             {P::CostDepthFactor, &farm.costDepthFactors}};
    // The speed parameters hand out the loader's time columns unchanged; nothing here turns a time
    // into a rate.
    floatDataLookup[Type::StandardFarm] = {{P::HarvestSpeed, &farm.timePerHarvest1x},
                                           {P::WalkingSpeed, &farm.walkingTime1x}};
    intDataLookup[Type::StandardFarm] = {{P::NumberOfFarmers, &farm.numberOfWorkers1x},
                                         {P::NextBoostAtLevel, &farm.nextBoostAtLevel}};
    // Two row layouts meet in this map: the two rewards have one row per level, the other four one
    // row per entity number. The latter must also stand in depthRelatedParameters.
    longDataLookup[Type::StandardFarm] = {{P::BottleCapsReward, &farm.superCashReward1x},
                                          {P::ChipsReward, &farm.chipsReward1x},
                                          {P::EntityCostsBottleCaps, &farm.floorSuperCashCosts},
                                          {P::BarrierTime, &farm.barrierTime},
                                          {P::BarrierCostsBottleCaps, &farm.barrierCostsSuperCash},
                                          {P::BarrierBottleCapsCostsTimeReduction,
                                           &farm.barrierSuperCashForTimeReduction}};
    parameterDepthFactorLookup[Type::StandardFarm] = depthFactors;
    // The volume takes the same depth factor as the total performance, so both shift by the same
    // ratio from one floor to the next. The time columns have no depth factor.
    parameterDepthFactorLookup[Type::StandardFarm][P::HarvestVolume] = P::PerformanceDepthFactor;
    maxLevelLookup[Type::StandardFarm] = farm.maxLevel;
    maxEntityNumberLookup[Type::StandardFarm] = farm.maxEntityNumber;

    auto& pg = gigaDataLookup[Type::StandardPump];
    pg[P::TotalPerformance] = &pump.totalPerformance1x;
    pg[P::UpgradeCosts] = &pump.cost1x;
    pg[P::CumulatedCosts] = &pump.cumulatedCosts;
    pg[P::PumpVolume] = &pump.pumpVolume1x;
    pg[P::EntityCosts] = &pump.caveCosts;
    pg[P::BarrierCosts] = &pump.barrierCosts;
    depthFactorLookup[Type::StandardPump] = {{P::PerformanceDepthFactor, &pump.performanceDepthFactors},
                                             {P::CostDepthFactor, &pump.costDepthFactors}};
    floatDataLookup[Type::StandardPump] = {{P::RotationSpeed, &pump.pumpCycleTime1x}};
    intDataLookup[Type::StandardPump] = {{P::NextBoostAtLevel, &pump.nextBoostAtLevel}};
    longDataLookup[Type::StandardPump] = {{P::BottleCapsReward, &pump.superCashReward1x},
                                          {P::ChipsReward, &pump.chipsReward1x},
                                          {P::EntityCostsBottleCaps, &pump.caveSuperCashCosts},
                                          {P::BarrierTime, &pump.barrierTime},
                                          {P::BarrierCostsBottleCaps, &pump.barrierCostsSuperCash},
                                          {P::BarrierBottleCapsCostsTimeReduction,
                                           &pump.barrierSuperCashForTimeReduction}};
    parameterDepthFactorLookup[Type::StandardPump] = depthFactors;
    parameterDepthFactorLookup[Type::StandardPump][P::PumpVolume] = P::PerformanceDepthFactor;
    maxLevelLookup[Type::StandardPump] = pump.maxLevel;
    maxEntityNumberLookup[Type::StandardPump] = pump.maxCaveNumber;

    // Transport has no depth table: its factor lookups stay empty after the clearing above, which
    // the big number lookups treat as a factor of 1. Asking for its entity costs or barrier time
    // throws in List.
    auto& tg = gigaDataLookup[Type::StandardTransport];
    tg[P::TotalPerformance] = &transport.totalPerformance1x;
    tg[P::UpgradeCosts] = &transport.cost1x;
    tg[P::CumulatedCosts] = &transport.cumulatedCosts;
    tg[P::LoadingSpeed] = &transport.loadingSpeed1x;
    tg[P::LoadCapacity] = &transport.loadCapacity1x;
    floatDataLookup[Type::StandardTransport] = {{P::Speed, &transport.timePerStep1x}};
    intDataLookup[Type::StandardTransport] = {{P::NextBoostAtLevel, &transport.nextBoostAtLevel}};
    longDataLookup[Type::StandardTransport] = {{P::BottleCapsReward, &transport.superCashReward1x},
                                               {P::ChipsReward, &transport.chipsReward1x}};
    maxLevelLookup[Type::StandardTransport] = transport.maxLevel;
    maxEntityNumberLookup[Type::StandardTransport] = 0;

    // For the factory the total performance is the capacity column. As with transport there are no
    // depth columns, and the maximum entity number is 0.
    auto& xg = gigaDataLookup[Type::StandardFactory];
    xg[P::TotalPerformance] = &factory.capacity1x;
    xg[P::UpgradeCosts] = &factory.costs1x;
    xg[P::CumulatedCosts] = &factory.cumulatedCosts;
    xg[P::BatchSize] = &factory.batchSizeLookup;
    floatDataLookup[Type::StandardFactory] = {{P::MixingSpeed, &factory.mixingTimeLookup},
                                              {P::FillingSpeed, &factory.fillingTimeLookup}};
    intDataLookup[Type::StandardFactory] = {{P::NextBoostAtLevel, &factory.nextBoostAtLevel}};
    longDataLookup[Type::StandardFactory] = {{P::BottleCapsReward, &factory.superCashReward1x},
                                             {P::ChipsReward, &factory.chipsReward1x}};
    maxLevelLookup[Type::StandardFactory] = factory.maxLevel;
    maxEntityNumberLookup[Type::StandardFactory] = 0;
}

// Finds the column for a kind and a parameter, or throws with both names. Asking a pump for
// NumberOfFarmers ends here, because only the farm registers that column. The reference points
// into the loader's own vector.
template <class V>
const std::vector<V>& BalancingHandler::List(const DataLookup<V>& lookup, ProductiveType type,
                                             ParameterType parameterType) const {
    const auto kind = lookup.find(type);
    if (kind != lookup.end()) {
        const auto list = kind->second.find(parameterType);
        if (list != kind->second.end() && list->second) return *list->second;
    }
    throw std::out_of_range(std::string("no balancing list ") + EnumToString(parameterType) +
                            " for " + EnumToString(type));
}

// An unset function counts as chips switched off. The toggle is asked on each call, so a change
// takes effect at the next lookup.
bool BalancingHandler::ChipsOn() const { return chipsEnabled && chipsEnabled(); }

// --- levels ---

int32_t BalancingHandler::GetMaxEntityNumber(ProductiveType type) const {
    // An unknown kind simply has no numbered entities, so 0 is a fair answer here, in contrast to
    // GetMaxLevel.
    const auto found = maxEntityNumberLookup.find(type);
    return found == maxEntityNumberLookup.end() ? 0 : found->second;
}

int32_t BalancingHandler::GetMaxLevel(ProductiveType type) const {
    const auto found = maxLevelLookup.find(type);
    // Returning 0 instead would make GetIsMaxLevel report true for any level from 0 up, hiding
    // that the table is absent.
    if (found == maxLevelLookup.end()) throw std::out_of_range("no balancing table for this kind");
    return found->second;
}

bool BalancingHandler::GetIsMaxLevel(const ProductiveEntityModel& model) const {
    // A saved level beyond the end of the table, for example after the table got shorter, counts
    // as the maximum too.
    return model.entityLevel.Value() >= GetMaxLevel(model);
}

float BalancingHandler::GetPeformanceMultiplicator(const PcId& pcId) const {
    return performanceMultiplicatorOf(pcId);
}

// --- values ---

GigaNumber BalancingHandler::RoundSmallNumbers(const GigaNumber& value) {
    // With the default rounding mode, halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes
    // 4 and 0.4 becomes 0. 999.7 becomes 1000, while 1234.5 keeps its fraction. The finite check
    // leaves a negative infinity untouched, which would pass the first comparison.
    const double plain = value.ToDouble();
    if (plain < 1000.0 && std::isfinite(plain)) return GigaNumber(std::nearbyint(plain));
    return value;
}

GigaNumber BalancingHandler::GetGigaValue(ParameterType parameterType, const ProductiveEntityModel& model) const {
    return GetGigaValue(parameterType, model.productiveType, model.entityNumber, model.entityLevel.Value(),
                        ScaledByChain(parameterType) ? GetPeformanceMultiplicator(model.pcId) : 1.0f);
}

// Result is row × depth factor × multiplicator, rounded once at the very end. With row 10, depth
// factor 1.25 and multiplicator 4 this gives 50; rounding after the depth factor would give 12 × 4
// = 48.
GigaNumber BalancingHandler::GetGigaValue(ParameterType parameterType, ProductiveType type, int32_t entityNumber,
                                          int32_t level, float performanceMultiplicator) const {
    const auto& list = List(gigaDataLookup, type, parameterType);
    const GigaNumber& row = list[Clamped(RowOf(parameterType, entityNumber, level), list.size())];
    // Stays 1 for parameters without a depth factor, such as EntityCosts or the factory's
    // BatchSize.
    GigaNumber factor(1);
    const auto mapping = parameterDepthFactorLookup.find(type);
    if (mapping != parameterDepthFactorLookup.end()) {
        const auto depth = mapping->second.find(parameterType);
        if (depth != mapping->second.end()) {
            const auto& factors = List(depthFactorLookup, type, depth->second);
            // The factor row depends on the entity number, whichever row the value itself came
            // from.
            factor = factors[Clamped(entityNumber, factors.size())];
        }
    }
    // The multiplicator is ignored for other parameters, so a caller may pass any number for a
    // cost.
    if (ScaledByChain(parameterType)) factor *= GigaNumber(performanceMultiplicator);
    return RoundSmallNumbers(row * factor);
}

GigaNumber BalancingHandler::GetPerformance(const ProductiveEntityModel& model) const {
    return GetGigaValue(P::TotalPerformance, model);
}

GigaNumber BalancingHandler::GetGigaUpgradeValueAdaption(ParameterType parameterType,
                                                         const ProductiveEntityModel& model) const {
    return GetGigaUpgradeValueAdaption(parameterType, model.productiveType, model.entityNumber,
                                       model.entityLevel.Value(), model.selectedUpgradeStep.Value(),
                                       ScaledByChain(parameterType) ? GetPeformanceMultiplicator(model.pcId) : 1.0f);
}

namespace {
// level + step without overflow; the rows clamp it anyway.
int32_t Plus(int32_t level, int32_t step) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{level} + step, INT32_MIN, INT32_MAX));
}
}  // namespace

// The gain of an upgrade is the difference of two values that were each rounded already, so it
// matches the numbers shown before and after. Values of 10.4 and 10.6 give 11 - 10 = 1, not 0.2.
// When both levels clamp to the last row the gain is 0.
GigaNumber BalancingHandler::GetGigaUpgradeValueAdaption(ParameterType parameterType, ProductiveType type,
                                                         int32_t entityNumber, int32_t level, int32_t upgradeStep,
                                                         float performanceMultiplicator) const {
    return GetGigaValue(parameterType, type, entityNumber, Plus(level, upgradeStep), performanceMultiplicator) -
           GetGigaValue(parameterType, type, entityNumber, level, performanceMultiplicator);
}

float BalancingHandler::GetFloatValue(ParameterType parameterType, const ProductiveEntityModel& model) const {
    return GetFloatValue(parameterType, model.productiveType, model.entityNumber, model.entityLevel.Value());
}
// The float, int and long lookups return the table's value as it is, without depth factor,
// multiplicator or rounding.
float BalancingHandler::GetFloatValue(ParameterType parameterType, ProductiveType type, int32_t entityNumber,
                                      int32_t level) const {
    const auto& list = List(floatDataLookup, type, parameterType);
    return list[Clamped(RowOf(parameterType, entityNumber, level), list.size())];
}
int32_t BalancingHandler::GetIntValue(ParameterType parameterType, const ProductiveEntityModel& model) const {
    return GetIntValue(parameterType, model.productiveType, model.entityNumber, model.entityLevel.Value());
}
int32_t BalancingHandler::GetIntValue(ParameterType parameterType, ProductiveType type, int32_t entityNumber,
                                      int32_t level) const {
    const auto& list = List(intDataLookup, type, parameterType);
    return list[Clamped(RowOf(parameterType, entityNumber, level), list.size())];
}
int64_t BalancingHandler::GetLongValue(ParameterType parameterType, const ProductiveEntityModel& model) const {
    return GetLongValue(parameterType, model.productiveType, model.entityNumber, model.entityLevel.Value());
}
int64_t BalancingHandler::GetLongValue(ParameterType parameterType, ProductiveType type, int32_t entityNumber,
                                       int32_t level) const {
    const auto& list = List(longDataLookup, type, parameterType);
    return list[Clamped(RowOf(parameterType, entityNumber, level), list.size())];
}

float BalancingHandler::GetFloatUpgradeValueAdaption(ParameterType parameterType,
                                                     const ProductiveEntityModel& model) const {
    return GetFloatUpgradeValueAdaption(parameterType, model.productiveType, model.entityNumber,
                                        model.entityLevel.Value(), model.selectedUpgradeStep.Value());
}
float BalancingHandler::GetFloatUpgradeValueAdaption(ParameterType parameterType, ProductiveType type,
                                                     int32_t entityNumber, int32_t level, int32_t upgradeStep) const {
    return GetFloatValue(parameterType, type, entityNumber, Plus(level, upgradeStep)) -
           GetFloatValue(parameterType, type, entityNumber, level);
}
int32_t BalancingHandler::GetIntUpgradeValueAdaption(ParameterType parameterType,
                                                     const ProductiveEntityModel& model) const {
    return GetIntUpgradeValueAdaption(parameterType, model.productiveType, model.entityNumber,
                                      model.entityLevel.Value(), model.selectedUpgradeStep.Value());
}
int32_t BalancingHandler::GetIntUpgradeValueAdaption(ParameterType parameterType, ProductiveType type,
                                                     int32_t entityNumber, int32_t level, int32_t upgradeStep) const {
    // The subtraction runs in 64 bits because two 32-bit values can lie further apart than 32 bits
    // hold: INT32_MAX minus -1 would overflow. The clamp then limits the result to the return
    // type.
    const int64_t delta = int64_t{GetIntValue(parameterType, type, entityNumber, Plus(level, upgradeStep))} -
                          GetIntValue(parameterType, type, entityNumber, level);
    return static_cast<int32_t>(std::clamp<int64_t>(delta, INT32_MIN, INT32_MAX));
}
int64_t BalancingHandler::GetLongUpgradeValueAdaption(ParameterType parameterType,
                                                      const ProductiveEntityModel& model) const {
    return GetLongUpgradeValueAdaption(parameterType, model.productiveType, model.entityNumber,
                                       model.entityLevel.Value(), model.selectedUpgradeStep.Value());
}
int64_t BalancingHandler::GetLongUpgradeValueAdaption(ParameterType parameterType, ProductiveType type,
                                                      int32_t entityNumber, int32_t level, int32_t upgradeStep) const {
    // The table's values are 32-bit: the difference fits.
    return GetLongValue(parameterType, type, entityNumber, Plus(level, upgradeStep)) -
           GetLongValue(parameterType, type, entityNumber, level);
}

// --- barriers, boosts, rewards ---

bool BalancingHandler::GetIsBarrier(const ProductiveEntityModel& model) const {
    // A barrier exists where its time is above 0. Transport and factory have no barrier column, so
    // this throws for them instead of answering false.
    return GetLongValue(P::BarrierTime, model) > 0;
}
bool BalancingHandler::GetIsBarrier(ProductiveType type, int32_t entityNumber) const {
    // The barrier time belongs to the entity number and not to a level, so 0 is passed in place of
    // one.
    return GetLongValue(P::BarrierTime, type, entityNumber, 0) > 0;
}

int32_t BalancingHandler::GetNextBoostLevel(const ProductiveEntityModel& model) const {
    return GetIntValue(P::NextBoostAtLevel, model);
}

// The jump in performance at the next boost, as a ratio: 400 at the boost level and 200 on the
// level before gives 2. Both sides use the same depth factor and multiplicator and are rounded, so
// very small performances make the ratio coarse.
float BalancingHandler::GetNextBoostLevelBoost(const ProductiveEntityModel& model) const {
    const int32_t next = GetNextBoostLevel(model);
    const float multiplicator = GetPeformanceMultiplicator(model.pcId);
    const GigaNumber at = GetGigaValue(P::TotalPerformance, model.productiveType, model.entityNumber, next, multiplicator);
    const GigaNumber before =
        GetGigaValue(P::TotalPerformance, model.productiveType, model.entityNumber, Plus(next, -1), multiplicator);
    // A performance that rounds to 0 has no jump to show.
    if (before.IsZero()) return 0.0f;
    return static_cast<float>((at / before).ToDouble());
}

int64_t BalancingHandler::GetNextBoostLevelBottleCapsReward(const ProductiveEntityModel& model) const {
    // The reward stands in the row of the boost level itself, so that level is looked up first and
    // then used as the row.
    return GetLongValue(P::BottleCapsReward, model.productiveType, model.entityNumber, GetNextBoostLevel(model));
}

int64_t BalancingHandler::GetNextBoostLevelChipsReward(const ProductiveEntityModel& model) const {
    if (!ChipsOn()) return 0;
    return GetLongValue(P::ChipsReward, model.productiveType, model.entityNumber, GetNextBoostLevel(model));
}

int32_t BalancingHandler::CalculateLastBoostLevel(const ProductiveEntityModel& model) const {
    return CalculateLastBoostLevel(model.productiveType, model.entityLevel.Value());
}

// Finds the last boost by walking back from the current row to the first smaller entry. If rows 0
// to 9 hold 10 and rows 10 to 24 hold 25, level 12 starts at 25, reaches row 9 and returns 10.
// Level 5 finds nothing smaller than 10 and returns 0.
int32_t BalancingHandler::CalculateLastBoostLevel(ProductiveType type, int32_t currentLevel) const {
    const auto& column = List(intDataLookup, type, P::NextBoostAtLevel);
    const std::size_t start = Clamped(currentLevel, column.size());
    const int32_t next = column[start];
    // The index is unsigned; stopping at row 1 keeps it from wrapping around below 0.
    for (std::size_t i = start; i >= 1; --i) {
        if (column[i] < next) return column[i];
    }
    return 0;
}

namespace {
// Adds up the values of the levels after previousLevel up to and including currentLevel: from 3 to
// 6 it takes 4, 5 and 6. If the current level is not higher than the previous one, the sum is 0.
template <class Value>
int64_t SumOfPassedLevels(int32_t currentLevel, int32_t previousLevel, int32_t maxLevel, Value&& value) {
    // Both ends are capped at the maximum level, because the lookups clamp to the last row and
    // would pay its reward again for each level beyond. With a maximum of 100, going from 100 to
    // 105 gives first 101 and last 100, so nothing is paid.
    const int64_t last = std::min(currentLevel, maxLevel);
    const int64_t first = std::max<int64_t>(int64_t{std::min(previousLevel, maxLevel)} + 1, 0);
    int64_t sum = 0;
    for (int64_t level = first; level <= last; ++level) sum += value(static_cast<int32_t>(level));
    return sum;
}
}  // namespace

int64_t BalancingHandler::GetBottleCapsReward(const ProductiveEntityModel& model, int32_t previousLevel) const {
    return SumOfPassedLevels(model.entityLevel.Value(), previousLevel, GetMaxLevel(model), [&](int32_t level) {
        return GetLongValue(P::BottleCapsReward, model.productiveType, model.entityNumber, level);
    });
}

int64_t BalancingHandler::GetChipsReward(const ProductiveEntityModel& model, int32_t previousLevel) const {
    if (!ChipsOn()) return 0;
    return SumOfPassedLevels(model.entityLevel.Value(), previousLevel, GetMaxLevel(model), [&](int32_t level) {
        return GetLongValue(P::ChipsReward, model.productiveType, model.entityNumber, level);
    });
}

// --- costs ---

GigaNumber BalancingHandler::getCostDepthFactor(const ProductiveEntityModel& model) const {
    return getCostDepthFactor(model.productiveType, model.entityNumber);
}

GigaNumber BalancingHandler::getCostDepthFactor(ProductiveType type, int32_t entityNumber) const {
    const auto kind = depthFactorLookup.find(type);
    // Asks for the column before calling List, which would throw for transport and factory. Their
    // factor of 1 lets GetUpgradeCosts serve all four kinds.
    if (kind == depthFactorLookup.end() || !kind->second.count(P::CostDepthFactor)) return GigaNumber(1);
    const auto& factors = List(depthFactorLookup, type, P::CostDepthFactor);
    return factors[Clamped(entityNumber, factors.size())];
}

// The price is the difference of two cumulated costs times the depth factor. With cumulated costs
// 0, 10, 25, 45, level 1 and 2 steps, that is 45 - 10 = 35, or 70 at a depth factor of 2. Steps
// past the last row add nothing.
GigaNumber BalancingHandler::GetUpgradeCosts(ProductiveType type, int32_t entityNumber, int32_t entityLevel,
                                             int32_t upgradeSteps) const {
    const std::size_t n = List(gigaDataLookup, type, P::UpgradeCosts).size();
    const auto& cumulated = List(gigaDataLookup, type, P::CumulatedCosts);
    // The shorter of the two cost columns sets the row limit, so the index stays valid in the
    // cumulated one. An empty column makes Clamped throw.
    const std::size_t a = Clamped(entityLevel, std::min(n, cumulated.size()));
    const std::size_t b = Clamped(int64_t{entityLevel} + upgradeSteps, std::min(n, cumulated.size()));
    // Rounding covers the whole span once, so several steps bought together can differ from the
    // sum of single steps. With cumulated costs 0, 0.4, 0.8 each single step rounds to 0, both
    // together to 1.
    const GigaNumber cost = RoundSmallNumbers((cumulated[b] - cumulated[a]) * getCostDepthFactor(type, entityNumber));
    // A falling cumulated column must not turn an upgrade into income.
    return cost < GigaNumber() ? GigaNumber() : cost;
}

// The model's CostMultiplier is not part of this price; GetMaxUpgradeStep accounts for it on the
// side of the cash.
GigaNumber BalancingHandler::GetUpgradeCosts(const ProductiveEntityModel& model) const {
    return GetUpgradeCosts(model.productiveType, model.entityNumber, model.entityLevel.Value(),
                           model.selectedUpgradeStep.Value());
}

// GetMaxUpgradeStep divides the cash by this result, so the lower bound matters; there is no upper
// one.
float BalancingHandler::ClampCostMultiplier(float multiplier) {
    if (!(multiplier >= MIN_COST_MULTIPLIER)) return MIN_COST_MULTIPLIER;  // also NaN
    return multiplier;
}

int32_t BalancingHandler::GetMaxUpgradeStep(const ProductiveEntityModel& model) const {
    return GetMaxUpgradeStep(model, cashOf(model.pcId));
}

// Tries one step more at a time until the price exceeds the budget. With cumulated costs 0, 10,
// 25, 45, level 0, depth factor 1 and a budget of 30, the prices are 10, 25 and 45, so the answer
// is 2. The result stays between 0 and the levels left to the maximum.
int32_t BalancingHandler::GetMaxUpgradeStep(const ProductiveEntityModel& model, const GigaNumber& cash) const {
    const int32_t level = std::max(model.entityLevel.Value(), 0);
    const int32_t max = GetMaxLevel(model);
    if (level >= max) return 0;
    // Dividing the cash once saves scaling each price in the loop: 100 cash at a multiplier of 0.5
    // buys as much as 200 at full price.
    const GigaNumber budget = cash / GigaNumber(ClampCostMultiplier(model.CostMultiplier()));
    // Runs on every change of the cash: the price of each step is GetUpgradeCosts's, with the lists
    // and the depth factor looked up once.
    const std::size_t n = List(gigaDataLookup, model.productiveType, P::UpgradeCosts).size();
    const auto& cumulated = List(gigaDataLookup, model.productiveType, P::CumulatedCosts);
    const std::size_t rows = std::min(n, cumulated.size());
    const std::size_t a = Clamped(level, rows);
    const GigaNumber depthFactor = getCostDepthFactor(model.productiveType, model.entityNumber);
    for (int32_t count = 0; level + count <= max; ++count) {
        const std::size_t b = Clamped(int64_t{level} + count + 1, rows);
        GigaNumber cost = RoundSmallNumbers((cumulated[b] - cumulated[a]) * depthFactor);
        // The same floor at zero as in GetUpgradeCosts. Rounding and floor must change in both
        // places together, or the offered step count no longer fits the price charged for it.
        if (cost < GigaNumber()) cost = GigaNumber();
        // The price tested is that of count + 1 steps, so count is the last number that was
        // affordable. Cash equal to the price is enough.
        if (budget < cost) return count;
        // Past the last row every further step has this same price.
        if (b + 1 == rows) return max - level;
    }
    return max - level;
}

// Walks up from the current level to the first one whose performance reaches the target and prices
// the steps to it. With performances 5, 8 and 12 at levels 1 to 3 and a target of 10, level 1
// needs two steps. If no level reaches the target, the price is that of going to the maximum.
GigaNumber BalancingHandler::GetUpgradeCostsToTargetPerformance(const ProductiveEntityModel& model,
                                                                const GigaNumber& targetPerformance) const {
    const int32_t max = GetMaxLevel(model);
    const int32_t start = model.entityLevel.Value();
    const float multiplicator = GetPeformanceMultiplicator(model.pcId);
    int32_t d = std::max(start, 0);
    while (d < max) {
        if (GetGigaValue(P::TotalPerformance, model.productiveType, model.entityNumber, d, multiplicator) >=
            targetPerformance)
            break;
        ++d;
    }
    // If the target is already met, or the level is at or above the maximum, d equals a
    // non-negative start and the price of zero steps is 0.
    return GetUpgradeCosts(model.productiveType, model.entityNumber, start, d - start);
}

// The table's value by entity number, taken directly: unlike GetGigaValue it does not round, so a
// small cost keeps its fraction.
GigaNumber BalancingHandler::GetEntityCosts(const ProductiveEntityModel& model) const {
    const auto& list = List(gigaDataLookup, model.productiveType, P::EntityCosts);
    return list[Clamped(model.entityNumber, list.size())];
}

int64_t BalancingHandler::GetEntityCostsBottleCaps(const ProductiveEntityModel& model) const {
    return GetLongValue(P::EntityCostsBottleCaps, model);
}

// Reads the worker count at the maximum level, so this is the upper limit and not the number the
// entity has now. Only the farm has this column; other kinds throw.
int32_t BalancingHandler::GetMaxWorkers(const ProductiveEntityControl& entity) const {
    return GetIntValue(P::NumberOfFarmers, entity.GetEntityType(), entity.GetEntityNumber(),
                       GetMaxLevel(entity.GetEntityType()));
}

// --- chain values ---

const BalancingHandler::ProductionChainConfig& BalancingHandler::Row(const PcId& pcId) {
    // The configuration is found by world theme first, then by chain theme inside that world. The
    // methods below need only these two themes, so they work for a chain that is not loaded and do
    // not depend on Fill.
    return WorldConfigHandler::Instance()
        ->worldConfigs.At(pcId.worldTheme)
        .productionChainConfigs.At(pcId.pcTheme);
}

float BalancingHandler::GetBaseFactor(const PcId& pcId) const {
    return Row(pcId).baseFactor;
}

// The prestige rules work on a configuration row; this method and the next ones only find the row
// for the chain.
float BalancingHandler::GetPrestigeFactor(int32_t prestigeLevel, const PcId& pcId) const {
    return PrestigeFactorOf(Row(pcId), prestigeLevel);
}

GigaNumber BalancingHandler::GetPrestigePrice(int32_t prestigeLevel, const PcId& pcId) const {
    return PrestigePriceOf(Row(pcId), prestigeLevel);
}

int32_t BalancingHandler::GetMaxPrestigeLevel(const PcId& pcId) const {
    return MaxPrestigeLevelOf(Row(pcId));
}

GigaNumber BalancingHandler::GetPcBuildCosts(const PcId& pcId) const {
    return Row(pcId).buildCosts;
}

}  // namespace game
