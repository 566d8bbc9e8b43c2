/*
 * Gives tests a random source whose results they script by filling a queue of fractions.
 */
#pragma once

#include <deque>

#include "engine/Random.h"

namespace game::testing {

// Answers the draws it is given, in order, then 0.
class ScriptedRandom : public engine::Random {
public:
    ScriptedRandom() : engine::Random(1) {}
    double NextDouble() override {
        if (draws.empty()) return 0.0;
        const double u = draws.front();
        draws.pop_front();
        return u;
    }
    // An empty range still uses up a draw. Fractions must stay below 1, since 1 would give
    // maxExclusive itself.
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
        const double u = NextDouble();
        return maxExclusive <= minInclusive ? minInclusive
                                            : minInclusive + static_cast<int32_t>(u * (maxExclusive - minInclusive));
    }
    std::deque<double> draws;
};

}  // namespace game::testing
