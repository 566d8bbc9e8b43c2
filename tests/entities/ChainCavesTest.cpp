/*
 * Runs the started game with one chain and follows its caves from the hidden placeholder to water
 * arriving in the factory. The single test is one sequence: the onboarding flag frees the
 * placeholder cave, building that cave adds a second one, and the built cave, once automated,
 * pumps on the virtual clock into the counter the factory reads. Each stage uses the state the one
 * before it left, so the steps cannot be reordered.
 */
#include <gtest/gtest.h>

#include "chain/views/BuildControl.h"
#include "chain/StandardProductionChain.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/StandardPumpHandler.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "services/RunningGameFixture.h"
#include "world/scene/WorldControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game::testing {
namespace {

using Mode = BuildControl::BuildMode;
const PcId GLIMBERRY(GenericWorldTypes::WorldTheme::Quenchola, GenericProductionChainTypes::PcTheme::GlimberryQuenchola);

class ChainCavesTest : public RunningGameTest {};

TEST_F(ChainCavesTest, TheChainsCavesFillItsFactorysWaterOnceTheOnboardingBringsThemIn) {
    auto* chain = dynamic_cast<StandardProductionChain*>(root->worldsHandler->GetPc(GLIMBERRY));
    ASSERT_NE(chain, nullptr);
    CaveManager& caves = *chain->pumpHandler;
    LargeNumberFromSavegame& water = chain->factoryHandler->GetFactory().GetWaterCounter();
    EXPECT_EQ(water.Value(), GigaNumber(10000)) << "the stock a new game starts with";
    ASSERT_EQ(caves.GetNumberOfCaves(), 1) << "the placeholder of the first rendering";
    StandardPumpHandler& first = *caves.GetCave(0);
    EXPECT_EQ(first.GetBuildMode(), Mode::NotExisting);
    // Compared by address: an equal copy would pass a value check and still never fill the
    // factory's stock.
    EXPECT_EQ(first.GetWaterCounter(), &water);
    EXPECT_NE(first.GetPumpControl(), nullptr);

    chain->standardOnboarding->SetWithCaves(true);
    ASSERT_EQ(first.GetBuildMode(), Mode::ReadyToBuildForFree);
    first.AddFreeEntity();
    runtime->Loop().RunFrame();
    ASSERT_EQ(caves.GetNumberOfCaves(), 2);
    EXPECT_EQ(caves.GetCave(1)->GetBuildMode(), Mode::OnlyLandscape) << "until the second cave is introduced";
    EXPECT_EQ(caves.GetNumberOfPumps()->Value(), 2);
    WorldControl* scene = root->worldsHandler->GetCurrentWorld()->GetWorldControl();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->worldLogic, nullptr);
    EXPECT_EQ(scene->worldLogic->GetProducingEntityHandler().Lists()[0],
              (ProducingEntityHandler::EntityList{caves.GetCave(1), &first}))
        << "the navigation walks the caves deepest first";

    // Emptied first, so that the final value is the pumped volume alone and not added to the 10000
    // of a new game.
    water.SetValue(GigaNumber());
    first.SetAutomation(true);
    StandardPumpModel& m = first.pumpModel();
    const double cycle = m.pumpCycleTime->currentValue;
    const GigaNumber volume = m.pumpVolume->currentValue;
    ASSERT_GT(cycle, 0);
    ASSERT_GT(volume, GigaNumber());
    // Half a second over three cycles lets the third one finish without reaching a fourth, as long
    // as a cycle lasts longer than 0.5 s.
    runtime->Loop().Advance(3 * cycle + 0.5);
    EXPECT_EQ(water.Value(), volume * GigaNumber(3)) << "three cycles; the factory has no fruit to mix it with";
}

}  // namespace
}  // namespace game::testing
