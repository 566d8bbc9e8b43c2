/*
 * Checks that the onboarding flags are bound in the savegame under fixed keys, in a fixed order,
 * and start out false, except for the one that says a chain's onboarding has begun. The flag
 * owners bind their keys when they are built or loaded; the helpers then list the registered keys
 * below a prefix and read saved values by full key. Each test has its own engine runtime and its
 * own temporary data directory, so saves of another run do not reach it. The literal key lists
 * matter, because a value saved under one key is not found again under a renamed one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/savegame/PersistentSavegame.h"
#include "core/state/GameState.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "onboarding/steps/WorldOnboarding.h"

namespace game {
namespace {

using Keys = std::vector<std::string>;

class OnboardingFlagsTest : public ::testing::Test {
protected:
    // The data path is set before the runtime is created, so whatever reads it from then on gets
    // the temporary directory.
    OnboardingFlagsTest() {
        // The random suffix keeps test processes that run at the same time out of each other's
        // saves.
        dir = std::filesystem::temp_directory_path() /
              ("quenchola-flags-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
        runtime = std::make_unique<engine::Runtime>(0.25);
    }
    // The order matters: the runtime goes first, while the path still points to the temporary
    // directory, and the directory is deleted last, when the runtime no longer uses it.
    ~OnboardingFlagsTest() override {
        runtime.reset();
        engine::Settings::Reset();
        // With an error code, remove_all reports a file system failure instead of throwing, and an
        // exception leaving a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    // The keys bound below the prefix, in binding order.
    static Keys BoundUnder(const std::string& prefix) {
        Keys keys;
        for (const auto& key : PersistentSavegame::Instance()->RegisteredKeys()) {
            // rfind with position 0 can only match at the start, so this tests for a prefix. What
            // is left keeps its dot: "general.GlobalOnboarding.withShopButton" gives
            // ".withShopButton". Prefixes are passed without a trailing dot, so that a key lacking
            // one is listed too.
            if (key.rfind(prefix, 0) == 0) keys.push_back(key.substr(prefix.size()));
        }
        return keys;
    }
    // Saves first, then reads each value by its full key. The default is null and not false, so a
    // key that was never written fails the comparison instead of passing as false.
    static void ExpectSavedFalse(const std::string& prefix, const Keys& names) {
        PersistentSavegame::Instance()->Save();
        for (const auto& name : names) {
            EXPECT_EQ(PersistentSavegame::Instance()->GetValueOrDefault(prefix + name, nullptr), false)
                << name;
        }
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(OnboardingFlagsTest, GameAndWorldFlagsAreBoundFalseUnderTheirKeysInOrder) {
    GlobalOnboarding global("general");
    // Result() takes the outcome of the load, so the keys are bound before they are listed.
    global.OnLoaded().Result();
    const Keys globalFlags = {".withShopButton",
                              ".withInventoryButton",
                              ".withWorldButton",
                              ".ratedAlready",
                              ".showQuencholaCashAddButton",
                              ".showQuencholaCash",
                              ".showMilkshakeCashAddButton",
                              ".showMilkshakeCash"};
    EXPECT_EQ(BoundUnder("general.GlobalOnboarding"), globalFlags);
    ExpectSavedFalse("general.GlobalOnboarding", globalFlags);

    // No load call follows for the worlds, so their flags have to be bound by the constructor.
    WorldOnboarding first("worlds.WORLD_Quenchola");
    WorldOnboarding second("worlds.WORLD_Milkshake");
    const Keys worldFlags = {".showSupercash",     ".showSupercashAddButton",
                             ".showCashAddButton", ".showIdleCashAddButton",
                             ".showIdleCash",      ".firstPcOnboardingCompleted"};
    EXPECT_EQ(BoundUnder("worlds.WORLD_Quenchola.WorldOnboarding"), worldFlags);
    // Only the first world is changed, after both exist; a flag shared between them would show up
    // as true in the second.
    first.SetFirstPcOnboardingCompleted(true);
    first.SetShowIdleCash(true);
    // A second world starts from its own flags.
    EXPECT_FALSE(second.firstPcOnboardingCompleted->Value());
    EXPECT_FALSE(second.showIdleCash->Value());
}

TEST_F(OnboardingFlagsTest, AChainBindsItsThirtySixValuesWithTheBottleneckKeyWithoutADot) {
    const std::string manager = "worlds.WORLD_Quenchola.PC_GlimberryQuenchola.OnBoardingManager";
    // The object is given the chain's prefix only and adds ".OnBoardingManager" itself, which is
    // why the prefix searched for is longer than the one passed in.
    StandardPCOnboarding onboarding("worlds.WORLD_Quenchola.PC_GlimberryQuenchola",
                                    PcId(GenericWorldTypes::WorldTheme::Quenchola,
                                         GenericProductionChainTypes::PcTheme::GlimberryQuenchola));
    onboarding.initialize().Result();
    // The third entry has no dot, so its full key ends in
    // "OnBoardingManagerwithBottleneckIndication". Adding the dot would make it a different key,
    // and values saved under the present one would no longer be found.
    const Keys expected = {".onboardingCompleted",
                           ".onboardingBegin",
                           "withBottleneckIndication",
                           ".withOnboardingWater",
                           ".withFirstFarm",
                           ".withSecondFarm",
                           ".withCaves",
                           ".withSecondCave",
                           ".withTransport",
                           ".withFarmSupervisor",
                           ".withSupervisors",
                           ".withStatusButtons",
                           ".withProductionDetails",
                           ".withFruitFeeder",
                           ".withWaterFeeder",
                           ".withMixer",
                           ".withFillingMachine",
                           ".withTower",
                           ".withTruck",
                           ".withGraffiti",
                           ".withRecipePipes",
                           ".withLaboratoryTable",
                           ".withBeachDetails",
                           ".withBeachSeller",
                           ".withStreetLamps",
                           ".withSunshades",
                           ".withBall",
                           ".withBeachSign",
                           ".withBeachPeople",
                           ".withBoostButton",
                           ".withStatisticsButton",
                           ".withSlotMachine",
                           ".withFarmUpgradeModalParams",
                           ".withPumpUpgradeModalParams",
                           ".withTransportUpgradeModalParams",
                           ".withProductionUpgradeModalParams"};
    EXPECT_EQ(BoundUnder(manager), expected);
    EXPECT_TRUE(onboarding.onboardingBegin->Value());
    // Skips the first two entries and then puts the completed flag back, so 35 of the 36 are
    // expected false; the remaining one, onboardingBegin, was just checked to be true.
    Keys stayFalse(expected.begin() + 2, expected.end());
    stayFalse.push_back(".onboardingCompleted");
    ExpectSavedFalse(manager, stayFalse);

    // Sets one flag with the unusual key and one with a regular key, to show that each setter
    // reaches the same key that was bound.
    onboarding.SetWithBottleneckIndication(true);
    onboarding.SetWithCaves(true);
    PersistentSavegame::Instance()->Save();
    EXPECT_EQ(
        PersistentSavegame::Instance()->GetValueOrDefault(manager + "withBottleneckIndication", nullptr),
        true);
    EXPECT_EQ(PersistentSavegame::Instance()->GetValueOrDefault(manager + ".withCaves", nullptr), true);
}

TEST_F(OnboardingFlagsTest, TheGameWideForwardersSetTheFlagsOfTheGameStateRoot) {
    GameState* state = GameState::Instance();
    // The forwarders go through the game state, so the global flags have to be in place there
    // before a setter is called.
    state->globalOnboarding = std::make_unique<GlobalOnboarding>("general");
    state->globalOnboarding->OnLoaded().Result();
    // This chain is never initialized, because the two setters used here write to the global flags
    // and not to its own.
    StandardPCOnboarding onboarding("worlds.WORLD_Quenchola.PC_GlimberryQuenchola",
                                    PcId(GenericWorldTypes::WorldTheme::Quenchola,
                                         GenericProductionChainTypes::PcTheme::GlimberryQuenchola));
    onboarding.SetWithShopButton(true);
    onboarding.SetWithWorldButton(true);
    EXPECT_TRUE(state->globalOnboarding->withShopButton->Value());
    // The flag between the two that were set stays false, so each forwarder touches only its own.
    EXPECT_FALSE(state->globalOnboarding->withInventoryButton->Value());
    EXPECT_TRUE(state->globalOnboarding->withWorldButton->Value());
}

}  // namespace
}  // namespace game
