#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/values/GenericProductionChainTypes.h"
#include "core/state/Singleton.h"
#include "core/values/GigaNumber.h"
#include "core/values/GenericWorldTypes.h"

namespace game {

// Reads the world and chain table (text asset "worlds" of the data bundle "worldinputdata") once,
// in its start step, into a lookup document: one member per world theme text, each with its chains
// under "productionChains". Worlds and chains keep the order in which their texts first occur.
//
// Table format: LF-separated lines, the first a header; one chain per further line, ';'-separated,
// at least 18 fields; the table ends at the first empty line. Numbers use en-US rules.
//
// A table that cannot be read ends in the failed state (HasFailed, GetLoadError) rather than never
// reporting loaded, so the loading scene can show an error instead of waiting for ever.
class WorldDataLoader : public Singleton<WorldDataLoader> {
public:
    static constexpr const char* BUNDLE_NAME = "worldinputdata";
    static constexpr const char* ASSET_NAME = "worlds";
    static constexpr std::size_t MIN_FIELD_COUNT = 18;
    static constexpr std::size_t PRESTIGE_FACTOR_COUNT = 8;

    // True once the whole table was read without a fault; never goes back.
    bool isLoaded = false;
    // True when the table could not be read or held malformed rows; isLoaded then stays false.
    bool loadFailed = false;
    // The first fault, for the error shown by the loading scene; empty unless loadFailed.
    std::string loadError;
    nlohmann::ordered_json worldLookup = nlohmann::ordered_json::object();

    bool IsLoaded() const { return isLoaded; }
    bool HasFailed() const { return loadFailed; }
    const std::string& GetLoadError() const { return loadError; }
    const nlohmann::ordered_json& GetWorldLookup() const { return worldLookup; }

    std::vector<std::string> GetWorldThemes() const;
    // Throws std::out_of_range for a world the table does not hold (as every getter below does).
    std::vector<std::string> GetPcThemes(const std::string& worldTheme) const;

    // Enumerator by name, letter case ignored; any other text throws std::invalid_argument.
    static GenericWorldTypes::WorldTheme ParseWorldTheme(std::string_view text);
    static GenericProductionChainTypes::PcTheme ParsePcTheme(std::string_view text);
    static GenericWorldTypes::WorldType ParseWorldType(std::string_view text);
    static GenericProductionChainTypes::Type ParsePcType(std::string_view text);

    std::string GetWorldName(const std::string& worldTheme) const;
    GenericWorldTypes::WorldType GetWorldType(const std::string& worldTheme) const;
    int32_t GetWorldIndex(const std::string& worldTheme) const;

    std::string GetPcName(const std::string& worldTheme, const std::string& pcTheme) const;
    GenericProductionChainTypes::Type GetPcType(const std::string& worldTheme, const std::string& pcTheme) const;
    int32_t GetPcIndex(const std::string& worldTheme, const std::string& pcTheme) const;
    GigaNumber GetBuildCosts(const std::string& worldTheme, const std::string& pcTheme) const;
    float GetBaseFactor(const std::string& worldTheme, const std::string& pcTheme) const;
    std::vector<float> GetPrestigeFactors(const std::string& worldTheme, const std::string& pcTheme) const;
    std::vector<GigaNumber> GetPrestigePrices(const std::string& worldTheme,
                                              const std::string& pcTheme) const;

protected:
    void Start() override;

private:
    void LoadAssets();
    void ExtractWorldData(std::string_view text);
    // Records the first fault; every fault gets its own log line.
    void Fail(const std::string& reason);

    const nlohmann::ordered_json& World(const std::string& worldTheme) const;
    const nlohmann::ordered_json& Chain(const std::string& worldTheme, const std::string& pcTheme) const;

    bool started = false;
};

}  // namespace game

// Users name the enumerations through the world and chain classes.
#include "world/worlds/GenericWorld.h"
