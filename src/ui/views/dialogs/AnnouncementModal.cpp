/*
 * Builds the template of an announcement dialog from the shared standard frame. The frame supplies
 * the panel, and the callback fills it with two centred paragraphs above one button, storing each
 * in the modal so that its owner can reach it later. Both paragraphs start empty, and nothing here
 * reacts to the button, so texts and click handling have to come from the owner.
 */
#include "ui/views/dialogs/AnnouncementModal.h"

#include "engine/ui/Text.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{720, 860};
constexpr engine::Vector2 TEXT_SIZE{620, 220};
constexpr engine::Vector2 BUTTON_SIZE{420, 120};
// The two paragraphs sit 180 - (-40) = 220 apart, exactly the text height, so they touch without
// overlapping; a taller TEXT_SIZE needs new positions.
constexpr float ANNOUNCEMENT_Y = 180;
constexpr float REBALANCING_Y = -40;
constexpr float BUTTON_Y = -250;
constexpr float TEXT_FONT = 38;

GenericText* AddParagraph(engine::GameObject& parent, const char* name, float y) {
    GenericText* text = widgets::AddText(widgets::AddPlaced(parent, name, TEXT_SIZE, 0, y), "", TEXT_FONT, true);
    if (engine::Text* t = text->TextElement()) t->alignment = engine::Text::Alignment::Center;
    return text;
}

}  // namespace

engine::Prefab AnnouncementModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<AnnouncementModal>(
        "announcementModal", frame, [](AnnouncementModal& modal, ModalFrame& layout) {
            // Over the heads-up display, so all of it can be read and tapped.
            if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
            // A frame without a content object gets its children directly under the modal.
            engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            modal.announcementText = AddParagraph(*parent, "AnnouncementText", ANNOUNCEMENT_Y);
            modal.rebalancingText = AddParagraph(*parent, "RebalancingText", REBALANCING_Y);
            engine::GameObject& buttonObject = widgets::AddPlaced(*parent, "Button", BUTTON_SIZE, 0, BUTTON_Y);
            widgets::BuildTemplateButton(buttonObject, widgets::TemplateContent::Text);
            // Looked up only after BuildTemplateButton has run on the object.
            modal.button = buttonObject.GetComponent<TextButton>();
        });
}

}  // namespace game
