// The whole game started on a savegame file of any bytes: the start-up, a few seconds of play and
// the quit save must survive it, what the quit leaves as the savegame must read back, and a file
// the game could not use is kept aside byte for byte, never lost.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "FuzzSupport.h"
#include "PlayGame.h"
#include "core/savegame/BinaryJsonTree.h"
#include "core/savegame/PersistentSavegame.h"

using game::BinaryJsonTree;
using game::PersistentSavegame;

namespace {

bool Usable(const std::uint8_t* data, std::size_t size) {
    try {
        return BinaryJsonTree::Decode(std::span(data, size)).is_object();
    } catch (const BinaryJsonTree::FormatError&) {
        return false;
    }
}

bool KeptAside(const std::filesystem::path& dir, std::string_view bytes) {
    const std::string prefix = std::string(PersistentSavegame::SAVEGAME_NAME) + PersistentSavegame::DAMAGED_SUFFIX;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.path().filename().string().starts_with(prefix)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (kept == bytes) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto dir = fuzz::FreshDir("game");
    const auto savegame = dir / PersistentSavegame::SAVEGAME_NAME;
    fuzz::WriteFile(savegame, fuzz::Text(data, size));
    fuzz::PlayGame(dir, 3);
    // Whatever was read, the quit never leaves a main savegame the next start cannot read.
    if (std::filesystem::exists(savegame)) {
        FUZZ_CHECK(BinaryJsonTree::ReadBinaryJsonTree(savegame.string()).Ok());
    }
    if (!Usable(data, size)) FUZZ_CHECK(KeptAside(dir, fuzz::Text(data, size)));
    return 0;
}
