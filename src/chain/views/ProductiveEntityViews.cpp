// The screen-side reads of a producing entity: its supervisor figure and the upgrade dialog.
#include "chain/ProductiveEntityControl.h"
#include "chain/views/UpgradeModalHandler.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/views/SupervisorPersonControl.h"

namespace game {

SupervisorPersonControl* ProductiveEntityControl::GetSupervisorPerson() const {
    return supervisorBoostControl ? supervisorBoostControl->supervisorPersonControl.get() : nullptr;
}

UpgradeModalHandler* ProductiveEntityControl::GetUpgradeModalManager() const {
    return UpgradeModalHandler::Instance();
}

}  // namespace game
