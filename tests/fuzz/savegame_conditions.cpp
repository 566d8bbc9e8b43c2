// Condition texts as remote messages and offers carry them: any text is evaluated against bound
// values of every kind, watched and evaluated again as those values change, and never faults. A
// condition that held stays solved.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "chain/views/BuildControl.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/savegame/SavegameCondition.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"

namespace {

// One game for the whole run: the values the texts name, of every kind a condition compares.
struct Game {
    Game() {
        engine::Settings::Current().persistentDataPath = fuzz::FreshDir("conditions").string();
        game::PersistentSavegame::Instance();
    }

    engine::Runtime runtime;
    game::IntNumberFromSavegame supercash{"general.supercash", 10, false};
    game::LongNumberFromSavegame spins{"general.numberOfSlotmachineSpins", 2, false};
    game::FloatNumberFromSavegame factor{"general.f", 1.5f, false};
    game::DoubleNumberFromSavegame ratio{"general.d", 0.25, false};
    game::StringTypeFromSavegame name{"general.name", "a", false};
    game::LargeNumberFromSavegame cash{"general.cash", 2000.0};
    game::BoolFromSavegame flag{"general.flag", true, false};
    game::EnumFromSavegame<game::BuildControl::BuildMode> mode{"general.mode", game::BuildControl::BuildMode::BuildupBasic,
                                                              false};
};

Game* TheGame = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    TheGame = new Game();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Game& g = *TheGame;
    game::SavegameCondition condition{std::string(fuzz::Text(data, size))};
    condition.SolveCondition();
    const bool solved = condition.GetIsConditionSolved().Value();

    // Changes of the watched values evaluate it again.
    const int32_t cash = size > 0 ? static_cast<int32_t>(data[0]) : 0;
    g.supercash.SetValue(cash);
    g.spins.SetValue(static_cast<int64_t>(size));
    g.name.SetValue(size > 1 ? std::string(fuzz::Text(data, 2)) : std::string());
    g.flag.SetValue(!g.flag.Value());
    g.mode.SetValue(size % 2 ? game::BuildControl::BuildMode::ReadyToBuild : game::BuildControl::BuildMode::BuildupBasic);
    FUZZ_CHECK(!solved || condition.GetIsConditionSolved().Value());
    FUZZ_CHECK(!condition.GetIsConditionSolved().Value() || condition.WatchCount() == 0);
    return 0;
}
