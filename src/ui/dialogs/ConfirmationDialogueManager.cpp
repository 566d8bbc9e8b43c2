/*
 * Records its construction and its loading with ServiceCalls; neither call does more than that.
 */
#include "ui/dialogs/ConfirmationDialogueManager.h"

#include "core/state/ServiceCalls.h"

namespace game {

ConfirmationDialogueManager::ConfirmationDialogueManager() { ServiceCalls::Record("new ConfirmationDialogueManager"); }

void ConfirmationDialogueManager::OnLoaded() { ServiceCalls::Record("ConfirmationDialogueManager.OnLoaded"); }

}  // namespace game
