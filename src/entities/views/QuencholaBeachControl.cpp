/*
 * Assembles the beach from sprites, figures, buttons and dialog templates, then shows or hides its
 * parts by the chain's reveal flags. Build creates the objects and stores weak references to those
 * changed later; Initialize reads the flags for a chain and subscribes to the slot-machine switch,
 * and InitSkin passes a skin number to the figures. The slot machine needs both its flag and the
 * switch, which SetSlotMachineActive combines. The getters hand out the stored references and can
 * return null.
 */
#include "entities/views/QuencholaBeachControl.h"

#include "entities/beach/BeachEnvironment.h"
#include "entities/views/BeachSellerModalControl.h"
#include "entities/views/BeachUpgradeModalControl.h"
#include "entities/views/QuencholaSellerPersonControl.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Renderer.h"
#include "entities/views/CashLauncher.h"
#include "entities/views/ViewSprites.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/PrincipalSkinner.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

namespace {

using Flag = BeachEnvironment::BeachFlag;

// A decoration at its place on the beach, hidden until the onboarding reveals it.
engine::GameObject* AddDecoration(engine::GameObject& root, const char* name, engine::Vector2 at,
                                  const std::string& sprite, engine::Vector2 size, engine::Color color) {
    engine::GameObject* o = engine::GameObject::Create(name, &root);
    o->transform().localPosition = {at.x, at.y, 0};
    views::AddSprite(*o, sprite, size, color);
    o->SetActive(false);
    return o;
}

// A beach figure whose look follows the chain's skin.
PrincipalSkinner* AddSkinnedFigure(engine::GameObject& parent, const char* name, engine::Vector2 at,
                                   const std::string& prefix, engine::Vector2 size, engine::Color color) {
    engine::GameObject* o = engine::GameObject::Create(name, &parent);
    o->transform().localPosition = {at.x, at.y, 0};
    // The figure starts with the sprite numbered 0. The skinner takes the same prefix for the
    // others, so sprite names must be the prefix followed by the skin number.
    return views::AddSkinner(*o, views::AddSprite(*o, prefix + "0", size, color, 1), prefix);
}

bool FlagOf(const PcId& pcId, Flag flag) {
    // A chain without such a flag gives null, which counts as not revealed.
    Bool* value = BeachEnvironments::Current().RevealFlag(pcId, flag);
    return value && value->Value();
}

}  // namespace

QuencholaBeachControl* QuencholaBeachControl::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<QuencholaBeachControl>();
    // The sand, and the sea behind it.
    views::AddSprite(root, "Beach/sea", {1.6f, 0.25f}, {0.3f, 0.6f, 0.95f, 1}, -6)->gameObject().transform().localPosition =
        {0, 0.27f, 0};
    views::AddSprite(root, "Beach/sand", {1.6f, 0.6f}, {0.98f, 0.88f, 0.6f, 1}, -5)->gameObject().transform().localPosition =
        {0, -0.15f, 0};
    view->streetLamps = AddDecoration(root, "StreetLamps", {-0.7f, 0.05f}, "Beach/street_lamps", {0.05f, 0.4f},
                                      {0.4f, 0.4f, 0.45f, 1});
    view->sunshades = AddDecoration(root, "Sunshades", {-0.45f, -0.05f}, "Beach/sunshades", {0.3f, 0.2f},
                                    {1.0f, 0.45f, 0.45f, 1});
    view->ball = AddDecoration(root, "Ball", {-0.2f, -0.35f}, "Beach/ball", {0.08f, 0.08f}, {1, 1, 1, 1});
    view->beachSign = AddDecoration(root, "BeachSign", {0.65f, 0.0f}, "Beach/beach_sign", {0.2f, 0.15f},
                                    {0.75f, 0.55f, 0.35f, 1});
    // The two people share a hidden parent, so one SetActive reveals both. The girl's offset is
    // relative to it: her x on the beach is -0.35 + 0.13 = -0.22.
    engine::GameObject* people = engine::GameObject::Create("BeachPeople", &root);
    people->transform().localPosition = {-0.35f, -0.25f, 0};
    people->SetActive(false);
    view->beachPeople = people;
    view->beachBoySkinner =
        AddSkinnedFigure(*view->beachPeople.get(), "BeachBoy", {0, 0}, "Beach/beach_boy_", {0.1f, 0.2f},
                         {0.95f, 0.7f, 0.5f, 1});
    view->beachGirlSkinner =
        AddSkinnedFigure(*view->beachPeople.get(), "BeachGirl", {0.13f, 0}, "Beach/beach_girl_", {0.1f, 0.2f},
                         {0.95f, 0.6f, 0.7f, 1});
    engine::GameObject* rocket = engine::GameObject::Create("RocketLauncher", &root);
    rocket->transform().localPosition = {0.45f, 0.1f, 0};
    views::AddSprite(*rocket, "Beach/rocket_launcher", {0.08f, 0.2f}, {0.8f, 0.3f, 0.3f, 1});
    // The animator and its state come before the launcher, because LoopingDecoration looks for an
    // animator on its own object while its reference is still unset.
    auto* rocketAnimator = rocket->AddComponent<engine::Animator>();
    rocketAnimator->AddState(RocketLauncher::STATE, 2.0f, 0, true);
    rocket->AddComponent<RocketLauncher>()->animator = rocketAnimator;
    // On the beach's left, clear of the seller, whose button reaches over the right half.
    engine::GameObject* slot = AddDecoration(root, "SlotMachine", {-0.5f, -0.2f}, "Beach/slot_machine",
                                             {0.2f, 0.28f}, {0.95f, 0.8f, 0.2f, 1});
    view->slotMachine = slot;
    // The button and the chip counter are children of the slot machine and disappear with it.
    view->slotmachineButton = widgets::BuildSimpleButton(widgets::AddSized(*slot, "SlotmachineButton", {120, 120}),
                                                         GenericButton::ButtonType::OpenMiniGame);
    // Just over the button: an anchor on the beach's top edge would put the count on the floor above.
    view->chipCounter = widgets::AddText(widgets::AddPlaced(*slot, "ChipCounter", {120, 40}, 0, 80), "000", 28, true);
    engine::GameObject* stand = engine::GameObject::Create("SellerStand", &root);
    stand->transform().localPosition = {0.05f, -0.2f, 0};
    view->beachTableSkinner = AddSkinnedFigure(*stand, "BeachTable", {0, -0.05f}, "Beach/beach_table_", {0.3f, 0.12f},
                                               {0.7f, 0.45f, 0.3f, 1});
    engine::GameObject& seller = widgets::AddSized(*stand, "QuencholaSellerPerson", {220, 320}, {0.65f, 0.5f});
    view->quencholaSellerPersonControl = QuencholaSellerPersonControl::Build(seller);
    // The dialog templates stay inactive; the beach and the seller open copies of them.
    engine::GameObject* templates = engine::GameObject::Create("DialogTemplates", &root);
    // Switched off before the templates are built below it, so they are not active in between.
    templates->SetActive(false);
    view->beachSellerModalControl =
        PrefabSource::BuildTemplate<BeachSellerModalControl>(BeachSellerModalControl::Template(), templates);
    view->beachUpgradeModalControl =
        PrefabSource::BuildTemplate<BeachUpgradeModalControl>(BeachUpgradeModalControl::Template(), templates);
    return view;
}

void QuencholaBeachControl::InitSkin(WorldControlTypes::Skin newSkin) {
    // The base class handles the skin first. The loop then goes over pointers to the references,
    // so no reference is copied.
    BeachControl::InitSkin(newSkin);
    for (const auto* skinner : {&beachBoySkinner, &beachGirlSkinner, &beachTableSkinner}) {
        if (PrincipalSkinner* s = skinner->get()) s->ShowSkin(static_cast<int>(newSkin));
    }
    if (auto* figure = quencholaSellerPersonControl.get()) figure->InitSkin(newSkin);
}

void QuencholaBeachControl::Initialize(const PcId& pcId) {
    SetActive(streetLamps, FlagOf(pcId, Flag::withStreetLamps));
    SetActive(sunshades, FlagOf(pcId, Flag::withSunshades));
    SetActive(ball, FlagOf(pcId, Flag::withBall));
    SetActive(beachSign, FlagOf(pcId, Flag::withBeachSign));
    SetBeachPeopleActive(FlagOf(pcId, Flag::withBeachPeople));
    // The callback ignores the new value: SetSlotMachineActive reads the switch itself, and the
    // reveal flag is read anew on a change, so a reveal made since Initialize counts. pcId is
    // captured by value because the callback outlives this call. Initialising again replaces the
    // stored subscription.
    slotmachineSwitch = BeachEnvironments::Current().SlotmachineEnabled().ChangeAsObservable(true).Subscribe(
        [this, pcId](const bool&) { SetSlotMachineActive(FlagOf(pcId, Flag::withSlotMachine)); });
}

void QuencholaBeachControl::SetSlotMachineActive(bool active) {
    // A revealed slot machine stays hidden while the switch is off; turning the switch on brings
    // it back through the subscription made in Initialize.
    SetActive(slotMachine, active && BeachEnvironments::Current().SlotmachineEnabled().Value());
}

SellerPersonControl* QuencholaBeachControl::GetSellerPersonControl() const {
    // The conversion to SellerPersonControl needs the derived type's full definition, which the
    // header merely forward-declares.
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
    // 7 becomes 007 and 42 becomes 042, while 1234 stays as it is. The size check also keeps the
    // unsigned subtraction from wrapping for longer numbers.
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return text;
}

void QuencholaBeachControl::SetChipCounter(int64_t chips) {
    // The text is written even while the slot machine is hidden, so the count is current when it
    // appears.
    if (GenericText* t = chipCounter.get()) t->SetText(ChipCounterText(chips));
}

}  // namespace game
