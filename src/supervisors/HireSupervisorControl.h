#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

class SupervisorModel;

// The hire dialog's control of one cohort: its two persisted candidates and their rolls.
// Still lacks: the candidate references under the cohort's ".HireControl" key, the creation and
// loading of the two candidate records, the rolls after a hire and the shuffle, and the dialog.
class HireSupervisorControl {
public:
    enum class HireMode : int32_t {
        WithCash = 0,
        WithSupercash = 1,
        WithOneArmedBandit = 2,
        WithDailyReward = 3
    };

    // Rolls the candidate in place (mode WithCash or WithSupercash): level, gender, name and
    // functions from the rule book's draws; the first cash candidate of a cohort is the fixed one of
    // its area, with a random name.
    static void ChangeManagerProperties(SupervisorModel& candidate, HireMode hireMode, bool isFirstManager);
};

template <>
struct EnumNames<HireSupervisorControl::HireMode> {
    using E = HireSupervisorControl::HireMode;
    static constexpr EnumEntry<E> entries[] = {
        {E::WithCash, "WithCash"},
        {E::WithSupercash, "WithSupercash"},
        {E::WithOneArmedBandit, "WithOneArmedBandit"},
        {E::WithDailyReward, "WithDailyReward"},
    };
};

}  // namespace game
