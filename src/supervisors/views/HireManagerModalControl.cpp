/*
 * Keeps two hire cards in step with the cohort's cash and supercash candidates. The constructor
 * builds a model and a control for each candidate, binds the views and follows candidate changes
 * until destruction. Opening the dialog refreshes and shows the cards and starts listening to the
 * reset button; closing it hides them and stops listening. The two subscription sets keep these
 * lifetimes apart.
 */
#include "supervisors/views/HireManagerModalControl.h"

#include "supervisors/HireSupervisorControl.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"
#include "supervisors/SupervisorItemControl.h"
#include "supervisors/SupervisorItemModel.h"
#include "supervisors/views/ManagerModal.h"
#include "supervisors/views/SupervisorItemCardView.h"
#include "core/values/TextTranslation.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/TemplateButton.h"

namespace game {

using HireMode = HireSupervisorControl::HireMode;
using CardState = SupervisorItemModel::SupervisorCardState;

HireManagerModalControl::HireManagerModalControl(ManagerModal& modal, SupervisorCohortControl& cohort)
    : supervisorCohortControl(cohort), managerModal(&modal) {
    HireSupervisorControl* hire = cohort.GetHireSupervisorControl();
    SupervisorControl* cash = hire ? hire->GetCashCandidate() : nullptr;
    SupervisorControl* caps = hire ? hire->GetBottleCapsCandidate() : nullptr;
    // It is both cards or none: on this return all models and controls stay null, which the other
    // methods test for.
    if (!cash || !caps) return;
    cashModel = std::make_unique<SupervisorItemModel>("hireManagerCash", false, cash->supervisorModel.get(),
                                                      CardState::HireWithCash);
    bottleCapsModel = std::make_unique<SupervisorItemModel>("hireManagerBottleCaps", false, caps->supervisorModel.get(),
                                                            CardState::HireWithBottleCaps);
    cashControl = std::make_unique<SupervisorItemControl>(*cashModel, &cohort);
    bottleCapsControl = std::make_unique<SupervisorItemControl>(*bottleCapsModel, &cohort);
    cashControl->OnLoaded();
    bottleCapsControl->OnLoaded();
    // Dialog closed: the cards take no taps until the next opening.
    cashControl->OnItemIsHidden();
    bottleCapsControl->OnItemIsHidden();
    if (SupervisorItemCardView* view = modal.hireManagerCash.get()) view->Bind(cashControl->Card());
    if (SupervisorItemCardView* view = modal.hireManagerBottleCaps.get()) view->Bind(bottleCapsControl->Card());
    // This subscription also runs while the dialog is closed, so the cards follow changes made
    // then. The callback captures this, so it must end with the object.
    hire->CandidateChanged()
        .Subscribe([this](const HireMode& mode) { Rebind(static_cast<int32_t>(mode)); })
        .AddTo(subscriptions);
}

// The cards' views point at the controls' cards: they let go first.
HireManagerModalControl::~HireManagerModalControl() {
    // Callbacks stop first, so none can reach the controls while they are being torn down.
    openSubscriptions.Clear();
    subscriptions.Clear();
    // The reference is weak: if the dialog has gone first, there are no views left to unbind.
    if (ManagerModal* modal = managerModal.get()) {
        if (SupervisorItemCardView* view = modal->hireManagerCash.get()) view->Bind(nullptr);
        if (SupervisorItemCardView* view = modal->hireManagerBottleCaps.get()) view->Bind(nullptr);
    }
}

// A change names one mode, and just that mode's card gets a new manager; the other keeps its own.
void HireManagerModalControl::Rebind(int32_t mode) {
    HireSupervisorControl* hire = supervisorCohortControl.GetHireSupervisorControl();
    if (!hire) return;
    if (mode == static_cast<int32_t>(HireMode::WithCash) && cashControl && hire->GetCashCandidate()) {
        cashControl->SetManager(*hire->GetCashCandidate());
    }
    if (mode == static_cast<int32_t>(HireMode::WithSupercash) && bottleCapsControl && hire->GetBottleCapsCandidate()) {
        bottleCapsControl->SetManager(*hire->GetBottleCapsCandidate());
    }
}

void HireManagerModalControl::OnModalOpen(engine::rx::Observable<bool> closed) {
    // Opening twice without a close would otherwise leave two subscriptions, and one tap would
    // reset the managers twice.
    openSubscriptions.Clear();
    HireSupervisorControl* hire = supervisorCohortControl.GetHireSupervisorControl();
    if (!hire || !cashControl || !bottleCapsControl) return;
    // The cards take the current candidates before they are shown.
    cashControl->SetManager(*hire->GetCashCandidate());
    bottleCapsControl->SetManager(*hire->GetBottleCapsCandidate());
    cashControl->OnItemIsShown();
    bottleCapsControl->OnItemIsShown();
    // The words are translated here, and the button is set to ignore translation in
    // ManagerModal::Template, so it shows the joined text as given.
    SetResetManagersButtonText(std::to_string(hire->supercashToReset.Value()) + " " + TextTranslation::T("for shuffle"));
    if (TemplateButton* reset = GetResetButton()) {
        // Listening ends with the closed signal or with the next Clear, whichever comes first. The
        // hire control is fetched again on each tap and not captured.
        reset->ButtonClickAsObservable()
            .TakeUntil(closed)
            .Subscribe([this](const ButtonType&) {
                if (HireSupervisorControl* h = supervisorCohortControl.GetHireSupervisorControl()) h->ResetManagers();
            })
            .AddTo(openSubscriptions);
    }
}

// Only the opening's state is undone; the models, controls and view bindings stay for the next
// opening.
void HireManagerModalControl::OnModalIsClosed() {
    openSubscriptions.Clear();
    if (cashControl) cashControl->OnItemIsHidden();
    if (bottleCapsControl) bottleCapsControl->OnItemIsHidden();
}

void HireManagerModalControl::SetResetManagersButtonText(const std::string& text) {
    // With the dialog or its button gone, the text is dropped silently.
    ManagerModal* modal = managerModal.get();
    IconTextButton* button = modal ? modal->resetManagersButton.get() : nullptr;
    if (button) button->SetText(text);
}

TemplateButton* HireManagerModalControl::GetResetButton() const {
    ManagerModal* modal = managerModal.get();
    return modal ? modal->GetResetButton() : nullptr;
}

}  // namespace game
