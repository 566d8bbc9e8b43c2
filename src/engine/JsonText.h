#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The one way in for JSON texts from outside the game: remote configuration, translation tables,
// data bundles, HTTP answers. A parsed tree is walked recursively (copied, compared, printed), so a
// text nested deeper than MAX_DEPTH is refused before it is parsed, whatever its size.
class JsonText {
public:
    // The savegame reader's limit: whatever comes in from outside can also be saved.
    static constexpr int MAX_DEPTH = 256;

    // The deepest nesting of arrays and objects, counted on the text without parsing it (brackets
    // inside strings do not count); counting stops at limit + 1.
    static int NestingDepth(std::string_view text, int limit = MAX_DEPTH);

    // The parsed text, or nothing when it is nested too deep or is no valid JSON; error then says
    // why, for the log.
    template <class JsonT = nlohmann::ordered_json>
    static std::optional<JsonT> Parse(std::string_view text, std::string* error = nullptr) {
        if (NestingDepth(text) > MAX_DEPTH) {
            if (error) *error = "nested deeper than " + std::to_string(MAX_DEPTH) + " levels";
            return std::nullopt;
        }
        try {
            return JsonT::parse(text.begin(), text.end());
        } catch (const nlohmann::json::exception& e) {
            if (error) *error = e.what();
            return std::nullopt;
        }
    }
};

}  // namespace engine
