/*
 * Builds the seller dialog as a prefab and fills in its fixed row names. Template gives the modal
 * builder a function that lays out the rows from top to bottom and stores the texts and buttons in
 * the dialog's reference fields. Awake writes the translated names through those same fields, so
 * it depends on the layout having filled them. Values and button captions are not set here.
 */
#include "entities/views/BeachSellerModalControl.h"

#include "engine/ui/RectTransform.h"
#include "ui/views/dialogs/StandardModalBuilder.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

// Layout of the dialog's content, in the dialog's reference pixels: the reward on top, then one row
// per value (name, value, button), then the total and the auto-collect button.
constexpr engine::Vector2 PANEL_SIZE{720, 1200};
// Taken as centres, the three x positions make the columns fit side by side: a name spans -340 to
// -80, a value text -65 to 105 and a button 110 to 330, in a panel reaching from -360 to 360.
// Widening one column means moving its neighbours.
constexpr engine::Vector2 NAME_SIZE{260, 70};
constexpr engine::Vector2 VALUE_SIZE{170, 70};
constexpr engine::Vector2 BUTTON_SIZE{220, 100};
constexpr float NAME_X = -210;
constexpr float VALUE_X = 20;
constexpr float BUTTON_X = 220;
// The rows step down from here by ROW_HEIGHT: 430 for the seller text, 300 for the next income,
// 170 for the idle income, and so on to -480 for the auto-collect button. A further row at -610
// would fall outside a panel 1200 high.
constexpr float TOP_Y = 430;
constexpr float ROW_HEIGHT = 130;

GenericText* Text(engine::GameObject& parent, const std::string& name, engine::Vector2 size, float x, float y) {
    return widgets::AddText(widgets::AddPlaced(parent, name, size, x, y), "", 32, true);
}

// Returns null if the template left no IconTextButton on the object; the field and its getter then
// give null as well.
IconTextButton* Button(engine::GameObject& parent, const std::string& name, float x, float y) {
    engine::GameObject& o = widgets::AddPlaced(parent, name, BUTTON_SIZE, x, y);
    widgets::BuildTemplateButton(o, widgets::TemplateContent::IconText);
    auto* button = o.GetComponent<IconTextButton>();
    // The owner translates what it hands over.
    if (button) button->IgnoreI18N(true);
    return button;
}

}  // namespace

engine::Prefab BeachSellerModalControl::Template() {
    ModalFrame frame;
    frame.panelSize = PANEL_SIZE;
    return StandardModalBuilder::Template<BeachSellerModalControl>(
        "beachSellerModal", frame, [](BeachSellerModalControl& m, ModalFrame& layout) {
            // Without a content area in the frame, the widgets go straight onto the dialog's own
            // object.
            engine::GameObject& c = layout.content ? *layout.content : m.gameObject();
            m.sellerText = Text(c, "SellerText", {640, 80}, 0, TOP_Y);
            float y = TOP_Y - ROW_HEIGHT;
            m.nextIncomeText = Text(c, "NextIncomeText", NAME_SIZE, NAME_X, y);
            // This row has a button in the value column where the others have a text, so the
            // dialog has no text setter for its value.
            m.incomeDisplayButton = Button(c, "IncomeDisplayButton", VALUE_X, y);
            m.collectIncomeButton = Button(c, "CollectIncomeButton", BUTTON_X, y);
            y -= ROW_HEIGHT;
            m.idleCashName = Text(c, "IdleCashName", NAME_SIZE, NAME_X, y);
            m.idleCashText = Text(c, "IdleCashText", VALUE_SIZE, VALUE_X, y);
            y -= ROW_HEIGHT;
            m.beachFactorName = Text(c, "BeachFactorName", NAME_SIZE, NAME_X, y);
            m.beachFactorText = Text(c, "BeachFactorText", VALUE_SIZE, VALUE_X, y);
            m.upgradeBeachFactorButton = Button(c, "UpgradeBeachFactorButton", BUTTON_X, y);
            y -= ROW_HEIGHT;
            m.priceFactorName = Text(c, "PriceFactorName", NAME_SIZE, NAME_X, y);
            m.priceFactorText = Text(c, "PriceFactorText", VALUE_SIZE, VALUE_X, y);
            m.boostPriceFactorButton = Button(c, "BoostPriceFactorButton", BUTTON_X, y);
            y -= ROW_HEIGHT;
            m.adFactorName = Text(c, "AdFactorName", NAME_SIZE, NAME_X, y);
            m.adFactorText = Text(c, "AdFactorText", VALUE_SIZE, VALUE_X, y);
            m.boostAdFactorButton = Button(c, "BoostAdFactorButton", BUTTON_X, y);
            y -= ROW_HEIGHT;
            m.totalIncomeName = Text(c, "TotalIncomeName", NAME_SIZE, NAME_X, y);
            m.totalIncomeText = Text(c, "TotalIncomeText", VALUE_SIZE, VALUE_X, y);
            y -= ROW_HEIGHT;
            m.autoCollectButton = Button(c, "AutoCollectButton", 0, y);
        });
}

void BeachSellerModalControl::Awake() {
    OnObjectCreated();
    Translator& tr = Translator::Instance();
    SetHeadline("Quenchola Seller");
    Set(nextIncomeText, tr.T("Next income:"));
    Set(idleCashName, tr.T("Idle income"));
    Set(beachFactorName, tr.T("Beach level"));
    Set(priceFactorName, tr.T("Price"));
    Set(adFactorName, tr.T("Advertisement campaign"));
    Set(totalIncomeName, tr.T("Total income"));
}

}  // namespace game
