/*
 * Assembles the object tree of a farm floor's view and displays the state pushed into it. Build
 * creates one object per floor look plus the shared build panel, and keeps weak references to the
 * parts that later calls change; NewInstance clones the result for a floor. SetFloorMode then
 * decides which look and whether the panel is active, while the other setters write texts and
 * animator flags. Values that arrive before Start are kept in fields, and Start writes them out
 * again.
 */
#include "entities/farm/QuencholaFarmControl.h"

#include <string>

#include "supervisors/QuencholaSupervisor.h"
#include "ui/localisation/GenericText.h"
#include "ui/widgets/GenericButton.h"
#include "ui/widgets/IconTextButton.h"
#include "ui/widgets/PrefabSource.h"
#include "ui/widgets/ProgressbarController.h"
#include "ui/widgets/WidgetBuilders.h"

namespace game {
namespace {

using Mode = BuildControl::BuildMode;

// The label shows "0" until its setter is called for the first time.
GenericText* AddLabel(engine::GameObject& root, const char* name, engine::Vector2 anchor) {
    engine::GameObject& o = widgets::AddSized(root, name, {160, 48}, anchor);
    return widgets::AddText(o, "0", 32, true);
}

// An object that is gone or was never set is skipped.
void SetActive(const engine::WeakRef<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

QuencholaFarmControl* QuencholaFarmControl::Build(engine::GameObject& root) {
    auto* view = root.AddComponent<QuencholaFarmControl>();
    view->addFarmObject = engine::GameObject::Create("AddFarm", &root);
    engine::GameObject* basic = engine::GameObject::Create("BasicFarm", &root);
    view->basicFarmObject = basic;
    view->barrierFarmObject = engine::GameObject::Create("BarrierFarm", &root);
    // The panel hangs under the root and not under one of the looks, because landscape, barrier
    // and built floor all use it.
    engine::GameObject* panelObject = engine::GameObject::Create("BuildControl", &root);
    auto* panel = panelObject->AddComponent<BuildControl>();
    // Has to exist before the buttons and the progress bar, which are created as its children.
    panel->wrapperCanvas = engine::GameObject::Create("Wrapper", panelObject);
    engine::WeakRef<IconTextButton>* slots[] = {&panel->leftButton, &panel->middleButton, &panel->rightButton};
    for (auto* slot : slots) {
        engine::GameObject* b = engine::GameObject::Instantiate(
            widgets::TemplateButtonTemplate(widgets::TemplateContent::IconText), panel->wrapperCanvas.get());
        *slot = b->GetComponent<IconTextButton>();
    }
    panel->cashIcon = engine::Sprites::Load("Icons/cash_icon");
    panel->supercashIcon = engine::Sprites::Load("Icons/Icon_Diamond2");
    panel->playIcon = engine::Sprites::Load("Icons/tv_icon");
    panel->checkIcon = engine::Sprites::Load("Icons/check_icon");
    engine::GameObject* bar = engine::GameObject::Instantiate(ProgressbarController::Template(), panel->wrapperCanvas.get());
    panel->progressbar = bar->GetComponent<ProgressbarControl>();
    view->buildControl = panel;
    view->statusButton = widgets::BuildSimpleButton(
        widgets::AddSized(*basic, "StatusButton", {96, 96}, {0.1f, 0.8f}), ButtonType::FarmStatusButton);
    // The farmer button sits below this object, so switching the object off hides farmers and
    // button together while the rest of the floor stays.
    engine::GameObject& workers = widgets::AddStretched(*basic, "Workers");
    view->workerObject = &workers;
    view->farmerButton = widgets::BuildSimpleButton(
        widgets::AddSized(workers, "FarmerButton", {96, 96}, {0.5f, 0.3f}), ButtonType::FarmWorkerButton);
    for (size_t slot = 0; slot < view->trees.size(); ++slot) {
        // Spreads the three trees evenly: slots 0, 1 and 2 stand at 0.3, 0.5 and 0.7 of the width.
        const float x = 0.3f + 0.2f * static_cast<float>(slot);
        view->trees[slot] = TreeControl::Build(
            widgets::AddSized(*basic, "Tree" + std::to_string(slot), {180, 240}, {x, 0.55f}));
    }
    view->levelCountText = AddLabel(*basic, "LevelCountText", {0.1f, 0.5f});
    view->boxText = AddLabel(*basic, "BoxText", {0.8f, 0.3f});
    // A child of the root, so the number stays visible whichever look is active.
    view->layernumberText = AddLabel(root, "LayerNumberText", {0.9f, 0.9f});
    engine::GameObject* figure = engine::GameObject::Instantiate(
        QuencholaSupervisor::Template(ButtonType::FarmManagerStatusButton), basic);
    view->supervisorPerson = figure->GetComponent<QuencholaSupervisor>();
    engine::GameObject* box = engine::GameObject::Create("FarmBox", basic);
    view->farmBoxAnimator = box->AddComponent<engine::Animator>();
    // The box is switched off with the built look. SetFruitStockText sends the flag only when it
    // changes, so an animator that forgot it would show the wrong box after coming back.
    view->farmBoxAnimator->keepAnimatorStateOnDisable = true;
    // Stays hidden until SetFloorMode asks for it.
    panelObject->SetActive(false);
    return view;
}

void QuencholaFarmControl::Awake() { initialized = true; }

void QuencholaFarmControl::Start() {
    // Build leaves the three looks active. If no mode was pushed before Start, this hides them; a
    // mode pushed earlier has already been applied.
    if (floorMode == Mode::NotExisting) SetFloorMode(Mode::NotExisting);
    if (auto* t = layernumberText.get()) t->SetText(std::to_string(layerNumber));
    if (auto* a = farmBoxAnimator.get()) a->SetBool("fruitsAvailable", fruitsAvailable);
}

FarmControl* QuencholaFarmControl::NewInstance(const engine::Vector3& position, WorldControlTypes::Skin newSkin) {
    auto* copy = PrefabSource::Clone<QuencholaFarmControl>(*this, nullptr, position);
    // The skin is set before the caller sees the copy; a failed clone returns null.
    if (copy) copy->InitSkin(newSkin);
    return copy;
}

// Turns the mode into four on/off flags and applies all of them, so whatever the previous mode
// showed disappears. Barrier, for example, shows barrier and panel, OnlyBarrier the barrier alone,
// and NotExisting nothing.
void QuencholaFarmControl::SetFloorMode(Mode mode) {
    floorMode = mode;
    bool add = false, basic = false, barrier = false, panel = false;
    switch (mode) {
        case Mode::NotExisting:
            break;
        case Mode::OnlyLandscape:
            add = true;
            break;
        case Mode::OnlyBarrier:
            barrier = true;
            break;
        case Mode::Barrier:
        case Mode::BarrierInRemovement:
        case Mode::BarrierCompleted:
            barrier = panel = true;
            break;
        case Mode::ReadyToBuild:
        case Mode::ReadyToBuildForFree:
            add = panel = true;
            break;
        case Mode::BuildupBasic:
            basic = panel = true;
            break;
        case Mode::BuildupFurther:
            // Leaves the objects as they are, though floorMode has already taken the new value.
            return;
    }
    SetActive(addFarmObject, add);
    SetActive(basicFarmObject, basic);
    SetActive(barrierFarmObject, barrier);
    if (BuildControl* p = buildControl.get()) p->gameObject().SetActive(panel);
}

void QuencholaFarmControl::SetLevelCounter(int32_t level) {
    if (auto* t = levelCountText.get()) t->SetText(std::to_string(level));
}

void QuencholaFarmControl::SetLayerNumber(int32_t number) {
    layerNumber = number;
    if (auto* t = layernumberText.get()) t->SetText(std::to_string(number));
}

// The text is written on each call, the animator is told only when the stock becomes empty or
// stops being empty: 0 to 5 sends true, 5 to 8 nothing, 8 to 0 false.
void QuencholaFarmControl::SetFruitStockText(const GigaNumber& stock) {
    if (auto* t = boxText.get()) t->SetText(stock.ToString(true));
    const bool available = stock > GigaNumber();
    if (available != fruitsAvailable) {
        fruitsAvailable = available;
        if (auto* a = farmBoxAnimator.get()) a->SetBool("fruitsAvailable", available);
    }
}

// Only notes that the harvest runs and how long its two parts take; the tree count is not used.
void QuencholaFarmControl::DoFarmerHarvestAnimation(float harvest, float walk, int32_t /*trees*/) {
    farmersHarvesting = true;
    harvestSeconds = harvest;
    walkSeconds = walk;
}

// Defined here because the header only declares SimpleButton, and converting its pointer to
// GenericButton needs the full type.
GenericButton* QuencholaFarmControl::GetWorkerButton() const { return farmerButton.get(); }
GenericButton* QuencholaFarmControl::GetStatusButton() const { return statusButton.get(); }

// Slots outside 0 to 2 give null.
TreeControl* QuencholaFarmControl::GetTreeControl(int32_t slot) const {
    return slot >= 0 && slot < static_cast<int32_t>(trees.size()) ? trees[static_cast<size_t>(slot)].get() : nullptr;
}

}  // namespace game
