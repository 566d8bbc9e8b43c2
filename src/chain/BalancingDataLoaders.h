#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/Singleton.h"
#include "core/values/GigaNumber.h"

namespace game {

// What the four balancing-table loaders share: the reading of one semicolon table and the outcome.
//
// Table format: lines split at line feeds only; line 0 is a header; the first empty line (or the
// end of the text) ends the table. Fields split at ';', field 0 is never read, fields past the
// last one used are ignored. Decimals are en-US (point, optional sign and exponent, ',' group
// separators, surrounding white space ignored); integers are 32-bit decimal with an optional sign.
// A big number is a decimal and a unit index (v × 1000^u) in two adjacent fields.
//
// A table that cannot be read (missing bundle or asset, a field that does not parse, a line with
// too few fields) stops its loader at that line: the line's row is not kept, no later table of the
// loader is read, and the loader ends in the failed state with the line number in its error, so
// the loading scene shows why instead of waiting for ever.
class BalancingDataLoader {
public:
    // True once every table of the loader was read; never goes back.
    bool isLoaded = false;
    bool loadFailed = false;
    // The fault, for the loading page; empty unless loadFailed.
    std::string loadError;

    bool IsLoaded() const { return isLoaded; }
    bool HasFailed() const { return loadFailed; }
    const std::string& GetLoadError() const { return loadError; }

    // The fields of one data line; each getter throws std::runtime_error naming the field when it
    // is absent or does not parse.
    class Row {
    public:
        explicit Row(std::string_view line);
        GigaNumber Giga(std::size_t valueField) const;
        int32_t Int(std::size_t field) const;
        int64_t Long(std::size_t field) const { return Int(field); }
        float Float(std::size_t field) const;
        // A decimal cut towards zero to a 32-bit integer.
        int32_t DecimalCutToInt(std::size_t field) const;

    private:
        std::string_view Field(std::size_t field) const;
        std::vector<std::string_view> fields;
    };

    // Runs extract(row) for every data line of text. Returns the number of data lines read, or -1
    // after recording the fault of the first line that could not be read.
    int ReadTable(std::string_view assetName, std::string_view text,
                  const std::function<void(const Row&)>& extract);

protected:
    // Opens the bundle and hands each asset's text to read(assetName, text) in order; stops at the
    // first asset that is missing or whose read returns false. Nothing escapes.
    void LoadAssets(const char* bundleName, std::initializer_list<const char*> assetNames,
                    const std::function<bool(std::string_view text)>& read);

    void Fail(std::string_view assetName, const std::string& reason);

    // The columns of a depth table (farm floors and pump caves share its layout): one row per entity
    // number. The farm writes its barrier bottle caps as a decimal, the pump as an integer.
    struct DepthColumns {
        std::vector<GigaNumber>& costDepthFactors;
        std::vector<GigaNumber>& performanceDepthFactors;
        std::vector<GigaNumber>& entityCosts;
        std::vector<int64_t>& entitySuperCashCosts;
        std::vector<int64_t>& barrierTime;
        std::vector<int64_t>& barrierCostsSuperCash;
        std::vector<GigaNumber>& barrierCosts;
        std::vector<int64_t>& barrierSuperCashForTimeReduction;
        bool barrierSuperCashAsDecimal;
    };
    // Reads a depth table into the columns; false after recording the fault, as ReadTable.
    bool ReadDepthTable(std::string_view assetName, std::string_view text, const DepthColumns& columns);

    std::string bundle;
    std::string asset;
};

// "farminputdata": the farm level table "farm" and the farm floor depth table "farm_number".
class FarmDataLoader : public Singleton<FarmDataLoader>, public BalancingDataLoader {
public:
    static constexpr const char* BUNDLE_NAME = "farminputdata";
    static constexpr const char* LEVEL_ASSET = "farm";
    static constexpr const char* DEPTH_ASSET = "farm_number";

    std::vector<GigaNumber> totalPerformance1x;
    std::vector<int32_t> numberOfWorkers1x;
    std::vector<float> timePerHarvest1x;
    std::vector<float> walkingTime1x;
    std::vector<GigaNumber> harvestVolume1x;
    std::vector<GigaNumber> cost1x;
    std::vector<GigaNumber> cumulatedCosts;
    std::vector<GigaNumber> floorCosts;
    std::vector<GigaNumber> costDepthFactors;
    std::vector<GigaNumber> performanceDepthFactors;
    std::vector<int64_t> superCashReward1x;
    std::vector<int64_t> chipsReward1x;
    std::vector<int32_t> nextBoostAtLevel;
    std::vector<int64_t> floorSuperCashCosts;
    std::vector<int64_t> barrierTime;
    std::vector<int64_t> barrierSuperCashForTimeReduction;
    std::vector<GigaNumber> barrierCosts;
    std::vector<int64_t> barrierCostsSuperCash;
    int32_t maxLevel = 0;
    int32_t maxEntityNumber = 0;

    void ExtractFarmLevelData(std::string_view text);
    void ExtractFloorNumberData(std::string_view text);

    // Reads the tables unless that happened already (the start step does it; the balancing
    // lookups call it when filled without the loading scene before them).
    void Load();

protected:
    void Start() override { Load(); }

private:
    bool ReadLevels(std::string_view text);
    bool ReadDepths(std::string_view text);
    bool started = false;
};

// "pumpinputdata": the pump level table "pump" and the pump cave depth table "cave_number".
class PumpDataLoader : public Singleton<PumpDataLoader>, public BalancingDataLoader {
public:
    static constexpr const char* BUNDLE_NAME = "pumpinputdata";
    static constexpr const char* LEVEL_ASSET = "pump";
    static constexpr const char* DEPTH_ASSET = "cave_number";

    std::vector<GigaNumber> totalPerformance1x;
    std::vector<float> pumpCycleTime1x;
    std::vector<GigaNumber> pumpVolume1x;
    std::vector<GigaNumber> cost1x;
    std::vector<GigaNumber> cumulatedCosts;
    std::vector<GigaNumber> caveCosts;
    std::vector<GigaNumber> costDepthFactors;
    std::vector<GigaNumber> performanceDepthFactors;
    std::vector<int64_t> superCashReward1x;
    std::vector<int64_t> chipsReward1x;
    std::vector<int32_t> nextBoostAtLevel;
    std::vector<int64_t> caveSuperCashCosts;
    std::vector<int64_t> barrierTime;
    std::vector<int64_t> barrierSuperCashForTimeReduction;
    std::vector<GigaNumber> barrierCosts;
    std::vector<int64_t> barrierCostsSuperCash;
    int32_t maxLevel = 0;
    int32_t maxCaveNumber = 0;

    void ExtractPumpLevelData(std::string_view text);
    void ExtractCaveNumberData(std::string_view text);

    // Reads the tables unless that happened already (the start step does it; the balancing
    // lookups call it when filled without the loading scene before them).
    void Load();

protected:
    void Start() override { Load(); }

private:
    bool ReadLevels(std::string_view text);
    bool ReadDepths(std::string_view text);
    bool started = false;
};

// "productioninputdata": the factory level table "production".
class ProductionDataLoader : public Singleton<ProductionDataLoader>, public BalancingDataLoader {
public:
    static constexpr const char* BUNDLE_NAME = "productioninputdata";
    static constexpr const char* LEVEL_ASSET = "production";

    std::vector<GigaNumber> capacity1x;
    std::vector<GigaNumber> costs1x;
    std::vector<GigaNumber> cumulatedCosts;
    // Read and kept; no lookup uses them.
    std::vector<GigaNumber> fruitWaterRatioLookup;
    std::vector<GigaNumber> quencholaPricesLookup;
    std::vector<int64_t> superCashReward1x;
    std::vector<int64_t> chipsReward1x;
    std::vector<int32_t> nextBoostAtLevel;
    std::vector<float> mixingTimeLookup;
    std::vector<float> fillingTimeLookup;
    std::vector<GigaNumber> batchSizeLookup;
    int32_t maxLevel = 0;

    void ExtractProductionData(std::string_view text);

    // Reads the tables unless that happened already (the start step does it; the balancing
    // lookups call it when filled without the loading scene before them).
    void Load();

protected:
    void Start() override { Load(); }

private:
    bool ReadLevels(std::string_view text);
    bool started = false;
};

// "elevatorinputdata": the transport level table "transport".
class TransportDataLoader : public Singleton<TransportDataLoader>, public BalancingDataLoader {
public:
    static constexpr const char* BUNDLE_NAME = "elevatorinputdata";
    static constexpr const char* LEVEL_ASSET = "transport";

    std::vector<GigaNumber> cost1x;
    std::vector<GigaNumber> cumulatedCosts;
    std::vector<GigaNumber> totalPerformance1x;
    std::vector<GigaNumber> loadCapacity1x;
    std::vector<float> timePerStep1x;
    std::vector<GigaNumber> loadingSpeed1x;
    std::vector<int64_t> superCashReward1x;
    std::vector<int64_t> chipsReward1x;
    std::vector<int32_t> nextBoostAtLevel;
    int32_t maxLevel = 0;

    void ExtractElevatorLevelData(std::string_view text);

    // Reads the tables unless that happened already (the start step does it; the balancing
    // lookups call it when filled without the loading scene before them).
    void Load();

protected:
    void Start() override { Load(); }

private:
    bool ReadLevels(std::string_view text);
    bool started = false;
};

}  // namespace game
