/*
 * Builds the diagnostics dialog: a standard modal frame with one text field, created empty and
 * filled later through GetDebugText().
 */
#include "services/views/DebugModal.h"

#include "engine/ui/Text.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{700, 1000};
constexpr engine::Vector2 TEXT_SIZE{620, 760};
constexpr float TEXT_FONT = 28;

}  // namespace

engine::Prefab DebugModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<DebugModal>("debugModal", frame, [](DebugModal& modal, ModalFrame& layout) {
        if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        // A frame without a content object gets the text directly on the dialog's own object, so
        // debugText is set up in both cases.
        engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
        modal.debugText = widgets::AddText(widgets::AddPlaced(*parent, "DebugText", TEXT_SIZE, 0, -40), "", TEXT_FONT, true);
    });
}

void DebugModal::Awake() {
    // Runs before the close button is switched on, the same order as in RatingModal.
    OnObjectCreated();
    ShowCloseButton(true);
}

}  // namespace game
