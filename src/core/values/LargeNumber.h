#pragma once

#include <string>

#include "core/values/GigaNumber.h"
#include "core/values/ObservableType.h"

namespace game {

// An observable big number: wallet balances, incomes, costs.
class LargeNumber : public ObservableType<GigaNumber> {
public:
    LargeNumber() : ObservableType(GigaNumber()) {}
    explicit LargeNumber(const GigaNumber& initial) : ObservableType(initial) {}
    explicit LargeNumber(double initial) : ObservableType(GigaNumber(initial)) {}

    std::string ToString() const override { return Value().ToString(); }

    // Takes the amount when the value covers it (big-number order) and answers whether it did. The
    // value is published in both cases.
    bool CheckAndDecrement(const GigaNumber& amount);

    // Takes as much of the amount as the value holds, never less than zero, and returns what was taken.
    // The value is published afterwards.
    GigaNumber DecrementToZero(const GigaNumber& amount);
};

}  // namespace game
