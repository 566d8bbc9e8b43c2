/*
 * Checks FindChain and FindWorld against the running game's own world handler: a hit must be the
 * very object the handler holds, a miss must be null. The expected pointers are read from the maps
 * by hand, not through the functions under test. A log capture tells the miss in a loaded game,
 * which warns once, from the silent one without worlds.
 */
#include <gtest/gtest.h>

#include <utility>

#include "chain/ChainLookup.h"
#include "chain/GenericProductionChain.h"
#include "core/state/GameState.h"
#include "engine/Log.h"
#include "services/RunningGameFixture.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game::testing {
namespace {

using WorldTheme = GenericWorld::WorldTheme;
using PcTheme = GenericProductionChain::PcTheme;

class ChainLookupTest : public RunningGameTest {};

// Every id of the two enumerations: the loaded chain itself, or null with one warning.
TEST_F(ChainLookupTest, FindsEveryLoadedChainAndLogsEveryMissingOne) {
    const auto& worlds = root->worldsHandler->GetAllWorlds();
    for (WorldTheme worldTheme : {WorldTheme::Quenchola, WorldTheme::Milkshake}) {
        for (PcTheme pcTheme : {PcTheme::GlimberryQuenchola, PcTheme::CherryQuenchola, PcTheme::RaspberryQuenchola,
                                PcTheme::OrangeQuenchola, PcTheme::DragonfruitQuenchola}) {
            const PcId id(worldTheme, pcTheme);
            SCOPED_TRACE(id.GetShortId());
            auto world = worlds.find(worldTheme);
            // Two misses end in the same null: a world absent from the map, and a chain absent
            // from its world.
            const auto* loaded = world == worlds.end() ? nullptr : world->second->GetAllPcs().Find(pcTheme);
            GenericProductionChain* expected = loaded ? loaded->get() : nullptr;
            // A new capture for each id, so the count of 0 or 1 cannot include a warning about an
            // earlier id.
            engine::LogCapture log;
            EXPECT_EQ(FindChain(id), expected);
            EXPECT_EQ(log.Count("[ChainLookup] no chain " + id.GetShortId()), expected ? 0 : 1);
            EXPECT_EQ(FindWorld(id), world == worlds.end() ? nullptr : world->second.get());
        }
    }
}

// A game without worlds, as while it starts or ends, has no chain and says nothing.
TEST_F(ChainLookupTest, AGameWithoutWorldsFindsNothingSilently) {
    // The local variable keeps the handler alive while the game has none; it is put back before
    // the fixture ends.
    auto worlds = std::move(root->worldsHandler);
    engine::LogCapture log;
    EXPECT_EQ(FindChain(PcId(WorldTheme::Quenchola, PcTheme::GlimberryQuenchola)), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    root->worldsHandler = std::move(worlds);
}

}  // namespace
}  // namespace game::testing
