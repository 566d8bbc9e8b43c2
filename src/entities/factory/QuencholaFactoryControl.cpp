/*
 * Builds the factory's scene objects under one root and switches, labels and animates them. Build
 * creates the tree and keeps references to the parts, Initialize then shows or hides them by the
 * onboarding flags, and the setters and animation methods change single parts later. Mixer,
 * feeders and filling machine share the pipes, the operation button and mixerIsActive, so the
 * order in which their setters run matters. The references may be empty, in which case most calls
 * simply do nothing.
 */
#include "entities/factory/QuencholaFactoryControl.h"

#include "onboarding/steps/StandardPCOnboarding.h"
#include "supervisors/QuencholaSupervisor.h"
#include "ui/localisation/GenericText.h"
#include "ui/widgets/GenericButton.h"
#include "ui/widgets/ProgressbarController.h"
#include "ui/widgets/WidgetBuilders.h"

namespace game {
namespace {

// The label starts at "0" and keeps that text until a setter replaces it.
GenericText* AddLabel(engine::GameObject& root, const char* name, engine::Vector2 anchor) {
    engine::GameObject& o = widgets::AddSized(root, name, {160, 48}, anchor);
    return widgets::AddText(o, "0", 32, true);
}

// A storage text on its own panel, so the onboarding can hide both.
GenericText* AddPanelLabel(engine::GameObject& root, const char* panelName, const char* name, engine::Vector2 anchor,
                           engine::WeakRef<engine::GameObject>& panel) {
    engine::GameObject& o = widgets::AddSized(root, panelName, {160, 48}, anchor);
    // Hands the panel back through the reference, so it can be switched as a whole later; the
    // label sits in its centre.
    panel = &o;
    return AddLabel(o, name, {0.5f, 0.5f});
}

// With a null state the animator gets none here. The blender is built that way and is driven by
// parameters and a trigger.
engine::Animator* AddAnimator(engine::GameObject& root, const char* name, const char* state) {
    engine::GameObject* o = engine::GameObject::Create(name, &root);
    auto* animator = o->AddComponent<engine::Animator>();
    if (state) animator->AddState(state, 1.0f);
    return animator;
}

void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

// A flag that does not exist counts as off, so its part stays hidden.
bool IsSet(const std::unique_ptr<BoolFromSavegame>& flag) { return flag && flag->Value(); }

// A zero-length phase must not turn into an endless speed.
float SpeedFor(float clipSeconds, float seconds) { return seconds > 0 ? clipSeconds / seconds : 1.0f; }

}  // namespace

// The component is added to the root first, because the parts created afterwards are stored in it.
// The names and states given here are also used elsewhere: DoFillingAnimation and DoTruckAnimation
// play their states by the same strings.
QuencholaFactoryControl* QuencholaFactoryControl::Build(engine::GameObject& root) {
    using engine::GameObject;
    auto* view = root.AddComponent<QuencholaFactoryControl>();
    view->fruitStorageText =
        AddPanelLabel(root, "FruitTextPanel", "FruitStorageText", {0.2f, 0.8f}, view->fruitTextPanel);
    view->waterStorageText =
        AddPanelLabel(root, "WaterTextPanel", "WaterStorageText", {0.2f, 0.2f}, view->waterTextPanel);
    view->quencholaStorageText =
        AddPanelLabel(root, "QuencholaTextPanel", "QuencholaStorageText", {0.8f, 0.5f}, view->quencholaTextPanel);
    view->levelCountText = AddLabel(root, "LevelCountText", {0.1f, 0.5f});
    view->statusButton =
        widgets::BuildSimpleButton(widgets::AddSized(root, "StatusButton", {96, 96}, {0.1f, 0.8f}),
                                   ButtonType::ProductionStatusButton);
    // The button kinds have none for a manual batch.
    view->operationButton =
        widgets::BuildSimpleButton(widgets::AddSized(root, "OperationButton", {96, 96}, {0.5f, 0.2f}),
                                   ButtonType::NotDefined);

    GameObject* funnel = GameObject::Create("Funnel", &root);
    view->funnelContainer = funnel;
    // The pipe is a child of the funnel but is kept separately, since it follows the mixer while
    // the funnel follows the fruit feeder. The water pipe below works the same way.
    view->funnelPipe = GameObject::Create("Pipe", funnel);
    GameObject* water = GameObject::Create("Water", &root);
    view->waterContainer = water;
    GameObject::Create("WaterFeeder", water);
    view->waterPipe = GameObject::Create("Pipe", water);
    view->blenderAnimator = AddAnimator(root, "Blender", nullptr);
    // The container is the object that carries the animator, so SetMixerActive switches the
    // blender together with its animation.
    view->blenderContainer = &view->blenderAnimator->gameObject();
    GameObject::Create("Pipe", view->blenderContainer.get());

    // Conveyor, truck and progress bar hang under this one object, which lets
    // SetFillingMachineActive switch them together.
    GameObject* shipping = GameObject::Create("Shipping", &root);
    view->shippingContainer = shipping;
    view->conveyorAnimator = AddAnimator(*shipping, "Conveyor", "ConveyorAnimation");
    view->truckAnimator = AddAnimator(*shipping, "Truck", "truck_driving");
    GameObject* bar = GameObject::Instantiate(ProgressbarController::Template(), shipping);
    view->shippingProgress = bar->GetComponent<ProgressbarControl>();

    view->laboratoryTable = GameObject::Create("LaboratoryTable", &root);
    view->tower = GameObject::Create("Tower", &root);
    view->glimberryGraffiti = GameObject::Create("GlimberryGraffiti", &root);
    view->recipePipes = GameObject::Create("RecipePipes", &root);

    GameObject* figure =
        GameObject::Instantiate(QuencholaSupervisor::Template(ButtonType::ProductionManagerStatusButton), &root);
    view->supervisorPerson = figure->GetComponent<QuencholaSupervisor>();
    return view;
}

void QuencholaFactoryControl::Start() {
    if (ProgressbarControl* bar = shippingProgress.get()) bar->SetText("");
}

// Applies the onboarding state in a fixed order. The mixer comes first because both feeder setters
// read mixerIsActive. The filling machine comes after it because both set the operation button and
// the later call wins: with the mixer on and the filling machine off, the button ends up hidden.
void QuencholaFactoryControl::Initialize(const StandardPCOnboarding& onboarding) {
    SetMixerActive(IsSet(onboarding.withMixer));
    SetFruitFeederActive(IsSet(onboarding.withFruitFeeder));
    SetWaterFeederActive(IsSet(onboarding.withWaterFeeder));
    SetFillingMachineActive(IsSet(onboarding.withFillingMachine));
    // The truck's flag is not applied: the truck shows with the filling machine.
    SetGraffitiActive(IsSet(onboarding.withGraffiti));
    SetRecipePipesActive(IsSet(onboarding.withRecipePipes));
    SetLaboratoryTableActive(IsSet(onboarding.withLaboratoryTable));
    if (ProgressbarControl* bar = shippingProgress.get()) bar->SetText("");
}

void QuencholaFactoryControl::SetMixerActive(bool active) {
    // Remembered for the feeder setters, which apply it to their pipes again.
    mixerIsActive = active;
    SetActive(blenderContainer, active);
    SetActive(funnelPipe, active);
    SetActive(waterPipe, active);
    if (SimpleButton* b = operationButton.get()) b->gameObject().SetActive(active);
}

void QuencholaFactoryControl::SetFruitFeederActive(bool active) {
    // The pipe takes the mixer's state, not this feeder's: with the feeder on and the mixer off,
    // the funnel is switched on and its pipe off.
    SetActive(funnelPipe, mixerIsActive);
    SetActive(funnelContainer, active);
    SetActive(fruitTextPanel, active);
}

void QuencholaFactoryControl::SetWaterFeederActive(bool active) {
    SetActive(waterPipe, mixerIsActive);
    SetActive(waterContainer, active);
    SetActive(waterTextPanel, active);
}

void QuencholaFactoryControl::SetFillingMachineActive(bool active) {
    SetActive(shippingContainer, active);
    // Overrides what SetMixerActive last set for the same button.
    if (SimpleButton* b = operationButton.get()) b->gameObject().SetActive(active);
}

void QuencholaFactoryControl::SetGraffitiActive(bool active) { SetActive(glimberryGraffiti, active); }
void QuencholaFactoryControl::SetRecipePipesActive(bool active) { SetActive(recipePipes, active); }
void QuencholaFactoryControl::SetLaboratoryTableActive(bool active) { SetActive(laboratoryTable, active); }
void QuencholaFactoryControl::SetTowerActive(bool active) { SetActive(tower, active); }

void QuencholaFactoryControl::SetLevelCounter(int32_t level) {
    if (auto* t = levelCountText.get()) t->SetText(std::to_string(level));
}

void QuencholaFactoryControl::SetFruitStorageText(const GigaNumber& amount) {
    if (auto* t = fruitStorageText.get()) t->SetText(amount.ToString(true));
}

void QuencholaFactoryControl::SetWaterStorageText(const GigaNumber& amount) {
    if (auto* t = waterStorageText.get()) t->SetText(amount.ToString(true));
}

void QuencholaFactoryControl::SetQuencholaStorageText(const GigaNumber& amount) {
    if (auto* t = quencholaStorageText.get()) t->SetText(amount.ToString(true));
}

// Both getters return null when the button no longer exists, so callers have to check.
GenericButton* QuencholaFactoryControl::GetStatusButton() const { return statusButton.get(); }
GenericButton* QuencholaFactoryControl::GetOperationButton() const { return operationButton.get(); }

void QuencholaFactoryControl::DoMixingAnimation(float seconds) {
    engine::Animator* a = blenderAnimator.get();
    if (!a) return;
    // Variant and speed are set before the trigger, so the animation starts with both in place.
    a->SetInteger("glimberryFruitId", static_cast<int>(skin));
    // Speed is clip length divided by the wanted time: a mixing time of 9.3334 seconds gives 0.5,
    // half speed. It goes in as a parameter here, while conveyor and truck set the speed of the
    // whole animator.
    a->SetFloat("speed", SpeedFor(4.6667f, seconds));
    a->SetTrigger("startMixing");
}

void QuencholaFactoryControl::DoFillingAnimation(float seconds) {
    if (engine::Animator* a = conveyorAnimator.get()) {
        // The clip is stretched or squeezed to fill the given time; 7.333333 has to match the
        // clip's length in seconds, or the movement ends early or late.
        a->SetSpeed(SpeedFor(7.333333f, seconds));
        a->Play("ConveyorAnimation");
    }
}

void QuencholaFactoryControl::DoTruckAnimation(float seconds) {
    if (engine::Animator* a = truckAnimator.get()) {
        // With a 3 second clip, a trip of 6 seconds runs at speed 0.5 and one of 1.5 seconds at 2.
        // A time of 0 or below plays at normal speed.
        a->SetSpeed(SpeedFor(3.0f, seconds));
        a->Play("truck_driving");
    }
}

}  // namespace game
