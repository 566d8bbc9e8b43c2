/*
 * Builds the bottleneck dialog from code and gives its owner narrow access to the parts. Template
 * lays out an icon, a text and two buttons inside the standard modal frame and loads the sprites
 * for the kinds of bottleneck. The accessors go through weak references, so once a widget is gone
 * the getters return null and the setters do nothing.
 */
#include "chain/views/BottleneckModal.h"

#include "engine/ui/RectTransform.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

constexpr engine::Vector2 PANEL_SIZE{720, 760};
constexpr engine::Vector2 ICON_SIZE{200, 200};
constexpr engine::Vector2 TEXT_SIZE{640, 200};
constexpr engine::Vector2 BUTTON_SIZE{300, 120};
constexpr float ICON_Y = 170;
constexpr float TEXT_Y = -20;
constexpr float BUTTONS_Y = -230;
// Used with both signs: the button centres lie 340 apart and each button is 300 wide, which leaves
// a gap of 40 between them.
constexpr float BUTTON_X = 170;

}  // namespace

engine::Prefab BottleneckModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<BottleneckModal>(
        "bottleneckModal", frame, [](BottleneckModal& modal, ModalFrame& layout) {
            // Falls back to the modal's own object when the frame supplies no content area.
            engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            modal.bottleneckIcon = widgets::AddImage(widgets::AddPlaced(*parent, "BottleneckIcon", ICON_SIZE, 0, ICON_Y), "");
            modal.bottleneckText =
                widgets::AddText(widgets::AddPlaced(*parent, "BottleneckText", TEXT_SIZE, 0, TEXT_Y), "", 36, true);
            engine::GameObject& statistics = widgets::AddPlaced(*parent, "StatisticsButton", BUTTON_SIZE, -BUTTON_X, BUTTONS_Y);
            widgets::BuildTemplateButton(statistics, widgets::TemplateContent::IconText);
            // Fetched after BuildTemplateButton, which has to put the component on the object
            // first.
            modal.statisticsButton = statistics.GetComponent<IconTextButton>();
            engine::GameObject& ok = widgets::AddPlaced(*parent, "OkButton", BUTTON_SIZE, BUTTON_X, BUTTONS_Y);
            widgets::BuildTemplateButton(ok, widgets::TemplateContent::Text);
            modal.okButton = ok.GetComponent<TextButton>();
            // Kept on the modal so that a change of bottleneck can swap the picture without
            // loading it again.
            modal.factoryIcon = engine::Sprites::Load("Icons/factory_icon");
            modal.transportIcon = engine::Sprites::Load("Icons/transport_icon");
            modal.pumpIcon = engine::Sprites::Load("Icons/pump_icon");
            modal.farmIcon = engine::Sprites::Load("Icons/farm_icon");
        });
}

TemplateButton* BottleneckModal::GetOkButton() const {
    TextButton* b = okButton.get();
    return b ? b->GetTemplateButton() : nullptr;
}

TemplateButton* BottleneckModal::GetStatisticsButton() const {
    IconTextButton* b = statisticsButton.get();
    return b ? b->GetTemplateButton() : nullptr;
}

void BottleneckModal::SetBottleneckIcon(engine::SpritePtr sprite) {
    if (engine::Image* icon = bottleneckIcon.get()) icon->sprite = std::move(sprite);
}

void BottleneckModal::SetBottleneckText(const std::string& text) {
    if (TextControl* t = bottleneckText.get()) t->SetText(text);
}

}  // namespace game
