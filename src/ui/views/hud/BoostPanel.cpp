/*
 * Builds the boost panel and passes visibility and text on to its button. The container that Show
 * switches is the button object itself, so the panel's own object stays active while nothing is
 * visible. After the button is gone the setters do nothing and the getters report hidden and
 * empty.
 */
#include "ui/views/hud/BoostPanel.h"

#include "engine/ui/RectTransform.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TextButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Under the top bar's right counter, in canvas pixels.
constexpr engine::Vector2 PANEL_SIZE{300, 90};
// Measured from the top centre of the parent: 350 to the right and 200 down.
constexpr engine::Vector2 PANEL_POSITION{350, -200};

}  // namespace

void BoostPanel::Show(bool show) {
    if (engine::GameObject* container = boostContainer.get()) container->SetActive(show);
}

// Tells the container's own switch, so it stays true when only a parent is inactive.
bool BoostPanel::IsShown() const {
    engine::GameObject* container = boostContainer.get();
    return container && container->activeSelf();
}

void BoostPanel::SetText(const std::string& text) {
    if (TextButton* button = textButton.get()) button->SetText(text);
}

std::string BoostPanel::GetText() const {
    TextButton* button = textButton.get();
    return button ? button->text : "";
}

BoostPanel* BoostPanel::Build(engine::GameObject& parent) {
    engine::GameObject& object = widgets::AddSized(parent, "BoostPanel", PANEL_SIZE, {0.5f, 1});
    engine::RectTransform::Of(object).SetAnchoredPosition(PANEL_POSITION);
    auto* panel = object.AddComponent<BoostPanel>();
    engine::GameObject* button =
        engine::GameObject::Instantiate(widgets::TemplateButtonTemplate(widgets::TemplateContent::Text), &object);
    button->SetName("BoostPanelButton");
    engine::RectTransform::Of(*button).SetSizeDelta(PANEL_SIZE);
    panel->boostContainer = button;
    // Both components sit on the same button object: one for clicks, the other for the text.
    panel->templateButton = button->GetComponent<TemplateButton>();
    panel->textButton = button->GetComponent<TextButton>();
    return panel;
}

}  // namespace game
