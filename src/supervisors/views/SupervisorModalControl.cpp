/*
 * Keeps one card per hired supervisor of a cohort and moves the card views between the dialog's
 * holder, its assigned panel and its available list. The constructor creates the dialog and
 * subscribes to the cohort's signals; Initialize then builds cards for the supervisors already
 * there, and later signals add, move or remove cards by supervisor id. Opening fills the assigned
 * panel first and lets cards take taps once the dialog reports itself open; closing hides them
 * again. Without a dialog nothing is subscribed and no card is made.
 */
#include "supervisors/views/SupervisorModalControl.h"

#include <vector>

#include "engine/Log.h"
#include "supervisors/SupervisorControl.h"
#include "supervisors/SupervisorItemControl.h"
#include "supervisors/SupervisorItemModel.h"
#include "supervisors/SupervisorModel.h"
#include "supervisors/views/HireManagerModalControl.h"
#include "supervisors/views/ManagerModal.h"
#include "supervisors/views/SupervisorItemCardView.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

using CardState = SupervisorItemModel::SupervisorCardState;
using AssignState = SupervisorModel::AssignState;

SupervisorModalControl::SupervisorModalControl(SupervisorCohortControl& cohort) : supervisorCohortControl(cohort) {
    // During shutdown the registry is not asked for; the null then runs through to the early
    // return below, leaving a screen without subscriptions.
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    if (collection) managerModal = collection->Create<ManagerModal>(&ModalCollection::managerModal);
    ManagerModal* modal = managerModal.get();
    if (!modal) return;
    hireManagerModalControl = std::make_unique<HireManagerModalControl>(*modal, cohort);
    cohort.ModalOpenRequests()
        .Subscribe([this](const std::string& id) { OpenSupervisorModal(id); })
        .AddTo(cohortSubscriptions);
    cohort.SupervisorAssigned()
        .Subscribe([this](const std::string& id) { AssignSupervisor(id); })
        .AddTo(cohortSubscriptions);
    cohort.SupervisorUnassigned()
        .Subscribe([this](const std::string& id) { UnassignSupervisor(id); })
        .AddTo(cohortSubscriptions);
    cohort.SupervisorHired()
        .Subscribe([this](const std::string& id) { HireSupervisor(id); })
        .AddTo(cohortSubscriptions);
    // Before the card's own control hears of the sale: the view lets go of the card first.
    cohort.SupervisorSold()
        .Subscribe([this](const std::string& id) { SellSupervisor(id); })
        .AddTo(cohortSubscriptions);
}

// Signals are cut off first, so no cohort event reaches a half-dismantled screen. Views are
// unbound before the dictionary frees the cards they point to, and the hire section, which was
// built on the dialog, goes before the dialog does.
SupervisorModalControl::~SupervisorModalControl() {
    cohortSubscriptions.Clear();
    onClosed.OnNext(true);
    for (auto& [id, card] : supervisorItemControlDict) {
        if (SupervisorItemCardView* view = card.view.get()) view->Bind(nullptr);
    }
    hireManagerModalControl.reset();
    supervisorItemControlDict.clear();
    // The dialog belongs to this screen; one still open is unregistered as it goes.
    if (ManagerModal* modal = managerModal.get()) engine::GameObject::Destroy(&modal->gameObject());
}

SupervisorModalControl* SupervisorModalControl::Of(const SupervisorCohortControl* cohort) {
    return cohort ? dynamic_cast<SupervisorModalControl*>(cohort->supervisorModalControl.get()) : nullptr;
}

ManagerModal* SupervisorModalControl::GetModal() const { return managerModal.get(); }

SupervisorItemControl* SupervisorModalControl::CardOf(const std::string& supervisorId) const {
    auto found = supervisorItemControlDict.find(supervisorId);
    return found == supervisorItemControlDict.end() ? nullptr : found->second.control.get();
}

SupervisorItemCardView* SupervisorModalControl::ViewOf(const std::string& supervisorId) const {
    auto found = supervisorItemControlDict.find(supervisorId);
    return found == supervisorItemControlDict.end() ? nullptr : found->second.view.get();
}

void SupervisorModalControl::Initialize() {
    if (!managerModal.get()) return;
    std::vector<SupervisorControl*> supervisors;
    // The pointers are gathered first, so the loop that builds cards does not iterate the cohort's
    // dictionary itself.
    for (const auto& [id, control] : supervisorCohortControl.supervisorsDict) supervisors.push_back(control.get());
    for (SupervisorControl* supervisor : supervisors) InitializeSupervisorItemCard(supervisor, false);
}

// Builds model, control and view in that order, since each is made from the one before. A null
// supervisor, one without a record, or an id that already has a card changes nothing.
void SupervisorModalControl::InitializeSupervisorItemCard(SupervisorControl* supervisor, bool renderAssigned) {
    ManagerModal* modal = managerModal.get();
    if (!modal || !supervisor || !supervisor->supervisorModel) return;
    SupervisorModel& record = *supervisor->supervisorModel;
    const std::string id = record.id.Value();
    if (supervisorItemControlDict.count(id)) return;
    const CardState state = SupervisorItemModel::CardStateOf(static_cast<int32_t>(record.assignState.Value()));
    Card card;
    card.model = std::make_unique<SupervisorItemModel>(id, false, &record, state);
    card.control = std::make_unique<SupervisorItemControl>(*card.model, &supervisorCohortControl);
    card.control->OnLoaded();
    // Dialog closed: no taps until it opens.
    card.control->OnItemIsHidden();
    engine::GameObject* holder = modal->dump.get();
    // Returning here drops the local card, so the dictionary holds only cards that were given a
    // view.
    if (!holder) return;
    SupervisorItemCardView* view = SupervisorItemCardView::NewInstance(*holder, "ManagerItemCard", false);
    view->Bind(card.control->Card());
    card.view = view;
    // Moving the card moves only its unique_ptrs; the model and the control stay at their
    // addresses, so pointers to them that were already handed out remain valid.
    supervisorItemControlDict.emplace(id, std::move(card));
    // Any state but Assigned goes to the available list. An assigned card built with
    // renderAssigned false stays in the holder until AssignSupervisor moves it to the panel.
    if (state != CardState::Assigned) {
        modal->AssignAvailableManager(*view);
    } else if (renderAssigned) {
        modal->AssignAssignedManager(*view);
    }
}

void SupervisorModalControl::OpenSupervisorModal(const std::string& assignedSupervisorId) {
    ManagerModal* modal = managerModal.get();
    if (!modal || ModalHandler::IsShuttingDown()) return;
    // A dialog already registered is left as it is, so a second request while it is open does not
    // change the panel.
    if (ModalHandler::Instance()->IsRegistered(modal)) return;
    if (assignedSupervisorId.empty()) {
        assignedSupervisorItemControl.clear();
        modal->ResetAssignedPanel();
        modal->SetAssignedPlaceholderActive(true);
    } else {
        AssignSupervisor(assignedSupervisorId);
    }
    ModalHandler::Instance()->OpenModal(
        modal, [this] { OnModalIsOpen(); }, [this](ModalControl::CloseType type) { OnModalIsClosed(type); });
}

void SupervisorModalControl::OnModalIsOpen() {
    ManagerModal* modal = managerModal.get();
    if (hireManagerModalControl) {
        engine::rx::Observable<bool> closed = onClosed.AsObservable();
        // The hire section's closed signal fires on either source: this screen's onClosed, which
        // the destructor also raises, or the dialog's own close.
        if (modal) closed = closed.Merge(modal->CloseAsObservable().Select([](const ModalControl::CloseType&) { return true; }));
        hireManagerModalControl->OnModalOpen(closed);
    }
    if (SupervisorItemControl* assigned = CardOf(assignedSupervisorItemControl)) assigned->OnItemIsShown();
    // Unassigned cards join the one in the panel; cards assigned to other entities stay hidden.
    // With a in the panel, b unassigned and c assigned elsewhere, a and b are shown.
    for (auto& [id, card] : supervisorItemControlDict) {
        if (card.model->supervisorCardState.Value() == CardState::Unassigned) card.control->OnItemIsShown();
    }
}

void SupervisorModalControl::OnModalIsClosed(ModalControl::CloseType) {
    if (ManagerModal* modal = managerModal.get()) modal->Close();
    onClosed.OnNext(true);
    if (hireManagerModalControl) hireManagerModalControl->OnModalIsClosed();
    for (auto& [id, card] : supervisorItemControlDict) card.control->OnItemIsHidden();
}

// Serves both the cohort's signal and an opening for an entity with a supervisor. The panel is
// reset before the new view goes in; the state of the card that was there is not changed here. An
// id without a card leaves everything as it was.
void SupervisorModalControl::AssignSupervisor(const std::string& supervisorId) {
    ManagerModal* modal = managerModal.get();
    auto found = supervisorItemControlDict.find(supervisorId);
    if (!modal || found == supervisorItemControlDict.end()) return;
    modal->ResetAssignedPanel();
    modal->SetAssignedPlaceholderActive(false);
    assignedSupervisorItemControl = supervisorId;
    found->second.control->SetAssignState(AssignState::Assigned);
    if (SupervisorItemCardView* view = found->second.view.get()) modal->AssignAssignedManager(*view);
}

void SupervisorModalControl::UnassignSupervisor(const std::string& supervisorId) {
    ManagerModal* modal = managerModal.get();
    auto found = supervisorItemControlDict.find(supervisorId);
    if (!modal || found == supervisorItemControlDict.end()) return;
    assignedSupervisorItemControl.clear();
    modal->ResetAssignedPanel();
    modal->SetAssignedPlaceholderActive(true);
    found->second.control->SetAssignState(AssignState::Unassigned);
    if (SupervisorItemCardView* view = found->second.view.get()) modal->AssignAvailableManager(*view);
}

void SupervisorModalControl::HireSupervisor(const std::string& supervisorId) {
    InitializeSupervisorItemCard(supervisorCohortControl.GetSupervisor(supervisorId), true);
    SupervisorItemControl* card = CardOf(supervisorId);
    if (!card) return;
    // New cards start hidden, and OnModalIsOpen goes over the cards once per opening, so one added
    // while the dialog is open must be shown here.
    card->OnItemIsShown();
    card->SetAssignState(AssignState::Unassigned);
}

void SupervisorModalControl::SellSupervisor(const std::string& supervisorId) {
    auto found = supervisorItemControlDict.find(supervisorId);
    if (found == supervisorItemControlDict.end()) return;
    if (assignedSupervisorItemControl == supervisorId) assignedSupervisorItemControl.clear();
    ManagerModal* modal = managerModal.get();
    if (SupervisorItemCardView* view = found->second.view.get()) {
        // The view is unbound and destroyed before the control is torn down, so it is not left
        // pointing to a dead card.
        view->Bind(nullptr);
        if (modal) modal->Park(*view);
        engine::GameObject::Destroy(&view->gameObject());
    }
    found->second.control->DestroyItem();
    supervisorItemControlDict.erase(found);
}

}  // namespace game
