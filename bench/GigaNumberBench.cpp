#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/values/Calculations.h"
#include "core/values/GigaNumber.h"

using game::Calculations;
using game::GigaNumber;

namespace {

// Pools of operands instead of one fixed pair, so that branch prediction and the magnitudes
// met in play (from fractions left by divisions up to the top index) are both part of the figure.
constexpr size_t kPoolSize = 4096;  // a power of two
constexpr int32_t kLowestIndex = -40;

// Mantissas in [1, 1000), a quarter of them negative.
double RandomMantissa(std::mt19937_64& random) {
    std::uniform_real_distribution<double> mantissa(1.0, 1000.0);
    const double m = mantissa(random);
    return random() % 4 == 0 ? -m : m;
}

// Indices spread over the whole range.
std::vector<GigaNumber> MixedPool(uint64_t seed) {
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int32_t> index(kLowestIndex, GigaNumber::MAX_NORMAL_UNIT_INDEX);
    std::vector<GigaNumber> pool;
    pool.reserve(kPoolSize);
    for (size_t k = 0; k < kPoolSize; ++k) pool.emplace_back(RandomMantissa(random), index(random));
    return pool;
}

// Partners of `base` whose index lies at most `spread` away, so every sum takes the scaling step.
std::vector<GigaNumber> NearPool(const std::vector<GigaNumber>& base, int32_t spread, uint64_t seed) {
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int32_t> offset(-spread, spread);
    std::vector<GigaNumber> pool;
    pool.reserve(base.size());
    for (const GigaNumber& b : base) {
        const int32_t index = std::min(b.GetUnitIndex() + offset(random), GigaNumber::MAX_NORMAL_UNIT_INDEX);
        pool.emplace_back(RandomMantissa(random), index);
    }
    return pool;
}

const std::vector<GigaNumber>& PoolA() {
    static const std::vector<GigaNumber> pool = MixedPool(1);
    return pool;
}
const std::vector<GigaNumber>& PoolB() {
    static const std::vector<GigaNumber> pool = MixedPool(2);
    return pool;
}
const std::vector<GigaNumber>& PoolNear() {
    static const std::vector<GigaNumber> pool = NearPool(PoolA(), 3, 3);
    return pool;
}

template <typename Op>
void RunPairs(benchmark::State& state, const std::vector<GigaNumber>& as, const std::vector<GigaNumber>& bs,
              Op op) {
    size_t k = 0;
    for (auto _ : state) {
        GigaNumber result = op(as[k], bs[k]);
        benchmark::DoNotOptimize(result);
        k = (k + 1) & (kPoolSize - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

// Any two numbers of the game: most pairs lie far apart.
void BM_GigaNumberAddMixed(benchmark::State& state) {
    RunPairs(state, PoolA(), PoolB(), [](const GigaNumber& a, const GigaNumber& b) { return a + b; });
}
BENCHMARK(BM_GigaNumberAddMixed);

// Pairs at most 3 indices apart: the sum always takes the full path.
void BM_GigaNumberAddNear(benchmark::State& state) {
    RunPairs(state, PoolA(), PoolNear(), [](const GigaNumber& a, const GigaNumber& b) { return a + b; });
}
BENCHMARK(BM_GigaNumberAddNear);

void BM_GigaNumberSubtractMixed(benchmark::State& state) {
    RunPairs(state, PoolA(), PoolB(), [](const GigaNumber& a, const GigaNumber& b) { return a - b; });
}
BENCHMARK(BM_GigaNumberSubtractMixed);

void BM_GigaNumberAccumulate(benchmark::State& state) {
    // A running total fed with numbers of every size, like a wallet collecting earnings.
    const auto& pool = PoolB();
    GigaNumber total(1, 0);
    size_t k = 0;
    for (auto _ : state) {
        total += pool[k];
        benchmark::DoNotOptimize(total);
        k = (k + 1) & (kPoolSize - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GigaNumberAccumulate);

void BM_GigaNumberMultiplyMixed(benchmark::State& state) {
    RunPairs(state, PoolA(), PoolB(), [](const GigaNumber& a, const GigaNumber& b) { return a * b; });
}
BENCHMARK(BM_GigaNumberMultiplyMixed);

void BM_GigaNumberDivideMixed(benchmark::State& state) {
    RunPairs(state, PoolA(), PoolB(), [](const GigaNumber& a, const GigaNumber& b) { return a / b; });
}
BENCHMARK(BM_GigaNumberDivideMixed);

void BM_GigaNumberCompareMixed(benchmark::State& state) {
    const auto& as = PoolA();
    const auto& bs = PoolNear();
    size_t k = 0;
    for (auto _ : state) {
        int total = as[k].CompareTo(bs[k]) + (as[k] == bs[k]) + (as[k] <= bs[k]);
        benchmark::DoNotOptimize(total);
        k = (k + 1) & (kPoolSize - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GigaNumberCompareMixed);

void BM_GigaNumberToStringMixed(benchmark::State& state) {
    const auto& pool = PoolA();
    size_t k = 0;
    for (auto _ : state) {
        std::string text = pool[k].ToString();
        benchmark::DoNotOptimize(text);
        k = (k + 1) & (kPoolSize - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GigaNumberToStringMixed);

// The yardstick for display texts: the shortest to_chars of the mantissa plus its suffix, into a string.
void BM_ToCharsWithSuffixReference(benchmark::State& state) {
    const auto& pool = PoolA();
    size_t k = 0;
    for (auto _ : state) {
        const GigaNumber& x = pool[k];
        char buffer[40];
        char* end = std::to_chars(buffer, buffer + 32, x.GetMantissa()).ptr;
        const int32_t index = x.GetUnitIndex();
        if (index > 0 && index < 5) {
            *end++ = Calculations::units[static_cast<size_t>(index)][0];
        } else if (index >= 5) {
            *end++ = static_cast<char>('a' + (index - 5) / 26);
            *end++ = static_cast<char>('a' + (index - 5) % 26);
        }
        std::string text(buffer, end);
        benchmark::DoNotOptimize(text);
        k = (k + 1) & (kPoolSize - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ToCharsWithSuffixReference);

void BM_CalculationsToStringMixed(benchmark::State& state) {
    // Plain doubles as the views show them: mantissa-sized values with 2, 1 and 0 decimals.
    const auto& pool = PoolA();
    size_t k = 0;
    for (auto _ : state) {
        std::string text = Calculations::ToString(pool[k].GetMantissa());
        benchmark::DoNotOptimize(text);
        k = (k + 1) & (kPoolSize - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CalculationsToStringMixed);

void BM_GigaNumberParse(benchmark::State& state) {
    static const std::array<const char*, 9> texts{"123.456", "7.89",      "-45",    "123.456dr", "7.89dq",
                                                  "-45dr",   "123.456zx", "7.89zw", "-999zy"};
    size_t k = 0;
    for (auto _ : state) {
        GigaNumber parsed(texts[k]);
        benchmark::DoNotOptimize(parsed);
        k = k + 1 == texts.size() ? 0 : k + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GigaNumberParse);

}  // namespace
