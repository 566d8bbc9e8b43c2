#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace game {

// One parameter of an outside report: a name with a text, a 64-bit integer or a double. The order of
// a report's parameters is part of what is sent.
struct ReportParameter {
    using Value = std::variant<std::string, int64_t, double>;

    std::string name;
    Value value;

    ReportParameter(std::string name, std::string text) : name(std::move(name)), value(std::move(text)) {}
    ReportParameter(std::string name, const char* text) : name(std::move(name)), value(std::string(text)) {}
    ReportParameter(std::string name, int64_t number) : name(std::move(name)), value(number) {}
    ReportParameter(std::string name, int32_t number) : name(std::move(name)), value(int64_t{number}) {}
    ReportParameter(std::string name, double number) : name(std::move(name)), value(number) {}

    bool operator==(const ReportParameter&) const = default;
};

using ReportParameters = std::vector<ReportParameter>;

}  // namespace game
