#include "core/values/LargeNumber.h"

#include <mutex>

#include "core/values/Calculations.h"

namespace game {

bool LargeNumber::TakesNothingAtTop(const GigaNumber& balance, const GigaNumber& amount) {
    // Below the top a negligible amount is subtracted as well as a double can; at the top the
    // balance is a saturated stand-in and nothing would ever be paid.
    const bool atTop = balance.GetUnitIndex() >= GigaNumber::MAX_NORMAL_UNIT_INDEX && balance.GetMantissa() >= 999.0;
    return atTop && !amount.IsZero() && !(balance - amount < balance);
}

bool LargeNumber::CheckAndDecrement(const GigaNumber& amount) {
    bool taken = false;
    GigaNumber now;
    {
        std::lock_guard<std::recursive_mutex> lock(c_lock());
        if (amount <= val && !TakesNothingAtTop(val, amount)) {
            val = val - amount;
            taken = true;
        }
        now = val;
    }
    triggerChangeListener(now);
    return taken;
}

GigaNumber LargeNumber::DecrementToZero(const GigaNumber& amount) {
    GigaNumber taken;
    GigaNumber now;
    {
        std::lock_guard<std::recursive_mutex> lock(c_lock());
        taken = Calculations::Max({GigaNumber(), Calculations::Min({amount, val})});
        val = val - taken;
        now = val;
    }
    triggerChangeListener(now);
    return taken;
}

}  // namespace game
