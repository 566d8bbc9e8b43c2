#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"

namespace game {

class ManagerModal;
class SupervisorCohortControl;
class SupervisorItemControl;
class SupervisorItemModel;
class TemplateButton;

// The hire section of a supervisor screen: binds the cohort's two candidates to the dialog's two
// hire cards, follows their rolls, and owns the shuffle button, which asks the cohort's hire control
// to shuffle (the wallet decides; the button stays enabled).
class HireManagerModalControl {
public:
    HireManagerModalControl(ManagerModal& modal, SupervisorCohortControl& cohort);
    ~HireManagerModalControl();
    HireManagerModalControl(const HireManagerModalControl&) = delete;
    HireManagerModalControl& operator=(const HireManagerModalControl&) = delete;

    // Both cards anew from their candidates, the shuffle text, and the shuffle bound until closed.
    void OnModalOpen(engine::rx::Observable<bool> closed);
    void OnModalIsClosed();
    void SetResetManagersButtonText(const std::string& text);
    TemplateButton* GetResetButton() const;

    // Null when the cohort has no candidates yet.
    SupervisorItemControl* supervisorCashItemControl() const { return cashControl.get(); }
    SupervisorItemControl* supervisorSupercashItemControl() const { return bottleCapsControl.get(); }

private:
    void Rebind(int32_t mode);

    SupervisorCohortControl& supervisorCohortControl;
    engine::WeakRef<ManagerModal> managerModal;
    // Declared before their controls, which refer to them.
    std::unique_ptr<SupervisorItemModel> cashModel;
    std::unique_ptr<SupervisorItemModel> bottleCapsModel;
    std::unique_ptr<SupervisorItemControl> cashControl;
    std::unique_ptr<SupervisorItemControl> bottleCapsControl;
    engine::rx::Subscriptions subscriptions;
    engine::rx::Subscriptions openSubscriptions;
};

}  // namespace game
