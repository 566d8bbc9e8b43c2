/*
 * Checks how a supervisor record is built, saved, loaded, copied, changed and deleted, using the
 * savegame and device clock of the test game. New records come from the long constructor through
 * the fixture's hire helper, while saved ones come from the two-argument constructor, which takes
 * a full base key. Rank, boost value, durations and prices are checked as values derived from
 * level, functions and hire count. Tests that look at stored JSON must save the store first, and
 * tests of loading must put the data in place before they construct the model. The last test needs
 * no game, because it calls only static lookups.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/savegame/TestGame.h"
#include "core/values/LocalDateTime.h"
#include "supervisors/BoostManagerUpgradeManager.h"
#include "supervisors/SupervisorModel.h"

namespace game {
namespace {

using Area = SupervisorModel::ApplicationField;
using F = SupervisorModel::BoostFunction;
using Gender = SupervisorModel::Gender;
using State = SupervisorModel::ManagerState;
using Assign = SupervisorModel::AssignState;
using Set = SupervisorModel::FunctionSet;
using Json = nlohmann::ordered_json;

class SupervisorModelTest : public testing::TestGame {
protected:
    // Fixes gender, Cooldown and Assigned for all callers, so a test varies only name, area,
    // functions and level. The caller owns the record and decides how long it lives, which matters
    // to the tests that save or restart.
    std::unique_ptr<SupervisorModel> Hire(const std::string& name, Area area, Set functions, int32_t level) {
        return std::make_unique<SupervisorModel>(SupervisorModel::HIRED_KEY, 0, true, name, Gender::Female,
                                                 area, functions, PcId(), level, State::Cooldown,
                                                 Assign::Assigned);
    }
    // Saves before reading, so the JSON shows the record's current values. A key that is absent
    // gives a null Json instead of an error.
    Json Saved(const std::string& baseKey) {
        Store().Save();
        return Store().GetValueOrDefault(baseKey, Json());
    }
};

TEST_F(SupervisorModelTest, NineKeysWithEnumerationsByName) {
    // The functions are passed with BatchSize first, yet the JSON and the joined string below both
    // start with MixingTime. The set's own order decides, not the order of the call.
    auto record = Hire("Ann", Area::Production, {F::BatchSize, F::MixingTime}, 13);
    EXPECT_EQ(record->baseKey, "general.supervisor0_" + record->id.Value());
    // The clock is read again after the record was made, so this holds only while the test clock
    // stands still between the two reads. The id comes from ticks, whereas workingTicker below is
    // compared with seconds.
    EXPECT_EQ(record->id.Value(), std::to_string(DeviceClock().UtcNowTicks()));

    const Json saved = Saved(record->baseKey);
    std::vector<std::string> keys;
    for (auto it = saved.begin(); it != saved.end(); ++it) keys.push_back(it.key());
    // Compares order as well as names. This works because ordered_json keeps keys in insertion
    // order, where plain nlohmann::json would sort them.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"id", "name", "gender", "applicationField", "functionSet",
                                        "managerState", "workingTicker", "assignState", "managerLevel"}));
    EXPECT_EQ(saved["name"], "Ann");
    EXPECT_EQ(saved["gender"], "Female");
    EXPECT_EQ(saved["applicationField"], "Production");
    EXPECT_EQ(saved["functionSet"], Json::parse(R"(["MixingTime","BatchSize"])"));
    EXPECT_EQ(saved["managerState"], "Cooldown");
    EXPECT_EQ(saved["assignState"], "Assigned");
    // The library compares numbers by value, so an integer 13 would pass here as well as 13.0.
    EXPECT_EQ(saved["managerLevel"], 13.0);
    EXPECT_EQ(saved["workingTicker"], static_cast<double>(DeviceClock().UtcNowSeconds()));
    EXPECT_EQ(record->FunctionsToString(), "_MixingTime_BatchSize");
}

TEST_F(SupervisorModelTest, ARecordRoundTripsThroughTheSavegame) {
    std::string key;
    {
        // The record lives only in this block, so it exists during Quit but is gone before the
        // restart. Its key is copied out first because the loading constructor needs it.
        auto record = Hire("Mia", Area::Pump, {F::PumpRotationsSpeed, F::PumpVolume}, 13);
        record->workingTicker.SetValue(250);
        key = record->baseKey;
        Quit();
    }
    StartAgain(50);
    const SupervisorModel loaded(key, PcId());
    // The saved id is the part of the base key after the prefix, so cutting off the prefix must
    // give it back.
    EXPECT_EQ(loaded.id.Value(), key.substr(std::string("general.supervisor0_").size()));
    EXPECT_EQ(loaded.name.Value(), "Mia");
    EXPECT_EQ(loaded.gender.Value(), Gender::Female);
    EXPECT_EQ(loaded.applicationField.Value(), Area::Pump);
    EXPECT_EQ(loaded.Functions(), (Set{F::PumpRotationsSpeed, F::PumpVolume}));
    EXPECT_EQ(loaded.FunctionsToString(), "_PumpRotationsSpeed_PumpVolume");
    EXPECT_EQ(loaded.managerState.Value(), State::Cooldown);
    EXPECT_EQ(loaded.assignState.Value(), Assign::Assigned);
    // 250 was left on the timer and the restart comes 50 later, so 250 - 50 = 200 remains.
    EXPECT_EQ(loaded.workingTicker.Value(), 200);  // the timer ran on while the game was closed
    // Derived from level 13 without touching what is saved.
    EXPECT_EQ(loaded.supervisorRank.Value(), SupervisorModel::SupervisorRank::ExecutiveDirector);
    EXPECT_EQ(loaded.position.Value(), "Executive Director");
    EXPECT_EQ(loaded.boostDuration.Value(), 600);
    EXPECT_EQ(loaded.cooldownDuration.Value(), 1200);
    // The performance values expected in these tests fit 1 + level / 2: level 0 gives 1, level 13
    // gives 7.5 and level 20 gives 11.
    EXPECT_FLOAT_EQ(loaded.boostValue.Value(), 7.5f);
    EXPECT_EQ(loaded.supercashPurchasePrice.Value(), 300);
    EXPECT_EQ(loaded.managerLevel.Value(), 13);
}

TEST_F(SupervisorModelTest, MissingKeysLoadAsALevelZeroFarmSupervisorInNoShow) {
    const SupervisorModel loaded("general.supervisor0_1", PcId());
    // The id stays empty although the key ends in 1, so it is read from the saved field and not
    // parsed out of the key.
    EXPECT_EQ(loaded.id.Value(), "");
    EXPECT_EQ(loaded.applicationField.Value(), Area::Farm);
    EXPECT_TRUE(loaded.Functions().empty());
    EXPECT_EQ(loaded.FunctionsToString(), "");
    EXPECT_EQ(loaded.managerState.Value(), State::NoShow);
    EXPECT_EQ(loaded.assignState.Value(), Assign::Unassigned);
    EXPECT_EQ(loaded.managerLevel.Value(), 0);
    EXPECT_EQ(loaded.position.Value(), "Junior Manager");
    EXPECT_EQ(loaded.boostValueType, SupervisorModel::BoostValueType::Performance);
    EXPECT_FLOAT_EQ(loaded.boostValue.Value(), 1.0f);
    EXPECT_EQ(loaded.workingTicker.Value(), 0);
}

// A saved level out of range still gives a discount below 1.
TEST_F(SupervisorModelTest, ADamagedSavedLevelKeepsTheDiscountBelowOne) {
    // Both fields are stored before the model is constructed, since the constructor does the
    // reading. The dotted path addresses a single field inside the record.
    Store().SetItem("general.supervisor0_2.managerLevel", Json(-40.0));
    Store().SetItem("general.supervisor0_2.functionSet", Json::parse(R"(["MoneyDiscount"])"));
    const SupervisorModel loaded("general.supervisor0_2", PcId());
    EXPECT_EQ(loaded.boostValueType, SupervisorModel::BoostValueType::Money);
    // A money boost is a fraction, so it must stay in the range from 0 up to but not including 1,
    // even for level -40.
    EXPECT_GE(loaded.boostValue.Value(), 0.0f);
    EXPECT_LT(loaded.boostValue.Value(), 1.0f);
    EXPECT_EQ(loaded.managerLevel.Value(), -40);  // what is saved stays as it is
}

TEST_F(SupervisorModelTest, FiftyRecordsMadeAtOnceGetIdsOfTheirOwn) {
    std::vector<std::unique_ptr<SupervisorModel>> records;
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        // The records are made without advancing the clock, so the tick count alone could repeat.
        // Keeping them all in the vector means each new id has to differ from those of records
        // still alive.
        records.push_back(Hire("Joe", Area::Farm, {F::HarvestSpeed}, 3));
        ids.insert(records.back()->id.Value());
        EXPECT_EQ(records.back()->baseKey, "general.supervisor0_" + records.back()->id.Value());
        // stoll throws when the text does not start with a number or when the number does not fit
        // a long long, so ids must stay numeric and within that range.
        EXPECT_NO_THROW(std::stoll(records.back()->id.Value()));
    }
    EXPECT_EQ(ids.size(), 50u);
    // A copy is a new record of its own with the same properties.
    auto copy = records.front()->GetCopy(true);
    EXPECT_EQ(ids.count(copy->id.Value()), 0u);
    EXPECT_EQ(copy->name.Value(), "Joe");
    EXPECT_EQ(copy->Functions(), Set{F::HarvestSpeed});
    EXPECT_EQ(copy->managerState.Value(), State::Cooldown);
}

TEST_F(SupervisorModelTest, DeletingLeavesNoKeyUnderTheBaseKey) {
    auto record = Hire("Ann", Area::Farm, {F::WalkingSpeed}, 2);
    // A second record under the same key prefix shows that deletion is limited to one base key.
    auto other = Hire("Bob", Area::Farm, {F::WalkingSpeed}, 2);
    Store().Save();
    // Proves the key was really written. Without this, the check for its absence below would also
    // pass if nothing had ever been saved.
    ASSERT_TRUE(Store().Item(record->baseKey).Exists());
    record->DeleteFromSavegame();
    Store().Save();  // and it writes nothing back at the next save
    EXPECT_FALSE(Store().Item(record->baseKey).Exists());
    EXPECT_TRUE(Store().Item(other->baseKey + ".name").Exists());
}

TEST_F(SupervisorModelTest, ValueTypeFollowsTheDiscountAndARollRecomputes) {
    auto record = Hire("Ann", Area::Farm, {F::MoneyDiscount}, 7);
    EXPECT_EQ(record->boostValueType, SupervisorModel::BoostValueType::Money);
    EXPECT_NEAR(record->boostValue.Value(), 0.3868421f, 1e-5);

    // Replaces the properties of the same record: the base key stays, and the value type, boost,
    // rank and cooldown must all follow the new functions and level.
    record->ChangeSupervisorProperties("Ted", Gender::Male, {F::HarvestVolume, F::WalkingSpeed}, 20);
    EXPECT_EQ(record->boostValueType, SupervisorModel::BoostValueType::Performance);
    EXPECT_FLOAT_EQ(record->boostValue.Value(), 11.0f);
    EXPECT_EQ(record->supervisorRank.Value(), SupervisorModel::SupervisorRank::CEO);
    EXPECT_EQ(record->cooldownDuration.Value(), 2100);
    EXPECT_EQ(record->FunctionsToString(), "_WalkingSpeed_HarvestVolume");
    EXPECT_EQ(Saved(record->baseKey)["name"], "Ted");

    // An empty function set counts as Performance, the same as for a record loaded from missing
    // keys. Only a set with MoneyDiscount is expected to give Money here.
    record->ChangeSupervisorProperties("Ted", Gender::Male, {}, 3);
    EXPECT_EQ(record->boostValueType, SupervisorModel::BoostValueType::Performance);
}

TEST_F(SupervisorModelTest, PricesComeFromTheCohortsHireCount) {
    // The counter must be set before the hire, because the prices are checked straight after
    // construction with no update call. It sits on a shared instance and ignores its arguments, so
    // it answers 1 for any player and area.
    BoostManagerUpgradeManager::Instance()->SetCashHireCounter(
        [](const PcId&, Area) -> std::optional<int32_t> { return 1; });
    auto record = Hire("Ann", Area::Farm, {F::HarvestSpeed}, 6);
    EXPECT_NEAR(record->purchasePrice.Value().ToDouble(), 400, 1e-9);
    // The sales price is 0.6 of a hundredth of the purchase price: 400 / 100 * 0.6 = 2.4. With
    // seven hires the same rule starts from 3e6 and gives 18000.
    EXPECT_NEAR(record->salesPrice.Value().ToDouble(), 2.4, 1e-9);

    BoostManagerUpgradeManager::Instance()->SetCashHireCounter(
        [](const PcId&, Area) -> std::optional<int32_t> { return 7; });
    record->UpdateSalesPrice();
    EXPECT_NEAR(record->salesPrice.Value().ToDouble(), 3e6 / 100 * 0.6, 1e-6);
}

TEST(SupervisorModelNames, DisplayNames) {
    EXPECT_EQ(SupervisorModel::boostFunctionName().at(F::MoneyDiscount), "Upgrade Discount");
    EXPECT_EQ(SupervisorModel::boostFunctionName().at(F::MixingTime), "Mixing Speed");
    // TotalPerformance is an enumerator without a display name, so calling at() with it would
    // throw. Code that may meet it has to check first.
    EXPECT_EQ(SupervisorModel::boostFunctionName().count(F::TotalPerformance), 0u);
    EXPECT_EQ(SupervisorModel::boostFunctionName().size(), 12u);
    EXPECT_EQ(SupervisorModel::rankLookup().at(SupervisorModel::SupervisorRank::ExecutiveDirector),
              "Executive Director");
    EXPECT_EQ(SupervisorModel::GetAllBoostFunctionsForBoostValueType(
                  Area::Pump, SupervisorModel::BoostValueType::Performance),
              (Set{F::PumpRotationsSpeed, F::PumpVolume}));
    EXPECT_EQ(SupervisorModel::GetAllBoostFunctionsForBoostValueType(Area::Farm,
                                                                     SupervisorModel::BoostValueType::Money),
              Set{F::MoneyDiscount});
    // A value cast from a bare number must give an empty set, not an exception.
    EXPECT_TRUE(SupervisorModel::GetAllBoostFunctions(static_cast<Area>(7)).empty());
}

}  // namespace
}  // namespace game
