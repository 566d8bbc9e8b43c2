#pragma once

#include <charconv>
#include <string>

namespace engine::detail {

// The shortest text that reads back as the same float ("0.25", "2", "-1.5"), for recorded calls.
inline std::string ShortNumber(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace engine::detail
