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
    // A balance held at the top of the number range stands for any value beyond it, so an amount
    // too small to lower it cannot be taken: the spend would be free. Also refused here.
    bool CheckAndDecrement(const GigaNumber& amount);
    // Whether the amount, covered by the balance, would leave a balance at the top as it is.
    static bool TakesNothingAtTop(const GigaNumber& balance, const GigaNumber& amount);

    // Takes as much of the amount as the value holds, never less than zero, and returns what was taken.
    // The value is published afterwards.
    GigaNumber DecrementToZero(const GigaNumber& amount);
};

}  // namespace game
