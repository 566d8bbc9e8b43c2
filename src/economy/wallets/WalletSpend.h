#pragma once

namespace game::wallet {

// The one check-and-spend the three wallets share. A refused amount (negative, not a number) stops
// here, its log line already written. Otherwise take() checks the balance and subtracts in one step;
// the spend is raised when it took the amount, the shortage (prompt, log line, event) when not.
template <class Take, class Spent, class Short>
bool CheckAndSpend(bool refused, Take&& take, Spent&& spent, Short&& shortage) {
    if (refused) return false;
    if (!take()) {
        shortage();
        return false;
    }
    spent();
    return true;
}

}  // namespace game::wallet
