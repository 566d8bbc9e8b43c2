/*
 * Creates, reloads, rerolls and deletes a supervisor's saved record and works out the values that
 * are not saved. A new record first draws a key and id from a tick counter shared by the whole
 * run. Both ways of construction, and a reroll, put level, functions and boost type in place
 * before DeriveFromLevel asks the rule book for rank, boost, durations and prices. The static
 * tables at the end say which functions an area offers and how functions and ranks are displayed.
 */
#include "supervisors/SupervisorModel.h"

#include <algorithm>

#include "core/savegame/PersistentSavegame.h"
#include "core/values/LocalDateTime.h"
#include "engine/Clock.h"
#include "engine/StaticState.h"
#include "supervisors/BoostManagerUpgradeManager.h"

namespace game {
namespace {

using Rules = BoostManagerUpgradeManager;

// The last creation tick handed out in this run; forgotten with the rest of the game's static state.
int64_t& LastIssuedTicks() {
    static int64_t last = 0;
    static bool resetRegistered = false;
    // Registers the reset once per run. The callback itself calls this function while the flag is
    // still true, so that call does not register again; clearing the flag last lets the next use
    // register anew.
    if (!resetRegistered) {
        resetRegistered = true;
        engine::StaticState::RegisterReset([] {
            LastIssuedTicks() = 0;
            resetRegistered = false;
        });
    }
    return last;
}

// Null while the game shuts down: prices are then 0.
const Rules* RulesOrNull() {
    return Rules::IsShuttingDown() ? nullptr : Rules::Instance();
}

// Number 3 and tick 1000 under "general.supervisor" give "general.supervisor3_1000". The "_" keeps
// number 1 with tick 23 apart from number 12 with tick 3.
std::string KeyFor(const std::string& key, int32_t number, int64_t ticks) {
    return key + std::to_string(number) + "_" + std::to_string(ticks);
}

// Without a current store no key counts as taken, so the search in NextNewKey ends at once.
bool KeyTaken(const std::string& baseKey) {
    PersistentSavegame* store = PersistentSavegame::CurrentOrNull();
    return store && store->Item(baseKey).Exists();
}

}  // namespace

// Ticks only rise within a run, even if the clock stands still or goes back: after 1000 was handed
// out, a clock at 1000 or at 900 both give 1001. The loop then skips keys that the savegame
// already holds.
SupervisorModel::NewKey SupervisorModel::NextNewKey(const std::string& key, int32_t number) {
    // The slot machine makes up to fifty records in one go, all within the same tick of the clock.
    int64_t ticks = std::max(DeviceClock().UtcNowTicks(), LastIssuedTicks() + 1);
    while (KeyTaken(KeyFor(key, number, ticks))) ++ticks;
    // Stored after the loop, so the ticks it skipped are not tried again for the next record.
    LastIssuedTicks() = ticks;
    return {KeyFor(key, number, ticks), ticks};
}

// Delegates so that base key and id come from a single NextNewKey call and carry the same tick.
SupervisorModel::SupervisorModel(const std::string& key, int32_t number, bool /*savegameCopy*/,
                                 const std::string& name, Gender gender, ApplicationField field,
                                 const FunctionSet& functions, PcId pcId, int32_t mgrLevel,
                                 ManagerState state, AssignState assignState)
    : SupervisorModel(NextNewKey(key, number), number, name, gender, field, functions, pcId, mgrLevel, state,
                      assignState) {}

// baseKey is declared before the saved values and so is initialised first; they build their keys
// from it. Moving it below them in the class would break those keys.
SupervisorModel::SupervisorModel(NewKey newKey, int32_t number, const std::string& name, Gender gender,
                                 ApplicationField field, const FunctionSet& functions, PcId pcId,
                                 int32_t mgrLevel, ManagerState state, AssignState assignState)
    : baseKey(std::move(newKey.baseKey)),
      number(number),
      pcId(pcId),
      id(baseKey + ".id", std::to_string(newKey.ticks), false),
      name(baseKey + ".name", name, false),
      gender(baseKey + ".gender", gender, false),
      applicationField(baseKey + ".applicationField", field, false),
      functionSet(baseKey + ".functionSet", false),
      managerState(baseKey + ".managerState", state, false),
      // The boost length is not derived yet: the timer ends now.
      workingTicker(baseKey + ".workingTicker", 0, false),
      assignState(baseKey + ".assignState", assignState, false),
      managerLevel(baseKey + ".managerLevel", mgrLevel, false),
      boostValueType(BoostValueTypeOf(functions)) {
    // The set must be filled before DeriveFromLevel, because the sale price depends on how many
    // functions it holds.
    functionSet.SortedSet()->insert(functions.begin(), functions.end());
    DeriveFromLevel();
}

// The key is used as it stands, without drawing a new tick. The number is not among the saved
// values and stays 0 here.
SupervisorModel::SupervisorModel(const std::string& key, PcId pcId)
    : baseKey(key),
      pcId(pcId),
      id(baseKey + ".id", "", false),
      name(baseKey + ".name", "", false),
      gender(baseKey + ".gender", Gender::Male, false),
      applicationField(baseKey + ".applicationField", ApplicationField::Farm, false),
      functionSet(baseKey + ".functionSet", false),
      managerState(baseKey + ".managerState", ManagerState::NoShow, false),
      workingTicker(baseKey + ".workingTicker", 0, false),
      assignState(baseKey + ".assignState", AssignState::Unassigned, false),
      managerLevel(baseKey + ".managerLevel", 0, false) {
    // Worked out from the loaded functions, since the type is not saved, and before
    // DeriveFromLevel, which needs it for the boost value.
    boostValueType = BoostValueTypeOf(Functions());
    DeriveFromLevel();
}

// The copy draws its own key and id and belongs to the caller. The working timer is not passed on,
// and the prices are derived afresh, so a lowered sale price does not carry over.
std::unique_ptr<SupervisorModel> SupervisorModel::GetCopy(bool savegameCopy) const {
    return std::make_unique<SupervisorModel>(HIRED_KEY, number, savegameCopy, name.Value(), gender.Value(),
                                             applicationField.Value(), Functions(), pcId,
                                             managerLevel.Value(), managerState.Value(), assignState.Value());
}

// Chain, area, manager state and assign state stay as they were; only what is passed in changes,
// along with the values derived from it.
void SupervisorModel::ChangeSupervisorProperties(const std::string& managerName, Gender newGender,
                                                 const FunctionSet& boostFunctionSet, int32_t mgrLevel) {
    boostValueType = BoostValueTypeOf(boostFunctionSet);
    name.SetValue(managerName);
    gender.SetValue(newGender);
    // Inserting only adds, so the old functions must go first: WalkingSpeed rolled over
    // MoneyDiscount would otherwise leave two functions and a higher count for the sale price.
    functionSet.ResetEmpty();
    functionSet.SortedSet()->insert(boostFunctionSet.begin(), boostFunctionSet.end());
    managerLevel.SetValue(mgrLevel);
    DeriveFromLevel();
}

// Reads the level, boost type, functions, chain and area, so callers set these first. It
// overwrites every derived value, including a sale price that was lowered before.
void SupervisorModel::DeriveFromLevel() {
    const int32_t level = managerLevel.Value();
    supervisorRank.SetValue(Rules::GetSupervisorRankByLevel(level));
    position.SetValue(Rules::GetManagementPosition(level));
    boostValue.SetValue(Rules::GetCurrentBoostValue(level, boostValueType));
    boostDuration.SetValue(Rules::GetCurrentBoostDuration(level));
    cooldownDuration.SetValue(Rules::GetCurrentCooldownDuration(level));
    const Rules* rules = RulesOrNull();
    purchasePrice.SetValue(rules ? rules->GetManagerPurchasePrice(pcId, applicationField.Value())
                                 : GigaNumber());
    UpdateSalesPrice();
    // This price takes no level, chain or area, unlike the cash price above.
    supercashPurchasePrice.SetValue(Rules::GetManagerSupercashPurchsePrice()->Value());
}

// The price follows level, number of functions, chain and area; HarvestSpeed with HarvestVolume
// counts as 2. It has to be called again when the rule book's price moves, as nothing here listens
// for that.
void SupervisorModel::UpdateSalesPrice() {
    const Rules* rules = RulesOrNull();
    const auto count = static_cast<int32_t>(functionSet.SortedSet()->size());
    salesPrice.SetValue(
        rules ? rules->GetManagerSalesPrice(managerLevel.Value(), count, pcId, applicationField.Value())
              : GigaNumber());
}

// Leaves position and all prices alone, so a lowered sale price survives this call. The boost type
// must already match the functions.
void SupervisorModel::InitializeAfterSupervisorCohortControl() {
    const int32_t level = managerLevel.Value();
    boostValue.SetValue(Rules::GetCurrentBoostValue(level, boostValueType));
    boostDuration.SetValue(Rules::GetCurrentBoostDuration(level));
    cooldownDuration.SetValue(Rules::GetCurrentCooldownDuration(level));
    supervisorRank.SetValue(Rules::GetSupervisorRankByLevel(level));
}

// The set is ordered by enumeration value, so equal sets give equal text whatever the order of
// insertion.
std::string SupervisorModel::FunctionsToString() const {
    std::string text;
    for (BoostFunction function : *functionSet.SortedSet()) text += "_" + EnumToString(function);
    return text;
}

// Each value stops saving before the subtree goes; in the other order a value still saving could
// write its key back. A newly added saved value needs its own line here.
void SupervisorModel::DeleteFromSavegame() {
    id.DeleteFromSavegame();
    name.DeleteFromSavegame();
    gender.DeleteFromSavegame();
    applicationField.DeleteFromSavegame();
    functionSet.DeleteFromSavegame();
    managerState.DeleteFromSavegame();
    workingTicker.DeleteFromSavegame();
    assignState.DeleteFromSavegame();
    managerLevel.DeleteFromSavegame();
    // Without a store there is no subtree to remove.
    if (PersistentSavegame* store = id.Store()) store->DeleteValue(baseKey);
}

// Every known area offers MoneyDiscount plus its own performance functions, which
// GetAllBoostFunctionsForBoostValueType relies on. The switch has no default, so an unknown value
// falls through to the empty set.
SupervisorModel::FunctionSet SupervisorModel::GetAllBoostFunctions(ApplicationField area) {
    using B = BoostFunction;
    switch (area) {
        case ApplicationField::Farm:
            return {B::MoneyDiscount, B::WalkingSpeed, B::HarvestSpeed, B::HarvestVolume};
        case ApplicationField::Pump:
            return {B::MoneyDiscount, B::PumpRotationsSpeed, B::PumpVolume};
        case ApplicationField::Transport:
            return {B::MoneyDiscount, B::TransportSpeed, B::LoadingSpeed, B::LoadCapacity};
        case ApplicationField::Production:
            return {B::MoneyDiscount, B::MixingTime, B::FillingTime, B::BatchSize};
    }
    return {};
}

// Pump with Performance gives PumpRotationsSpeed and PumpVolume. With Money the area is not looked
// at, so even an unknown one yields MoneyDiscount.
SupervisorModel::FunctionSet SupervisorModel::GetAllBoostFunctionsForBoostValueType(ApplicationField area,
                                                                                    BoostValueType type) {
    if (type == BoostValueType::Money) return {BoostFunction::MoneyDiscount};
    FunctionSet functions = GetAllBoostFunctions(area);
    functions.erase(BoostFunction::MoneyDiscount);
    return functions;
}

// MoneyDiscount decides alone: a set that mixes it with performance functions is still Money, and
// an empty set is Performance.
SupervisorModel::BoostValueType SupervisorModel::BoostValueTypeOf(const FunctionSet& functions) {
    return functions.count(BoostFunction::MoneyDiscount) ? BoostValueType::Money
                                                         : BoostValueType::Performance;
}

// For display only; the savegame uses the EnumNames entries, so MixingTime is shown as "Mixing
// Speed" but stored as "MixingTime". Changing a text here leaves saved records readable. Looking
// up TotalPerformance with at() throws.
const std::map<SupervisorModel::BoostFunction, std::string>& SupervisorModel::boostFunctionName() {
    using B = BoostFunction;
    static const std::map<BoostFunction, std::string> names = {
        {B::MoneyDiscount, "Upgrade Discount"},
        {B::WalkingSpeed, "Walking Speed"},
        {B::HarvestSpeed, "Harvest Speed"},
        {B::HarvestVolume, "Harvest Volume"},
        {B::PumpRotationsSpeed, "Rotation Speed"},
        {B::PumpVolume, "Pump Volume"},
        {B::TransportSpeed, "Speed"},
        {B::LoadingSpeed, "Loading Speed"},
        {B::LoadCapacity, "Load Capacity"},
        {B::MixingTime, "Mixing Speed"},
        {B::FillingTime, "Filling Speed"},
        {B::BatchSize, "Batch Size"},
    };
    return names;
}

// Has an entry for each of the four ranks; a new rank needs one too. The map is built on the first
// call and the returned reference stays valid afterwards.
const std::map<SupervisorModel::SupervisorRank, std::string>& SupervisorModel::rankLookup() {
    using R = SupervisorRank;
    static const std::map<SupervisorRank, std::string> names = {
        {R::JuniorManager, "Junior Manager"},
        {R::SeniorManager, "Senior Manager"},
        {R::ExecutiveDirector, "Executive Director"},
        {R::CEO, "CEO"},
    };
    return names;
}

}  // namespace game
