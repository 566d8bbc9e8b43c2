/*
 * Measures BinaryJsonTree on a synthetic savegame by encoding it, decoding it and sending it
 * through a file, next to a plain deep copy and nlohmann's CBOR. The benchmarks share one constant
 * tree, so their times per iteration compare directly. The in-memory decoders prepare their input
 * before the timed loop, and the in-memory encoders keep one output buffer across iterations and
 * report the encoded size as a counter.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/savegame/BinaryJsonTree.h"

using game::BinaryJsonTree;
using Json = BinaryJsonTree::Json;

namespace {

// A brace list becomes an object only because each entry is a pair that starts with a string;
// BigNumber(512.25, 14) gives {"value": 512.25, "unity": 14}.
Json BigNumber(double value, int unity) { return Json{{"value", value}, {"unity", unity}}; }

// A savegame late in a game: five fully built chains of 30 floors and 3 caves each,
// with supervisors, boosts, onboarding flags and statistics.
Json LargeSavegame() {
    Json root = Json::object();
    root["version"] = 8;
    // This reference and the later world, chain and f are finished with before their parent object
    // gains another key, so an insertion cannot leave them dangling. Keep that order when adding
    // fields.
    Json& general = root["general"];
    // nlohmann stores integers and floating-point numbers as different types. The decimal point
    // here and the plain 8 above are deliberate parts of the data: changing a literal's form
    // changes what gets encoded.
    general["supercash"] = 12850.0;
    general["chips"] = 412.0;
    general["privacyAccepted_TEST"] = true;
    general["FCMToken"] = std::string(152, 'f');
    general["installTime"] = 1.7049e9;
    general["lastPlayTicks"] = 6.3841e17;
    general["playCounter"] = 5821.0;
    // Indexing a null value by key turns it into an object, and push_back turns one into an array,
    // so neither level needs creating first. Days 0 to 16 become true, the other 11 false.
    for (int day = 0; day < 28; ++day) general["dailyRewards"]["claimed"].push_back(day < 17);
    // The keys are numbers written as text, which makes this an object and not an array. Item 5
    // gets the id "boost_income_x3" (5 % 4 + 2) and the count 0, so ids and counts repeat while
    // keys stay unique.
    for (int item = 0; item < 24; ++item) {
        general["inventory"][std::to_string(item)] = {
            {"id", "boost_income_x" + std::to_string(item % 4 + 2)}, {"count", item % 5}, {"bought", 1.70e9 + item}};
    }
    general["vip"] = {{"incomeBoost", true}, {"idleCashBoost", false}, {"vip", true}, {"noBarrierWait", false}};

    static const char* const chains[] = {"GlimberryQuenchola", "CherryQuenchola", "RaspberryQuenchola",
                                         "OrangeQuenchola", "DragonfruitQuenchola"};
    Json& world = root["worlds"]["WORLD_Quenchola"];
    world["moneyCounter"] = BigNumber(512.25, 14);
    world["lastShownChain"] = "GlimberryQuenchola";
    for (const char* theme : chains) {
        Json& chain = world[std::string("PC_") + theme];
        chain["bought"] = true;
        chain["prestige"] = {{"count", 3}, {"factor", 8.0}};
        chain["metrics"] = {{"idleCash", BigNumber(12.5, 9)}, {"idleSeconds", 3600.0}, {"lastTick", 1.705e9}};
        chain["factory"] = {{"level", 412}, {"model", {{"fruit", BigNumber(1.5, 5)}, {"water", BigNumber(3.25, 5)}}}};
        chain["transport"] = {{"level", 388}, {"model", {{"cabin", BigNumber(7.0, 4)}, {"running", false}}}};
        chain["beach"] = {{"level", 97}, {"factor", 1.45}, {"sellerReady", 1.7051e9}};
        // Floor 7 gets level 307, 2 workers (1 + 7 % 6) and a stock value of 9.5. With three trees
        // per floor, the five chains hold 450 tree objects, so these loops weigh heavily on the
        // tree's size.
        for (int floor = 0; floor < 30; ++floor) {
            Json& f = chain["floors"][std::to_string(floor)];
            f["level"] = 300 + floor;
            f["model"] = {{"buildMode", "BUILT"}, {"workers", 1 + floor % 6}, {"stock", BigNumber(2.5 + floor, 7)}};
            for (int tree = 0; tree < 3; ++tree) {
                f["trees"][std::to_string(tree)] = {{"state", "GROWN"}, {"growStart", 1.70e9 + tree}};
            }
        }
        for (int cave = 0; cave < 3; ++cave) {
            chain["caves"][std::to_string(cave)] = {
                {"level", 150 + cave}, {"model", {{"buildMode", "BUILT"}, {"volume", BigNumber(4.75, 6)}}}};
        }
        for (int s = 0; s < 24; ++s) {
            // Both branches of assignedTo are wrapped in Json because an int and nullptr share no
            // common type for the conditional. Supervisors 0 to 2 carry their own number, and the
            // others supply the tree's null values.
            chain["supervisors"][std::to_string(s)] = {{"name", "Supervisor " + std::to_string(s)},
                                                       {"area", s % 3},
                                                       {"rank", s % 5},
                                                       {"level", 1 + s % 10},
                                                       {"boostFunction", "INCOME"},
                                                       {"boostUntil", 1.7052e9},
                                                       {"cooldownUntil", 1.7053e9},
                                                       {"assignedTo", s < 3 ? Json(s) : Json(nullptr)}};
        }
        // Each push_back appends one object with four keys. Boost 5 gets the factor 4.0 (2 + 5 %
        // 3) and ends 3600 after its start.
        for (int b = 0; b < 12; ++b) {
            chain["boosts"].push_back(
                {{"factor", 2.0 + b % 3}, {"start", 1.704e9 + b}, {"end", 1.704e9 + b + 3600}, {"permanent", false}});
        }
        for (int step = 0; step < 30; ++step) chain["onboarding"]["step_" + std::to_string(step)] = step < 25;
        // The added 0.5 gives each sample a fractional part, as in 3000000.5 for sample 3, so none
        // of them is a whole number.
        for (int sample = 0; sample < 120; ++sample) chain["statistics"].push_back(1.0e6 * sample + 0.5);
    }
    return root;
}

// The tree is built on the first call and handed out as const, so no benchmark can change the
// input of another.
const Json& Tree() {
    static const Json tree = LargeSavegame();
    return tree;
}

void BM_BinaryJsonTreeEncode(benchmark::State& state) {
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        BinaryJsonTree::EncodeTo(Tree(), bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    // Multiplying the final size by the iterations relies on EncodeTo leaving exactly one encoding
    // in the buffer, not appending to the last one.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_BinaryJsonTreeEncode);

void BM_BinaryJsonTreeDecode(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = BinaryJsonTree::Encode(Tree());
    // The decoded result is a temporary that dies within the iteration, so the time covers freeing
    // it as well as building it.
    for (auto _ : state) benchmark::DoNotOptimize(BinaryJsonTree::Decode(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BinaryJsonTreeDecode);

// Building the same tree at all: the floor under any decode into nlohmann's tree.
void BM_JsonDeepCopy(benchmark::State& state) {
    for (auto _ : state) {
        // The copy is destroyed at the end of each pass, which puts its teardown into the time,
        // just as in the decode benchmarks.
        Json copy = Tree();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_JsonDeepCopy);

// nlohmann's CBOR as a yardstick for a compact binary JSON encoding.
void BM_CborEncode(benchmark::State& state) {
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        // to_cbor appends to the vector, so without this the output would grow with each pass.
        // clear keeps the capacity, which spares later passes the reallocation.
        bytes.clear();
        Json::to_cbor(Tree(), bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_CborEncode);

void BM_CborDecode(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = Json::to_cbor(Tree());
    for (auto _ : state) benchmark::DoNotOptimize(Json::from_cbor(bytes));
    // The byte rate counts CBOR bytes, so against the other format compare the time per iteration:
    // a smaller encoding shows a lower rate at equal speed.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CborDecode);

// What a save and a load cost on this machine's disk, flush to the device included.
void BM_BinaryJsonTreeFileRoundTrip(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quenchola-savegame-bench";
    const std::string path = (folder / "savegame_data.json").string();
    for (auto _ : state) {
        BinaryJsonTree::WriteBinaryJsonTree(Tree(), path);
        BinaryJsonTree::ReadResult read = BinaryJsonTree::ReadBinaryJsonTree(path);
        if (!read.Ok()) {
            state.SkipWithError(read.error.c_str());
            // Leaves by break and not by return, so that the folder is still removed below.
            break;
        }
        benchmark::DoNotOptimize(read.root);
    }
    // With an error code, remove_all reports a failure through it instead of throwing, so a failed
    // cleanup does not end the benchmark run.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_BinaryJsonTreeFileRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
