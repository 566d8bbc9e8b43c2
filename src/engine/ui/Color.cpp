/*
 * Converts colours between floats, bytes and text. Parsing goes through Color32, from hex digits
 * or the table of names, and then to floats; formatting takes the opposite way, so channels are
 * clamped and rounded to bytes before they are printed.
 */
#include "engine/ui/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Rounds a 0..1 channel to a byte; out of range saturates, NaN gives 0.
uint8_t ToByte(float channel) {
    if (!(channel > 0)) return 0;
    if (channel >= 1) return 255;
    // Halves round away from zero: 0.5 becomes 127.5 and then 128.
    return static_cast<uint8_t>(std::lround(channel * 255.0f));
}

// Returns -1 for anything that is not a hex digit, which ParseHex takes as failure.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes the digits without '#'. The result is written only once the length and every digit have
// passed.
bool ParseHex(std::string_view digits, Color32& out) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) return false;
    std::array<int, 8> v{};
    for (size_t i = 0; i < digits.size(); ++i) {
        v[i] = HexDigit(digits[i]);
        if (v[i] < 0) return false;
    }
    // Two digits make one byte: "A5" is 10 * 16 + 5 = 165.
    auto pair = [&](size_t i) { return static_cast<uint8_t>(v[i] * 16 + v[i + 1]); };
    // A short digit stands for itself doubled: 8 * 17 = 136, which is 0x88, and F gives the full
    // 255.
    auto twice = [&](size_t i) { return static_cast<uint8_t>(v[i] * 17); };
    switch (digits.size()) {
        case 3:
            out = {twice(0), twice(1), twice(2), 255};
            return true;
        case 4:
            out = {twice(0), twice(1), twice(2), twice(3)};
            return true;
        case 6:
            out = {pair(0), pair(2), pair(4), 255};
            return true;
        default:
            out = {pair(0), pair(2), pair(4), pair(6)};
            return true;
    }
}

// Values are 0xRRGGBBAA. Names must be lower case, since the lookup lowers only the text it is
// given. Here "green" is the half-bright 0x008000, while Color::Green() equals "lime".
constexpr std::pair<std::string_view, uint32_t> NAMED[] = {
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},    {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF},  {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF},  {"grey", 0x808080FF},
    {"gray", 0x808080FF},      {"black", 0x000000FF},  {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},    {"green", 0x008000FF},  {"olive", 0x808000FF},   {"navy", 0x000080FF},
    {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},
};

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    // A t outside 0..1 gives the nearer end colour instead of going past it.
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color32 Color::ToColor32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    Color32 parsed;
    if (!text.empty() && text[0] == '#') {
        // A leading '#' settles the form: bad digits fail here and are not tried as a name.
        if (!ParseHex(text.substr(1), parsed)) return false;
        color = parsed.ToColor();
        return true;
    }
    std::string lower(text);
    // The character goes in as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, rgba] : NAMED) {
        if (name == lower) {
            color = Color32::FromRgba(rgba).ToColor();
            return true;
        }
    }
    return false;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    Color32 c = color.ToColor32();
    // Six digits and the terminating zero need 7 bytes.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
    return buffer;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    Color32 c = color.ToColor32();
    // Eight digits and the terminating zero need 9 bytes.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buffer;
}

}  // namespace engine
