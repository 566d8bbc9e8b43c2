/*
 * Lays out the tree dialog as a template and offers small setters for its contents. Template
 * places the picture, texts, bar and buttons in the content area and stores weak references to
 * them, along with the icons that the buttons switch between. The setters and getters go through
 * those references and cope with widgets that are gone. Which texts, icons and clicks apply to a
 * tree's state is decided by the caller.
 */
#include "entities/views/TreeModal.h"

#include "engine/ui/RectTransform.h"
#include "entities/views/TreeControl.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

// Layout of the dialog's content, in the dialog's reference pixels.
// Tall enough that the buttons stay clear of the snackbar along the panel's bottom.
constexpr engine::Vector2 PANEL_SIZE{720, 1200};
constexpr engine::Vector2 TREE_SIZE{300, 360};
constexpr engine::Vector2 TEXT_SIZE{640, 80};
constexpr engine::Vector2 ROW_SIZE{640, 80};
constexpr engine::Vector2 CAN_SIZE{120, 120};
constexpr engine::Vector2 BUTTON_SIZE{300, 120};
// The offsets run downwards from the tree to the buttons. The info text and the yield row are 100
// apart and 80 high, which leaves 20 between them.
constexpr float TREE_Y = 220;
constexpr float INFO_Y = 0;
constexpr float ROW_Y = -100;
constexpr float BAR_Y = -190;
constexpr float BUTTONS_Y = -330;
// The buttons stand at 170 and -170, so 340 apart; at a width of 300 this leaves a gap of 40. A
// wider button needs a larger offset.
constexpr float BUTTON_X = 170;

// Returns null if the built button carries no IconTextButton; the dialog's reference is then empty
// and its getter returns null too.
IconTextButton* AddButton(engine::GameObject& parent, const std::string& name, float x) {
    engine::GameObject& button = widgets::AddPlaced(parent, name, BUTTON_SIZE, x, BUTTONS_Y);
    widgets::BuildTemplateButton(button, widgets::TemplateContent::IconText);
    auto* companion = button.GetComponent<IconTextButton>();
    // The handler hands over translated texts and numbers.
    if (companion) companion->IgnoreI18N(true);
    return companion;
}

}  // namespace

engine::Prefab TreeModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    frame.withSnackbar = true;
    return StandardModalBuilder::Template<TreeModal>("treeModal", frame, [](TreeModal& modal, ModalFrame& layout) {
        // Without a separate content area in the frame, the widgets go directly under the dialog's
        // own object.
        engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
        // The picture brings a progress bar of its own. The dialog's progressBar is a different
        // one, created further down.
        modal.tree = TreeControl::Build(widgets::AddPlaced(*parent, "Tree", TREE_SIZE, 0, TREE_Y));
        engine::GameObject& can = widgets::AddPlaced(*parent, "WateringCan", CAN_SIZE, 200, TREE_Y);
        widgets::AddImage(can, "Trees/watering_can");
        modal.wateringCan = &can;
        modal.infoText = widgets::AddText(widgets::AddPlaced(*parent, "InfoText", TEXT_SIZE, 0, INFO_Y), "");
        modal.infoText->IgnoreI18N(true);
        engine::GameObject& row = widgets::AddPlaced(*parent, "AdditionalPerformance", ROW_SIZE, 0, ROW_Y);
        modal.additionalPerformance = &row;
        // The widths 400 and 240 fill the row's 640. Placed by their centres, the label spans -320
        // to 80 and the value 80 to 320, so they meet without overlapping; change widths and
        // positions together.
        modal.additionalPerformanceLabel = widgets::AddText(widgets::AddPlaced(row, "Label", {400, 80}, -120, 0), "");
        modal.additionalPerformanceValue = widgets::AddText(widgets::AddPlaced(row, "Value", {240, 80}, 200, 0), "");
        modal.additionalPerformanceLabel->IgnoreI18N(true);
        modal.additionalPerformanceValue->IgnoreI18N(true);
        engine::GameObject* bar = engine::GameObject::Instantiate(ProgressbarController::Template(), parent);
        // The template decides the bar's size; only its position is set for this dialog.
        engine::RectTransform::Of(*bar).SetAnchoredPosition({0, BAR_Y});
        modal.progressBar = bar->GetComponent<ProgressbarControl>();
        modal.rightButton = AddButton(*parent, "RightButton", BUTTON_X);
        modal.leftButton = AddButton(*parent, "LeftButton", -BUTTON_X);
        // The icons stay with the dialog so that its handler can swap them on the same two buttons
        // as the tree's state changes.
        modal.cashIcon = engine::Sprites::Load("Icons/cash_icon");
        modal.bottleCapsIcon = engine::Sprites::Load("Icons/Icon_Diamond2");
        modal.adIcon = engine::Sprites::Load("Icons/tv_icon");
        modal.vipIcon = engine::Sprites::Load("Icons/vip_icon");
        modal.checkIcon = engine::Sprites::Load("Icons/check_icon");
    });
}

// These return null once the widget is gone, so callers have to test the result.
TreeControl* TreeModal::GetTree() const { return tree.get(); }
IconTextButton* TreeModal::GetRightButton() const { return rightButton.get(); }
IconTextButton* TreeModal::GetLeftButton() const { return leftButton.get(); }
ProgressbarControl* TreeModal::GetProgressBar() const { return progressBar.get(); }

void TreeModal::SetInfoText(const std::string& text) {
    if (GenericText* t = infoText.get()) t->SetText(text);
}

void TreeModal::ShowWaterinCan(bool show) {
    if (engine::GameObject* can = wateringCan.get()) can->SetActive(show);
}

void TreeModal::InitTreeSkin(WorldControlTypes::Skin skin) {
    if (TreeControl* t = tree.get()) t->InitSkin(skin);
}

// Switches the row on with each call, even when the value is empty, as it is when the dialog is
// first created.
void TreeModal::SetPerformanceIncrease(const std::string& label, const std::string& value) {
    if (engine::GameObject* row = additionalPerformance.get()) row->SetActive(true);
    if (GenericText* t = additionalPerformanceLabel.get()) t->SetText(label);
    if (GenericText* t = additionalPerformanceValue.get()) t->SetText(value);
}

}  // namespace game
