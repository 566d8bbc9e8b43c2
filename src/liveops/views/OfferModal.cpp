/*
 * Builds the offer dialog and gives its owner simple setters for what it shows. Template creates
 * the bundle rows, timer, discount, buy button and navigation buttons and stores references to
 * them in the modal. The setters go through those references and do nothing when a part is absent.
 * No click handlers are attached here; whoever opens the dialog reaches the buttons through the
 * modal's fields.
 */
#include "liveops/views/OfferModal.h"

#include "core/values/Calculations.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{700, 1000};
constexpr engine::Vector2 ROW_SIZE{520, 100};
constexpr float FIRST_ROW_Y = 250;
// Distance from one row to the next; with rows 100 high it leaves a gap of 15.
constexpr float ROW_STEP = 115;
constexpr engine::Vector2 ICON_SIZE{90, 90};
constexpr engine::Vector2 ROW_TEXT_SIZE{400, 90};
constexpr engine::Vector2 TIMER_SIZE{400, 70};
constexpr float TIMER_Y = -215;
constexpr engine::Vector2 DISCOUNT_SIZE{200, 60};
constexpr float DISCOUNT_Y = 360;
constexpr engine::Vector2 BUY_SIZE{340, 110};
constexpr float BUY_Y = -330;
constexpr engine::Vector2 NAV_SIZE{100, 100};
constexpr float NAV_X = 300;
constexpr float NAV_Y = 20;
constexpr float ROW_FONT = 40;
constexpr float TIMER_FONT = 44;
constexpr float BUTTON_FONT = 36;

// Creates a placed button with a text label. Returns null when the built object has no TextButton,
// and the modal's reference is then empty.
TextButton* AddTextButton(engine::GameObject& parent, const std::string& name, engine::Vector2 size, float x, float y,
                          const std::string& text) {
    engine::GameObject& object = widgets::AddPlaced(parent, name, size, x, y);
    widgets::BuildTemplateButton(object, widgets::TemplateContent::Text);
    TextButton* button = object.GetComponent<TextButton>();
    if (button) {
        // Only a GenericText label exposes the text element whose font size is set; other labels
        // keep theirs.
        if (auto* label = dynamic_cast<GenericText*>(button->textControl.get()))
            if (engine::Text* t = label->TextElement()) t->fontSize = BUTTON_FONT;
        button->SetText(text);
    }
    return button;
}

}  // namespace

void BundleItemControl::SetText(const std::string& text) {
    if (TextControl* quantity = itemQuantity.get()) quantity->SetText(text);
}

void BundleItemControl::SetIcon(engine::SpritePtr sprite) {
    if (engine::Image* icon = itemIcon.get()) icon->sprite = std::move(sprite);
}

engine::Prefab OfferModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<OfferModal>("offerModal", frame, [](OfferModal& modal, ModalFrame& layout) {
        if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        // Falls back to the dialog's own object when the frame provides no content area.
        engine::GameObject& parent = layout.content ? *layout.content : modal.gameObject();
        for (size_t i = 0; i < ROWS; ++i) {
            // Each row lies one step below the one before: row 0 at y 250, row 1 at 250 - 115 =
            // 135.
            engine::GameObject& row = widgets::AddPlaced(parent, "BundleItem" + std::to_string(i), ROW_SIZE, 0,
                                                         FIRST_ROW_Y - ROW_STEP * static_cast<float>(i));
            auto* control = row.AddComponent<BundleItemControl>();
            // Icon and quantity are children of the row, so their positions are relative to it and
            // the same in each row.
            control->itemIcon = widgets::AddImage(widgets::AddPlaced(row, "Icon", ICON_SIZE, -200, 0), "");
            control->itemQuantity =
                widgets::AddText(widgets::AddPlaced(row, "Quantity", ROW_TEXT_SIZE, 50, 0), "", ROW_FONT, true);
            modal.BundleItems[i] = control;
        }
        engine::GameObject& timer = widgets::AddPlaced(parent, "Timer", TIMER_SIZE, 0, TIMER_Y);
        // Refers to the object that holds the time text, so switching it off in ShowTimer hides
        // the text as well.
        modal.Timer = &timer;
        modal.TimeLeft = widgets::AddText(widgets::AddStretched(timer, "TimeLeft"), "", TIMER_FONT, true);
        modal.DiscountPercent =
            widgets::AddText(widgets::AddPlaced(parent, "DiscountPercent", DISCOUNT_SIZE, 0, DISCOUNT_Y), "", ROW_FONT, true);
        // Starts without a label; SetBundlePrice writes the price onto the button itself.
        modal.BuyButton = AddTextButton(parent, "BuyButton", BUY_SIZE, 0, BUY_Y, "");
        // The two navigation buttons mirror each other, at x -300 and 300 on the same height.
        modal.LeftNavigationButton = AddTextButton(parent, "LeftNavigationButton", NAV_SIZE, -NAV_X, NAV_Y, "<");
        modal.RightNavigationButton = AddTextButton(parent, "RightNavigationButton", NAV_SIZE, NAV_X, NAV_Y, ">");
    });
}

// Both buttons are switched together; each is checked separately, so a missing one does not keep
// the other from changing.
void OfferModal::ShowNavigationButtons(bool shown) {
    if (TextButton* left = LeftNavigationButton.get()) left->gameObject().SetActive(shown);
    if (TextButton* right = RightNavigationButton.get()) right->gameObject().SetActive(shown);
}

void OfferModal::SetBundlePrice(const std::string& text) {
    if (TextButton* buy = BuyButton.get()) buy->SetText(text);
}

void OfferModal::SetDiscountPercent(int32_t percent) {
    // The number is written as given, without a range check or an added sign: 30 reads "30%" and 0
    // reads "0%".
    if (TextControl* discount = DiscountPercent.get()) discount->SetText(std::to_string(percent) + "%");
}

void OfferModal::SetTimeLeft(int64_t seconds) {
    if (TextControl* time = TimeLeft.get()) {
        // Takes the remaining time in seconds, not an end time, so the caller has to call again
        // for the display to move on.
        time->SetText(Calculations::ToTimeString(seconds, Calculations::TimeStringFormat::FormatShort, 2, "00", true));
    }
}

void OfferModal::ShowTimer(bool shown) {
    // Changes visibility only; SetTimeLeft still updates the text while the timer is hidden.
    if (engine::GameObject* timer = Timer.get()) timer->SetActive(shown);
}

}  // namespace game
