/*
 * Builds and drives one parameter row. Template lays out the icon, label, value and note and wires
 * them into weak references; the setters write through those references and skip a part that is
 * gone. Icons picked by enum go through a lookup table that FillIconLookup builds from the sprite
 * fields on Awake, so the fields have to be loaded first. The highlight flag outlives the row's
 * being switched off, and OnEnable plays the matching background again.
 */
#include "chain/views/QuencholaHorizontalItem.h"

#include "engine/ui/RectTransform.h"
#include "ui/localisation/Translator.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using engine::GameObject;
using Icon = HorizontalItemControl::HorizontalItemIcon;

// Layout of a row, in the dialog's reference pixels.
constexpr engine::Vector2 ROW_SIZE{640, 84};
constexpr engine::Vector2 ICON_SIZE{64, 64};
constexpr engine::Vector2 LABEL_SIZE{260, 70};
constexpr engine::Vector2 VALUE_SIZE{140, 70};
constexpr engine::Vector2 NOTE_SIZE{150, 56};
// Offsets from the centre of the row, which spans -320 to 320: the icon covers -312 to -248, the
// label -240 to 20, the value 25 to 165 and the note 170 to 320. Widening one column means moving
// its neighbours.
constexpr float ICON_X = -280;
constexpr float LABEL_X = -110;
constexpr float VALUE_X = 95;
constexpr float NOTE_X = 245;
// The unit's share of a value's width.
constexpr float VALUE_UNIT_SHARE = 0.25f;
constexpr float NOTE_UNIT_SHARE = 0.35f;
constexpr float LABEL_FONT = 30;
constexpr float VALUE_FONT = 32;
constexpr float NOTE_FONT = 26;
constexpr float HIGHLIGHT_SECONDS = 1;

const engine::Color POSITIVE_COLOUR{0.25f, 0.7f, 0.3f, 1};
const engine::Color NEGATIVE_COLOUR{0.85f, 0.25f, 0.2f, 1};

// A value text with its unit text beside it.
UnitValue* AddUnitValue(GameObject& row, const std::string& name, engine::Vector2 size, float x, float fontSize,
                        float unitShare) {
    GameObject& root = widgets::AddPlaced(row, name, size, x, 0);
    auto* value = root.AddComponent<UnitValue>();
    // Splits the width and shifts each text so that the two fill the box without a gap: 140 wide
    // with a share of 0.25 gives a value of 105 centred at -17.5 and a unit of 35 centred at 52.5.
    const engine::Vector2 valueSize{size.x * (1 - unitShare), size.y};
    const engine::Vector2 unitSize{size.x * unitShare, size.y};
    value->valueText = widgets::AddText(widgets::AddPlaced(root, "Value", valueSize, -unitSize.x / 2, 0), "",
                                        fontSize, true);
    // The unit is set at four fifths of the value's font size: 32 gives 25.6.
    value->unitText = widgets::AddText(widgets::AddPlaced(root, "Unit", unitSize, valueSize.x / 2, 0), "",
                                       fontSize * 0.8f, true);
    return value;
}

GameObject& AddMarker(GameObject& note, const std::string& name, engine::Color colour) {
    GameObject& marker = widgets::AddStretched(note, name);
    // The name also picks the sprite: positive loads UpgradeModal/notification_positive.
    engine::Image* image = widgets::AddImage(marker, "UpgradeModal/notification_" + name);
    image->color = colour;
    image->raycastTarget = false;
    return marker;
}

void Show(const engine::WeakRef<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void SetTextOf(const engine::WeakRef<TextControl>& control, const std::string& text) {
    if (TextControl* t = control.get()) t->SetText(text);
}

}  // namespace

engine::Prefab QuencholaHorizontalItem::Template() {
    return PrefabSource::Make("QuencholaHorizontalItem", [](GameObject& root) {
        engine::RectTransform::Of(root).SetSizeDelta(ROW_SIZE);
        // On the row itself, so it plays whether or not the highlight is shown.
        auto* background = root.AddComponent<engine::Animator>();
        // Rows are switched off and on as the dialog's row count changes; the animator keeps its
        // state through that.
        background->keepAnimatorStateOnDisable = true;
        background->AddState(IDLE_STATE, HIGHLIGHT_SECONDS, 0, true);
        background->AddState(HIGHLIGHT_STATE, HIGHLIGHT_SECONDS, 0, true);
        GameObject& highlight = widgets::AddStretched(root, "HighlightContainer");
        widgets::AddImage(highlight, "UpgradeModal/row_highlight")->raycastTarget = false;
        // Hidden until SetHighlight turns it on.
        highlight.SetActive(false);

        GameObject& icon = widgets::AddPlaced(root, "ParameterIcon", ICON_SIZE, ICON_X, 0);
        engine::Image* iconImage = widgets::AddImage(icon, "");
        iconImage->raycastTarget = false;
        GenericText* label =
            widgets::AddText(widgets::AddPlaced(root, "ItemText", LABEL_SIZE, LABEL_X, 0), "", LABEL_FONT, true);
        UnitValue* value = AddUnitValue(root, "ItemValue", VALUE_SIZE, VALUE_X, VALUE_FONT, VALUE_UNIT_SHARE);

        GameObject& note = widgets::AddPlaced(root, "NotificationContainer", NOTE_SIZE, NOTE_X, 0);
        GameObject& positive = AddMarker(note, "positive", POSITIVE_COLOUR);
        GameObject& negative = AddMarker(note, "negative", NEGATIVE_COLOUR);
        UnitValue* noteValue = AddUnitValue(note, "NotificationValue", NOTE_SIZE, 0, NOTE_FONT, NOTE_UNIT_SHARE);
        // Hidden until a gain is set or ShowNotification(true) is called. The markers inside stay
        // active, so SetNotificationText switches one off before it shows the note.
        note.SetActive(false);

        auto* item = root.AddComponent<QuencholaHorizontalItem>();
        item->itemText = label;
        item->parameterIcon = iconImage;
        item->itemValue = value;
        item->notificationValue = noteValue;
        item->notificationContainer = &note;
        item->notificationPositive = &positive;
        item->notificationNegative = &negative;
        item->highlightContainer = &highlight;
        item->highlightBackground = background;
        // Sprite names are relative to the parameter folder: farmers loads
        // Icons/Parameters/farmers.
        const auto load = [](const char* name) { return engine::Sprites::Load(std::string("Icons/Parameters/") + name); };
        item->totalPerformance = load("total_performance");
        item->farmer = load("farmers");
        item->walkingSpeed = load("walking_speed");
        item->harvestSpeed = load("harvest_speed");
        item->harvestVolume = load("harvest_volume");
        item->pumpRotationsSpeed = load("pump_rotations_speed");
        item->pumpVolume = load("pump_volume");
        item->transportSpeed = load("transport_speed");
        item->loadingSpeed = load("loading_speed");
        item->loadCapacity = load("load_capacity");
        item->mixingTime = load("mixing_time");
        item->fillingTime = load("filling_time");
        item->batchSize = load("batch_size");
    });
}

// Copies the sprite pointers as they stand, so a field changed later needs this to run again. Four
// icons share the total performance sprite, the factory's production capacity among them.
void QuencholaHorizontalItem::FillIconLookup() {
    parameterIconLookup = {
        {Icon::PumpTotalPerformance, totalPerformance},
        {Icon::PumpRotationSpeed, pumpRotationsSpeed},
        {Icon::PumpVolume, pumpVolume},
        {Icon::FarmTotalPerformance, totalPerformance},
        {Icon::FarmFarmers, farmer},
        {Icon::FarmHarvestSpeed, harvestSpeed},
        {Icon::FarmWalkingSpeed, walkingSpeed},
        {Icon::FarmHarvestVolume, harvestVolume},
        {Icon::FactoryProductionCapacity, totalPerformance},
        {Icon::FactoryMixingSpeed, mixingTime},
        {Icon::FactoryFillingSpeed, fillingTime},
        {Icon::FactoryBatchSize, batchSize},
        {Icon::TransportTotalPerformance, totalPerformance},
        {Icon::TransportSpeed, transportSpeed},
        {Icon::TransportLoadingSpeed, loadingSpeed},
        {Icon::TransportLoadCapacity, loadCapacity},
    };
}

HorizontalItemControl* QuencholaHorizontalItem::NewInstance() {
    return PrefabSource::Clone<QuencholaHorizontalItem>(*this);
}

void QuencholaHorizontalItem::SetLabel(const std::string& text) {
    SetTextOf(itemText, Translator::Instance().T(text));
}

// Both texts are shown as given, without the translation SetLabel does.
void QuencholaHorizontalItem::SetValue(const std::string& text, const std::string& unitText) {
    if (UnitValue* value = itemValue.get()) {
        SetTextOf(value->valueText, text);
        SetTextOf(value->unitText, unitText);
    }
}

void QuencholaHorizontalItem::SetNotificationText(const std::string& text, const std::string& unitText,
                                                  bool isPositive) {
    if (UnitValue* note = notificationValue.get()) {
        // The flag, not the text, decides the sign: 5 with isPositive becomes +5, while a loss is
        // shown as given and must bring its own minus.
        SetTextOf(note->valueText, isPositive ? "+" + text : text);
        SetTextOf(note->unitText, unitText);
    }
    // One marker is on at a time, and both are set before the container appears, so an old colour
    // isn't shown with the new text.
    Show(notificationNegative, !isPositive);
    Show(notificationPositive, isPositive);
    Show(notificationContainer, true);
}

void QuencholaHorizontalItem::ShowNotification(bool show) { Show(notificationContainer, show); }

void QuencholaHorizontalItem::SetIcon(HorizontalItemIcon icon) {
    const auto found = parameterIconLookup.find(icon);
    // An icon without an entry leaves the current sprite in place.
    if (found != parameterIconLookup.end()) SetIcon(found->second);
}

void QuencholaHorizontalItem::SetIcon(engine::SpritePtr sprite) {
    if (engine::Image* image = parameterIcon.get()) image->sprite = std::move(sprite);
}

void QuencholaHorizontalItem::SetHighlight(bool highlight) {
    Show(highlightContainer, highlight);
    // Stored before the call below, which chooses the state from it, and kept for OnEnable.
    highlighted = highlight;
    PlayHighlightState();
}

void QuencholaHorizontalItem::PlayHighlightState() const {
    engine::Animator* background = highlightBackground.get();
    if (!background) return;
    background->Play(highlighted ? HIGHLIGHT_STATE : IDLE_STATE);
}

// Switches the whole row object; switching it on brings OnEnable and with it the background of the
// stored highlight.
void QuencholaHorizontalItem::ShowItem(bool show) { gameObject().SetActive(show); }

}  // namespace game
