/*
 * Wires a figure to a boost control in both directions: taps on the two buttons call into the
 * control, and the state, time text and look it publishes are drawn on the figure.
 */
#include "supervisors/views/SupervisorPersonControl.h"

#include "supervisors/SupervisorBoostControl.h"
#include "ui/views/widgets/GenericButton.h"

namespace game {

void SupervisorPersonControl::BindTo(SupervisorBoostControl& control) {
    // Dropping the former bindings first keeps a second BindTo from doubling the taps or leaving
    // two controls drawing on one figure.
    bindings.Clear();
    control.supervisorPersonControl = this;
    // Each subscription below also ends on this signal, after which taps no longer reach the
    // captured control.
    const auto until = control.onCancelSubscriptions.AsObservable();
    if (SimpleButton* button = GetSupervisorButton()) {
        button->ButtonClickAsObservable()
            .TakeUntil(until)
            .Subscribe([&control](const ButtonType&) { control.OnSupervisorPersonClick(); })
            .AddTo(bindings);
    }
    if (SimpleButton* button = GetBoostButton()) {
        button->ButtonClickAsObservable()
            .TakeUntil(until)
            .Subscribe([&control](const ButtonType&) { control.OnActivateBoost(); })
            .AddTo(bindings);
    }
    control.onShownState.AsObservable()
        .TakeUntil(until)
        .Subscribe([this](const ManagerState& state) { SetManagerState(state); })
        .AddTo(bindings);
    control.onTimeText.AsObservable()
        .TakeUntil(until)
        .Subscribe([this](const std::string& text) { SetTimeText(text); })
        .AddTo(bindings);
    control.onSupervisorLook.AsObservable()
        .TakeUntil(until)
        .Subscribe([this](const SupervisorBoostControl::SupervisorLook& look) {
            SetBoosts(look.functions);
            SetGender(look.gender);
            SetRank(look.rank);
        })
        .AddTo(bindings);
}

}  // namespace game
