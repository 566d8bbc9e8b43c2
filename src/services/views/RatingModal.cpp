/*
 * Builds the rating prompt and keeps weak references to its parts for a presenter to fill and
 * listen to. The template creates the texts empty, the star bar and three buttons, of which only
 * the rating button starts active.
 */
#include "services/views/RatingModal.h"

#include <string>

#include "services/views/StarRatingBar.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{720, 900};
constexpr engine::Vector2 WIDE_TEXT_SIZE{640, 110};
constexpr engine::Vector2 REWARD_TEXT_SIZE{300, 90};
constexpr engine::Vector2 STAR_SIZE{110, 110};
constexpr engine::Vector2 BUTTON_SIZE{420, 120};
// The rows follow reading order with falling y: 250, 130, 20, -110, -290. Moving or enlarging one
// row takes space from its neighbours.
constexpr float UPPER_TEXT_Y = 250;
constexpr float REWARD_Y = 130;
constexpr float REQUEST_Y = 20;
constexpr float STARS_Y = -110;
constexpr float BUTTON_Y = -290;

// BuildTemplateButton has to run before the lookup at the end, which fetches the TextButton from
// the same object. A hidden button is fully built, only inactive, so its reference is set up like
// that of a shown one.
TextButton* AddButton(engine::GameObject& parent, const std::string& name, float y, bool shown) {
    engine::GameObject& root = widgets::AddPlaced(parent, name, BUTTON_SIZE, 0, y);
    widgets::BuildTemplateButton(root, widgets::TemplateContent::Text);
    root.SetActive(shown);
    return root.GetComponent<TextButton>();
}

}  // namespace

engine::Prefab RatingModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<RatingModal>("ratingModal", frame, [](RatingModal& modal, ModalFrame& layout) {
        // Falls back to the dialog's own object when the frame has no content object.
        engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
        modal.upperText =
            widgets::AddText(widgets::AddPlaced(*parent, "UpperText", WIDE_TEXT_SIZE, 0, UPPER_TEXT_Y), "", 34, true);
        modal.supercashReward =
            widgets::AddText(widgets::AddPlaced(*parent, "SupercashReward", REWARD_TEXT_SIZE, 0, REWARD_Y), "", 56, true);
        modal.ratingRequest =
            widgets::AddText(widgets::AddPlaced(*parent, "RatingRequest", WIDE_TEXT_SIZE, 0, REQUEST_Y), "", 38, true);
        modal.starRatingBar = StarRatingBar::Build(*parent, STAR_SIZE, STARS_Y);
        modal.ratingButton = AddButton(*parent, "RatingButton", BUTTON_Y, true);
        // Laid out as the scene has them, on top of each other and hidden.
        modal.rejectButton = AddButton(*parent, "RejectButton", BUTTON_Y, false);
        // Shares its place with the other two buttons, so showing it without hiding the rating
        // button would make them overlap.
        modal.reviewButton = AddButton(*parent, "ReviewButton", BUTTON_Y, false);
    });
}

void RatingModal::Awake() {
    OnObjectCreated();
    ShowCloseButton(true);
}

void RatingModal::SetSupercash(int64_t supercash) {
    // Does nothing if the text is gone. The number has no separators or sign for gains: 10000
    // shows as "10000".
    if (TextControl* t = supercashReward.get()) t->SetText(std::to_string(supercash));
}

}  // namespace game
