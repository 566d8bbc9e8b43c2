/*
 * Turns semicolon-separated balancing tables from a data bundle into parallel lists held by the
 * farm, pump, production and transport loaders. A loader's Load hands its asset names to
 * LoadAssets, which fetches the texts in that order and passes them to a callback; the callback
 * runs ReadTable, which splits a line into a Row and lets the loader convert the fields it wants.
 * A bad field throws, ReadTable turns the exception into a recorded failure with the line number,
 * and the false result stops the remaining assets. isLoaded is set only after the last table was
 * read, so the lists are complete only once it is true.
 */
#include "chain/BalancingDataLoaders.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "core/values/EnUsNumbers.h"
#include "engine/DataBundles.h"
#include "engine/Log.h"

namespace game {
namespace {

// Keeps error messages short: a field of 60 characters is shown as its first 40 followed by "...",
// one of exactly 40 unchanged.
std::string Quoted(std::string_view text) {
    std::string shown(text.substr(0, 40));
    if (text.size() > 40) shown += "...";
    return "\"" + shown + "\"";
}

[[noreturn]] void Refuse(std::size_t field, std::string_view text, const char* what) {
    throw std::runtime_error("field " + std::to_string(field) + " " + Quoted(text) + " is not " + what);
}

}  // namespace

// --- one data line ---

BalancingDataLoader::Row::Row(std::string_view line) {
    // The fields are views into the line, not copies, so a Row must not outlive the table text.
    // Empty fields are kept, since columns are found by position: "a;;b;" gives four fields, the
    // second and the last of them empty.
    std::size_t start = 0;
    while (true) {
        const std::size_t cut = line.find(';', start);
        if (cut == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return;
        }
        fields.push_back(line.substr(start, cut - start));
        start = cut + 1;
    }
}

// The bounds check turns a line that is too short into a readable error: asking for field 10 of a
// line with 10 fields reports "expected at least 11 fields, found 10".
std::string_view BalancingDataLoader::Row::Field(std::size_t field) const {
    if (field >= fields.size()) {
        throw std::runtime_error("expected at least " + std::to_string(field + 1) + " fields, found " +
                                 std::to_string(fields.size()));
    }
    return fields[field];
}

int32_t BalancingDataLoader::Row::Int(std::size_t field) const {
    const std::string_view text = Field(field);
    const auto value = EnUsNumbers::ParseInt32(text);
    if (!value) Refuse(field, text, "a 32-bit integer");
    return *value;
}

float BalancingDataLoader::Row::Float(std::size_t field) const {
    const std::string_view text = Field(field);
    const auto value = EnUsNumbers::ParseFloat(text);
    if (!value) Refuse(field, text, "a number");
    return *value;
}

// For whole numbers that the table writes with decimals: the fraction is dropped towards zero, so
// 12.9 gives 12 and -3.7 gives -3.
int32_t BalancingDataLoader::Row::DecimalCutToInt(std::size_t field) const {
    const std::string_view text = Field(field);
    const auto value = EnUsNumbers::ParseDouble(text);
    if (!value) Refuse(field, text, "a number");
    const double cut = std::trunc(*value);
    // Checked before the cast, because converting an out-of-range double to int32_t is undefined
    // behaviour. The condition is negated so that NaN, for which both comparisons are false, is
    // refused too.
    if (!(cut >= -2147483648.0 && cut <= 2147483647.0)) Refuse(field, text, "a 32-bit integer");
    return static_cast<int32_t>(cut);
}

// Takes two neighbouring columns: the number in valueField and a whole number in the field after
// it. That is why column numbers in the loaders jump by two after a Giga; Giga(1) uses fields 1
// and 2, and the next column is 3.
GigaNumber BalancingDataLoader::Row::Giga(std::size_t valueField) const {
    const std::string_view text = Field(valueField);
    const auto value = EnUsNumbers::ParseDouble(text);
    if (!value) Refuse(valueField, text, "a number");
    return GigaNumber(*value, Int(valueField + 1));
}

// --- reading ---

int BalancingDataLoader::ReadTable(std::string_view assetName, std::string_view text,
                                   const std::function<void(const Row&)>& extract) {
    // Returns the number of data lines read, or -1 after recording a failure. Rows extracted
    // before a bad line stay in the caller's lists, so the result must be checked before the lists
    // are used.
    int rows = 0;
    int lineNumber = 0;
    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        // Without a further line break, find gives npos and min cuts it to the text's end.
        // lineStart then becomes size + 1, which ends the loop after the last line.
        const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        ++lineNumber;
        // The first empty line ends the table, which also covers the empty rest after a final line
        // break. Whatever follows an empty line is not read.
        if (line.empty()) break;
        if (lineNumber == 1) continue;
        try {
            extract(Row(line));
        } catch (const std::exception& e) {
            Fail(assetName, "line " + std::to_string(lineNumber) + ": " + e.what());
            return -1;
        }
        ++rows;
    }
    // Every lookup reads a row of each list: a table without one cannot serve.
    if (rows == 0) {
        Fail(assetName, "the table has no data lines");
        return -1;
    }
    return rows;
}

// Runs read on the assets in the order given and stops at the first failure. When read returns
// false it has already recorded the reason through ReadTable, so nothing is added here. assetNames
// must not be empty, because a bundle that does not open is reported under the first name.
void BalancingDataLoader::LoadAssets(const char* bundleName, std::initializer_list<const char*> assetNames,
                                     const std::function<bool(std::string_view text)>& read) {
    bundle = bundleName;
    try {
        auto opened = engine::DataBundles::Open(bundleName);
        if (!opened.Ok()) {
            Fail(*assetNames.begin(), opened.message);
            return;
        }
        for (const char* name : assetNames) {
            // Remembered so that the catch below can name the asset being worked on when something
            // throws.
            asset = name;
            auto text = opened.bundle->LoadTextAsset(name);
            if (!text.Ok()) {
                Fail(name, text.message);
                return;
            }
            if (!read(text.text)) return;
        }
    } catch (const std::exception& e) {
        Fail(asset, std::string("unexpected error: ") + e.what());
    }
}

// Logs each failure, but loadError keeps the first, which is why it is set before loadFailed turns
// true. Uses bundle for the location, so LoadAssets sets that before anything can fail.
void BalancingDataLoader::Fail(std::string_view assetName, const std::string& reason) {
    const std::string where = bundle + "/" + std::string(assetName);
    engine::Log::Error("ERROR: balancing table (" + where + "): " + reason);
    if (!loadFailed) loadError = where + ": " + reason;
    loadFailed = true;
}

// Shared by the farm and pump depth tables, which have the same layout but different target lists.
// A row needs at least 14 fields; fields 0 and 8 are not read.
bool BalancingDataLoader::ReadDepthTable(std::string_view assetName, std::string_view text,
                                         const DepthColumns& columns) {
    const int rows = ReadTable(assetName, text, [&columns](const Row& r) {
        // Every field is read before the row joins the columns, so the columns stay of equal length.
        auto costFactor = r.Giga(1);
        auto performanceFactor = r.Giga(3);
        auto price = r.Giga(5);
        auto capsPrice = r.Long(7);
        auto minutes = r.Int(9);
        // The farm table asks for the decimal reading here, the pump table for a plain whole
        // number.
        int64_t barrierCaps = columns.barrierSuperCashAsDecimal ? r.DecimalCutToInt(10) : r.Long(10);
        auto barrierCash = r.Giga(11);
        auto reduction = r.Long(13);
        columns.costDepthFactors.push_back(costFactor);
        columns.performanceDepthFactors.push_back(performanceFactor);
        columns.entityCosts.push_back(price);
        columns.entitySuperCashCosts.push_back(capsPrice);
        // Minutes become seconds in 64 bits: 40,000,000 minutes are 2,400,000,000 seconds, more
        // than an int32_t holds.
        columns.barrierTime.push_back(int64_t{minutes} * 60);
        columns.barrierCostsSuperCash.push_back(barrierCaps);
        columns.barrierCosts.push_back(barrierCash);
        columns.barrierSuperCashForTimeReduction.push_back(reduction);
    });
    return rows >= 0;
}

// --- farm ---

void FarmDataLoader::Load() {
    // Set before reading, so a failed load is not tried again and later calls never append the
    // rows a second time.
    if (started) return;
    started = true;
    // The callback tells the two tables apart only by call order, so the level asset must stay
    // first in the list. It is mutable because first has to change between the calls.
    LoadAssets(BUNDLE_NAME, {LEVEL_ASSET, DEPTH_ASSET}, [this, first = true](std::string_view text) mutable {
        const bool levels = first;
        first = false;
        if (levels) return ReadLevels(text);
        if (!ReadDepths(text)) return false;
        isLoaded = true;
        return true;
    });
}

// Reads a table from given text without opening a bundle. Rows are appended and isLoaded stays as
// it was; a failure shows in loadFailed, not in a result.
void FarmDataLoader::ExtractFarmLevelData(std::string_view text) { ReadLevels(text); }
void FarmDataLoader::ExtractFloorNumberData(std::string_view text) { ReadDepths(text); }

bool FarmDataLoader::ReadLevels(std::string_view text) {
    const int rows = ReadTable(LEVEL_ASSET, text, [this](const Row& r) {
        // Every field is read before the row joins the lists, so the lists stay of equal length.
        auto performance = r.Giga(1);
        auto cost = r.Giga(3);
        auto cumulated = r.Giga(5);
        auto caps = r.Long(7);
        auto chips = r.Long(8);
        auto nextBoost = r.Int(9);
        auto workers = r.Int(10);
        auto harvestTime = r.Float(11);
        auto walkingTime = r.Float(12);
        auto volume = r.Giga(13);
        totalPerformance1x.push_back(performance);
        cost1x.push_back(cost);
        cumulatedCosts.push_back(cumulated);
        superCashReward1x.push_back(caps);
        chipsReward1x.push_back(chips);
        nextBoostAtLevel.push_back(nextBoost);
        numberOfWorkers1x.push_back(workers);
        timePerHarvest1x.push_back(harvestTime);
        walkingTime1x.push_back(walkingTime);
        harvestVolume1x.push_back(volume);
    });
    if (rows < 0) return false;
    // Rows are indexed from level 0, so the highest level is one less than their count: 801 data
    // lines give maxLevel 800.
    maxLevel = static_cast<int32_t>(totalPerformance1x.size()) - 1;
    return true;
}

bool FarmDataLoader::ReadDepths(std::string_view text) {
    if (!ReadDepthTable(DEPTH_ASSET, text,
                        {costDepthFactors, performanceDepthFactors, floorCosts, floorSuperCashCosts, barrierTime,
                         barrierCostsSuperCash, barrierCosts, barrierSuperCashForTimeReduction, true})) {
        return false;
    }
    // Here the count itself is the limit, unlike maxLevel: 30 data lines give 30.
    maxEntityNumber = static_cast<int32_t>(costDepthFactors.size());
    return true;
}

// --- pump ---

void PumpDataLoader::Load() {
    if (started) return;
    started = true;
    // As in the farm loader, levels come first and depths second, and isLoaded waits for both.
    LoadAssets(BUNDLE_NAME, {LEVEL_ASSET, DEPTH_ASSET}, [this, first = true](std::string_view text) mutable {
        const bool levels = first;
        first = false;
        if (levels) return ReadLevels(text);
        if (!ReadDepths(text)) return false;
        isLoaded = true;
        return true;
    });
}

void PumpDataLoader::ExtractPumpLevelData(std::string_view text) { ReadLevels(text); }
void PumpDataLoader::ExtractCaveNumberData(std::string_view text) { ReadDepths(text); }

bool PumpDataLoader::ReadLevels(std::string_view text) {
    const int rows = ReadTable(LEVEL_ASSET, text, [this](const Row& r) {
        auto performance = r.Giga(1);
        auto cost = r.Giga(3);
        auto cumulated = r.Giga(5);
        auto caps = r.Long(7);
        auto chips = r.Long(8);
        auto nextBoost = r.Int(9);
        auto cycle = r.Float(10);
        auto volume = r.Giga(11);
        totalPerformance1x.push_back(performance);
        cost1x.push_back(cost);
        cumulatedCosts.push_back(cumulated);
        superCashReward1x.push_back(caps);
        chipsReward1x.push_back(chips);
        nextBoostAtLevel.push_back(nextBoost);
        pumpCycleTime1x.push_back(cycle);
        pumpVolume1x.push_back(volume);
    });
    if (rows < 0) return false;
    maxLevel = static_cast<int32_t>(totalPerformance1x.size()) - 1;
    return true;
}

bool PumpDataLoader::ReadDepths(std::string_view text) {
    if (!ReadDepthTable(DEPTH_ASSET, text,
                        {costDepthFactors, performanceDepthFactors, caveCosts, caveSuperCashCosts, barrierTime,
                         barrierCostsSuperCash, barrierCosts, barrierSuperCashForTimeReduction, false})) {
        return false;
    }
    maxCaveNumber = static_cast<int32_t>(costDepthFactors.size());
    return true;
}

// --- factory ---

void ProductionDataLoader::Load() {
    if (started) return;
    started = true;
    // There is a single table here, so the callback needs no order flag and its success completes
    // the load.
    LoadAssets(BUNDLE_NAME, {LEVEL_ASSET}, [this](std::string_view text) {
        if (!ReadLevels(text)) return false;
        isLoaded = true;
        return true;
    });
}

void ProductionDataLoader::ExtractProductionData(std::string_view text) { ReadLevels(text); }

bool ProductionDataLoader::ReadLevels(std::string_view text) {
    const int rows = ReadTable(LEVEL_ASSET, text, [this](const Row& r) {
        auto capacity = r.Giga(1);
        auto cost = r.Giga(3);
        auto cumulated = r.Giga(5);
        auto caps = r.Long(7);
        auto chips = r.Long(8);
        auto nextBoost = r.Int(9);
        auto price = r.Giga(10);
        auto ratio = r.Giga(12);
        auto mixing = r.Float(14);
        auto filling = r.Float(15);
        // The last column pair, fields 16 and 17, so a production row needs at least 18 fields.
        auto batch = r.Giga(16);
        capacity1x.push_back(capacity);
        costs1x.push_back(cost);
        cumulatedCosts.push_back(cumulated);
        superCashReward1x.push_back(caps);
        chipsReward1x.push_back(chips);
        nextBoostAtLevel.push_back(nextBoost);
        quencholaPricesLookup.push_back(price);
        fruitWaterRatioLookup.push_back(ratio);
        mixingTimeLookup.push_back(mixing);
        fillingTimeLookup.push_back(filling);
        batchSizeLookup.push_back(batch);
    });
    if (rows < 0) return false;
    maxLevel = static_cast<int32_t>(capacity1x.size()) - 1;
    return true;
}

// --- transport ---

void TransportDataLoader::Load() {
    if (started) return;
    started = true;
    LoadAssets(BUNDLE_NAME, {LEVEL_ASSET}, [this](std::string_view text) {
        if (!ReadLevels(text)) return false;
        isLoaded = true;
        return true;
    });
}

void TransportDataLoader::ExtractElevatorLevelData(std::string_view text) { ReadLevels(text); }

bool TransportDataLoader::ReadLevels(std::string_view text) {
    // The columns are read in ascending order, so the error names the leftmost bad field; nothing
    // is appended for that row.
    const int rows = ReadTable(LEVEL_ASSET, text, [this](const Row& r) {
        auto performance = r.Giga(1);
        auto cost = r.Giga(3);
        auto cumulated = r.Giga(5);
        auto caps = r.Long(7);
        auto chips = r.Long(8);
        auto nextBoost = r.Int(9);
        auto step = r.Float(10);
        auto capacity = r.Giga(11);
        auto loading = r.Giga(13);
        totalPerformance1x.push_back(performance);
        cost1x.push_back(cost);
        cumulatedCosts.push_back(cumulated);
        superCashReward1x.push_back(caps);
        chipsReward1x.push_back(chips);
        nextBoostAtLevel.push_back(nextBoost);
        timePerStep1x.push_back(step);
        loadCapacity1x.push_back(capacity);
        loadingSpeed1x.push_back(loading);
    });
    if (rows < 0) return false;
    maxLevel = static_cast<int32_t>(totalPerformance1x.size()) - 1;
    return true;
}

}  // namespace game
