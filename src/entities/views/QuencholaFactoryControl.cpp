/*
 * Assembles the factory view and makes its machines work together. Build creates the parts and
 * keeps references to them, InitSkin spreads the skin number over their skinners, and Initialize
 * shows what the onboarding has unlocked. InitSkin has to come before Initialize, which uses the
 * stored skin for the backdrop. DoMixingAnimation starts a coroutine that goes from the feeders to
 * the blender and on to the pour, while the filling, truck and collecting calls go straight to the
 * shipping part. The animations check their references, so a lost machine drops out without
 * stopping the others.
 */
#include "entities/views/QuencholaFactoryControl.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Renderer.h"
#include "entities/views/GlimberryFunnelControl.h"
#include "entities/views/QuencholaBlender.h"
#include "entities/views/QuencholaWaterControl.h"
#include "entities/views/ShipProducts.h"
#include "entities/views/QuencholaFarmBackground.h"
#include "entities/views/ViewSprites.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "supervisors/views/QuencholaSupervisor.h"
#include "ui/views/hud/NotificationBar.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/ProgressbarControl.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

// Build registers input_count_0 to input_count_4 by this count, so a further skin needs it raised
// and another sprite added.
constexpr int SKIN_COUNT = 5;

GenericText* AddLabel(engine::GameObject& root, const char* name, engine::Vector2 anchor) {
    engine::GameObject& o = widgets::AddSized(root, name, {160, 48}, anchor);
    return widgets::AddText(o, "0", 32, true);
}

// A storage text on its own panel, so the onboarding can hide both.
GenericText* AddPanelLabel(engine::GameObject& root, const char* panelName, const char* name, engine::Vector2 anchor,
                           engine::WeakRef<engine::GameObject>& panel) {
    engine::GameObject& o = widgets::AddSized(root, panelName, {160, 48}, anchor);
    // Filled before the label is added, so the caller can hang more on the panel, as Build does
    // with the fruit icon.
    panel = &o;
    return AddLabel(o, name, {0.5f, 0.5f});
}

// A part of the factory at a place of its own under the view's object.
engine::GameObject* AddPart(engine::GameObject& root, const char* name, engine::Vector2 at) {
    engine::GameObject* part = engine::GameObject::Create(name, &root);
    part->transform().localPosition = {at.x, at.y, 0};
    return part;
}

engine::GameObject* AddDecoration(engine::GameObject& root, const char* name, engine::Vector2 at,
                                  const std::string& sprite, engine::Vector2 size, engine::Color color) {
    engine::GameObject* part = AddPart(root, name, at);
    views::AddSprite(*part, sprite, size, color);
    return part;
}

// A flag that was never created counts as not set.
bool IsSet(const std::unique_ptr<BoolFromSavegame>& flag) { return flag && flag->Value(); }

// Raises the part's position by half its own vertical scale: a part at y = -0.25 with a scale of
// 0.2 yields -0.25 + 0.1 = -0.15. Without a part the result is a default vector, not an error.
engine::Vector3 TopOf(const engine::GameObject* part) {
    if (!part) return {};
    engine::Vector3 at = part->transform().Position();
    at.y += part->transform().localScale.y / 2;
    return at;
}

// Takes the base class because the input icon uses the UI skinner and the machines the sprite
// skinner; an unset skinner is skipped.
void ShowSkin(PrincipalSkinnerBase* skinner, WorldControlTypes::Skin skin) {
    if (skinner) skinner->ShowSkin(static_cast<int>(skin));
}

}  // namespace

// Build hides none of the parts itself, so Initialize has to follow before the view matches the
// onboarding's progress. Positions given to AddPart are relative to the root.
QuencholaFactoryControl* QuencholaFactoryControl::Build(engine::GameObject& root) {
    using engine::GameObject;
    auto* view = root.AddComponent<QuencholaFactoryControl>();
    // The backdrop across the scene's width, coloured at the reveal.
    GameObject* backdrop = AddPart(root, "FarmBackground", {0, -0.05f});
    backdrop->transform().localScale = {6.0f, 0.85f, 1};
    view->farmBackground = QuencholaFarmBackground::Build(*backdrop);
    // The factory hall behind its machines.
    views::AddSprite(root, "Factory/factory_hall", {2.2f, 0.85f}, {0.75f, 0.7f, 0.62f, 1}, -5)
        ->gameObject().transform().localPosition = {-0.45f, -0.05f, 0};

    view->fruitStorageText =
        AddPanelLabel(root, "FruitTextPanel", "FruitStorageText", {0.2f, 0.8f}, view->fruitTextPanel);
    // The icon hangs on the panel, so SetFruitFeederActive hides it together with the text.
    engine::GameObject& fruitIcon = widgets::AddSized(*view->fruitTextPanel.get(), "InputCountIcon", {40, 40}, {0, 0.5f});
    engine::Image* fruitIconImage = widgets::AddImage(fruitIcon, "Factory/input_count_0");
    auto* inputSkins = fruitIcon.AddComponent<PrincipalSkinnerUI>();
    inputSkins->spriteSlots = {fruitIconImage};
    // Entry i maps skin number i to one sprite for the single slot, so the number InitSkin casts
    // from the enum selects it directly.
    for (int i = 0; i < SKIN_COUNT; ++i) {
        inputSkins->skinList.push_back("input_count_" + std::to_string(i));
        inputSkins->skinAssignments.push_back({i, {engine::Sprites::Load("Factory/input_count_" + std::to_string(i))}});
    }
    view->inputCountSkinner = inputSkins;
    view->waterStorageText =
        AddPanelLabel(root, "WaterTextPanel", "WaterStorageText", {0.2f, 0.2f}, view->waterTextPanel);
    view->quencholaStorageText =
        AddPanelLabel(root, "QuencholaTextPanel", "QuencholaStorageText", {0.8f, 0.5f}, view->quencholaTextPanel);
    view->levelCountText = AddLabel(root, "LevelCountText", {0.1f, 0.5f});
    view->statusButton =
        widgets::BuildSimpleButton(widgets::AddSized(root, "StatusButton", {96, 96}, {0.1f, 0.8f}),
                                   ButtonType::ProductionStatusButton);
    view->updateNotification = NotificationControl::Build(*view->statusButton->gameObject().Parent());
    // The button kinds have none for a manual batch.
    view->operationButton =
        widgets::BuildSimpleButton(widgets::AddSized(root, "OperationButton", {96, 96}, {0.5f, 0.2f}),
                                   ButtonType::NotDefined);

    view->funnel = GlimberryFunnelControl::Build(*AddPart(root, "Funnel", {-1.25f, 0.15f}));
    view->water = QuencholaWaterControl::Build(*AddPart(root, "Water", {-1.25f, -0.25f}));
    view->blender = QuencholaBlender::Build(*AddPart(root, "Blender", {-0.65f, 0.0f}));
    GameObject* shippingPart = AddPart(root, "Shipping", {-0.05f, -0.3f});
    view->shipping = ShipProducts::Build(*shippingPart);
    // The path relies on the names that ShipProducts::Build gives its children. If nothing is
    // found, conveyorSkinner stays unset and InitSkin passes over the conveyor.
    GameObject* conveyor = shippingPart->Find("Container/Conveyor");
    if (conveyor) {
        view->conveyorSkinner = views::AddSkinner(*conveyor, conveyor->GetComponentInChildren<engine::SpriteRenderer>(true),
                                                  "Factory/conveyor_");
    }
    GameObject* output = AddPart(root, "OutputIcon", {-0.15f, 0.15f});
    view->outputIconSkinner =
        views::AddSkinner(*output, views::AddSprite(*output, "Factory/output_icon_0", {0.18f, 0.18f}), "Factory/output_icon_");

    view->laboratoryTable = AddDecoration(root, "LaboratoryTable", {-0.95f, -0.35f}, "Factory/laboratory_table",
                                          {0.25f, 0.12f}, {0.8f, 0.8f, 0.8f, 1});
    view->tower = AddDecoration(root, "Tower", {0.45f, 0.05f}, "Factory/tower", {0.15f, 0.6f}, {0.7f, 0.5f, 0.4f, 1});
    view->glimberryGraffiti = AddPart(root, "GlimberryGraffiti", {0.1f, 0.25f});
    view->graffitiSkinner = views::AddSkinner(
        *view->glimberryGraffiti.get(),
        views::AddSprite(*view->glimberryGraffiti.get(), "Factory/graffiti_0", {0.35f, 0.12f}, {0.9f, 0.5f, 0.9f, 1}),
        "Factory/graffiti_");
    view->recipePipes = AddDecoration(root, "RecipePipes", {-0.95f, 0.3f}, "Factory/recipe_pipes", {0.5f, 0.05f},
                                      {0.5f, 0.5f, 0.55f, 1});

    // A copy of the template is placed under the root. The supervisor component must sit on the
    // copy's top object for GetComponent to find it.
    GameObject* figure =
        GameObject::Instantiate(QuencholaSupervisor::Template(ButtonType::ProductionManagerStatusButton), &root);
    // At the hall's left end, small enough to leave the machines in sight.
    figure->transform().localPosition = {-1.85f, 0, 0};
    figure->transform().localScale = {0.45f, 0.45f, 1};
    view->supervisorPerson = figure->GetComponent<QuencholaSupervisor>();
    return view;
}

void QuencholaFactoryControl::InitSkin(WorldControlTypes::Skin newSkin) {
    skin = newSkin;
    ShowSkin(inputCountSkinner.get(), skin);
    ShowSkin(outputIconSkinner.get(), skin);
    ShowSkin(conveyorSkinner.get(), skin);
    if (QuencholaBlender* b = blender.get()) b->SetSkin(skin);
    ShowSkin(graffitiSkinner.get(), skin);
    if (GlimberryFunnelControl* f = funnel.get()) {
        if (GlimberryStreamControl* streams = f->streamControl.get()) {
            for (const auto& skinner : streams->streamSkinners) ShowSkin(skinner.get(), skin);
        }
    }
}

void QuencholaFactoryControl::Initialize(const StandardPCOnboarding& onboarding) {
    // Sets mixerIsActive, which the two feeder calls below pass on to their pipes.
    SetMixerActive(IsSet(onboarding.withMixer));
    SetFruitFeederActive(IsSet(onboarding.withFruitFeeder));
    SetWaterFeederActive(IsSet(onboarding.withWaterFeeder));
    // Comes after SetMixerActive, so this flag decides about the operation button: with the mixer
    // unlocked but not the filling machine, the button ends up hidden.
    SetFillingMachineActive(IsSet(onboarding.withFillingMachine));
    // The truck's flag is not applied: the truck shows with the filling machine.
    views::SetActive(glimberryGraffiti, IsSet(onboarding.withGraffiti));
    views::SetActive(recipePipes, IsSet(onboarding.withRecipePipes));
    views::SetActive(laboratoryTable, IsSet(onboarding.withLaboratoryTable));
    if (ProgressbarControl* bar = GetProgressBar()) bar->SetText("");
    if (QuencholaFarmBackground* background = farmBackground.get()) background->SetLayerNumber(BACKGROUND_LAYER, skin);
}

void QuencholaFactoryControl::SetMixerActive(bool active) {
    // Remembered because the feeders can be switched later, and their pipes depend on the mixer.
    mixerIsActive = active;
    if (QuencholaBlender* b = blender.get()) views::SetActive(b->container, active);
    if (GlimberryFunnelControl* f = funnel.get()) f->ShowPipe(active);
    if (QuencholaWaterControl* w = water.get()) w->ShowPipe(active);
    if (SimpleButton* b = operationButton.get()) b->gameObject().SetActive(active);
}

void QuencholaFactoryControl::SetFruitFeederActive(bool active) {
    if (GlimberryFunnelControl* f = funnel.get()) {
        // The pipe follows the mixer, and Show affects the container alone: with the mixer on,
        // switching the feeder off leaves the pipe visible.
        f->ShowPipe(mixerIsActive);
        f->Show(active);
    }
    views::SetActive(fruitTextPanel, active);
}

void QuencholaFactoryControl::SetWaterFeederActive(bool active) {
    if (QuencholaWaterControl* w = water.get()) {
        // Same rule as for the fruit feeder: if water is unlocked before the mixer, the pipe waits
        // for SetMixerActive(true).
        w->ShowPipe(mixerIsActive);
        w->Show(active);
    }
    views::SetActive(waterTextPanel, active);
}

void QuencholaFactoryControl::SetFillingMachineActive(bool active) {
    if (ShipProducts* s = shipping.get()) s->Show(active);
    if (SimpleButton* b = operationButton.get()) b->gameObject().SetActive(active);
}

void QuencholaFactoryControl::SetGraffitiActive(bool active) { views::SetActive(glimberryGraffiti, active); }
void QuencholaFactoryControl::SetRecipePipesActive(bool active) { views::SetActive(recipePipes, active); }
void QuencholaFactoryControl::SetLaboratoryTableActive(bool active) { views::SetActive(laboratoryTable, active); }
void QuencholaFactoryControl::SetTowerActive(bool active) { views::SetActive(tower, active); }

engine::Vector3 QuencholaFactoryControl::GetWaterFeederPosition() const {
    QuencholaWaterControl* w = water.get();
    return TopOf(w ? w->GetWaterFeeder() : nullptr);
}

engine::Vector3 QuencholaFactoryControl::GetFruitFeederPosition() const {
    GlimberryFunnelControl* f = funnel.get();
    // Measured at the funnel's root object, not its container, so hiding the feeder does not
    // change the position.
    return TopOf(f ? &f->gameObject() : nullptr);
}

engine::Vector3 QuencholaFactoryControl::GetMixerPosition() const {
    QuencholaBlender* b = blender.get();
    return TopOf(b ? &b->gameObject() : nullptr);
}

void QuencholaFactoryControl::SetLevelCounter(int32_t level) {
    if (auto* t = levelCountText.get()) t->SetText(std::to_string(level));
}

void QuencholaFactoryControl::SetNotificationCounter(int32_t count) {
    if (NotificationControl* badge = updateNotification.get()) badge->SetNotificationCounter(count);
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

GenericButton* QuencholaFactoryControl::GetStatusButton() const { return statusButton.get(); }
GenericButton* QuencholaFactoryControl::GetOperationButton() const { return operationButton.get(); }

ProgressbarControl* QuencholaFactoryControl::GetProgressBar() const {
    ShipProducts* s = shipping.get();
    // The bar belongs to the shipping part; callers must expect null when the part or the bar is
    // gone.
    return s ? s->shippingProgress.get() : nullptr;
}

int64_t QuencholaFactoryControl::DelayMilliseconds(float seconds) {
    // The negated comparison also catches NaN, for which seconds <= 0 would be false. Other values
    // are rounded to the nearest millisecond: 0.25 gives 250 and 1.2346 gives 1235.
    if (!(seconds > 0)) return 0;
    return static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1000.0));
}

void QuencholaFactoryControl::DoMixingAnimation(float seconds) {
    // Owned by the view: it ends without effect when the view goes away.
    if (!gameObject().activeInHierarchy()) return;
    // An inactive view has returned above, so a batch started out of sight plays nothing, not even
    // later.
    StartCoroutine(MixingSequence(seconds));
}

// Times are shares of the whole batch: the feed starts at 0, the mixing at FEED_SHARE * seconds
// and the pour at (FEED_SHARE + OUTPUT_WAIT_SHARE) * seconds. The second wait counts from the
// start of the mixing and is independent of MIXING_SHARE, the length of the mix itself.
engine::Task<void> QuencholaFactoryControl::MixingSequence(float seconds) {
    if (GlimberryFunnelControl* f = funnel.get()) f->DoStreamAnimation(FEED_SHARE * seconds);
    if (QuencholaWaterControl* w = water.get()) w->DoWaterOutAnimation(FEED_SHARE * seconds);
    // Rounded to whole milliseconds and turned back into seconds for Delay; a duration of zero or
    // less becomes a wait of 0.
    co_await engine::Delay(static_cast<double>(DelayMilliseconds(FEED_SHARE * seconds)) / 1000.0);
    // Looked up again after the wait, because the blender can disappear while the coroutine is
    // suspended.
    if (QuencholaBlender* b = blender.get()) b->DoMixingAnimation(MIXING_SHARE * seconds);
    co_await engine::Delay(static_cast<double>(DelayMilliseconds(OUTPUT_WAIT_SHARE * seconds)) / 1000.0);
    if (QuencholaBlender* b = blender.get()) b->DoQuencholaOutAnimation(OUTPUT_SHARE * seconds);
}

void QuencholaFactoryControl::DoFillingAnimation(float seconds) {
    // Filling, truck and collecting run on the shipping part without waiting for the mixing
    // sequence, so the caller has to time them.
    if (ShipProducts* s = shipping.get()) s->DoBendAnimation(seconds);
}

void QuencholaFactoryControl::DoTruckAnimation(float seconds) {
    if (ShipProducts* s = shipping.get()) s->DoTruckAnimation(seconds);
}

void QuencholaFactoryControl::DoCollectingAnimation(const std::string& text) {
    if (ShipProducts* s = shipping.get()) s->DoCollectingAnimation(text);
}

void QuencholaFactoryControl::DoPumpAnimation() {
    if (QuencholaWaterControl* w = water.get()) w->DoPumpInAnimation(1);
}

}  // namespace game
