#include "core/values/LargeNumber.h"

#include <mutex>

#include "core/values/Calculations.h"

namespace game {

bool LargeNumber::CheckAndDecrement(const GigaNumber& amount) {
    bool taken = false;
    GigaNumber now;
    {
        std::lock_guard<std::recursive_mutex> lock(c_lock());
        if (amount <= val) {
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
