// The savegame codec on any bytes: decoding fails only with its own error, and whatever it
// accepts encodes again (the game must be able to save what it loaded) to bytes that read back
// to the same encoding.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzSupport.h"
#include "core/savegame/BinaryJsonTree.h"
#include "core/savegame/PersistentSavegame.h"

using game::BinaryJsonTree;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BinaryJsonTree::Json tree;
    try {
        tree = BinaryJsonTree::Decode(std::span(data, size));
    } catch (const BinaryJsonTree::FormatError&) {
        return 0;
    }
    const std::vector<std::uint8_t> encoded = BinaryJsonTree::Encode(tree);
    const BinaryJsonTree::Json again = BinaryJsonTree::Decode(encoded);
    FUZZ_CHECK(BinaryJsonTree::Encode(again) == encoded);
    // The key walk the store offers over any loaded tree.
    (void)game::PersistentSavegame::GetSavegameKeys(tree);
    return 0;
}
