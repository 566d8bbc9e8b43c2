#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "supervisors/SupervisorCohortControl.h"
#include "ui/views/dialogs/ModalControl.h"

namespace game {

class HireManagerModalControl;
class ManagerModal;
class SupervisorControl;
class SupervisorItemCardView;
class SupervisorItemControl;
class SupervisorItemModel;

// The supervisor screen of one cohort: one card per hired supervisor, the card of the entity the
// screen was opened for in the assigned panel (or the placeholder), the unassigned ones in the
// available list, and the hire section. It opens on the cohort's open requests and moves the cards
// as the cohort reports assignments, hires and sales.
class SupervisorModalControl : public SupervisorCohortControl::ScreenPart {
public:
    explicit SupervisorModalControl(SupervisorCohortControl& cohort);
    ~SupervisorModalControl() override;
    SupervisorModalControl(const SupervisorModalControl&) = delete;
    SupervisorModalControl& operator=(const SupervisorModalControl&) = delete;

    // A card for every supervisor of the cohort; assigned ones are placed on no panel.
    void Initialize();
    void InitializeSupervisorItemCard(SupervisorControl* supervisor, bool renderAssigned);
    // "" for an entity without a supervisor.
    void OpenSupervisorModal(const std::string& assignedSupervisorId);
    void AssignSupervisor(const std::string& supervisorId);
    void UnassignSupervisor(const std::string& supervisorId);
    void HireSupervisor(const std::string& supervisorId);
    void SellSupervisor(const std::string& supervisorId);
    void OnModalIsOpen();
    void OnModalIsClosed(ModalControl::CloseType closeType);

    // Null where nothing is drawn (no dialog templates).
    ManagerModal* GetModal() const;
    HireManagerModalControl* GetHireManagerControl() const { return hireManagerModalControl.get(); }
    // The card of a supervisor; null for one without.
    SupervisorItemControl* CardOf(const std::string& supervisorId) const;
    SupervisorItemCardView* ViewOf(const std::string& supervisorId) const;
    // The one in the assigned panel; "" for none.
    const std::string& AssignedId() const { return assignedSupervisorItemControl; }

    // The screen the views hung on the cohort; null when there is none.
    static SupervisorModalControl* Of(const SupervisorCohortControl* cohort);

private:
    struct Card {
        std::unique_ptr<SupervisorItemModel> model;
        std::unique_ptr<SupervisorItemControl> control;
        engine::WeakRef<SupervisorItemCardView> view;
    };

    SupervisorCohortControl& supervisorCohortControl;
    engine::WeakRef<ManagerModal> managerModal;
    std::unique_ptr<HireManagerModalControl> hireManagerModalControl;
    std::map<std::string, Card> supervisorItemControlDict;
    std::string assignedSupervisorItemControl;
    engine::rx::Subscriptions cohortSubscriptions;
    engine::rx::Subject<bool> onClosed;
};

}  // namespace game
