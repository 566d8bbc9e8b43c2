#pragma once

#include <utility>

namespace game {

// One entry of a cumulative distribution: its owner fills a list so that each Probability is the
// running sum of the normalised weights up to and including the entry, then draws with a uniform r
// in [0, 1) by taking the first entry whose Probability is greater than r.
template <class T>
class RandomVariable {
public:
    double Probability() const { return probability; }
    void SetProbability(double value) { probability = value; }
    const T& Variable() const { return variable; }
    void SetVariable(T value) { variable = std::move(value); }

private:
    double probability = 0.0;
    T variable{};
};

}  // namespace game
