#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace engine {

// The game's source of randomness; tests install a seeded one.
class Random {
public:
    explicit Random(uint64_t seed) : generator(seed) {}
    Random() : generator(std::random_device{}()) {}
    virtual ~Random() = default;

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // Uniform in [0, 1).
    virtual double NextDouble();
    float NextFloat() { return static_cast<float>(NextDouble() * 0.99999994); }

    static Random& Current();
    static void SetCurrent(std::unique_ptr<Random> random);

private:
    std::mt19937_64 generator;
};

}  // namespace engine
