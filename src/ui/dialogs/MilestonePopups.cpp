/*
 * Turns both kinds of pop-up into one Request and publishes it on a shared subject created on
 * first use.
 */
#include "ui/dialogs/MilestonePopups.h"

#include <memory>

#include "engine/StaticState.h"

namespace game {

namespace {

// Forgotten with the rest of the game's static state.
engine::rx::Subject<MilestonePopups::Request>& Subject() {
    static std::unique_ptr<engine::rx::Subject<MilestonePopups::Request>> subject;
    if (!subject) {
        subject = std::make_unique<engine::rx::Subject<MilestonePopups::Request>>();
        // The next call after a reset creates a new subject and registers again, so an observable
        // taken earlier does not carry later requests.
        engine::StaticState::RegisterReset([] { subject.reset(); });
    }
    return *subject;
}

}  // namespace

void MilestonePopups::Show(const std::string& headline, const std::string& valueText, IconTypes::IconId icon,
                           int32_t showSeconds) {
    // The single value and icon become lists of one, so subscribers read both kinds alike and tell
    // them apart by the flag.
    Subject().OnNext({headline, {valueText}, {icon}, showSeconds, false});
}

void MilestonePopups::ShowCollection(const std::string& headline, const std::vector<std::string>& valueTexts,
                                     const std::vector<IconTypes::IconId>& icons, int32_t showSeconds) {
    Subject().OnNext({headline, valueTexts, icons, showSeconds, true});
}

engine::rx::Observable<MilestonePopups::Request> MilestonePopups::Requests() { return Subject().AsObservable(); }

}  // namespace game
