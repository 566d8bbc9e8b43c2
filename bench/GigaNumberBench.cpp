#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "core/values/Calculations.h"
#include "core/values/GigaNumber.h"

using game::GigaNumber;

namespace {

// Operand pairs per magnitude: small (plain numbers), mid (index 100) and near the top index.
// The second operand sits one index lower, so additions take the scaling step.
struct Operands {
    GigaNumber a, b;
};

Operands OperandsFor(int64_t magnitude) {
    switch (magnitude) {
        case 0:
            return {GigaNumber(123.456, 0), GigaNumber(7.89, 0)};
        case 1:
            return {GigaNumber(123.456, 100), GigaNumber(7.89, 99)};
        default:
            return {GigaNumber(123.456, 678), GigaNumber(7.89, 677)};
    }
}

const char* MagnitudeName(int64_t magnitude) {
    return magnitude == 0 ? "small" : magnitude == 1 ? "mid" : "top";
}

void Magnitudes(benchmark::internal::Benchmark* b) {
    for (int64_t m = 0; m < 3; ++m) b->Arg(m);
}

void BM_GigaNumberAdd(benchmark::State& state) {
    const auto [a, b] = OperandsFor(state.range(0));
    state.SetLabel(MagnitudeName(state.range(0)));
    GigaNumber x = a;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        GigaNumber sum = x + b;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_GigaNumberAdd)->Apply(Magnitudes);

void BM_GigaNumberMultiply(benchmark::State& state) {
    const auto [a, b] = OperandsFor(state.range(0));
    state.SetLabel(MagnitudeName(state.range(0)));
    GigaNumber x = a;
    // Multiplying by a number at index 0 keeps the product at the operand's magnitude.
    const GigaNumber factor(b.GetMantissa(), 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        GigaNumber product = x * factor;
        benchmark::DoNotOptimize(product);
    }
}
BENCHMARK(BM_GigaNumberMultiply)->Apply(Magnitudes);

void BM_GigaNumberCompare(benchmark::State& state) {
    const auto [a, b] = OperandsFor(state.range(0));
    state.SetLabel(MagnitudeName(state.range(0)));
    const std::array<GigaNumber, 4> values{a, b, -a, GigaNumber(a.GetMantissa() + 1e-8, a.GetUnitIndex())};
    for (auto _ : state) {
        int total = 0;
        for (const GigaNumber& x : values) {
            for (const GigaNumber& y : values) total += x.CompareTo(y) + (x == y) + (x <= y);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(BM_GigaNumberCompare)->Apply(Magnitudes);

void BM_GigaNumberToString(benchmark::State& state) {
    const auto [a, b] = OperandsFor(state.range(0));
    state.SetLabel(MagnitudeName(state.range(0)));
    const std::array<GigaNumber, 3> values{a, b,
                                           GigaNumber(45.678, a.GetUnitIndex())};  // 2, 1 and 0 decimals
    for (auto _ : state) {
        for (const GigaNumber& x : values) {
            std::string text = x.ToString();
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_GigaNumberToString)->Apply(Magnitudes);

void BM_GigaNumberParse(benchmark::State& state) {
    static const std::array<std::array<const char*, 3>, 3> texts{{
        {"123.456", "7.89", "-45"},
        {"123.456dr", "7.89dq", "-45dr"},
        {"123.456zx", "7.89zw", "-999zy"},
    }};
    const auto& row = texts[static_cast<size_t>(state.range(0))];
    state.SetLabel(MagnitudeName(state.range(0)));
    for (auto _ : state) {
        for (const char* text : row) {
            GigaNumber parsed(text);
            benchmark::DoNotOptimize(parsed);
        }
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_GigaNumberParse)->Apply(Magnitudes);

}  // namespace
