/*
 * Feeds savegame trees of older versions to the store and checks what its patches make of them.
 * Each test builds a tree from dotted paths, writes it in the binary form to the savegame path,
 * lets the store load it and compares single entries of the result. The patches run as part of
 * loading, so the file must be written before the store is first read, and a test with several
 * cases calls StartAgain(0) between them. Outside the one test that puts its own patch step in
 * place, a loaded tree is expected to end at version 8 wherever the version is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/savegame/BinaryJsonTree.h"
#include "core/savegame/PatchHandler.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/savegame/SavegameNode.h"
#include "core/savegame/TestGame.h"
#include "core/values/LocalDateTime.h"
#include "engine/Clock.h"
#include "engine/FileSystem.h"

namespace game {
namespace {

using Json = PersistentSavegame::Json;

const std::string C = "worlds.WORLD_Quenchola.PC_GlimberryQuenchola";
// Built from C during static initialization, which runs in order of definition within a file, so C
// has to stay above it.
const std::string FLOORS = C + ".farmHandler.FloorManager.0.SingleFloor";

class PatchHandlerTest : public testing::TestGame {
protected:
    // The tree the store holds after loading a file with this tree.
    Json Loaded(const Json& tree) {
        // Works only while the current store has not loaded yet, because a store that has read its
        // file would not see this one. The tree is returned as a copy, so it stays usable after
        // StartAgain().
        const auto bytes = BinaryJsonTree::Encode(tree);
        EXPECT_TRUE(engine::FileSystem::Real()->WriteAllBytes(PersistentSavegame::getSavegamePath(), bytes).Ok());
        EXPECT_FALSE(Store().IsSaveBlocked());
        return Store().Data();
    }
    // A tree built from key paths.
    static Json TreeOf(const std::vector<std::pair<std::string, Json>>& entries) {
        Json tree = Json::object();
        // SetAt creates the objects along the path. A supervisor path ending in ".0.3" therefore
        // makes an object "0" with a "3" inside it, which is the nested shape that ids with a dot
        // have in old files.
        for (const auto& [path, node] : entries) SavegameNode::SetAt(tree, path, node);
        return tree;
    }
    static const Json* At(const Json& tree, const std::string& path) {
        // At() takes a mutable tree, hence the cast, but nothing is written through it. The result
        // points into the tree, so the tree must outlive it; null means that the path does not
        // exist.
        const Json* found = SavegameNode::At(const_cast<Json&>(tree), path).Find();
        return found;
    }
    static Json Value(const Json& tree, const std::string& path) {
        const Json* found = At(tree, path);
        // Turning absence into a text lets the case tables list a key that must be gone next to
        // ordinary expected values.
        return found ? *found : Json("<absent>");
    }
};

TEST_F(PatchHandlerTest, VersionsWithoutPatchesOnlyGetTheCurrentVersion) {
    struct Case {
        Json version;  // null: no "version" entry
        Json expected;
    };
    const Json content = {{"general", {{"supercash", 5}}}};
    // Version 8 passes unchanged, and a newer 9 keeps its content but is set back to 8. With 0, a
    // negative version or none, the content is dropped and only the version entry remains.
    std::vector<Case> cases = {
        {8, Json{{"general", {{"supercash", 5}}}, {"version", 8}}},
        {9, Json{{"general", {{"supercash", 5}}}, {"version", 8}}},
        {0, Json{{"version", 8}}},
        {-2, Json{{"version", 8}}},
        {nullptr, Json{{"version", 8}}},
    };
    for (const Case& c : cases) {
        Json tree = content;
        if (!c.version.is_null()) tree["version"] = c.version;
        EXPECT_EQ(Loaded(tree), c.expected) << c.version;
        // The store loads once, so the next case needs a fresh one to read its file.
        StartAgain(0);
    }
}

TEST_F(PatchHandlerTest, AVersion3TreeMovesToTheWorldsLayout) {
    const int64_t now = DeviceClock().UtcNowSeconds();
    // Whole seconds: the file keeps such a tick count exactly.
    const int64_t closed = (LocalDateTime::Now().ticks / LocalDateTime::TICKS_PER_SECOND - 1000) * LocalDateTime::TICKS_PER_SECOND;
    // These are the old locations. Floors and cohorts lie below "world", but supervisor records
    // lie below "general.world", so the two move by separate rules.
    const std::string oldFloors = "world.1.FloorManager.0.SingleFloor";
    const std::string farm = "general.world.1.Farm.Supervisor";
    const std::string cohort = "world.1.FloorManager.0.SupervisorCohortControl";
    Json tree = TreeOf({
        {"version", 3},
        {"general.dateTimeOnClose", closed},
        {"general.debugInfo", "x"},
        {"general.cumulatedTime_Farm", 12},
        {"general.supercash", 40},
        {"general.OnBoardingManager.0.showSupercash", true},
        {"world.1.money", 500},
        {oldFloors + ".2.entityLevel", 7},
        {oldFloors + ".2.buildMode", "BuildupBasic"},
        {oldFloors + ".3.buildMode", "OnlyLandscape"},
        {oldFloors + ".29.buildMode", "BuildupBasic"},
        {oldFloors + ".30.buildMode", "BuildupBasic"},
        {"world.1.CaveManager._0.SingleCave.2.entityLevel", 4},
        {"world.1.CaveManager._0.SingleCave.3.entityLevel", 5},
        // two working times: one longer than the game was closed, one shorter
        {farm + ".7", Json{{"id", "7"}, {"timeSpan", {{"TimeSpanFromSavegame", {{"longValue", 5000}}}}}}},
        {farm + ".8", Json{{"id", "8"}, {"timeSpan", {{"TimeSpanFromSavegame", {{"longValue", 400}}}}}}},
        {farm + ".0.3", Json{{"id", "0.3"}, {"level", 2}}},
        {cohort + ".supervisorSavegameReferences", Json{{"0.3", farm + ".0.3"}, {"7", farm + ".7"}}},
        {cohort + ".assignedSupervisors", Json{{"0", "0.3"}}},
        {cohort + ".availableSupervisors", Json::array({"0.3", "7"})},
    });
    // From version 3 the tree passes through the later steps as well, so the expectations below
    // show their combined result and not that of a single patch.
    const Json data = Loaded(tree);

    EXPECT_EQ(Value(data, "version"), 8);
    EXPECT_EQ(Value(data, "worlds.WORLD_Quenchola.cashCounter"), 500);
    EXPECT_EQ(Value(data, FLOORS + ".2.model.level"), 7);
    EXPECT_EQ(Value(data, FLOORS + ".2.entityLevel"), 7) << "old entries stay inside the copied floor list";
    EXPECT_EQ(Value(data, FLOORS + ".2.treeHandler.treeNumber"), 3) << "three trees for a built floor";
    EXPECT_EQ(Value(data, FLOORS + ".29.treeHandler.treeNumber"), 3);
    EXPECT_EQ(Value(data, FLOORS + ".29.model.buildMode"), "BuildupBasic");
    // Floor 29 is the last one converted. Floor 30 is copied along with the list but gets no model
    // and no trees, and its old buildMode entry stays where it was.
    EXPECT_EQ(At(data, FLOORS + ".30.model"), nullptr);
    EXPECT_EQ(At(data, FLOORS + ".30.treeNumber"), nullptr);
    EXPECT_EQ(Value(data, FLOORS + ".30.buildMode"), "BuildupBasic");
    EXPECT_EQ(Value(data, FLOORS + ".3.model.buildMode"), "ReadyToBuild") << "repaired behind a built floor";
    // The old key "_0" becomes "0", and the level moves into the pump's model. Cave 3 has a level
    // too, yet no pump is made from it.
    EXPECT_EQ(Value(data, C + ".pumpHandler.CaveManager.0.Pump.2.model.level"), 4);
    EXPECT_EQ(At(data, C + ".pumpHandler.CaveManager.0.Pump.3"), nullptr);
    // One old flag feeds two places, the onboarding of the world and that of the chain.
    EXPECT_EQ(Value(data, "worlds.WORLD_Quenchola.WorldOnboarding.showSupercash"), true);
    EXPECT_EQ(Value(data, C + ".OnBoardingManager.showSupercash"), true);
    // The close time lies 1000 seconds before now, and the idle ticker starts from that moment.
    EXPECT_EQ(Value(data, C + ".idleTicker"), now - 1000);

    // Working times become instants measured against the close time, never later than now.
    EXPECT_EQ(Value(data, "general.supervisors.7.workingTicker"), now);
    // Closed at now - 1000 with 400 seconds of work gives now - 600. Record 7 with 5000 seconds
    // would end at now + 4000 and is therefore held at now. Record 8 has no reference, so it is
    // converted at its old place.
    EXPECT_EQ(Value(data, farm + ".8.workingTicker"), now - 600);
    EXPECT_EQ(At(data, farm + ".8.timeSpan"), nullptr);

    // Supervisor ids lose their dots and their records move.
    const std::string b = C + ".farmHandler.FloorManager.0.SupervisorCohortControl";
    EXPECT_EQ(Value(data, b + ".supervisorSavegameReferences"),
              (Json{{"0_3", "general.supervisors.0_3"}, {"7", "general.supervisors.7"}}));
    // A dot in an id would be taken as a path step, so "0.3" becomes "0_3". The change has to
    // reach the reference key, its path, the assigned and available lists and the record's own id,
    // or the links between them would break.
    EXPECT_EQ(Value(data, b + ".assignedSupervisors"), (Json{{"0", "0_3"}}));
    EXPECT_EQ(Value(data, b + ".availableSupervisors"), Json::array({"0_3", "7"}));
    EXPECT_EQ(Value(data, "general.supervisors.0_3"), (Json{{"id", "0_3"}, {"level", 2}}));
    EXPECT_EQ(At(data, farm + ".0"), nullptr) << "the old record and the object it left empty are gone";
    EXPECT_EQ(At(data, farm + ".7"), nullptr);
    EXPECT_EQ(Value(data, farm + ".8.id"), "8") << "an unreferenced record stays";
    for (const char* part : {"pumpHandler.CaveManager.0", "factoryHandler.StandardFactoryHandler",
                             "transportHandler.StandardTransportHandler"}) {
        const std::string empty = C + "." + part + ".SupervisorCohortControl";
        // The old tree has no data for these cohorts, but they are still created with empty
        // containers: an object for assignments by slot and an array for available ids.
        EXPECT_EQ(Value(data, empty + ".assignedSupervisors"), Json::object()) << part;
        EXPECT_EQ(Value(data, empty + ".availableSupervisors"), Json::array()) << part;
    }
    EXPECT_EQ(Value(data, "general.world.1.Pump.Supervisor"), Json::object());

    // The old layout is gone.
    for (const char* gone : {"world", "general.debugInfo", "general.cumulatedTime_Farm", "general.OnBoardingManager"}) {
        EXPECT_EQ(At(data, gone), nullptr) << gone;
    }
    EXPECT_EQ(Value(data, "general.supercash"), 40);
}

TEST_F(PatchHandlerTest, LaterVersionsRunOnlyTheirPatches) {
    const std::string w = "worlds.WORLD_Quenchola.";
    struct Case {
        const char* what;
        int version;
        std::vector<std::pair<std::string, Json>> stored;
        // Only the listed paths are compared, so an entry that must stay unchanged has to be
        // listed as well.
        std::vector<std::pair<std::string, Json>> expected;  // "<absent>" for a key that must be gone
    };
    const std::string f = w + "PC_CherryQuenchola.farmHandler.FloorManager.0.SingleFloor";
    // Floor 5 is repaired because floor 4 is built, but floor 6 stays: its predecessor has only
    // become ready to build, so the repair does not run on through the list. Floor 30 stays even
    // behind a built floor 29. In the chain case the old object replaces the existing one, giving
    // level 3 and not 1.
    const std::vector<Case> cases = {
        {"floor 5 behind a built floor 4",
         5,
         {{f + ".4.model.buildMode", "BuildupBasic"},
          {f + ".5.model.buildMode", "OnlyLandscape"},
          {f + ".6.model.buildMode", "OnlyLandscape"},
          {f + ".29.model.buildMode", "BuildupBasic"},
          {f + ".30.model.buildMode", "OnlyLandscape"}},
         {{f + ".5.model.buildMode", "ReadyToBuild"},
          {f + ".6.model.buildMode", "OnlyLandscape"},
          {f + ".30.model.buildMode", "OnlyLandscape"}}},
        {"floor 5 behind a floor ready to build",
         5,
         {{f + ".4.model.buildMode", "ReadyToBuild"}, {f + ".5.model.buildMode", "OnlyLandscape"}},
         {{f + ".5.model.buildMode", "OnlyLandscape"}}},
        {"the question-mark chain becomes the dragonfruit chain",
         6,
         {{w + "PC_QuestionMarkQuenchola.level", 3},
          {w + "PC_DragonfruitQuenchola.level", 1},
          {"worlds.lastPcTheme", "QuestionMarkQuenchola"}},
         {{w + "PC_DragonfruitQuenchola", Json{{"level", 3}}},
          {w + "PC_QuestionMarkQuenchola", "<absent>"},
          {"worlds.lastPcTheme", "DragonfruitQuenchola"}}},
        {"another last chain stays",
         6,
         {{"worlds.lastPcTheme", "CherryQuenchola"}},
         {{"worlds.lastPcTheme", "CherryQuenchola"}}},
        {"raspberry not bought takes cherry back",
         7,
         {{w + "PC_RaspberryQuenchola.buildMode", "OnlyLandscape"}, {w + "PC_CherryQuenchola.buildMode", "Bought"}},
         {{w + "PC_RaspberryQuenchola.buildMode", "ReadyToBuy"}, {w + "PC_CherryQuenchola.buildMode", "OnlyLandscape"}}},
        {"raspberry bought changes nothing",
         7,
         {{w + "PC_RaspberryQuenchola.buildMode", "Bought"}, {w + "PC_CherryQuenchola.buildMode", "Bought"}},
         {{w + "PC_RaspberryQuenchola.buildMode", "Bought"}, {w + "PC_CherryQuenchola.buildMode", "Bought"}}},
        {"a version-7 tree gets no floor repair",
         7,
         {{f + ".4.model.buildMode", "BuildupBasic"}, {f + ".5.model.buildMode", "OnlyLandscape"}},
         {{f + ".5.model.buildMode", "OnlyLandscape"}}},
    };
    for (const Case& c : cases) {
        Json tree = TreeOf(c.stored);
        // The version picks the first patch to run. The last case holds the same damaged floors as
        // the version 5 cases and shows that a version 7 tree skips their repair.
        tree["version"] = c.version;
        const Json data = Loaded(tree);
        EXPECT_EQ(Value(data, "version"), 8) << c.what;
        for (const auto& [path, expected] : c.expected) EXPECT_EQ(Value(data, path), expected) << c.what << ": " << path;
        StartAgain(0);
    }
}

TEST_F(PatchHandlerTest, Version2HiringEntriesBecomeCohortsAndRecordPathsAreRenamed) {
    // The path of this record occurs in three roles below: as its location, as the target of
    // references and inside a free text. All three must change together.
    const std::string hired = "world.1.HireManagerControl.FarmhireManagerCash.GenericEntityManagerItem";
    Json tree = TreeOf({
        {"version", 2},
        {hired + ".x1", Json{{"id", "x1"}}},
        {"world.1.FloorManagerControl.0.availableManagersSavegameReferences", Json{{"x1", hired + ".x1"}}},
        {"world.1.FloorManagerControl.0.assignedManagersSavegameReferences", Json{{"4", hired + ".x1"}}},
        {"world.1.FloorManagerControl.0.numberOfhiredManagersWithCash", 1},
        {"world.1.ProductionManagerControl.0.assignedManagerSavegameReference", ""},
        // an existing cohort entry is kept
        {"world.1.TransportManager.0.SupervisorCohortControl.totalHiredSupervisors", 9},
        // everything else comes through exactly: numbers, and texts naming old paths renamed
        {"general.instant", 1767225600.1234567},
        {"general.note", "see " + hired + ".x1"},
    });
    Json data;
    // Patch 3 moves everything further; stop after patch 2 to see patch 1's own result.
    PersistentSavegame::SetPatchesForTesting([](PersistentSavegame& store, int32_t) {
        // This callback takes the place of the regular patch sequence and runs one step whatever
        // the version, so the tree still has the "world" layout when it is checked. It must be set
        // before loading, since that is when patches run.
        PatchHandler::Patch1::ExecutePatchOperations(store);
    });
    data = Loaded(tree);
    // The setting is static and would otherwise carry over into tests that run later in the same
    // process.
    PersistentSavegame::SetPatchesForTesting(nullptr);

    const std::string n = "world.1.FloorManager.0.SupervisorCohortControl";
    EXPECT_EQ(Value(data, n + ".supervisorSavegameReferences"), (Json{{"x1", "world.1.Farm.Supervisor.x1"}}));
    // The old maps held paths, the new lists hold ids. The available entry gives "x1", and the
    // assignment of slot 4 turns from the record's path into the same id.
    EXPECT_EQ(Value(data, n + ".availableSupervisors"), Json::array({"x1"}));
    EXPECT_EQ(Value(data, n + ".assignedSupervisors"), (Json{{"4", "x1"}}));
    EXPECT_EQ(Value(data, n + ".totalHiredSupervisors"), 1);
    EXPECT_EQ(Value(data, "world.1.Farm.Supervisor.x1.id"), "x1");
    // Production had a single reference and not a map, so it is filed under slot "0".
    EXPECT_EQ(Value(data, "world.1.ProductionManager.0.SupervisorCohortControl.assignedSupervisors"), (Json{{"0", ""}}));
    EXPECT_EQ(Value(data, "world.1.TransportManager.0.SupervisorCohortControl.totalHiredSupervisors"), 9);
    // The number has 17 significant digits, so a rename that passed the tree through shortened
    // number text would change it.
    EXPECT_EQ(Value(data, "general.instant"), 1767225600.1234567);
    // Renaming applies to paths in the middle of a text too, not just to entries that consist of a
    // path.
    EXPECT_EQ(Value(data, "general.note"), "see world.1.Farm.Supervisor.x1");
    for (const char* gone : {"world.1.FloorManagerControl", "world.1.ProductionManagerControl", "world.1.HireManagerControl"}) {
        EXPECT_EQ(At(data, gone), nullptr) << gone;
    }
}

// A reference must name a record below the old supervisor lists. Any other path is skipped (with a
// log line): "general" would copy "general" into itself and double the savegame with every
// reference, twenty of them taking gigabytes. Good references beside them still move.
TEST_F(PatchHandlerTest, SupervisorReferencesThatNameNoRecordAreSkipped) {
    const std::string farm = "general.world.1.Farm.Supervisor";
    const std::string cohort = "world.1.FloorManager.0.SupervisorCohortControl";
    // The paths fail in different ways: they name a whole branch, the supervisor list itself,
    // something nested too deep, a list that does not exist, or contain an empty step.
    const std::vector<std::string> badPaths = {"general", "", "general.world.1.Farm.Supervisor", "world",
                                               C, "general.supervisors", "world.1.Farm.Supervisor.a.b.c",
                                               "general.world.1.Boat.Supervisor.7", "general.world.1.Farm.Supervisor..7"};
    // Both entries name record 7. The record moves once and the migrated map ends with the single
    // reference "7".
    Json references = {{"7", farm + ".7"}, {"again", farm + ".7"}};
    for (size_t i = 0; i < 20; ++i) {
        // Index and path together make 20 times 9, or 180, distinct keys. They are set directly on
        // the object, so the dots inside them do not split them into path steps.
        for (const std::string& bad : badPaths) references["r" + std::to_string(i) + "_" + bad] = bad;
    }
    const Json tree = TreeOf({
        {"version", 4},
        {"general.supercash", 40},
        {farm + ".7", Json{{"id", "7"}, {"level", 3}}},
        {cohort + ".supervisorSavegameReferences", references},
    });
    const Json data = Loaded(tree);
    // Comparing the whole object shows that record 7 arrived intact and that none of the bad
    // references left a copy beside it.
    EXPECT_EQ(Value(data, "general.supervisors"), (Json{{"7", {{"id", "7"}, {"level", 3}}}}));
    EXPECT_EQ(Value(data, C + ".farmHandler.FloorManager.0.SupervisorCohortControl.supervisorSavegameReferences"),
              (Json{{"7", "general.supervisors.7"}}));
    EXPECT_EQ(Value(data, "general.supercash"), 40);
    // Linear in the file: the migrated tree is no larger than a few times what was read.
    EXPECT_LT(BinaryJsonTree::Encode(data).size(), 4 * BinaryJsonTree::Encode(tree).size());
}

}  // namespace
}  // namespace game
