// The whole game started on a savegame file of any bytes: the start-up, a few seconds of play and
// the quit save must survive it, and what the quit leaves as the savegame must read back.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "PlayGame.h"
#include "core/savegame/BinaryJsonTree.h"
#include "core/savegame/PersistentSavegame.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = fuzz::FreshDir("game");
    const auto savegame = dir / game::PersistentSavegame::SAVEGAME_NAME;
    fuzz::WriteFile(savegame, fuzz::Text(data, size));
    fuzz::PlayGame(dir, 3);
    // Whatever was read, the quit never leaves a main savegame the next start cannot read.
    if (std::filesystem::exists(savegame)) {
        FUZZ_CHECK(game::BinaryJsonTree::ReadBinaryJsonTree(savegame.string()).Ok());
    }
    return 0;
}
