// The shipped balancing tables (made by assets/balancing/generate_tables.py) load through the real
// loaders and keep the rules the game's formulas rely on.

#include <cmath>
#include <string>
#include <vector>

#include "BalancingTablesFixture.h"

namespace game::testing {
namespace {

using Type = ProductiveEntityModel::ProductiveType;
using P = ParameterLookup::ParameterType;

// The per-type rules below loop over this list, so a type left out of it is checked only by the
// list length and live formula sections.
constexpr Type ALL[] = {Type::StandardFarm, Type::StandardPump, Type::StandardFactory, Type::StandardTransport};
// Table performance against the live formula: within the whole-number rounding of values below
// 1000, and 0.1 % above.
constexpr double ABSOLUTE_TOLERANCE = 0.5;
// Both tolerances are added, not chosen between: a live value of 200 allows a difference of 0.5 +
// 0.2 = 0.7, and one of 100000 allows 100.5.
constexpr double RELATIVE_TOLERANCE = 0.001;
// The live transport performance depends on the floors served; the table matches one floor.
constexpr double TRANSPORT_TABLE_FLOORS = 1;

std::string Kind(Type type) { return EnumToString(type); }

template <class V>
bool AllEqualLength(const std::vector<std::size_t>& sizes) {
    // Each length is compared with the first one. With no lengths at all the loop body never runs,
    // so front() is not called on an empty vector and the answer is true.
    for (std::size_t s : sizes) {
        if (s != sizes.front()) return false;
    }
    return true;
}

// Every broken rule, one line each; empty when the tables keep them all.
std::vector<std::string> Violations(const BalancingHandler& t) {
    // Violations reads both the loaders' own lists and the handler's lookups, so it may run only
    // after a successful Start().
    std::vector<std::string> found;
    auto fail = [&](const std::string& what) {
        // The first 20 findings are kept and later ones are dropped. The order of the checks
        // therefore matters: a rule checked late is missing from the result if earlier rules
        // already filled the list.
        if (found.size() < 20) found.push_back(what);
    };
    const auto& farm = *FarmDataLoader::Instance();
    const auto& pump = *PumpDataLoader::Instance();
    const auto& factory = *ProductionDataLoader::Instance();
    const auto& transport = *TransportDataLoader::Instance();

    // Equal list lengths per table.
    const std::vector<std::size_t> farmLevels = {
        farm.totalPerformance1x.size(), farm.numberOfWorkers1x.size(), farm.timePerHarvest1x.size(),
        farm.walkingTime1x.size(),      farm.harvestVolume1x.size(),   farm.cost1x.size(),
        farm.cumulatedCosts.size(),     farm.superCashReward1x.size(), farm.chipsReward1x.size(),
        farm.nextBoostAtLevel.size()};
    const std::vector<std::size_t> pumpLevels = {pump.totalPerformance1x.size(), pump.pumpCycleTime1x.size(),
                                                 pump.pumpVolume1x.size(),       pump.cost1x.size(),
                                                 pump.cumulatedCosts.size(),     pump.nextBoostAtLevel.size()};
    const std::vector<std::size_t> factoryLevels = {factory.capacity1x.size(), factory.costs1x.size(),
                                                    factory.cumulatedCosts.size(), factory.mixingTimeLookup.size(),
                                                    factory.fillingTimeLookup.size(), factory.batchSizeLookup.size(),
                                                    factory.nextBoostAtLevel.size()};
    const std::vector<std::size_t> transportLevels = {
        transport.totalPerformance1x.size(), transport.cost1x.size(),         transport.cumulatedCosts.size(),
        transport.timePerStep1x.size(),      transport.loadCapacity1x.size(), transport.loadingSpeed1x.size(),
        transport.nextBoostAtLevel.size()};
    // One level is used further down as the index into several lists, so a shorter list would put
    // a valid level out of its range.
    if (!AllEqualLength<int>(farmLevels)) fail("farm level lists differ in length");
    if (!AllEqualLength<int>(pumpLevels)) fail("pump level lists differ in length");
    if (!AllEqualLength<int>(factoryLevels)) fail("factory level lists differ in length");
    if (!AllEqualLength<int>(transportLevels)) fail("transport level lists differ in length");

    for (Type type : ALL) {
        // The highest level is also the highest index, because row 0 stands before level 1. A
        // table with row 0 and levels 1 to 100 has 101 entries and a maximum of 100.
        const int32_t max = t.GetMaxLevel(type);
        // Row 0 and level 1 at least.
        if (max < 1) fail(Kind(type) + ": no row 0 before level 1");
        const auto& cumulated = *t.gigaDataLookup.at(type).at(P::CumulatedCosts);
        // Starts at 1 because each entry is compared with the one before. Equal neighbours pass;
        // only a fall is reported.
        for (std::size_t i = 1; i < cumulated.size(); ++i) {
            if (cumulated[i] < cumulated[i - 1]) fail(Kind(type) + ": cumulated cost falls at level " + std::to_string(i));
        }
        const auto& next = *t.intDataLookup.at(type).at(P::NextBoostAtLevel);
        const auto& caps = *t.longDataLookup.at(type).at(P::BottleCapsReward);
        for (int32_t level = 0; level <= max; ++level) {
            const int32_t boost = next[level];
            // The next boost must lie above the current level and be at least 2, so that the level
            // before it is a real level and not row 0. One past the last level is allowed and
            // means no further boost in the table: with a maximum of 100, level 100 may name 101
            // but not 102.
            if (boost <= level || boost < 2 || boost > max + 1) {
                fail(Kind(type) + ": next boost level " + std::to_string(boost) + " at level " + std::to_string(level));
                // An out-of-range boost level must not reach the lookups below, which use it as an
                // index.
                continue;
            }
            // A boost at max + 1 has no row of its own, so its reward is not looked up.
            if (boost <= max && caps[boost] <= 0) fail(Kind(type) + ": no reward at boost level " + std::to_string(boost));
            // The boost factor divides by the performance one level before.
            const int32_t entities = std::max(1, t.GetMaxEntityNumber(type));
            // Entity 0 is checked even where the type has no entity rows. Levels that share a next
            // boost repeat the same message, so one zero row can use up several of the 20 places.
            for (int32_t n = 0; n < entities; ++n) {
                if (t.GetGigaValue(P::TotalPerformance, type, n, boost - 1, 1.0f).IsZero())
                    fail(Kind(type) + ": performance rounds to 0 before boost level " + std::to_string(boost));
            }
        }
        // Whole numbers below 1000, positive work values.
        for (const auto& [parameter, list] : t.gigaDataLookup.at(type)) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                const double v = (*list)[i].ToDouble();
                // The fraction test stops at 1000: 8.5 fails and 8 passes, while 1234.5 is not
                // looked at.
                if (v < 1000 && v != std::floor(v))
                    fail(Kind(type) + ": " + EnumToString(parameter) + " " + std::to_string(v) + " in row " +
                         std::to_string(i) + " is not whole");
                const bool work = parameter == P::TotalPerformance || parameter == P::HarvestVolume ||
                                  parameter == P::PumpVolume || parameter == P::BatchSize ||
                                  parameter == P::LoadCapacity || parameter == P::LoadingSpeed;
                // Row 0 is included, so a work value must be positive there too. The negated
                // comparison also reports NaN, which v <= 0 would let through.
                if (work && !(v > 0)) fail(Kind(type) + ": " + EnumToString(parameter) + " not positive in row " + std::to_string(i));
            }
        }
        for (const auto& [parameter, list] : t.floatDataLookup.at(type)) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                // These times are divisors in the live formulas below, where a zero could make the
                // result infinite.
                if (!((*list)[i] > 0)) fail(Kind(type) + ": time " + EnumToString(parameter) + " not positive in row " + std::to_string(i));
            }
        }
        if (t.GetGigaValue(P::TotalPerformance, type, 0, 1, 1.0f) > GigaNumber(10))
            fail(Kind(type) + ": level 1 performance above 10 per second");
    }
    if (t.GetMaxLevel(Type::StandardFarm) < 61) fail("fewer than 61 farm levels");
    if (t.GetMaxEntityNumber(Type::StandardFarm) <= 6) fail("6 farm floor rows or fewer");
    if (t.GetMaxEntityNumber(Type::StandardPump) < 1) fail("no pump cave rows");

    // The table performance against the live formulas on the table's own values (entity 0).
    auto agree = [&](Type type, int32_t level, double table, double live) {
        // The allowance grows with the live value and not with the table value, so a table entry
        // that is far too large cannot widen its own tolerance.
        if (std::fabs(table - live) > ABSOLUTE_TOLERANCE + RELATIVE_TOLERANCE * std::fabs(live))
            fail(Kind(type) + ": table performance " + std::to_string(table) + " but live " + std::to_string(live) +
                 " at level " + std::to_string(level));
    };
    // Both helpers fix entity 0, and this one also a factor of 1, so the comparison sees the plain
    // table values.
    auto giga = [&](P p, Type type, int32_t level) { return t.GetGigaValue(p, type, 0, level, 1.0f).ToDouble(); };
    auto real = [&](P p, Type type, int32_t level) { return double{t.GetFloatValue(p, type, 0, level)}; };
    for (int32_t level = 1; level <= t.GetMaxLevel(Type::StandardFarm); ++level) {
        const Type f = Type::StandardFarm;
        // Work per round of all farmers over the time of one round: a volume of 100 with 2 farmers
        // and times of 4 and 6 gives 200 / 10 = 20.
        agree(f, level, giga(P::TotalPerformance, f, level),
              giga(P::HarvestVolume, f, level) * t.GetIntValue(P::NumberOfFarmers, f, 0, level) /
                  (real(P::HarvestSpeed, f, level) + real(P::WalkingSpeed, f, level)));
    }
    for (int32_t level = 1; level <= t.GetMaxLevel(Type::StandardPump); ++level) {
        const Type p = Type::StandardPump;
        agree(p, level, giga(P::TotalPerformance, p, level), giga(P::PumpVolume, p, level) / real(P::RotationSpeed, p, level));
    }
    for (int32_t level = 1; level <= t.GetMaxLevel(Type::StandardFactory); ++level) {
        const Type x = Type::StandardFactory;
        agree(x, level, giga(P::TotalPerformance, x, level),
              giga(P::BatchSize, x, level) / (real(P::MixingSpeed, x, level) + real(P::FillingSpeed, x, level)));
    }
    for (int32_t level = 1; level <= t.GetMaxLevel(Type::StandardTransport); ++level) {
        const Type r = Type::StandardTransport;
        const double cap = giga(P::LoadCapacity, r, level);
        // This is an amount per time, while P::Speed below is itself a time: it stands in the
        // divisor, so a larger P::Speed means a slower transport.
        const double speed = giga(P::LoadingSpeed, r, level);
        // The load time and the way each count twice per trip. A capacity of 100, a loading speed
        // of 10 and a step time of 5 give 100 / (2 * 10 + 2 * 5), about 3.33.
        agree(r, level, giga(P::TotalPerformance, r, level),
              cap / (2 * (cap / speed) + 2 * TRANSPORT_TABLE_FLOORS * real(P::Speed, r, level)));
    }
    return found;
}

// No lines give an empty text, so a test can compare with "" and gtest prints the findings
// themselves when it fails.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

using ShippedBalancingTablesTest = BalancingTablesTest;

TEST_F(ShippedBalancingTablesTest, LoadThroughTheRealLoadersAndKeepEveryRule) {
    CopyShipped();
    // Stops the test here on failure, since the checks below dereference tables. The message joins
    // the errors of all four loaders because any of them may have failed.
    ASSERT_TRUE(Start()) << FarmDataLoader::Instance()->GetLoadError() << PumpDataLoader::Instance()->GetLoadError()
                         << ProductionDataLoader::Instance()->GetLoadError()
                         << TransportDataLoader::Instance()->GetLoadError();
    EXPECT_EQ(Joined(Violations(*tables)), "");
    // Commas in decimals would read as group separators: the tables use points only.
    for (const auto& [bundle, asset] : {std::pair{"farminputdata", "farm"}, {"farminputdata", "farm_number"},
                                        {"pumpinputdata", "pump"}, {"pumpinputdata", "cave_number"},
                                        {"productioninputdata", "production"}, {"elevatorinputdata", "transport"}}) {
        // The raw text is searched because the loaded number would not show the mistake: read with
        // group separators, 1,5 becomes 15, which passes as a whole number.
        EXPECT_EQ(Read(bundle, asset).find(','), std::string::npos) << bundle << "/" << asset;
    }
}

// One changed row of a copy of the shipped tables breaks one rule each.
TEST_F(ShippedBalancingTablesTest, ABrokenRowIsFound) {
    struct Case {
        const char* bundle;
        const char* asset;
        const char* row;  // "level;" prefix of the line to replace
        const char* replacement;
        const char* expected;
    };
    // Each expected text is only a part of the findings, as one bad row may break further rules.
    // In the pump case level 3 names 3 as its next boost, which is not above the level itself.
    const Case cases[] = {
        {"farminputdata", "farm", "5;", "5;1;0;0;0;0;0;0;0;10;1;2;3;5;0", "cumulated cost falls"},
        {"pumpinputdata", "pump", "3;", "3;2;0;15;0;30;0;0;0;3;4;8;0", "next boost level 3 at level 3"},
        {"productioninputdata", "production", "2;", "2;8.5;0;20;0;20;0;0;0;10;1;0;1;0;2;3;40;0", "is not whole"},
        {"elevatorinputdata", "transport", "4;", "4;4;0;12;0;36;0;0;0;10;0;100;0;10;0", "not positive"},
        {"farminputdata", "farm", "9;", "9;0;0;12;0;100;0;0;0;10;1;2;3;0;0", "rounds to 0 before boost level 10"},
        {"farminputdata", "farm", "1;", "1;20;0;0;0;0;0;0;0;10;1;2;3;100;0", "level 1 performance above 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The old runtime goes before its folder is emptied, and the new one starts on a fresh
        // copy, so a row changed by one case is gone in the next.
        runtime.reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        runtime = std::make_unique<engine::Runtime>();
        CopyShipped();
        std::string text = Read(c.bundle, c.asset);
        // The leading line break ties the prefix to the start of a line; without it "5;" would
        // also match inside "15;" or in a later column.
        const std::size_t at = text.find("\n" + std::string(c.row));
        ASSERT_NE(at, std::string::npos);
        const std::size_t end = text.find('\n', at + 1);
        // Replaces the text between the two line breaks and keeps both. With breaks at 10 and 20
        // these are the 9 characters from 11 to 19. If the row is the last one and has no break,
        // replace stops at the end of the text.
        text.replace(at + 1, end - at - 1, c.replacement);
        Write(c.bundle, c.asset, text);
        // The changed table must still load, so that it is Violations and not a loader that finds
        // the broken row.
        ASSERT_TRUE(Start());
        EXPECT_NE(Joined(Violations(*tables)).find(c.expected), std::string::npos) << Joined(Violations(*tables));
    }
}

}  // namespace
}  // namespace game::testing
