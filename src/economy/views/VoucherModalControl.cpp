/*
 * Builds the voucher dialog and gives access to the code typed into it. Template puts an input
 * field and a redeem button into the standard modal frame and stores references to them in the
 * modal. Awake then shows the close button and fills in the translated hint. GetInputText and
 * ResetInputText go through the stored reference and tolerate a missing field.
 */
#include "economy/views/VoucherModalControl.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/localisation/Translator.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{700, 560};
constexpr engine::Vector2 INPUT_SIZE{560, 90};
constexpr float INPUT_Y = 40;
constexpr engine::Vector2 BUTTON_SIZE{320, 100};
constexpr float BUTTON_Y = -120;
constexpr float INPUT_FONT = 34;
constexpr float BUTTON_FONT = 34;
// Longer than any code a voucher uses; keeps the field on one line.
constexpr int CODE_LIMIT = 40;

}  // namespace

engine::Prefab VoucherModalControl::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<VoucherModalControl>(
        "voucherModalControl", frame, [](VoucherModalControl& modal, ModalFrame& layout) {
            // Over the dialog it opens from.
            if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
            // A frame without a content area falls back to the modal's own object, so the widgets
            // have a parent either way.
            engine::GameObject& parent = layout.content ? *layout.content : modal.gameObject();
            engine::GameObject& input = widgets::AddPlaced(parent, "VoucherTextInput", INPUT_SIZE, 0, INPUT_Y);
            widgets::AddImage(input, "Modals/input_field");
            auto* field = input.AddComponent<engine::InputField>();
            field->characterLimit = CODE_LIMIT;
            // The typed text and the hint are two separate elements with the same font size, both
            // empty at first; Awake fills the hint.
            GenericText* text = widgets::AddText(widgets::AddStretched(input, "Text", 12), "", INPUT_FONT, true);
            GenericText* hint = widgets::AddText(widgets::AddStretched(input, "Placeholder", 12), "", INPUT_FONT, true);
            // The field needs the raw text elements inside the widgets, while the modal keeps the
            // hint's widget itself, because Awake sets its text through it.
            field->textComponent = text->TextElement();
            field->placeholder = hint->TextElement();
            modal.voucherTextInput = field;
            modal.placeholderText = hint;

            engine::GameObject& button = widgets::AddPlaced(parent, "RedeemButton", BUTTON_SIZE, 0, BUTTON_Y);
            widgets::BuildTemplateButton(button, widgets::TemplateContent::Text);
            // Looked up only after BuildTemplateButton has run. If no TextButton is found,
            // redeemButton stays null and the presenter binds no click.
            TextButton* redeem = button.GetComponent<TextButton>();
            if (redeem) {
                redeem->text = "Redeem";
                // The font size is set only when the label really is a GenericText; another kind
                // of text control keeps its own size.
                if (auto* label = dynamic_cast<GenericText*>(redeem->textControl.get()))
                    if (engine::Text* t = label->TextElement()) t->fontSize = BUTTON_FONT;
            }
            modal.redeemButton = redeem;
        });
}

void VoucherModalControl::Awake() {
    OnObjectCreated();
    ShowCloseButton(true);
    if (TextControl* hint = placeholderText.get()) hint->SetText(Translator::Instance().T("Enter voucher key..."));
}

// Hands the text on as the field gives it, without trimming, so a space typed before the code is
// still there. A missing field reads as an empty string.
std::string VoucherModalControl::GetInputText() const {
    engine::InputField* field = voucherTextInput.get();
    return field ? field->text() : std::string();
}

void VoucherModalControl::ResetInputText() {
    if (engine::InputField* field = voucherTextInput.get()) field->SetText("");
}

}  // namespace game
