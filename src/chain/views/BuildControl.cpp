/*
 * Draws the panel of an unbuilt slot and switches it between modes. Build creates the wrapper,
 * three buttons and a progress bar; SetBuildMode then resets them all and dresses only those the
 * mode needs. Texts and interactable states are not part of a mode, so the owner sets them
 * separately, after the mode. Widgets are reached through weak references, and calls on one that
 * is gone do nothing.
 */
#include "chain/views/BuildControl.h"

#include "engine/ui/RectTransform.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/ProgressbarControl.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using Color = TemplateButton::ButtonColor;
using Highlight = GenericButton::HighlightType;

void Show(IconTextButton* button, bool active) {
    if (button) button->gameObject().SetActive(active);
}

// One shown button's look.
void Look(IconTextButton* button, const engine::SpritePtr& icon, Color color, ButtonType type,
          Highlight highlight = Highlight::NO_HIGHLIGHT) {
    // Look also shows the button, because SetBuildMode hides all three before it calls this.
    if (!button) return;
    button->gameObject().SetActive(true);
    button->SetIcon(icon);
    if (TemplateButton* t = button->GetTemplateButton()) {
        t->SetColor(color);
        // The type tells click listeners what was pressed, so it has to change together with the
        // icon: the same left button means BarrierWithSupercash in one mode and
        // NextEntityWithSupercash in another.
        t->SetButtonType(type);
        t->SetHighlightAnimation(highlight);
    }
}

void Text(IconTextButton* button, const std::string& text) {
    if (button) button->SetText(text);
}

void Interactable(IconTextButton* button, bool interactable) {
    if (!button) return;
    if (TemplateButton* t = button->GetTemplateButton()) t->SetButtonInteractable(interactable);
}

// Null when the button or its template part is gone, so callers must check before subscribing.
GenericButton* Clicks(IconTextButton* button) { return button ? button->GetTemplateButton() : nullptr; }

// Equal minimum and maximum anchors pin the object to one point of its parent and keep its own
// size. With anchor {0.25, 0.45} in a parent of 400 by 200, that point is 100 from the left and 90
// from the bottom.
void Place(engine::GameObject& object, engine::Vector2 anchor) {
    if (auto* rt = object.GetComponent<engine::RectTransform>()) {
        rt->SetAnchors(anchor, anchor);
        rt->SetAnchoredPosition({0, 0});
    }
}

}  // namespace

BuildControl* BuildControl::Build(engine::GameObject& slot) {
    engine::GameObject* panelObject = engine::GameObject::Create("BuildControl", &slot);
    auto* panel = panelObject->AddComponent<BuildControl>();
    panel->wrapperCanvas = engine::GameObject::Create("Wrapper", panelObject);
    // Laid side by side: buttons on one spot would take each other's taps.
    engine::WeakRef<IconTextButton>* slots[] = {&panel->leftButton, &panel->middleButton, &panel->rightButton};
    // The order of slots matches BUTTON_ANCHORS_X, so index 0 is the left button at 0.25 and index
    // 2 the right one at 0.75.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* b = engine::GameObject::Instantiate(
            widgets::TemplateButtonTemplate(widgets::TemplateContent::IconText), panel->wrapperCanvas.get());
        Place(*b, {BUTTON_ANCHORS_X[i], BUTTON_ANCHOR_Y});
        *slots[i] = b->GetComponent<IconTextButton>();
    }
    panel->cashIcon = engine::Sprites::Load("Icons/cash_icon");
    panel->supercashIcon = engine::Sprites::Load("Icons/Icon_Diamond2");
    panel->playIcon = engine::Sprites::Load("Icons/tv_icon");
    panel->checkIcon = engine::Sprites::Load("Icons/check_icon");
    engine::GameObject* bar = engine::GameObject::Instantiate(ProgressbarController::Template(), panel->wrapperCanvas.get());
    Place(*bar, {0.5f, PROGRESS_ANCHOR_Y});
    panel->progressbar = bar->GetComponent<ProgressbarControl>();
    // SetBuildMode switches the wrapper only and leaves this object's active state alone.
    panelObject->SetActive(false);
    return panel;
}

void BuildControl::Start() {
    if (auto* bar = progressbar.get()) {
        // The minimum lies below zero so that value 0 is already a little way along the range:
        // 0.03 / 1.03, about 3%.
        bar->SetMinValue(-0.03f);
        bar->SetMaxValue(1);
        bar->SetValue(0);
    }
}

// Safe to think of as a full redraw: everything is hidden first, then the chosen mode shows its
// own widgets, so nothing depends on the mode before. Interactable states and texts are the
// exception and carry over.
void BuildControl::SetBuildMode(BuildMode mode) {
    IconTextButton* left = leftButton.get();
    IconTextButton* middle = middleButton.get();
    IconTextButton* right = rightButton.get();
    if (auto* wrapper = wrapperCanvas.get()) wrapper->SetActive(false);
    if (auto* bar = progressbar.get()) bar->gameObject().SetActive(false);
    // The highlight is cleared here as well, since a button animated in one mode may be shown
    // without animation in the next.
    for (IconTextButton* button : {left, middle, right}) {
        Show(button, false);
        if (button && button->GetTemplateButton())
            button->GetTemplateButton()->SetHighlightAnimation(Highlight::NO_HIGHLIGHT);
    }

    bool panel = true;
    switch (mode) {
        case BuildMode::Barrier:
            Look(left, supercashIcon, Color::COLOR_BLUE, ButtonType::BarrierWithSupercash);
            Look(right, cashIcon, Color::COLOR_BLUE, ButtonType::BarrierWithCash, Highlight::SWIPE_AND_JUMP);
            break;
        case BuildMode::BarrierInRemovement:
            Look(left, supercashIcon, Color::COLOR_BLUE, ButtonType::BarrierTimeReductionSupercash);
            Look(right, playIcon, Color::COLOR_GREEN, ButtonType::BarrierAd);
            if (auto* bar = progressbar.get()) {
                bar->gameObject().SetActive(true);
                // Here value 0 sits at 0.05 / 1.05, nearly 5% of the range, until
                // SetTimeProgressSlider sets the minimum back to 0.
                bar->SetMinValue(-0.05f);
                bar->SetMaxValue(1);
                bar->SetValue(0);
            }
            break;
        case BuildMode::BarrierCompleted:
            // Nothing is left to choose or pay, so a single button in the middle confirms the
            // finished removal.
            Look(middle, checkIcon, Color::COLOR_GREEN, ButtonType::BarrierCompleted, Highlight::SWIPE_AND_JUMP);
            break;
        case BuildMode::ReadyToBuild:
            Look(left, supercashIcon, Color::COLOR_BLUE, ButtonType::NextEntityWithSupercash);
            // Hidden, but an owner that shows it gets cash clicks.
            if (middle && middle->GetTemplateButton())
                middle->GetTemplateButton()->SetButtonType(ButtonType::NextEntityWithCash);
            Look(right, cashIcon, Color::COLOR_BLUE, ButtonType::NextEntityWithCash, Highlight::SWIPE_AND_JUMP);
            break;
        case BuildMode::ReadyToBuildForFree:
            // Looks the same as BarrierCompleted; only the button type FreeEntity tells the two
            // clicks apart.
            Look(middle, checkIcon, Color::COLOR_GREEN, ButtonType::FreeEntity, Highlight::SWIPE_AND_JUMP);
            break;
        // Modes without a case have nothing to offer, so the whole wrapper stays hidden.
        default:
            panel = false;
            break;
    }
    // Shown last, when the buttons and the bar are already in their new state.
    if (auto* wrapper = wrapperCanvas.get()) wrapper->SetActive(panel);
}

// Changes visibility only: the icon, colour and type stay as last set, and the next SetBuildMode
// overrides the choice.
void BuildControl::SetLeftButtonActive(bool active) { Show(leftButton.get(), active); }
void BuildControl::SetMiddleButtonActive(bool active) { Show(middleButton.get(), active); }
void BuildControl::SetRightButtonActive(bool active) { Show(rightButton.get(), active); }

void BuildControl::SetLeftButtonText(const std::string& text) { Text(leftButton.get(), text); }
// A GigaNumber formats itself, while the int64_t overload writes plain digits, so 1500 becomes
// "1500".
void BuildControl::SetLeftButtonText(const GigaNumber& value) { Text(leftButton.get(), value.ToString()); }
void BuildControl::SetLeftButtonText(int64_t value) { Text(leftButton.get(), std::to_string(value)); }
void BuildControl::SetMiddleButtonText(const std::string& text) { Text(middleButton.get(), text); }
void BuildControl::SetMiddleButtonText(const GigaNumber& value) { Text(middleButton.get(), value.ToString()); }
void BuildControl::SetMiddleButtonText(int64_t value) { Text(middleButton.get(), std::to_string(value)); }
void BuildControl::SetRightButtonText(const std::string& text) { Text(rightButton.get(), text); }
void BuildControl::SetRightButtonText(const GigaNumber& value) { Text(rightButton.get(), value.ToString()); }
void BuildControl::SetRightButtonText(int64_t value) { Text(rightButton.get(), std::to_string(value)); }

// The state outlasts a change of mode, so a button disabled for one mode stays disabled until this
// is called again.
void BuildControl::SetLeftButtonInteractable(bool interactable) { Interactable(leftButton.get(), interactable); }
void BuildControl::SetMiddleButtonInteractable(bool interactable) { Interactable(middleButton.get(), interactable); }
void BuildControl::SetRightButtonInteractable(bool interactable) { Interactable(rightButton.get(), interactable); }

void BuildControl::SetTimeProgressSlider(float progress) {
    if (auto* bar = progressbar.get()) {
        // Replaces the negative minimum from Start or SetBuildMode, so that progress maps
        // directly: 0.25 is a quarter of the range.
        bar->SetMinValue(0);
        bar->SetMaxValue(1);
        bar->SetValue(progress);
    }
}

void BuildControl::SetDurationText(const std::string& text) {
    if (auto* bar = progressbar.get()) bar->SetText(text);
}

GenericButton* BuildControl::GetLeftButton() const { return Clicks(leftButton.get()); }
GenericButton* BuildControl::GetMiddleButton() const { return Clicks(middleButton.get()); }
GenericButton* BuildControl::GetRightButton() const { return Clicks(rightButton.get()); }

}  // namespace game
