/*
 * Checks the table that turns a supervisor's boost functions into parameter multipliers, and the
 * step that writes these to an entity's parameters. One parameterised suite takes a single
 * function at a time, a second varies the manager state and the presence of a supervisor, and the
 * last test sends the resulting settings through SupervisorBoostParameters to parameters that
 * count their updates. A multiplier of 1 means no boost, which is why the settings without a
 * running boost name the kind's parameters at 1 instead of being empty: applying them takes an
 * earlier boost back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "supervisors/SupervisorBoostTable.h"

namespace game {
namespace {

using Table = SupervisorBoostTable;
using Kind = ProductiveEntityModel::ProductiveType;
using B = SupervisorModel::BoostFunction;
using P = ParameterLookup::ParameterType;
using ManagerState = SupervisorModel::ManagerState;

struct MultiplierCase {
    Kind kind;
    B function;
    float boostValue;
    std::optional<P> parameter;  // none: the function does not act on the kind
    // Compared only when parameter is set; the rows without one carry a 0 that is not read.
    float multiplier;
};

class SupervisorMultiplierTest : public ::testing::TestWithParam<MultiplierCase> {};

TEST_P(SupervisorMultiplierTest, EachFunctionActsOnItsParameter) {
    const MultiplierCase& c = GetParam();
    std::optional<float> multiplier = Table::MultiplierFor(c.kind, c.function, c.boostValue);
    // An ASSERT, because the dereferences below are valid only if both optionals agree on holding
    // a value.
    ASSERT_EQ(multiplier.has_value(), c.parameter.has_value());
    if (!c.parameter) return;
    EXPECT_FLOAT_EQ(*multiplier, c.multiplier);

    const Table::FunctionSet functions{c.function};
    // With one function in the set, a running boost gives exactly one setting. The kind's other
    // parameters are left out, not listed at 1.
    EXPECT_EQ(Table::BoostSettings(c.kind, ManagerState::BoostIsActive, &functions, c.boostValue),
              (std::vector<Table::Setting>{{*c.parameter, *multiplier}}));
}

INSTANTIATE_TEST_SUITE_P(
    Functions, SupervisorMultiplierTest,
    ::testing::Values(MultiplierCase{Kind::StandardFarm, B::MoneyDiscount, 0.25f, P::UpgradeCosts, 0.75f},
                      MultiplierCase{Kind::StandardPump, B::MoneyDiscount, 0.9f, P::UpgradeCosts, 0.1f},
                      MultiplierCase{Kind::StandardTransport, B::MoneyDiscount, 0.15f, P::UpgradeCosts,
                                     0.85f},
                      MultiplierCase{Kind::StandardFactory, B::MoneyDiscount, 0.5f, P::UpgradeCosts, 0.5f},
                      MultiplierCase{Kind::StandardFarm, B::HarvestSpeed, 2.0f, P::HarvestSpeed, 0.5f},
                      MultiplierCase{Kind::StandardFarm, B::WalkingSpeed, 4.0f, P::WalkingSpeed, 0.25f},
                      MultiplierCase{Kind::StandardFarm, B::HarvestVolume, 2.5f, P::HarvestVolume, 2.5f},
                      MultiplierCase{Kind::StandardPump, B::PumpRotationsSpeed, 2.0f, P::RotationSpeed, 0.5f},
                      MultiplierCase{Kind::StandardPump, B::PumpVolume, 3.0f, P::PumpVolume, 3.0f},
                      MultiplierCase{Kind::StandardTransport, B::TransportSpeed, 5.0f, P::Speed, 0.2f},
                      MultiplierCase{Kind::StandardTransport, B::LoadingSpeed, 1.5f, P::LoadingSpeed, 1.5f},
                      MultiplierCase{Kind::StandardTransport, B::LoadCapacity, 11.0f, P::LoadCapacity, 11.0f},
                      MultiplierCase{Kind::StandardFactory, B::MixingTime, 2.0f, P::MixingSpeed, 0.5f},
                      MultiplierCase{Kind::StandardFactory, B::FillingTime, 8.0f, P::FillingSpeed, 0.125f},
                      MultiplierCase{Kind::StandardFactory, B::BatchSize, 2.0f, P::BatchSize, 2.0f},
                      // Functions of another area do nothing here.
                      MultiplierCase{Kind::StandardFarm, B::PumpVolume, 2.0f, std::nullopt, 0},
                      MultiplierCase{Kind::StandardPump, B::HarvestSpeed, 2.0f, std::nullopt, 0},
                      MultiplierCase{Kind::StandardFactory, B::TransportSpeed, 2.0f, std::nullopt, 0},
                      MultiplierCase{Kind::StandardTransport, B::TotalPerformance, 2.0f, std::nullopt, 0}));

struct SettingsCase {
    ManagerState state;
    bool withSupervisor;
    std::vector<Table::Setting> expected;
};

class SupervisorBoostSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SupervisorBoostSettingsTest, OnlyARunningBoostLeavesMultipliersOtherThanOne) {
    const SettingsCase& c = GetParam();
    // With a boost value of 2 this set gives 1 / 2 for HarvestSpeed and 2 for HarvestVolume. A
    // null set stands for an entity without a supervisor, and then even an active state yields
    // only ones.
    const Table::FunctionSet functions{B::HarvestVolume, B::HarvestSpeed};
    EXPECT_EQ(
        Table::BoostSettings(Kind::StandardFarm, c.state, c.withSupervisor ? &functions : nullptr, 2.0f),
        c.expected);
}

// The order matters, since the vectors are compared element by element: settings have to come out
// in this sequence.
const std::vector<Table::Setting> ALL_ONE = {
    {P::UpgradeCosts, 1}, {P::HarvestSpeed, 1}, {P::WalkingSpeed, 1}, {P::HarvestVolume, 1}};

INSTANTIATE_TEST_SUITE_P(
    States, SupervisorBoostSettingsTest,
    ::testing::Values(
        // Functions not in the set keep their multiplier.
        SettingsCase{ManagerState::BoostIsActive, true, {{P::HarvestSpeed, 0.5f}, {P::HarvestVolume, 2.0f}}},
        SettingsCase{ManagerState::BoostIsActive, false, ALL_ONE},
        SettingsCase{ManagerState::ReadyToBoost, true, ALL_ONE},
        SettingsCase{ManagerState::Cooldown, true, ALL_ONE},
        SettingsCase{ManagerState::Placeholder, false, ALL_ONE},
        SettingsCase{ManagerState::NoShow, true, ALL_ONE}));

// A parameter that counts its recomputations.
class CountingParameter final : public GenericParameter<float> {
public:
    explicit CountingParameter(ProductiveEntityModel& model) : GenericParameter<float>(model, nullptr) {}
    // Replaces the real computation, so that only the number of calls is observed.
    void UpdateParameter(float) override { ++updates; }
    int updates = 0;
};

TEST(SupervisorBoostParametersTest, SettingsReachTheParametersWithRecomputation) {
    ProductiveEntityModel model(Kind::StandardFarm, 0, PcId());
    CountingParameter volume(model), harvestTime(model);
    SupervisorBoostParameters parameters;
    parameters.Add<float>(P::HarvestVolume, &volume);
    parameters.Add<float>(P::HarvestSpeed, &harvestTime);

    const Table::FunctionSet functions{B::HarvestVolume};
    parameters.Apply(Table::BoostSettings(Kind::StandardFarm, ManagerState::BoostIsActive, &functions, 3.0f));
    EXPECT_FLOAT_EQ(volume.boostValue, 3.0f);
    EXPECT_TRUE(volume.isBoosted.Value());
    EXPECT_EQ(volume.updates, 1);
    // HarvestSpeed is not in the set, so the active boost has no setting for it and its parameter
    // is left alone.
    EXPECT_EQ(harvestTime.updates, 0);

    // The entity has no walking-time or cost parameter here: those settings are passed over.
    parameters.Apply(Table::BoostSettings(Kind::StandardFarm, ManagerState::Cooldown, &functions, 3.0f));
    EXPECT_FLOAT_EQ(volume.boostValue, 1.0f);
    EXPECT_FALSE(volume.isBoosted.Value());
    EXPECT_EQ(volume.updates, 2);
    // The cooldown settings do name HarvestSpeed, with 1, but a parameter that was never boosted
    // is not recomputed for that. The volume went from 3 back to 1 and so reached its second
    // update.
    EXPECT_EQ(harvestTime.updates, 0);
}

}  // namespace
}  // namespace game
