/*
 * Builds a chain of seven entities, takes some out of the walk by making them unbuilt or treeless,
 * and checks which entity a handler reaches going up and down from a start. Chain owns the
 * entities and the handler is given pointers to them, so the chain has to outlive the handler. The
 * first test runs a table with a fresh chain per row. The other two cover walks that find nothing,
 * a replaced cave list, and entities whose list is empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chain/views/BuildControl.h"
#include "world/scene/ProducingEntityHandler.h"

namespace game {
namespace {

using Type = ProductiveEntityModel::ProductiveType;
using Mode = BuildControl::BuildMode;

// Three floors and two caves; in circular order: cave1 (deepest), cave0, factory, transport,
// floor0, floor1, floor2.
struct Chain {
    ProductiveEntityControl cave0{Type::StandardPump, 0}, cave1{Type::StandardPump, 1};
    ProductiveEntityControl factory{Type::StandardFactory, 0}, transport{Type::StandardTransport, 0};
    ProductiveEntityControl floor0{Type::StandardFarm, 0}, floor1{Type::StandardFarm, 1}, floor2{Type::StandardFarm, 2};

    // Starts from a fully built chain, so a case names just the entities it wants out of the walk.
    Chain() {
        for (ProductiveEntityControl* e : All()) e->SetBuildMode(Mode::BuildupBasic);
    }
    std::vector<ProductiveEntityControl*> All() {
        return {&cave1, &cave0, &factory, &transport, &floor0, &floor1, &floor2};
    }
    ProductiveEntityControl* ByName(const std::string& name) {
        // Must keep the order of All(), since an index found here is used there: "floor0" is index
        // 4 in both. An unknown name gives null, and the walk test calls methods on the result, so
        // case tables have to use these exact spellings.
        const std::vector<std::string> names{"cave1", "cave0", "factory", "transport", "floor0", "floor1", "floor2"};
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return All()[i];
        return nullptr;
    }
    ProducingEntityHandler Handler() {
        // Caves go in deepest first, so that moving forward through a list means moving up. Going
        // up from floor2, the last entry of the last list, therefore wraps to cave1, the first
        // entry of the first.
        return ProducingEntityHandler({{&cave1, &cave0}, {&factory}, {&transport}, {&floor0, &floor1, &floor2}});
    }
};

struct WalkCase {
    const char* name;
    const char* start;
    // Entities made unbuilt ("-") or built with no trees ("0") before the walk.
    std::vector<std::string> unbuilt;
    std::vector<std::string> empty;
    const char* up;
    const char* down;
};

TEST(EntityNavigationTest, WalksVisitTheNearestQualifyingEntityInCircularOrder) {
    const std::vector<WalkCase> cases{
        {"cave to cave", "cave1", {}, {}, "cave0", "floor2"},
        {"shallowest cave to factory", "cave0", {}, {}, "factory", "cave1"},
        {"factory to transport", "factory", {}, {}, "transport", "cave0"},
        {"transport to first floor", "transport", {}, {}, "floor0", "factory"},
        {"middle floor", "floor1", {}, {}, "floor2", "floor0"},
        {"top floor wraps to deepest cave", "floor2", {}, {}, "cave1", "floor1"},
        {"unbuilt top floor is skipped", "floor1", {"floor2"}, {}, "cave1", "floor0"},
        {"floor without trees is skipped", "floor0", {}, {"floor1"}, "floor2", "transport"},
        {"unbuilt cave is skipped", "factory", {"cave0"}, {}, "transport", "cave1"},
        {"unbuilt start walks from its place", "floor1", {"floor1"}, {}, "floor2", "floor0"},
        {"only the start qualifies: a full round", "factory",
         {"cave0", "cave1", "transport", "floor0", "floor1", "floor2"}, {}, "factory", "factory"},
    };
    for (const WalkCase& c : cases) {
        Chain chain;
        for (const std::string& n : c.unbuilt) chain.ByName(n)->SetBuildMode(Mode::OnlyLandscape);
        for (const std::string& n : c.empty) chain.ByName(n)->SetProducingSubEntityCount(0);
        ProducingEntityHandler handler = chain.Handler();
        EXPECT_EQ(handler.GetNextEntity(chain.ByName(c.start)), chain.ByName(c.up)) << c.name << " (up)";
        EXPECT_EQ(handler.GetPreviousEntity(chain.ByName(c.start)), chain.ByName(c.down)) << c.name << " (down)";
    }
}

TEST(EntityNavigationTest, NothingQualifyingEndsTheWalkInsteadOfLooping) {
    Chain chain;
    for (ProductiveEntityControl* e : chain.All()) e->SetBuildMode(Mode::OnlyLandscape);
    ProducingEntityHandler handler = chain.Handler();
    // Upwards the search gives up and hands back the start itself, although floor1 is unbuilt too.
    EXPECT_EQ(handler.GetNextEntity(&chain.floor1), &chain.floor1);
    // Downwards no built entity is found below floor 0: the walk stops at the entity it reached.
    EXPECT_EQ(handler.GetPreviousEntity(&chain.floor1), &chain.floor0);
}

TEST(EntityNavigationTest, AReplacedCaveListIsWalkedAndAnUnknownEntityStaysPut) {
    Chain chain;
    ProducingEntityHandler handler = chain.Handler();
    ProductiveEntityControl cave2{Type::StandardPump, 2};
    cave2.SetBuildMode(Mode::BuildupBasic);
    handler.UpdatePumpList({&cave2, &chain.cave1, &chain.cave0});
    // The wrap from the top now lands on cave2, the first entry of the replacement list, and no
    // longer on cave1.
    EXPECT_EQ(handler.GetNextEntity(&chain.floor2), &cave2);
    EXPECT_EQ(handler.GetNextEntity(&cave2), &chain.cave1);
    EXPECT_EQ(handler.GetPreviousEntity(&chain.cave0), &chain.cave1);

    // No list of its type, or an empty list next: the walk logs and returns the entity it had.
    ProducingEntityHandler noFloors({{&chain.cave1, &chain.cave0}, {&chain.factory}, {&chain.transport}, {}});
    EXPECT_EQ(noFloors.GetNextEntity(&chain.floor0), &chain.floor0);
    EXPECT_EQ(noFloors.GetNextEntity(&chain.transport), &chain.transport);
    // Downwards an empty floor list does not stop the walk: from the deepest cave it wraps past
    // the floors to the transport.
    EXPECT_EQ(noFloors.GetPreviousEntity(&chain.cave1), &chain.transport);
}

}  // namespace
}  // namespace game
