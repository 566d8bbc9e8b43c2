/*
 * Runs a freshly started game for 21 simulated minutes and checks what the scripted player made of
 * it. PlayFor is the only thing here that moves time: it steps the runtime's loop, then gives the
 * player one look at the new state. The test reads results through Report() snapshots, compares
 * them with the live chain and world, and compares the JSON form with the snapshot it came from.
 * The phases build on each other, so the tree purchase at the end relies on the floor levels
 * reached earlier.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "chain/GenericParameter.h"

#include <nlohmann/json.hpp>

#include "chain/StandardProductionChain.h"
#include "economy/wallets/MoneyCounter.h"
#include "entities/farm/FloorManager.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "entities/farm/StandardFarmHandler.h"
#include "services/RunningGameFixture.h"
#include "services/events/GameEvent.h"
#include "services/testmode/ScriptedPlayer.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {
namespace {

// The real start-up with the first chain on screen, played by the scripted player on the virtual
// clock, one look per game second.
class ScriptedPlayerTest : public testing::RunningGameTest {
protected:
    // The loop advances before the player looks, so each look sees the state after that second. A
    // fractional length rounds up: 0.5 still gives one full step and one look.
    void PlayFor(ScriptedPlayer& player, double seconds) {
        for (double t = 0; t < seconds; t += 1.0) {
            runtime->Loop().Advance(1.0);
            played += 1.0;
            player.Play(played);
        }
    }
    // Game seconds handed to Play so far. It carries on across PlayFor calls, so the player's
    // clock never jumps back: after 60 and then 20 * 60 seconds it stands at 1260.
    double played = 0;
};

TEST_F(ScriptedPlayerTest, ANewGameTurnsHarvestsIntoCashThenMoreFloorsCavesAndUpgrades) {
    GenericWorld* world = root->worldsHandler->GetCurrentWorld();
    ASSERT_NE(world, nullptr);
    auto* chain = dynamic_cast<StandardProductionChain*>(world->GetCurrentPC());
    ASSERT_NE(chain, nullptr);
    ScriptedPlayer player(*root);

    // One minute must be enough for the first floor. The assertion stops the test here, since the
    // later checks on second floors, hires and trees would mean nothing without it.
    PlayFor(player, 60);
    ScriptedPlayerReport early = player.Report();
    ASSERT_TRUE(early.TimeOf("floors 1")) << "the first moves build the first floor";

    PlayFor(player, 20 * 60);
    const ScriptedPlayerReport report = player.Report();
    ASSERT_FALSE(report.worlds.empty());
    ASSERT_FALSE(report.worlds[0].chains.empty());
    EXPECT_GE(report.worlds[0].chains[0].floorsBuilt, 2) << report.ToJson();
    EXPECT_GT(report.upgrades, 0) << report.ToJson();
    EXPECT_TRUE(report.TimeOf("floors 2")) << report.ToJson();
    EXPECT_GE(report.worlds[0].chains[0].cavesBuilt, 1) << "the caves come in when the water runs low";
    EXPECT_GT(report.hires, 0) << "the second floor gets its supervisor";
    // Farms are indexed from zero, so the number of built floors is the index of the next one:
    // with 2 built, GetFarm(2) is the third floor.
    StandardFarmHandler* next = chain->farmHandler->GetFarm(report.worlds[0].chains[0].floorsBuilt);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->GetBuildMode(), BuildControl::BuildMode::OnlyLandscape) << EnumToString(next->GetBuildMode())
        << " " << chain->farmHandler->GetNumberOfFarms() << ": building a floor offers the next";
    EXPECT_GT(report.boosts, 0) << "ready boosts are activated";

    // The JSON says the same.
    const nlohmann::json json = nlohmann::json::parse(report.ToJson());
    EXPECT_EQ(json["upgrades"].get<int32_t>(), report.upgrades);
    EXPECT_EQ(json["worlds"][0]["chains"][0]["floorsBuilt"].get<int32_t>(), report.worlds[0].chains[0].floorsBuilt);
    EXPECT_EQ(json["milestones"].size(), report.milestones.size());

    // A floor past its threshold offers its next tree for cash; with the cash in hand the player
    // buys one once it is the cheapest step, through the tree dialog.
    StandardFarmHandler* first = chain->farmHandler->GetFarm(0);
    ASSERT_GE(first->GetEntityLevel().Value(), first->GetTreeHandler().GetNextTreeThresholdLevel());
    const int32_t boughtBefore = report.treesBought;
    world->worldMetrics->moneyCounter->ObtainMoney(MoneyCounter::EventType::ObtainMoneyIdleCash, GigaNumber(1e7), false);
    // Polls after each simulated second and stops at the first additional tree. The limit of 30
    // looks makes a player that never buys fail the expectation below instead of looping forever.
    for (int32_t look = 0; look < 30 && player.Report().treesBought == boughtBefore; ++look) PlayFor(player, 1);
    const ScriptedPlayerReport rich = player.Report();
    EXPECT_GT(rich.treesBought, boughtBefore) << rich.ToJson();
    EXPECT_TRUE(rich.TimeOf("first bought tree")) << rich.ToJson();
    EXPECT_EQ(nlohmann::json::parse(rich.ToJson())["treesBought"].get<int32_t>(), rich.treesBought);
}

}  // namespace
}  // namespace game
