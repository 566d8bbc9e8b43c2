/*
 * Builds the message dialog and fills in its parts. Template creates the widgets once and stores
 * references to them in the modal; the setters later work through those references and skip a part
 * whose reference is empty. ResetModal hides the picture and both texts, and each setter switches
 * its own part back on, so a reset has to come before the setters.
 */
#include "liveops/views/MessagingModalControl.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{700, 900};
constexpr engine::Vector2 IMAGE_SIZE{220, 220};
constexpr float IMAGE_Y = 190;
constexpr engine::Vector2 GAIN_SIZE{560, 70};
constexpr float GAIN_Y = 30;
constexpr engine::Vector2 INFO_SIZE{600, 200};
constexpr float INFO_Y = -100;
constexpr engine::Vector2 BUTTON_SIZE{320, 100};
constexpr float BUTTON_Y = -290;
constexpr float GAIN_FONT = 44;
constexpr float INFO_FONT = 30;
constexpr float BUTTON_FONT = 34;

}  // namespace

engine::Prefab MessagingModalControl::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<MessagingModalControl>(
        "messagingModalControl", frame, [](MessagingModalControl& modal, ModalFrame& layout) {
            // Over the dialog it opens from.
            if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
            // Without a content area in the frame, the parts are placed directly on the dialog's
            // own object.
            engine::GameObject& parent = layout.content ? *layout.content : modal.gameObject();
            modal.mainImage = widgets::AddImage(widgets::AddPlaced(parent, "MainImage", IMAGE_SIZE, 0, IMAGE_Y), "");
            modal.gainText = widgets::AddText(widgets::AddPlaced(parent, "GainText", GAIN_SIZE, 0, GAIN_Y), "", GAIN_FONT, true);
            modal.infoText = widgets::AddText(widgets::AddPlaced(parent, "InfoText", INFO_SIZE, 0, INFO_Y), "", INFO_FONT, true);
            engine::GameObject& button = widgets::AddPlaced(parent, "ClaimButton", BUTTON_SIZE, 0, BUTTON_Y);
            widgets::BuildTemplateButton(button, widgets::TemplateContent::Text);
            TextButton* claim = button.GetComponent<TextButton>();
            if (claim) {
                // The font size can only be set where the label is a GenericText with a text
                // element; another kind of label keeps its own size.
                if (auto* label = dynamic_cast<GenericText*>(claim->textControl.get()))
                    if (engine::Text* t = label->TextElement()) t->fontSize = BUTTON_FONT;
            }
            // May be null when the built button has no TextButton; GetClaimButton then returns
            // null and callers have to check for it.
            modal.claimButton = claim;
        });
}

void MessagingModalControl::Awake() {
    OnObjectCreated();
    // The type belongs to the TemplateButton beneath the TextButton, so both must be present
    // before it can be set.
    if (TextButton* claim = claimButton.get())
        if (TemplateButton* button = claim->GetTemplateButton()) button->SetButtonType(GenericButton::ButtonType::Claim);
}

// Only the objects are switched off: the old sprite and texts stay in them until a setter replaces
// them.
void MessagingModalControl::ResetModal() {
    if (engine::Image* image = mainImage.get()) image->gameObject().SetActive(false);
    if (TextButton* claim = claimButton.get()) claim->SetText("Ok");
    if (TextControl* gain = gainText.get()) gain->gameObject().SetActive(false);
    if (TextControl* info = infoText.get()) info->gameObject().SetActive(false);
}

void MessagingModalControl::SetMainImage(engine::SpritePtr sprite) {
    if (engine::Image* image = mainImage.get()) {
        // Runs for a null sprite too, so a picture that was not found still leaves the image
        // object active.
        image->gameObject().SetActive(true);
        image->sprite = std::move(sprite);
    }
}

void MessagingModalControl::SetGainText(const std::string& text) {
    if (TextControl* gain = gainText.get()) {
        gain->gameObject().SetActive(true);
        gain->SetText(text);
    }
}

void MessagingModalControl::SetInfoText(const std::string& text) {
    if (TextControl* info = infoText.get()) {
        // An empty text also activates the line; a caller that wants it hidden leaves the setter
        // out after a reset.
        info->gameObject().SetActive(true);
        info->SetText(text);
    }
}

}  // namespace game
