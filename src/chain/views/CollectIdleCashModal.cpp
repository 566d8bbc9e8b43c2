/*
 * Builds the collect dialog's widgets and offers ways to fill them that tolerate a missing widget.
 * The template callback places the widgets and stores them in the modal's weak fields, Awake then
 * hands the wording of the texts over to code, and the presenter fills them through the setters
 * before it opens the dialog. Cash, info and idle-time texts are translated on the way in, while
 * the multiply text has to arrive translated.
 */
#include "chain/views/CollectIdleCashModal.h"

#include "engine/ui/RectTransform.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{720, 900};
constexpr engine::Vector2 ICON_SIZE{180, 180};
constexpr engine::Vector2 WIDE_TEXT_SIZE{640, 70};
constexpr engine::Vector2 CASH_TEXT_SIZE{640, 110};
constexpr engine::Vector2 INFO_PANEL_SIZE{660, 200};
constexpr engine::Vector2 BUTTON_SIZE{300, 120};
constexpr float ICON_Y = 250;
constexpr float CASH_Y = 110;
constexpr float INFO_PANEL_Y = -60;
// Offsets inside the info panel, whose children both texts are, so moving the panel moves them
// along.
constexpr float INFO_Y = 40;
constexpr float IDLE_TIME_Y = -40;
constexpr float MULTIPLY_Y = -200;
constexpr float BUTTONS_Y = -320;
// The button centres lie 2 * 170 = 340 apart and a button is 300 wide, which leaves 40 pixels
// between the two.
constexpr float BUTTON_X = 170;

// The builder has to run first: the component returned here is looked up on the object it has just
// furnished.
HeadlinedIconTextButton* AddButton(engine::GameObject& parent, const std::string& name, float x) {
    engine::GameObject& root = widgets::AddPlaced(parent, name, BUTTON_SIZE, x, BUTTONS_Y);
    widgets::BuildTemplateButton(root, widgets::TemplateContent::HeadlinedIconText);
    return root.GetComponent<HeadlinedIconTextButton>();
}

// A widget that is gone makes this a no-op, so the text setters need no check of their own.
void Show(const engine::WeakRef<TextControl>& element, const std::string& text) {
    if (TextControl* t = element.get()) t->SetText(text);
}

}  // namespace

engine::Prefab CollectIdleCashModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    frame.withSnackbar = true;
    return StandardModalBuilder::Template<CollectIdleCashModal>(
        "collectIdleCashModal", frame, [](CollectIdleCashModal& modal, ModalFrame& layout) {
            // A layout without a content object puts the widgets straight under the dialog's own
            // object.
            engine::GameObject* parent = layout.content ? layout.content : &modal.gameObject();
            engine::GameObject& icon = widgets::AddPlaced(*parent, "MainIcon", ICON_SIZE, 0, ICON_Y);
            modal.mainIcon = widgets::AddImage(icon, "");
            modal.cashText = widgets::AddText(widgets::AddPlaced(*parent, "CashText", CASH_TEXT_SIZE, 0, CASH_Y), "", 72, true);
            engine::GameObject& info = widgets::AddPlaced(*parent, "InfoPanel", INFO_PANEL_SIZE, 0, INFO_PANEL_Y);
            modal.InfoPanel = &info;
            modal.infoText = widgets::AddText(widgets::AddPlaced(info, "InfoText", WIDE_TEXT_SIZE, 0, INFO_Y), "", 30, true);
            modal.idleTimeText =
                widgets::AddText(widgets::AddPlaced(info, "IdleTimeText", WIDE_TEXT_SIZE, 0, IDLE_TIME_Y), "", 42, true);
            modal.multiplyText =
                widgets::AddText(widgets::AddPlaced(*parent, "MultiplyText", WIDE_TEXT_SIZE, 0, MULTIPLY_Y), "", 36, true);
            modal.collectWithBottlecapsButton = AddButton(*parent, "CollectWithBottlecapsButton", -BUTTON_X);
            modal.collectWithAdButton = AddButton(*parent, "CollectWithAdButton", BUTTON_X);
        });
}

void CollectIdleCashModal::Awake() {
    OnObjectCreated();
    // Every text is set by code, translated here where it should be.
    for (const engine::WeakRef<TextControl>* t : {&cashText, &infoText, &idleTimeText, &multiplyText}) {
        if (TextControl* element = t->get()) element->IgnoreI18N(true);
    }
    // Gives the ad button its type from creation on; the presenter sets the same type again when
    // it fills the dialog.
    if (TemplateButton* b = GetAdTemplateButton()) b->SetButtonType(GenericButton::ButtonType::DoubleIdleCash);
}

void CollectIdleCashModal::SetMainIcon(engine::SpritePtr sprite) {
    if (engine::Image* image = mainIcon.get()) image->sprite = std::move(sprite);
}

// Formatted amounts pass through the translator as well, the counting steps included, so callers
// hand over untranslated text.
void CollectIdleCashModal::SetCashText(const std::string& text) {
    Show(cashText, Translator::Instance().T(text));
}

void CollectIdleCashModal::SetInfoText(const std::string& text) {
    Show(infoText, Translator::Instance().T(text));
}

void CollectIdleCashModal::SetIdleTimeText(const std::string& text) {
    Show(idleTimeText, Translator::Instance().T(text));
}

void CollectIdleCashModal::SetMultiplyText(const std::string& text) {
    Show(multiplyText, text);
}

// Null once the button is gone, so callers test the result before they subscribe to it or style
// it.
TemplateButton* CollectIdleCashModal::GetAdTemplateButton() const {
    HeadlinedIconTextButton* b = collectWithAdButton.get();
    return b ? b->GetTemplateButton() : nullptr;
}

TemplateButton* CollectIdleCashModal::GetBottlecapsTemplateButton() const {
    HeadlinedIconTextButton* b = collectWithBottlecapsButton.get();
    return b ? b->GetTemplateButton() : nullptr;
}

}  // namespace game
