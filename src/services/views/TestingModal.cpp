/*
 * Lays out the testing dialog in code and passes its slot machine switch on to registered
 * listeners. Template places the fixed controls from top to bottom and stores them in the dialog's
 * weak references; Awake then uses these to set texts and connect the switch.
 * InitializeFeatureToggles is a separate step that adds a row for each dynamic feature toggle
 * below the fixed controls and records it in toggles. Listeners are kept with a number, which is
 * what removes them again.
 */
#include "services/views/TestingModal.h"

#include "core/values/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/views/widgets/BasicElements.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels.
constexpr engine::Vector2 PANEL_SIZE{700, 1500};
// The seven fixed rows run down from here in steps of ROW_HEIGHT: 540, 444, 348, 252, 156, 60 and
// -36. The feature toggles start at TOGGLE_ROWS_TOP, so another fixed row at -132 would run into
// them.
constexpr float FIRST_ROW_Y = 540;
constexpr float ROW_HEIGHT = 96;
constexpr engine::Vector2 LABEL_SIZE{190, 70};
// With LABEL_SIZE the labels span -335 to -145, which keeps them inside the 700 wide panel and
// clear of the controls that start at -125.
constexpr float LABEL_X = -240;
constexpr engine::Vector2 BUTTON_SIZE{150, 76};
constexpr engine::Vector2 SMALL_BUTTON_SIZE{76, 76};
constexpr engine::Vector2 INPUT_SIZE{250, 70};
constexpr engine::Vector2 TOGGLE_SIZE{140, 62};
constexpr engine::Vector2 TOGGLE_ROW_SIZE{600, 60};
// Leaves 2 pixels between rows that are 60 high.
constexpr float TOGGLE_ROW_STEP = 62;
constexpr float TOGGLE_ROWS_TOP = -165;
constexpr float LABEL_FONT = 26;
constexpr float ROW_NAME_FONT = 24;
constexpr float BUTTON_FONT = 26;

void Label(engine::GameObject& parent, const char* name, const char* text, float y) {
    GenericText* label = widgets::AddText(widgets::AddPlaced(parent, name, LABEL_SIZE, LABEL_X, y), text, LABEL_FONT, true);
    if (engine::Text* t = label->TextElement()) t->alignment = engine::Text::Alignment::Left;
}

// The result may be null if no TextButton was built. The cast is checked because the font size can
// be set only where the button's text control is a GenericText.
TextButton* Button(engine::GameObject& parent, const char* name, engine::Vector2 size, float x, float y) {
    engine::GameObject& object = widgets::AddPlaced(parent, name, size, x, y);
    widgets::BuildTemplateButton(object, widgets::TemplateContent::Text);
    auto* result = object.GetComponent<TextButton>();
    if (auto* label = dynamic_cast<GenericText*>(result ? result->textControl.get() : nullptr))
        if (engine::Text* t = label->TextElement()) t->fontSize = BUTTON_FONT;
    return result;
}

// The typed text and the placeholder are two separate text elements over the same background; the
// field has to be given both, as it doesn't create them here.
engine::InputField* Input(engine::GameObject& parent, const char* name, float x, float y, const char* placeholder) {
    engine::GameObject& object = widgets::AddPlaced(parent, name, INPUT_SIZE, x, y);
    widgets::AddImage(object, "Modals/input_field");
    auto* field = object.AddComponent<engine::InputField>();
    GenericText* text = widgets::AddText(widgets::AddStretched(object, "Text", 8), "", LABEL_FONT, true);
    GenericText* hint = widgets::AddText(widgets::AddStretched(object, "Placeholder", 8), placeholder, LABEL_FONT, true);
    field->textComponent = text->TextElement();
    field->placeholder = hint->TextElement();
    return field;
}

}  // namespace

// The callback fills in a dialog that the builder supplies. Its y moves down one row after each
// group, so the order of the blocks is the order on screen, and a new block must lower y before
// the next one.
engine::Prefab TestingModal::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<TestingModal>("testingModal", frame, [](TestingModal& modal, ModalFrame& layout) {
        if (engine::Canvas* c = modal.canvas.get()) c->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
        // Without a content area in the frame, the controls go straight onto the dialog's own
        // object.
        engine::GameObject& parent = layout.content ? *layout.content : modal.gameObject();
        float y = FIRST_ROW_Y;
        Label(parent, "SpinnerLabel", "Forced ad spinner", y);
        modal.forcedAdSpinnerButton = Button(parent, "ForcedAdSpinnerButton", BUTTON_SIZE, -50, y);
        y -= ROW_HEIGHT;
        // Pointers to members let one loop fill a different set of button fields for each wallet.
        struct Wallet {
            const char* label;
            engine::WeakRef<TextButton> TestingModal::*add;
            engine::WeakRef<TextButton> TestingModal::*remove;
            engine::WeakRef<TextButton> TestingModal::*reset;
        };
        for (const Wallet& w : {Wallet{"Bottle caps", &TestingModal::addBottleCapsButton, &TestingModal::removeBottleCapsButton,
                                       &TestingModal::resetBottleCapsButton},
                                Wallet{"Cash", &TestingModal::addCashButton, &TestingModal::removeCashButton,
                                       &TestingModal::resetCashButton},
                                Wallet{"Chips", &TestingModal::addChipsButton, &TestingModal::removeChipsButton,
                                       &TestingModal::resetChipsButton}}) {
            Label(parent, "WalletLabel", w.label, y);
            // The dot binds tighter than the member pointer operator, so this reads as
            // modal.*(w.add) and assigns the field named in the table.
            modal.*w.add = Button(parent, "AddButton", BUTTON_SIZE, -50, y);
            modal.*w.remove = Button(parent, "RemoveButton", BUTTON_SIZE, 110, y);
            modal.*w.reset = Button(parent, "ResetButton", SMALL_BUTTON_SIZE, 240, y);
            y -= ROW_HEIGHT;
        }
        Label(parent, "SlotmachineLabel", "Slot machine", y);
        engine::GameObject& toggleObject = widgets::AddPlaced(parent, "SlotmachineToggle", TOGGLE_SIZE, -55, y);
        widgets::AddImage(toggleObject, "Settings/toggle_background");
        engine::Image* check = widgets::AddImage(widgets::AddStretched(toggleObject, "Checkmark", 6), "Settings/toggle_on");
        auto* toggle = toggleObject.AddComponent<engine::Toggle>();
        toggle->graphic = check;
        // The checkmark starts hidden, to match a switch that is off.
        check->SetEnabled(false);
        modal.slotmachineToggle = toggle;
        y -= ROW_HEIGHT;
        Label(parent, "PrestigeLabel", "Prestige factor", y);
        modal.prestigeInput = Input(parent, "PrestigeInput", 0, y, "1.0");
        modal.applyPrestigeButton = Button(parent, "ApplyPrestigeButton", BUTTON_SIZE, 210, y);
        y -= ROW_HEIGHT;
        Label(parent, "SavegameLabel", "Savegame", y);
        modal.savegameUrl = Input(parent, "SavegameUrl", 0, y, "https://");
        modal.savegameStartDownload = Button(parent, "SavegameStartDownload", BUTTON_SIZE, 210, y);
        // Stretched over the same parent, so the feature rows, anchored to its middle, can be
        // placed in the same coordinates as the fixed rows.
        engine::GameObject& rows = widgets::AddStretched(parent, "ScrollingContainer");
        modal.scrollingContainer = &rows;
    });
}

// Relies on the references stored by Template; a control that is missing is passed over without
// stopping the rest.
void TestingModal::Awake() {
    OnObjectCreated();
    ShowCloseButton(true);
    if (engine::Toggle* toggle = slotmachineToggle.get())
        toggle->onValueChanged.AddListener(this, &TestingModal::onSlotmachineToggle);
    for (auto* button : {&resetBottleCapsButton, &resetCashButton, &resetChipsButton})
        if (TextButton* b = button->get()) b->SetText("0");
    if (TextButton* b = applyPrestigeButton.get()) b->SetText("Apply");
    if (TextButton* b = savegameStartDownload.get()) b->SetText("Download");
}

// Adds a full set of rows at each call and removes none, so it is to run once per dialog. A second
// run would lay new rows over the old ones, with toggles pointing to the new.
void TestingModal::InitializeFeatureToggles() {
    engine::GameObject* container = scrollingContainer.get();
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    BasicElements* elements = registry ? registry->basicElements.get() : nullptr;
    // Falls back to the row's own template when the shared elements are unavailable or hold no row
    // that can be built.
    const engine::Prefab rowTemplate = elements && elements->toggleRow.build ? elements->toggleRow : ToggleRow::Template();
    if (!container) return;
    int index = 0;
    for (const auto& [name, value] : FeatureToggles::Instance().DYNAMIC_TOGGLES) {
        engine::GameObject* object = engine::GameObject::Instantiate(rowTemplate, container);
        ToggleRow* row = object ? object->GetComponent<ToggleRow>() : nullptr;
        // Skipped before index is raised, so a row that couldn't be made leaves no gap in the
        // list.
        if (!row) continue;
        engine::RectTransform& rect = engine::RectTransform::Of(*object);
        rect.SetAnchorMin({0.5f, 0.5f});
        rect.SetAnchorMax({0.5f, 0.5f});
        rect.SetSizeDelta(TOGGLE_ROW_SIZE);
        // The first three rows lie at -165, -227 and -289.
        rect.SetAnchoredPosition({0, TOGGLE_ROWS_TOP - TOGGLE_ROW_STEP * static_cast<float>(index)});
        if (GenericText* text = row->toggleName.get()) {
            text->SetText(EnumToString(name));
            if (engine::Text* t = text->TextElement()) t->fontSize = ROW_NAME_FONT;
        }
        // No icon: the rows show their names only.
        if (engine::Image* image = row->image.get()) image->gameObject().SetActive(false);
        // Set without notifying, because showing the stored value must not count as a change by
        // the user. An entry without a value is shown as off.
        if (engine::Toggle* t = row->toggle.get()) t->SetIsOnWithoutNotify(value && value->Value());
        // Keyed by the feature's name, so the row for a given toggle can be found later.
        toggles[name] = row;
        ++index;
    }
}

// Runs over a copy, since a callback may subscribe or unsubscribe and thereby change the list. A
// listener removed during the pass is still called this once, and one added during it waits for
// the next change.
void TestingModal::onSlotmachineToggle(bool isOn) {
    const auto listeners = onSlotmachineListener;
    for (const auto& [handle, callback] : listeners) callback(isOn);
}

// The caller must keep the returned handle, the one way to remove the callback again. Numbers
// count upwards and aren't given out again after a removal, so an old handle doesn't hit a newer
// listener.
size_t TestingModal::SubscribeOnSlotmachineToggleButton(ToogleClickEvent callback) {
    const size_t handle = nextListener++;
    onSlotmachineListener.emplace_back(handle, std::move(callback));
    return handle;
}

// An unknown or already removed handle changes nothing, and the other listeners keep their order.
void TestingModal::UnsubscribeOnSlotmachineToggleButton(size_t handle) {
    std::erase_if(onSlotmachineListener, [handle](const auto& entry) { return entry.first == handle; });
}

}  // namespace game
