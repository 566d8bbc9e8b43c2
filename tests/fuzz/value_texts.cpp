// Value texts as they come from tables, remote values and savegames: big-number texts, the
// savegame's number objects and enumeration names. Parsing gives a number in normal form or zero,
// never a fault, and every number has a display text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "core/values/GenericProductionChainTypes.h"
#include "core/values/Calculations.h"
#include "core/values/EnumNames.h"
#include "core/values/GigaNumber.h"
#include "core/values/GenericWorldTypes.h"

using game::GigaNumber;

namespace {

void CheckNormal(const GigaNumber& n) {
    const double m = n.GetMantissa();
    FUZZ_CHECK(std::isfinite(m));
    FUZZ_CHECK(n.IsZero() || m == 0 || (std::fabs(m) >= 1 && std::fabs(m) < 1000));
    FUZZ_CHECK(n.GetUnitIndex() <= GigaNumber::MAX_NORMAL_UNIT_INDEX);
    (void)n.ToString();
    (void)n.ToString(true);
    (void)game::Calculations::GetUnitString(n.GetUnitIndex());
}

void Arithmetic(const GigaNumber& a, const GigaNumber& b) {
    CheckNormal(a + b);
    CheckNormal(a - b);
    CheckNormal(a * b);
    try {
        CheckNormal(a / b);
    } catch (const game::DivideByZeroError&) {
    }
    (void)a.CompareTo(b);
    (void)(a < b);
    (void)(a == b);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);

    const GigaNumber parsed(text);
    CheckNormal(parsed);
    (void)game::Calculations::ParseGigaNumber(text);
    (void)game::Calculations::GetUnitIndex(text);
    if (text.size() >= 2) CheckNormal(GigaNumber(1.5, text.substr(text.size() - 2)));
    const GigaNumber back = GigaNumber::FromJson(parsed.ToJson());
    FUZZ_CHECK(back == parsed);
    Arithmetic(parsed, back);
    Arithmetic(parsed, GigaNumber(text.substr(text.size() / 2)));

    // The savegame form from any JSON text: a number, or the reader's own error.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_discarded()) {
        try {
            CheckNormal(GigaNumber::FromJson(json));
        } catch (const std::invalid_argument&) {
        }
    }

    (void)game::EnumTryParse<game::GenericProductionChainTypes::PcTheme>(text);
    (void)game::EnumTryParse<game::GenericWorldTypes::WorldTheme>(text);
    return 0;
}
