/*
 * Draws uniform numbers and holds the one current Random, made on first use.
 */
#include "engine/Random.h"

namespace engine {
namespace {
std::unique_ptr<Random>& Slot() {
    static std::unique_ptr<Random> current = std::make_unique<Random>();
    return current;
}
}  // namespace

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int32_t> d(minInclusive, maxExclusive - 1);
    return d(generator);
}

double Random::NextDouble() {
    std::uniform_real_distribution<double> d(0.0, 1.0);
    return d(generator);
}

Random& Random::Current() { return *Slot(); }

// Destroys the former object, so references taken from Current() end here.
void Random::SetCurrent(std::unique_ptr<Random> random) { Slot() = random ? std::move(random) : std::make_unique<Random>(); }

}  // namespace engine
