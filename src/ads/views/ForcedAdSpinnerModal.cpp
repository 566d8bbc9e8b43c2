/*
 * Builds the spinner dialog's invitation text, wheel and single button, and gives its presenter
 * access to them. Template wires the widgets into weak references when a modal is made, and Awake
 * then makes the dialog closable. What the button does at each stage is decided by the presenter,
 * not here.
 */
#include "ads/views/ForcedAdSpinnerModal.h"

#include "ads/views/ForcedAdSpinnerModalHandler.h"
#include "ads/views/SpinnerControl.h"
#include "engine/ui/Image.h"
#include "ui/localisation/Translator.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{720, 1000};
constexpr engine::Vector2 FILL_TEXT_SIZE{640, 200};
constexpr engine::Vector2 WHEEL_SIZE{420, 420};
constexpr engine::Vector2 BUTTON_SIZE{420, 120};
constexpr float FILL_TEXT_Y = 300;
constexpr float WHEEL_Y = 0;
constexpr float BUTTON_Y = -330;

}  // namespace

// The frame asks only for a panel size; everything else in it keeps the ModalFrame defaults.
engine::Prefab ForcedAdSpinnerModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<ForcedAdSpinnerModal>(
        "forcedAdSpinnerModal", frame, [](ForcedAdSpinnerModal& modal, ModalFrame& layout) {
            // Falls back to the modal's own object if the frame has no content area.
            engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            modal.fillText = widgets::AddText(widgets::AddPlaced(*parent, "FillText", FILL_TEXT_SIZE, 0, FILL_TEXT_Y),
                                              "", 34, true);
            engine::GameObject& wheel = widgets::AddPlaced(*parent, "Spinner", WHEEL_SIZE, 0, WHEEL_Y);
            auto* spinner = wheel.AddComponent<SpinnerControl>();
            // The control and its image sit on the same object, and the control needs this
            // reference to reach the picture.
            spinner->wheel = widgets::AddImage(wheel, "");
            modal.spinnerControl = spinner;
            engine::GameObject& button = widgets::AddPlaced(*parent, "SpinButton", BUTTON_SIZE, 0, BUTTON_Y);
            // The button's content must be IconText, since the next step looks up an
            // IconTextButton on the same object.
            widgets::BuildTemplateButton(button, widgets::TemplateContent::IconText);
            modal.SpinButton = button.GetComponent<IconTextButton>();
            modal.textDefault = ForcedAdSpinnerModalHandler::modalHeadline;
        });
}

void ForcedAdSpinnerModal::Awake() {
    OnObjectCreated();
    // The player may leave before the spin; the spin shows the close button again.
    ShowCloseButton(true);
}

// Null once the control is destroyed, so callers check it at each use.
SpinnerControl* ForcedAdSpinnerModal::GetSpinnerControl() const { return spinnerControl.get(); }

void ForcedAdSpinnerModal::SetFillText(const std::string& text) {
    // The English text is the key for the translation.
    if (TextControl* t = fillText.get()) t->SetText(Translator::Instance().T(text));
}

}  // namespace game
