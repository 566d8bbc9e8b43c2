/*
 * Builds the income-boost dialog's widgets and turns plain values such as a factor or a number of
 * seconds into what they show. Template supplies the layout and stores weak references to the
 * widgets in the modal; the setters work through those references and do nothing for a widget that
 * is gone. Texts start empty and the strength pictures hidden, so the dialog shows no boost until
 * SetBoost and SetBoostSeconds are called.
 */
#include "ads/views/BoostModal.h"

#include <cmath>

#include "core/values/Calculations.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{760, 1100};
constexpr engine::Vector2 ICON_SIZE{220, 220};
constexpr engine::Vector2 TEXT_SIZE{680, 70};
constexpr engine::Vector2 INFO_PANEL_SIZE{700, 300};
constexpr engine::Vector2 BOOST_IMAGE_SIZE{160, 160};
constexpr engine::Vector2 BAR_SIZE{600, 60};
constexpr engine::Vector2 LABEL_SIZE{80, 40};
constexpr engine::Vector2 BUTTON_SIZE{300, 150};
// Six labels leave five gaps, which over the bar's width of 600 makes one label every 120.
constexpr int32_t LABEL_COUNT = 6;
constexpr float ICON_Y = 380;
constexpr float CASH_Y = 230;
constexpr float INFO_Y = 160;
constexpr float IDLE_Y = 100;
constexpr float INFO_PANEL_Y = -150;
constexpr float BUTTONS_Y = -380;
constexpr float BUTTON_X = 170;
// The bar: h hours left make h x 10.79 - 4 of 100.
constexpr float BAR_PER_HOUR = 10.79f;
// With two hours left, 2 x 10.79 - 4 gives 17.58.
constexpr float BAR_OFFSET = 4.0f;

// Creates the text empty; the wording comes later through the modal's setters.
GenericText* Text(engine::GameObject& parent, const std::string& name, engine::Vector2 size, float x, float y) {
    return widgets::AddText(widgets::AddPlaced(parent, name, size, x, y), "", 34, true);
}

// The HeadlinedIconText content is what the lookup below relies on to find its
// HeadlinedIconTextButton.
HeadlinedIconTextButton* OfferButton(engine::GameObject& parent, const std::string& name, float x) {
    engine::GameObject& root = widgets::AddPlaced(parent, name, BUTTON_SIZE, x, BUTTONS_Y);
    widgets::BuildTemplateButton(root, widgets::TemplateContent::HeadlinedIconText);
    return root.GetComponent<HeadlinedIconTextButton>();
}

}  // namespace

// The callback fills a modal inside the standard frame. Its push order matters: boostImages and
// boostDurationLabels are later addressed by index.
engine::Prefab BoostModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    frame.withSnackbar = true;
    return StandardModalBuilder::Template<BoostModal>("boostModal", frame, [](BoostModal& modal, ModalFrame& layout) {
        // A frame without a content object takes the widgets directly on the modal's own object.
        engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
        modal.mainIcon = widgets::AddImage(widgets::AddPlaced(*parent, "MainIcon", ICON_SIZE, 0, ICON_Y), "");
        modal.cashText = Text(*parent, "CashText", TEXT_SIZE, 0, CASH_Y);
        modal.infoText = Text(*parent, "InfoText", TEXT_SIZE, 0, INFO_Y);
        modal.idleTimeText = Text(*parent, "IdleTimeText", TEXT_SIZE, 0, IDLE_Y);
        engine::GameObject& info = widgets::AddPlaced(*parent, "InfoPanel", INFO_PANEL_SIZE, 0, INFO_PANEL_Y);
        modal.InfoPanel = &info;
        // Names and icon paths count from 1 while the vector counts from 0, so boostImages[0]
        // holds boost_1. SetBoost and ShownBoostImage depend on this shift.
        for (int32_t i = 0; i < BOOST_IMAGE_COUNT; ++i) {
            engine::GameObject& picture = widgets::AddPlaced(info, "BoostImage" + std::to_string(i + 1), BOOST_IMAGE_SIZE, 0, 60);
            widgets::AddImage(picture, "Icons/boost_" + std::to_string(i + 1));
            picture.SetActive(false);
            modal.boostImages.emplace_back(&picture);
        }
        engine::GameObject* bar = engine::GameObject::Instantiate(ProgressbarController::Template(), &info);
        engine::RectTransform::Of(*bar).SetAnchoredPosition({0, -60});
        modal.progressBar = bar->GetComponent<ProgressbarControl>();
        for (int32_t k = 0; k < LABEL_COUNT; ++k) {
            // Spreads the labels evenly from the bar's left end to its right end: k = 0 gives
            // -300, k = 2 gives -60 and k = 5 gives 300. The cast comes before the division, which
            // keeps it from being an integer division.
            const float x = -BAR_SIZE.x / 2 + BAR_SIZE.x * static_cast<float>(k) / (LABEL_COUNT - 1);
            modal.boostDurationLabels.emplace_back(Text(info, "DurationLabel" + std::to_string(k), LABEL_SIZE, x, -120));
        }
        modal.boostWithAd = OfferButton(*parent, "BoostWithAd", -BUTTON_X);
        modal.boostWithCaps = OfferButton(*parent, "BoostWithCaps", BUTTON_X);
    });
}

void BoostModal::SetMainIcon(engine::SpritePtr sprite) {
    if (engine::Image* icon = mainIcon.get()) icon->sprite = std::move(sprite);
}

// The English text itself is the translation key, so changing the wording at the caller also
// changes the key.
void BoostModal::SetCashText(const std::string& text) {
    if (TextControl* t = cashText.get()) t->SetText(Translator::Instance().T(text));
}

void BoostModal::SetInfoText(const std::string& text) {
    if (TextControl* t = infoText.get()) t->SetText(Translator::Instance().T(text));
}

void BoostModal::SetIdleTimeText(const std::string& text) {
    if (TextControl* t = idleTimeText.get()) t->SetText(Translator::Instance().T(text));
}

// Hides every picture before showing one, so at most one is active whatever was shown before.
void BoostModal::SetBoost(float factor) {
    for (auto& picture : boostImages) {
        if (engine::GameObject* o = picture.get()) o->SetActive(false);
    }
    // The upper bounds are inclusive: 2.0 picks the first picture, 2.5 the second, 3.0 the third
    // and 3.5 the fourth. A factor of 0, as passed for a chain without an income boost, also picks
    // the first.
    const size_t shown = factor <= 2.0f ? 0 : factor <= 2.5f ? 1 : factor <= 3.0f ? 2 : 3;
    if (shown < boostImages.size()) {
        if (engine::GameObject* o = boostImages[shown].get()) o->SetActive(true);
    }
}

// Reads the answer from the objects' active state instead of a stored number, so it is 0 until
// SetBoost has run.
int32_t BoostModal::ShownBoostImage() const {
    for (size_t i = 0; i < boostImages.size(); ++i) {
        const engine::GameObject* o = boostImages[i].get();
        if (o && o->activeSelf()) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

float BoostModal::BarValue(float seconds, bool hasPremium) {
    // Premium adds three hours, and one more while an extra booster is running. Premium with 0
    // seconds counts as 3 hours and gives 28.37; with 3600 seconds it counts as 5 hours and gives
    // 49.95.
    const float x = hasPremium ? (seconds > 0 ? seconds + 3600.0f : seconds) + 10800.0f : seconds;
    return x / 3600.0f * BAR_PER_HOUR - BAR_OFFSET;
}

void BoostModal::SetBoostSeconds(float seconds, bool hasPremium) {
    ProgressbarControl* bar = progressBar.get();
    if (bar) {
        // A zero time leaves the text blank, which is the case for an infinite boost without an
        // extra booster. Fractions are cut off, so 59.9 is formatted as 59 seconds.
        bar->SetText(seconds > 0 ? Calculations::ToTimeString(static_cast<int64_t>(seconds)) : "");
        // BarValue is on a scale of 100, so the range is set before the value.
        bar->SetMinValue(0);
        bar->SetMaxValue(100);
        bar->SetValue(BarValue(seconds, hasPremium));
    }
    const int32_t first = hasPremium ? 0 : 3;
    for (size_t k = 0; k < boostDurationLabels.size(); ++k) {
        if (TextControl* label = boostDurationLabels[k].get())
            label->SetText(std::to_string(first + 2 * static_cast<int32_t>(k)) + "h");
    }
}

}  // namespace game
