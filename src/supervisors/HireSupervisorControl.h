#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/values/EnumNames.h"
#include "core/values/ObservableType.h"
#include "economy/actions/Action.h"
#include "engine/Rx.h"
#include "engine/Task.h"

namespace game {

class StringTypeFromSavegame;
class SupervisorCohortControl;
class SupervisorControl;
class SupervisorModel;

// The hire dialog's control of one cohort: its two persisted candidates and their rolls. A
// candidate is a full record that stays ReadyToBoost and Unassigned; a hire takes a saved copy and
// the candidate is rolled again in place, so its saved key never changes.
//
// Saved under H = the cohort's key + ".HireControl": H + ".boostManagerCashSavegameReference" and
// ".boostManagerSupercashSavegameReference", the record keys of the two candidates ("" before the
// first build).
class HireSupervisorControl {
public:
    enum class HireMode : int32_t {
        WithCash = 0,
        WithSupercash = 1,
        WithOneArmedBandit = 2,
        WithDailyReward = 3
    };

    static constexpr int64_t SUPERCASH_TO_RESET = 15;

    explicit HireSupervisorControl(SupervisorCohortControl& cohort);
    ~HireSupervisorControl();
    HireSupervisorControl(const HireSupervisorControl&) = delete;
    HireSupervisorControl& operator=(const HireSupervisorControl&) = delete;

    // Loads the two saved candidates, or makes them the first time: the cash one as the area's fixed
    // first candidate, the bottle-cap one at random. Complete when returned for records in memory.
    engine::Task<void> Initialize();
    // Rolls the candidate of the mode again (cash or bottle caps); other modes change nothing.
    void GetNextManager(HireMode hireMode);
    // The shuffle: 15 bottle caps (through the shuffle action), then both candidates rolled. A
    // refusal changes nothing; the wallet raises its shortage.
    ActionResult ResetManagers();

    // Null before Initialize.
    SupervisorControl* GetCashCandidate() const { return supervisorCash.get(); }
    SupervisorControl* GetBottleCapsCandidate() const { return supervisorBottleCaps.get(); }
    // The mode whose candidate was rolled, after the roll.
    engine::rx::Observable<HireMode> CandidateChanged() const { return onCandidateChanged.AsObservable(); }

    // Rolls the candidate in place (mode WithCash or WithSupercash): level, gender, name and
    // functions from the rule book's draws; the first cash candidate of a cohort is the fixed one of
    // its area, with a random name.
    static void ChangeManagerProperties(SupervisorModel& candidate, HireMode hireMode, bool isFirstManager);

    std::string baseKey;
    SupervisorCohortControl& supervisorCohortControl;
    LongNumber supercashToReset{SUPERCASH_TO_RESET};
    std::unique_ptr<StringTypeFromSavegame> boostManagerCashSavegameReference;
    std::unique_ptr<StringTypeFromSavegame> boostManagerSupercashSavegameReference;
    std::unique_ptr<SupervisorControl> supervisorCash;
    std::unique_ptr<SupervisorControl> supervisorBottleCaps;

private:
    engine::Task<void> LoadOrCreate(StringTypeFromSavegame& reference, const std::string& keyPart, HireMode mode,
                                    std::unique_ptr<SupervisorControl>& into);

    engine::rx::Subject<HireMode> onCandidateChanged;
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
