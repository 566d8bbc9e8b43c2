/*
 * Builds the yes/no dialog's template and gives its owner null-tolerant access to its texts and
 * buttons. The template callback creates the widgets inside the standard frame and stores them
 * with the two icons; Awake then prepares an instance with default button types and texts.
 * ConfirmationDialogueManager overwrites those defaults for each request. The setters do nothing
 * when their widget is gone, and the button getters return null, so callers have to check the
 * result.
 */
#include "ui/views/dialogs/ConfirmationDialogueModal.h"

#include "engine/ui/RectTransform.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{720, 640};
constexpr engine::Vector2 QUESTION_SIZE{640, 260};
constexpr engine::Vector2 BUTTON_SIZE{300, 120};
constexpr float QUESTION_Y = 80;
constexpr float BUTTONS_Y = -160;
// Offset of each button from the middle. The centres are 340 apart, so 300 wide buttons leave a
// gap of 40 and span 640 together, as wide as the question.
constexpr float BUTTON_X = 170;

}  // namespace

engine::Prefab ConfirmationDialogueModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<ConfirmationDialogueModal>(
        "confirmationDialogueModal", frame, [](ConfirmationDialogueModal& modal, ModalFrame& layout) {
            engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            modal.confirmationText =
                widgets::AddText(widgets::AddPlaced(*parent, "ConfirmationText", QUESTION_SIZE, 0, QUESTION_Y), "");
            engine::GameObject& confirm =
                widgets::AddPlaced(*parent, "ConfirmationButton", BUTTON_SIZE, BUTTON_X, BUTTONS_Y);
            widgets::BuildTemplateButton(confirm, widgets::TemplateContent::IconText);
            modal.confirmationButton = confirm.GetComponent<IconTextButton>();
            // Negative offset: dismiss goes to the opposite side of confirm.
            engine::GameObject& dismiss = widgets::AddPlaced(*parent, "DismissButton", BUTTON_SIZE, -BUTTON_X, BUTTONS_Y);
            widgets::BuildTemplateButton(dismiss, widgets::TemplateContent::Text);
            modal.dismissButton = dismiss.GetComponent<TextButton>();
            // Both icons are loaded with the template, so the owner can switch between them per
            // request without loading anything.
            modal.checkIcon = engine::Sprites::Load("Icons/check_icon");
            modal.adIcon = engine::Sprites::Load("Icons/tv_icon");
        });
}

// Translation is switched off on both buttons before any text is set, since a finished text such
// as one holding a price is no translation key. The defaults leave a usable Yes/No dialog before
// the first request.
void ConfirmationDialogueModal::Awake() {
    OnObjectCreated();
    // The owner hands over translated texts.
    if (IconTextButton* confirm = confirmationButton.get()) confirm->IgnoreI18N(true);
    if (TextButton* dismiss = dismissButton.get()) dismiss->IgnoreI18N(true);
    if (TemplateButton* b = GetConfirmationTemplateButton())
        b->SetButtonType(GenericButton::ButtonType::ConfirmationButton);
    if (TemplateButton* b = GetDismissTemplateButton())
        b->SetButtonType(GenericButton::ButtonType::DismissButton);
    SetConfirmationButtonText(Translator::Instance().T("Yes"));
    SetDismissButtonText(Translator::Instance().T("No"));
}

void ConfirmationDialogueModal::SetConfirmationText(const std::string& text) {
    if (TextControl* t = confirmationText.get()) t->SetText(text);
}

void ConfirmationDialogueModal::SetConfirmationButtonText(const std::string& text) {
    if (IconTextButton* b = confirmationButton.get()) b->SetText(text);
}

void ConfirmationDialogueModal::SetDismissButtonText(const std::string& text) {
    if (TextButton* b = dismissButton.get()) b->SetText(text);
}

// Goes through the icon button to the template button inside it, which carries type, highlight and
// click events.
TemplateButton* ConfirmationDialogueModal::GetConfirmationTemplateButton() const {
    IconTextButton* b = confirmationButton.get();
    return b ? b->GetTemplateButton() : nullptr;
}

TemplateButton* ConfirmationDialogueModal::GetDismissTemplateButton() const {
    TextButton* b = dismissButton.get();
    return b ? b->GetTemplateButton() : nullptr;
}

}  // namespace game
