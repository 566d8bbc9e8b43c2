#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"

namespace game {

class IconTextButton;
class SupervisorItemCardView;
class TemplateButton;

// The "Managers" dialog of one supervisor cohort: the assigned panel (the entity's supervisor card or
// the placeholder), the available supervisors in a list that scrolls, and the hire section with its
// two hire cards and the shuffle button. Cards on neither panel wait under the dialog's dump holder,
// which is never shown.
class ManagerModal : public StandardModal {
public:
    engine::WeakRef<engine::GameObject> activeManagerPanel;
    engine::WeakRef<TextControl> availableHeadline;
    engine::WeakRef<engine::GameObject> availableManagersListPanel;
    engine::WeakRef<engine::ScrollRect> availableScrollView;
    engine::WeakRef<TextControl> hireHeadline;
    engine::WeakRef<IconTextButton> resetManagersButton;
    engine::WeakRef<engine::GameObject> assignedManagerPlaceholder;
    engine::WeakRef<TextControl> placeholderHeadline;
    engine::WeakRef<TextControl> placeholderInfo;
    engine::WeakRef<SupervisorItemCardView> hireManagerCash;
    engine::WeakRef<SupervisorItemCardView> hireManagerBottleCaps;
    engine::WeakRef<engine::GameObject> dump;

    static engine::Prefab Template();

    // Every card of both panels to the dump holder.
    void Clear();
    void ClearAssignedPanel();
    void ClearAvailablePanel();
    // The card found under the assigned panel, if any, to the dump holder.
    void ResetAssignedPanel();
    void SetAssignedPlaceholderActive(bool active);
    void AssignAssignedManager(SupervisorItemCardView& card);
    // To the end of the available list.
    void AssignAvailableManager(SupervisorItemCardView& card);
    // To the dump holder: the card is on no panel.
    void Park(SupervisorItemCardView& card);
    TemplateButton* GetResetButton() const;
    // Restacks the available list from the top after a change.
    void LayOutAvailable();

    void OnOpenModal() override;
    void OnCloseModal() override;

protected:
    void Awake() override;
};

}  // namespace game
