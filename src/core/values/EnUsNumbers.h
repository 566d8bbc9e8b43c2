#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// Number texts of the shipped data tables, read the same way on every device whatever its locale.
namespace EnUsNumbers {

// en-US decimal: white space around it ignored, an optional sign, digits with ',' group separators
// (after the first digit, before the point), a fraction, an exponent. Infinities, NaN and numbers
// beyond the double range are refused: no field of a table can mean them.
std::optional<double> ParseDouble(std::string_view text);
// The same, refusing numbers beyond the float range.
std::optional<float> ParseFloat(std::string_view text);
// Decimal digits with an optional sign, white space around them ignored, no separators; nothing
// when the value does not fit 32 bits.
std::optional<int32_t> ParseInt32(std::string_view text);

}  // namespace EnUsNumbers
}  // namespace game
