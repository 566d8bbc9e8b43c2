// The whole game started on a savegame of an old version (1 to 7) built from the old layout's keys
// and values, supervisor references among them: the migration must end (the target's time limit),
// cost no more than a few times the file, and the quit must leave a current savegame that reads back.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "PlayGame.h"
#include "core/savegame/BinaryJsonTree.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/savegame/SavegameNode.h"

using game::BinaryJsonTree;
using game::PersistentSavegame;
using Json = BinaryJsonTree::Json;

namespace {

// Key paths of versions 1 to 7: every table of the patches has a few here.
const std::vector<std::string> PATHS = {
    "general",
    "general.dateTimeOnClose",
    "general.supercash",
    "general.debugInfo",
    "general.cumulatedTime_Farm",
    "general.new_property",
    "general.OnBoardingManager.0.showSupercash",
    "general.OnBoardingManager.0.withShopButton",
    "general.BoostManager.0.boostListDict",
    "general.world.1.Farm.Supervisor",
    "general.world.1.Farm.Supervisor.7",
    "general.world.1.Farm.Supervisor.0.3",
    "general.world.1.Pump.Supervisor.1",
    "general.world.1.Production.Supervisor.2",
    "general.world.1.Transport.Supervisor.0",
    "general.supervisors",
    "old_property",
    "world",
    "world.1.money",
    "world.1.idleEarnings",
    "world.1idleSeconds",
    "world.1.water",
    "world.1.FloorManager.0",
    "world.1.FloorManager.0.numberOfFloors",
    "world.1.FloorManager.0.SingleFloor.2.entityLevel",
    "world.1.FloorManager.0.SingleFloor.3.buildMode",
    "world.1.FloorManager.0.SingleFloor.4.growingTime.TimeSpanFromSavegame.longValue",
    "world.1.CaveManager._0.SingleCave.1.entityLevel",
    "world.1.ProductionManager.0.entityLevel",
    "world.1.TransportManager.0.cabinLoad",
    "world.1.BeachManager.0.level",
    "world.1.FloorManager.0.SupervisorCohortControl.supervisorSavegameReferences",
    "world.1.FloorManager.0.SupervisorCohortControl.assignedSupervisors",
    "world.1.FloorManager.0.SupervisorCohortControl.availableSupervisors",
    "world.1.CaveManager._0.SupervisorCohortControl.supervisorSavegameReferences",
    "world.1.FloorManagerControl.0.availableManagersSavegameReferences",
    "world.1.HireManagerControl.FarmhireManagerCash.GenericEntityManagerItem.3",
    "world.1.Farm.Supervisor.x1",
    "worlds.lastPcTheme",
    "worlds.WORLD_Quenchola.PC_QuestionMarkQuenchola.buildMode",
    "worlds.WORLD_Quenchola.PC_RaspberryQuenchola.buildMode",
    "worlds.WORLD_Quenchola.PC_GlimberryQuenchola",
};
const std::vector<std::string> TEXTS = {"OnlyLandscape", "BuildupBasic", "ReadyToBuild", "ReadyToBuy",
                                        "QuestionMarkQuenchola", "0.3", "7", "", "x.y."};

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    bool More() const { return at < size; }
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    const std::string& Path() { return PATHS[Byte() % PATHS.size()]; }
    // A text: a key path (as references hold them) or one of the old value texts.
    std::string Text() {
        const std::uint8_t pick = Byte();
        return pick % 2 ? PATHS[pick / 2 % PATHS.size()] : TEXTS[pick / 2 % TEXTS.size()];
    }
    Json Value() {
        switch (Byte() % 8) {
            case 0: return Json(static_cast<double>(static_cast<std::int8_t>(Byte())) * 37.0);
            case 1: return Json(Text());
            case 2: return Json::object();
            case 3: return Json();
            case 4: return Json(Byte() % 2 == 0);
            case 5: {
                Json references = Json::object();
                for (int n = Byte() % 4; n > 0; --n) references[TEXTS[Byte() % TEXTS.size()] + std::to_string(n)] = Text();
                return references;
            }
            case 6: {
                Json list = Json::array();
                for (int n = Byte() % 4; n > 0; --n) list.push_back(Text());
                return list;
            }
            default:
                return Json{{"id", Text()}, {"timeSpan", {{"TimeSpanFromSavegame", {{"longValue", Byte() * 100}}}}}};
        }
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    Json tree = Json::object();
    tree["version"] = 1 + input.Byte() % 7;
    while (input.More()) {
        const std::string& path = input.Path();
        game::SavegameNode::SetAt(tree, path, input.Value());
    }
    const std::vector<std::uint8_t> bytes = BinaryJsonTree::Encode(tree);

    const auto dir = fuzz::FreshDir("migration");
    const auto savegame = dir / PersistentSavegame::SAVEGAME_NAME;
    fuzz::WriteFile(savegame, std::string(bytes.begin(), bytes.end()));
    fuzz::PlayGame(dir, 3);
    FUZZ_CHECK(std::filesystem::exists(savegame));
    const BinaryJsonTree::ReadResult saved = BinaryJsonTree::ReadBinaryJsonTree(savegame.string());
    FUZZ_CHECK(saved.Ok());
    FUZZ_CHECK(saved.root.value("version", 0.0) == PersistentSavegame::SAVEGAME_VERSION);
    // What the game adds of its own is far below a megabyte; a doubling migration is far above.
    FUZZ_CHECK(std::filesystem::file_size(savegame) < 8 * bytes.size() + (std::uintmax_t{1} << 20));
    return 0;
}
