/*
 * Turns the text of the world table into a nested JSON lookup and answers typed questions about
 * it. Start runs the load once: the bundle is opened, its text asset is split into rows, and a row
 * that parses is merged into worldLookup under its world text and then its chain text. Faults go
 * through Fail, which sets the flag that keeps isLoaded false at the end. The getters find their
 * node through World or Chain and convert it on the way out, so enum names and big numbers are
 * interpreted when asked for, not while loading.
 */
#include "chain/GenericProductionChain.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldDataLoader.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>

#include "core/values/EnUsNumbers.h"
#include "engine/DataBundles.h"
#include "engine/Log.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Field positions of a chain row.
enum Field : std::size_t {
    WORLD_THEME = 0,
    WORLD_NAME = 1,
    WORLD_INDEX = 2,
    WORLD_TYPE = 3,
    PC_THEME = 4,
    PC_NAME = 5,
    PC_INDEX = 6,
    PC_TYPE = 7,
    BUILD_COSTS = 8,
    BASE_FACTOR = 9,
    // Factors fill fields 10 to 17, so a row with the minimum of 18 fields ends exactly before the
    // first price.
    FIRST_PRESTIGE_FACTOR = 10,
    // Prices run from here to the end of the row; their number may differ from row to row and may
    // be zero.
    FIRST_PRESTIGE_PRICE = 18,
};

using EnUsNumbers::ParseDouble;
using EnUsNumbers::ParseFloat;

// Rounds to the nearest int, halves to even; nothing when the result does not fit.
std::optional<int32_t> RoundToInt32(double value) {
    // The bounds lie half a unit outside the int range because such values still round into it:
    // 2147483647.4 becomes 2147483647, while 2147483647.5 would round up to 2147483648 and is
    // refused. Written as a negated test, the condition also refuses NaN, and the cast below never
    // sees a value it cannot hold.
    if (!(value >= -2147483648.5 && value < 2147483647.5)) return std::nullopt;
    auto result = static_cast<int32_t>(value);
    const double rest = value - result;
    // The cast truncated towards zero, so rest has the sign of value. For 2.5 the result 2 is even
    // and stays; for 3.5 the result 3 is odd and becomes 4; -3.5 becomes -4 in the branch below.
    if (rest > 0.5 || (rest == 0.5 && (result & 1) != 0)) {
        ++result;
    } else if (rest < -0.5 || (rest == -0.5 && (result & 1) != 0)) {
        --result;
    }
    return result;
}

// Empty fields are kept, so positions stay fixed: "a;;b" gives "a", "" and "b", and a trailing ';'
// adds an empty last field. The views point into the caller's text and are valid only as long as
// that text is.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t cut = line.find(';', start);
        if (cut == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, cut - start));
        start = cut + 1;
    }
}

// Cuts the text after 40 bytes so that a damaged table cannot flood a log line or the error
// message.
std::string Quoted(std::string_view text) {
    std::string shown(text.substr(0, 40));
    if (text.size() > 40) shown += "...";
    return "\"" + shown + "\"";
}

// The row's parsed numbers; the texts stay in the fields.
struct ChainRow {
    // Views into the table text, not copies; a row must not outlive the text it was parsed from.
    std::vector<std::string_view> fields;
    int32_t worldIndex = 0;
    int32_t pcIndex = 0;
    float baseFactor = 0.0f;
    std::vector<float> prestigeFactors;
};

// The row, or the reason why it is malformed.
std::optional<ChainRow> ParseRow(std::string_view line, std::string& reason) {
    ChainRow row;
    row.fields = SplitFields(line);
    const auto& f = row.fields;
    // This check comes first because the lambdas and the loop below index fields up to 17 without
    // a further test.
    if (f.size() < WorldDataLoader::MIN_FIELD_COUNT) {
        reason = "expected at least " + std::to_string(WorldDataLoader::MIN_FIELD_COUNT) + " fields, found " +
                 std::to_string(f.size());
        return std::nullopt;
    }
    // Whole numbers are read as decimals and then rounded, so a field such as "3.0" is acceptable
    // where an index is expected. On failure reason is filled in and the empty result makes
    // ParseRow give up at that field, so a row reports its first bad field.
    auto wholeNumber = [&](std::size_t field, const char* name) -> std::optional<int32_t> {
        const auto value = ParseDouble(f[field]);
        if (!value) {
            reason =
                "field " + std::to_string(field) + " (" + name + ") " + Quoted(f[field]) + " is not a number";
            return std::nullopt;
        }
        const auto rounded = RoundToInt32(*value);
        if (!rounded)
            reason =
                "field " + std::to_string(field) + " (" + name + ") " + Quoted(f[field]) + " is out of range";
        return rounded;
    };
    auto decimal = [&](std::size_t field, const char* name) -> std::optional<float> {
        const auto value = ParseFloat(f[field]);
        if (!value)
            reason =
                "field " + std::to_string(field) + " (" + name + ") " + Quoted(f[field]) + " is not a number";
        return value;
    };

    const auto worldIndex = wholeNumber(WORLD_INDEX, "worldIndex");
    if (!worldIndex) return std::nullopt;
    const auto pcIndex = wholeNumber(PC_INDEX, "pcIndex");
    if (!pcIndex) return std::nullopt;
    const auto baseFactor = decimal(BASE_FACTOR, "baseFactor");
    if (!baseFactor) return std::nullopt;
    for (std::size_t i = 0; i < WorldDataLoader::PRESTIGE_FACTOR_COUNT; ++i) {
        const auto factor = decimal(FIRST_PRESTIGE_FACTOR + i, "prestigeFactors");
        if (!factor) return std::nullopt;
        row.prestigeFactors.push_back(*factor);
    }
    row.worldIndex = *worldIndex;
    row.pcIndex = *pcIndex;
    row.baseFactor = *baseFactor;
    return row;
}

// Folds the letters A to Z only; other bytes, including those of multi-byte characters, must match
// exactly. The result therefore does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Goes through the name entries of E in order and returns the first match. The parameter what only
// names the kind of value in the exception text.
template <class E>
E ParseByName(std::string_view text, const char* what) {
    for (const auto& entry : EnumNames<E>::entries) {
        if (EqualsIgnoreCase(entry.name, text)) return entry.value;
    }
    throw std::invalid_argument(std::string("world table: unknown ") + what + " " + Quoted(text));
}

// Narrows a stored double to float. Converting a double beyond the float range is undefined in
// C++, so such values are clamped to the largest or lowest float first. NaN fails the first
// comparison and comes out as the lowest float. Finite floats that were widened when stored return
// unchanged.
float StoredFloat(const Json& node) {
    const double value = node.get<double>();
    constexpr double limit = static_cast<double>(std::numeric_limits<float>::max());
    if (!(value >= -limit)) return -std::numeric_limits<float>::max();
    if (!(value <= limit)) return std::numeric_limits<float>::max();
    return static_cast<float>(value);
}

}  // namespace

void WorldDataLoader::Start() {
    if (started) return;
    // Set before the work begins, so a failed load is not tried again by a later call.
    started = true;
    try {
        LoadAssets();
    } catch (const std::exception& e) {
        Fail(std::string("unexpected error: ") + e.what());
    }
}

void WorldDataLoader::LoadAssets() {
    auto opened = engine::DataBundles::Open(BUNDLE_NAME);
    if (!opened.Ok()) {
        Fail(opened.message);
        return;
    }
    auto asset = opened.bundle->LoadTextAsset(ASSET_NAME);
    if (!asset.Ok()) {
        Fail(asset.message);
        return;
    }
    ExtractWorldData(asset.text);
}

void WorldDataLoader::ExtractWorldData(std::string_view text) {
    std::size_t lineStart = 0;
    int lineNumber = 0;
    int malformedRows = 0;
    // The comparison includes equality so that the last line is handled even without a final line
    // feed. For it find returns npos, min turns that into the text size, and lineStart then moves
    // one past the size and ends the loop.
    while (lineStart <= text.size()) {
        const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        ++lineNumber;
        // A CRLF table would otherwise keep the CR in its last field and spoil a suffixed last price.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The CR is already gone here, so a line holding just CRLF also counts as empty and ends
        // the table.
        if (line.empty()) break;
        if (lineNumber == 1) continue;

        std::string reason;
        const auto row = ParseRow(line, reason);
        if (!row) {
            ++malformedRows;
            // Reading goes on after a bad row so that one run logs the faults of all rows up to
            // the end of the table. A single one still makes the load fail below.
            Fail("line " + std::to_string(lineNumber) + ": " + reason + "; row skipped");
            continue;
        }
        const auto& f = row->fields;
        // The key is the exact text, so two spellings that differ in letter case make two worlds.
        // A later row of the same world overwrites the name, index and type written here, so the
        // last row wins, while the world keeps its first position.
        Json& world = worldLookup[std::string(f[WORLD_THEME])];
        world["worldTheme"] = std::string(f[WORLD_THEME]);
        world["worldName"] = std::string(f[WORLD_NAME]);
        world["worldIndex"] = row->worldIndex;
        world["worldType"] = std::string(f[WORLD_TYPE]);
        // Taken after the world's own fields are written: ordered_json keeps members in a vector,
        // so adding one to world later could move this node and leave the reference dangling. The
        // same holds for chain below, which is taken after its last insertion into chains.
        Json& chains = world["productionChains"];
        if (!chains.is_object()) chains = Json::object();
        Json& chain = chains[std::string(f[PC_THEME])];
        chain["pcTheme"] = std::string(f[PC_THEME]);
        chain["pcName"] = std::string(f[PC_NAME]);
        chain["pcIndex"] = row->pcIndex;
        chain["pcType"] = std::string(f[PC_TYPE]);
        // Kept as text, like the prices, and not checked here; GetBuildCosts makes the GigaNumber
        // from it.
        chain["buildCosts"] = std::string(f[BUILD_COSTS]);
        chain["baseFactor"] = static_cast<double>(row->baseFactor);
        Json factors = Json::array();
        for (float factor : row->prestigeFactors) factors.push_back(static_cast<double>(factor));
        chain["prestigeFactors"] = std::move(factors);
        Json prices = Json::array();
        for (std::size_t i = FIRST_PRESTIGE_PRICE; i < f.size(); ++i) prices.push_back(std::string(f[i]));
        chain["prestigePrices"] = std::move(prices);
    }

    // Rows that parsed stay in worldLookup even in this case, so its content says nothing about
    // success; isLoaded does.
    if (loadFailed) {
        engine::Log::Error("ERROR: the world table could not be read: " + std::to_string(malformedRows) +
                           " malformed row(s); the game cannot start with it");
        return;
    }
    isLoaded = true;
    engine::Log::Info("World table read: " + std::to_string(worldLookup.size()) + " world(s)");
}

void WorldDataLoader::Fail(const std::string& reason) {
    engine::Log::Error("ERROR: world table (" + std::string(BUNDLE_NAME) + "/" + ASSET_NAME + "): " + reason);
    // The flag is tested before it is set, which is what keeps the first reason and ignores later
    // ones.
    if (!loadFailed) loadError = reason;
    loadFailed = true;
}

std::vector<std::string> WorldDataLoader::GetWorldThemes() const {
    std::vector<std::string> themes;
    for (const auto& [theme, world] : worldLookup.items()) themes.push_back(theme);
    return themes;
}

std::vector<std::string> WorldDataLoader::GetPcThemes(const std::string& worldTheme) const {
    std::vector<std::string> themes;
    const Json& world = World(worldTheme);
    const auto chains = world.find("productionChains");
    // A world without a chain member gives an empty list, whereas an unknown world has already
    // thrown in World.
    if (chains == world.end()) return themes;
    for (const auto& [theme, chain] : chains->items()) themes.push_back(theme);
    return themes;
}

GenericWorld::WorldTheme WorldDataLoader::ParseWorldTheme(std::string_view text) {
    return ParseByName<GenericWorld::WorldTheme>(text, "world theme");
}

GenericProductionChain::PcTheme WorldDataLoader::ParsePcTheme(std::string_view text) {
    return ParseByName<GenericProductionChain::PcTheme>(text, "chain theme");
}

GenericWorld::WorldType WorldDataLoader::ParseWorldType(std::string_view text) {
    return ParseByName<GenericWorld::WorldType>(text, "world type");
}

GenericProductionChain::Type WorldDataLoader::ParsePcType(std::string_view text) {
    return ParseByName<GenericProductionChain::Type>(text, "chain type");
}

// Matches the key exactly, unlike the enum parsers, so callers should pass the text as
// GetWorldThemes returns it. The reference points into worldLookup and lasts until that document
// changes.
const Json& WorldDataLoader::World(const std::string& worldTheme) const {
    const auto world = worldLookup.find(worldTheme);
    if (world == worldLookup.end()) throw std::out_of_range("world table has no world " + Quoted(worldTheme));
    return *world;
}

const Json& WorldDataLoader::Chain(const std::string& worldTheme, const std::string& pcTheme) const {
    // An unknown world throws here, so the message at the end is left for a missing chain in a
    // known world.
    const Json& world = World(worldTheme);
    const auto chains = world.find("productionChains");
    if (chains != world.end()) {
        const auto chain = chains->find(pcTheme);
        if (chain != chains->end()) return *chain;
    }
    throw std::out_of_range("world table has no chain " + Quoted(pcTheme) + " in world " +
                            Quoted(worldTheme));
}

std::string WorldDataLoader::GetWorldName(const std::string& worldTheme) const {
    return World(worldTheme).at("worldName").get<std::string>();
}

// The type text is first checked here: a misspelt type does not stop the table from loading but
// throws std::invalid_argument from this call. GetPcType behaves the same way.
GenericWorld::WorldType WorldDataLoader::GetWorldType(const std::string& worldTheme) const {
    return ParseWorldType(World(worldTheme).at("worldType").get_ref<const std::string&>());
}

int32_t WorldDataLoader::GetWorldIndex(const std::string& worldTheme) const {
    return World(worldTheme).at("worldIndex").get<int32_t>();
}

std::string WorldDataLoader::GetPcName(const std::string& worldTheme, const std::string& pcTheme) const {
    return Chain(worldTheme, pcTheme).at("pcName").get<std::string>();
}

GenericProductionChain::Type WorldDataLoader::GetPcType(const std::string& worldTheme,
                                                        const std::string& pcTheme) const {
    return ParsePcType(Chain(worldTheme, pcTheme).at("pcType").get_ref<const std::string&>());
}

int32_t WorldDataLoader::GetPcIndex(const std::string& worldTheme, const std::string& pcTheme) const {
    return Chain(worldTheme, pcTheme).at("pcIndex").get<int32_t>();
}

GigaNumber WorldDataLoader::GetBuildCosts(const std::string& worldTheme, const std::string& pcTheme) const {
    return GigaNumber(Chain(worldTheme, pcTheme).at("buildCosts").get_ref<const std::string&>());
}

float WorldDataLoader::GetBaseFactor(const std::string& worldTheme, const std::string& pcTheme) const {
    return StoredFloat(Chain(worldTheme, pcTheme).at("baseFactor"));
}

std::vector<float> WorldDataLoader::GetPrestigeFactors(const std::string& worldTheme,
                                                       const std::string& pcTheme) const {
    std::vector<float> factors;
    for (const Json& factor : Chain(worldTheme, pcTheme).at("prestigeFactors"))
        factors.push_back(StoredFloat(factor));
    return factors;
}

std::vector<GigaNumber> WorldDataLoader::GetPrestigePrices(const std::string& worldTheme,
                                                           const std::string& pcTheme) const {
    std::vector<GigaNumber> prices;
    for (const Json& price : Chain(worldTheme, pcTheme).at("prestigePrices")) {
        prices.emplace_back(price.get_ref<const std::string&>());
    }
    return prices;
}

}  // namespace game
