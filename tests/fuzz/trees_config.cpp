// The remote "TREES" value as any bytes. A value is taken whole or refused whole: what is taken is
// a JSON object, and its tables hold no negative time, bottle-cap price or price reference.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "entities/farm/TreeHandler.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    std::string why;
    const auto read = game::TreeHandler::ParseTreeTables(text, &why);
    if (!read) {
        FUZZ_CHECK(!why.empty());
        return 0;
    }
    const auto tree = nlohmann::ordered_json::parse(text, nullptr, false);
    FUZZ_CHECK(!tree.is_discarded() && tree.is_object());
    for (std::size_t slot = 0; slot < 3; ++slot) {
        FUZZ_CHECK(read->growingTimes[slot] >= 0);
        FUZZ_CHECK(read->instantGrowBottleCaps[slot] >= 0);
        FUZZ_CHECK(read->treePricesReferenceLevels[slot] >= 0);
    }
    const auto again = game::TreeHandler::ParseTreeTables(text);
    FUZZ_CHECK(again && *again == *read);
    return 0;
}
