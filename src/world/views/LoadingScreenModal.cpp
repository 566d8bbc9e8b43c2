/*
 * Builds the loading dialog's template, a framed panel with a progress bar placed inside it.
 */
#include "world/views/LoadingScreenModal.h"

#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/PrefabSource.h"

namespace game {

engine::Prefab LoadingScreenModal::Template() {
    ModalFrame frame;
    frame.panelSize = {800, 1400};
    frame.panelSprite = "Modals/fullscreen_background";
    // Above every other dialog: it covers the whole switch.
    frame.sortingOrder = 50;
    return StandardModalBuilder::Template<LoadingScreenModal>(
        "loadingScreenModal", frame, [](LoadingScreenModal& modal, ModalFrame& layout) {
            engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            engine::GameObject* bar = engine::GameObject::Instantiate(ProgressbarController::Template(), parent);
            // LoadingModalHandler reaches the bar only through this reference and skips its
            // updates while it is empty, so it has to be set as the template is built.
            modal.progressbar = bar->GetComponent<ProgressbarControl>();
        });
}

}  // namespace game
