/*
 * Builds the beach scene in code and switches its parts by the chain's reveal flags. Build creates
 * the decorations hidden, then the slot machine, the seller's figure and the dialog templates;
 * Initialize later shows what the flags allow. The slot machine also depends on a game-wide
 * switch, which is followed by subscription, while the other flags are read once.
 */
#include "entities/beach/QuencholaBeachControl.h"

#include "entities/beach/BeachEnvironment.h"
#include "entities/beach/BeachSellerModalControl.h"
#include "entities/beach/BeachUpgradeModalControl.h"
#include "entities/beach/QuencholaSellerPersonControl.h"
#include "ui/localisation/GenericText.h"
#include "ui/widgets/GenericButton.h"
#include "ui/widgets/PrefabSource.h"
#include "ui/widgets/WidgetBuilders.h"

namespace game {

namespace {

using Flag = BeachEnvironment::BeachFlag;

// Decorations start hidden, so nothing shows before Initialize has read the flags.
engine::GameObject* AddDecoration(engine::GameObject& root, const char* name, engine::Vector2 anchor) {
    engine::GameObject& o = widgets::AddSized(root, name, {120, 120}, anchor);
    o.SetActive(false);
    return &o;
}

// A flag that does not exist, as when the chain or its onboarding is absent, counts as not
// revealed.
bool FlagOf(const PcId& pcId, Flag flag) {
    Bool* value = BeachEnvironments::Current().RevealFlag(pcId, flag);
    return value && value->Value();
}

}  // namespace

QuencholaBeachControl* QuencholaBeachControl::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<QuencholaBeachControl>();
    view->streetLamps = AddDecoration(root, "StreetLamps", {0.1f, 0.7f});
    view->sunshades = AddDecoration(root, "Sunshades", {0.3f, 0.5f});
    view->ball = AddDecoration(root, "Ball", {0.5f, 0.3f});
    view->beachSign = AddDecoration(root, "BeachSign", {0.9f, 0.7f});
    view->beachPeople = AddDecoration(root, "BeachPeople", {0.4f, 0.4f});
    // The button and the chip counter are children of this object, so hiding the slot machine
    // hides them as well.
    engine::GameObject* slot = AddDecoration(root, "SlotMachine", {0.85f, 0.4f});
    view->slotMachine = slot;
    view->slotmachineButton = widgets::BuildSimpleButton(widgets::AddSized(*slot, "SlotmachineButton", {120, 120}),
                                                         GenericButton::ButtonType::OpenMiniGame);
    view->chipCounter = widgets::AddText(widgets::AddSized(*slot, "ChipCounter", {120, 40}, {0.5f, 1.0f}), "000", 28, true);
    engine::GameObject& seller = widgets::AddSized(root, "QuencholaSellerPerson", {220, 320}, {0.65f, 0.5f});
    view->quencholaSellerPersonControl = QuencholaSellerPersonControl::Build(seller);
    // The dialog templates stay inactive; the beach and the seller open copies of them.
    engine::GameObject* templates = engine::GameObject::Create("DialogTemplates", &root);
    // Switched off before the templates are built beneath it, so that neither dialog shows in the
    // scene meanwhile.
    templates->SetActive(false);
    view->beachSellerModalControl =
        PrefabSource::BuildTemplate<BeachSellerModalControl>(BeachSellerModalControl::Template(), templates);
    view->beachUpgradeModalControl =
        PrefabSource::BuildTemplate<BeachUpgradeModalControl>(BeachUpgradeModalControl::Template(), templates);
    return view;
}

// Passes the skin on to the seller's figure, which is skipped if it is gone.
void QuencholaBeachControl::InitSkin(WorldControlTypes::Skin newSkin) {
    BeachControl::InitSkin(newSkin);
    if (auto* figure = quencholaSellerPersonControl.get()) figure->InitSkin(newSkin);
}

// Reads the decoration flags at the time of the call; a flag that changes afterwards takes effect
// only through another call or a setter.
void QuencholaBeachControl::Initialize(const PcId& pcId) {
    SetActive(streetLamps, FlagOf(pcId, Flag::withStreetLamps));
    SetActive(sunshades, FlagOf(pcId, Flag::withSunshades));
    SetActive(ball, FlagOf(pcId, Flag::withBall));
    SetActive(beachSign, FlagOf(pcId, Flag::withBeachSign));
    SetBeachPeopleActive(FlagOf(pcId, Flag::withBeachPeople));
    // The callback ignores the value it is given, because SetSlotMachineActive reads the switch
    // itself, and it fetches the reveal flag anew each time. The id is captured by copy since the
    // reference may not outlive this call.
    slotmachineSwitch = BeachEnvironments::Current().SlotmachineEnabled().ChangeAsObservable(true).Subscribe(
        [this, pcId](const bool&) { SetSlotMachineActive(FlagOf(pcId, Flag::withSlotMachine)); });
}

void QuencholaBeachControl::SetSlotMachineActive(bool active) {
    // Both conditions must hold, so a caller that passes true cannot show the machine while the
    // feature is off.
    SetActive(slotMachine, active && BeachEnvironments::Current().SlotmachineEnabled().Value());
}

SellerPersonControl* QuencholaBeachControl::GetSellerPersonControl() const {
    return quencholaSellerPersonControl.get();
}

GenericButton* QuencholaBeachControl::GetSlotmachineButton() const { return slotmachineButton.get(); }

BeachSellerModalControl* QuencholaBeachControl::GetBeachSellerModalControl() const {
    return beachSellerModalControl.get();
}

BeachUpgradeModalControl* QuencholaBeachControl::GetBeachUpgradeModalControl() const {
    return beachUpgradeModalControl.get();
}

std::string QuencholaBeachControl::ChipCounterText(int64_t chips) {
    std::string text = std::to_string(chips);
    // Pads short counts with leading zeros to three characters: 7 becomes 007 and 42 becomes 042,
    // while 1234 stays whole. The counter is built with 000, which matches the text for zero.
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return text;
}

void QuencholaBeachControl::SetChipCounter(int64_t chips) {
    // Does nothing when the counter's text is not there.
    if (GenericText* t = chipCounter.get()) t->SetText(ChipCounterText(chips));
}

}  // namespace game
