#include "core/values/ObservableType.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "core/values/Calculations.h"
#include "engine/Log.h"

namespace game {

float NarrowToFloat(double value) {
    // A plain cast of a finite double beyond the float range is undefined behaviour. Round to nearest
    // as the hardware does: less than half a unit above the largest float stays the largest float, the
    // rest (the tie included, as the largest float's last bit is odd) becomes an infinity.
    constexpr double maxFloat = std::numeric_limits<float>::max();
    const double halfUnit = std::ldexp(1.0, 103);
    if (value > maxFloat) {
        return value < maxFloat + halfUnit ? std::numeric_limits<float>::max()
                                           : std::numeric_limits<float>::infinity();
    }
    if (value < -maxFloat) {
        return value > -maxFloat - halfUnit ? -std::numeric_limits<float>::max()
                                            : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

std::string IntNumber::ToTimeString() const {
    return Calculations::ToTimeString(Value());
}

std::string LongNumber::ToTimeString() const {
    return Calculations::ToTimeString(Value());
}

FloatNumber::FloatNumber(double initial) : ObservableType(NarrowToFloat(initial)) {}

namespace {

float ReadJsonAsFloat(const nlohmann::ordered_json& node) {
    if (node.is_number()) return NarrowToFloat(node.get<double>());
    if (node.is_boolean()) return node.get<bool>() ? 1.0f : 0.0f;
    if (node.is_string()) {
        // en-US number rules, whatever the device culture.
        const std::string& text = node.get_ref<const std::string&>();
        double parsed = 0;
        const char* begin = text.data();
        const char* end = text.data() + text.size();
        while (begin < end && *begin == ' ') ++begin;
        while (end > begin && end[-1] == ' ') --end;
        if (begin < end && *begin == '+') ++begin;
        auto result = std::from_chars(begin, end, parsed);
        if (result.ec == std::errc() && result.ptr == end) return NarrowToFloat(parsed);
    }
    if (!node.is_null()) {
        std::string shown = node.dump();
        if (shown.size() > 80) shown = shown.substr(0, 77) + "...";
        engine::Log::Warning("FloatNumber: no float in JSON " + shown + ", using 0");
    }
    return 0.0f;
}

}  // namespace

FloatNumber::FloatNumber(const nlohmann::ordered_json& node) : ObservableType(ReadJsonAsFloat(node)) {}

std::string FloatNumber::ToString() const {
    return Calculations::ToString(Value());
}

FloatNumber::operator nlohmann::ordered_json() const {
    return nlohmann::ordered_json(Value());
}

std::string DoubleNumber::ToString() const {
    return Calculations::ToGeneralString(Value());
}

}  // namespace game
