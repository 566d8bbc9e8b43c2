/*
 * Answers the tutorial's questions about the scene by walking from an entity, the bottom bar or a
 * chain to the widget concerned. Lookups start afresh at each call and nothing found is stored, so
 * an answer reflects the views that exist at that moment. A missing link ends in a null object, a
 * stream that never emits or no action, which lets the tutorial ask before the scene is complete.
 * Button requests share one lookup, except for the boost button, which has a path of its own;
 * reveals go through the chain's factory and beach views.
 */
#include "onboarding/views/TutorialSceneView.h"

#include "chain/GenericFarm.h"
#include "chain/StandardProductionChain.h"
#include "chain/views/BuildControl.h"
#include "chain/views/UpgradeModalHandler.h"
#include "core/state/GameState.h"
#include "entities/beach/BeachManager.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/pump/StandardPumpHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "entities/views/QuencholaBeachControl.h"
#include "entities/views/QuencholaFactoryControl.h"
#include "onboarding/steps/RevealStepAccess.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/views/ManagerModal.h"
#include "supervisors/views/SupervisorItemCardView.h"
#include "supervisors/views/SupervisorModalControl.h"
#include "supervisors/views/SupervisorPersonControl.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/hud/BottomBar.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/PillButton.h"
#include "world/views/ChainPartViews.h"

namespace game {

namespace {

using Button = TutorialScene::Button;
using Part = TutorialScene::Part;

// The game state, the overlay and the bar are each checked, so asking before the HUD exists gives
// null.
BottomBar* Bar() {
    GameState* state = GameState::InstanceIfExists();
    UIOverlay* overlay = state ? state->uiOverlay.get() : nullptr;
    return overlay ? overlay->bottomBar.get() : nullptr;
}

// The figure on the entity's own view (the one the entity's supervisor control drives may differ
// while the view is being set up).
SupervisorPersonControl* FigureOnView(const ProductiveEntityControl* entity) {
    // The entity's concrete type decides which view to ask, and the first match returns even when
    // its view is null. A null entity fails each cast and reaches the final null.
    if (const auto* floor = dynamic_cast<const StandardFarmHandler*>(entity)) {
        FarmControl* view = floor->GetFarmControl();
        return view ? view->GetSupervisorPerson() : nullptr;
    }
    if (const auto* cave = dynamic_cast<const StandardPumpHandler*>(entity)) {
        PumpControl* view = cave->GetPumpControl();
        return view ? view->GetSupervisorPerson() : nullptr;
    }
    if (const auto* transport = dynamic_cast<const StandardTransportEntity*>(entity)) {
        FarmTransportControl* view = transport->GetFarmTransport();
        return view ? view->GetSupervisorPerson() : nullptr;
    }
    if (const auto* factory = dynamic_cast<const StandardFactoryEntity*>(entity)) {
        FactoryControl* view = factory->GetFactoryControl();
        return view ? view->GetSupervisorPerson() : nullptr;
    }
    return nullptr;
}

// Same walk as FigureOnView, ending at the button for the entity's workers. A new kind of entity
// needs its own branch here, in FigureOnView and in StatusButtonOf, or it gets null.
GenericButton* WorkerButtonOf(const ProductiveEntityControl* entity) {
    if (const auto* floor = dynamic_cast<const StandardFarmHandler*>(entity)) {
        FarmControl* view = floor->GetFarmControl();
        return view ? view->GetWorkerButton() : nullptr;
    }
    if (const auto* cave = dynamic_cast<const StandardPumpHandler*>(entity)) {
        PumpControl* view = cave->GetPumpControl();
        return view ? view->GetWorkerButton() : nullptr;
    }
    if (const auto* transport = dynamic_cast<const StandardTransportEntity*>(entity)) {
        FarmTransportControl* view = transport->GetFarmTransport();
        return view ? view->GetWorkerButton() : nullptr;
    }
    if (const auto* factory = dynamic_cast<const StandardFactoryEntity*>(entity)) {
        FactoryControl* view = factory->GetFactoryControl();
        // The factory view has its operation button in this role; the other three views have a
        // worker button.
        return view ? view->GetOperationButton() : nullptr;
    }
    return nullptr;
}

// Null for an entity of another type and for one whose view is not there yet, so callers cannot
// tell the two apart.
GenericButton* StatusButtonOf(const ProductiveEntityControl* entity) {
    if (const auto* floor = dynamic_cast<const StandardFarmHandler*>(entity)) {
        FarmControl* view = floor->GetFarmControl();
        return view ? view->GetStatusButton() : nullptr;
    }
    if (const auto* cave = dynamic_cast<const StandardPumpHandler*>(entity)) {
        PumpControl* view = cave->GetPumpControl();
        return view ? view->GetStatusButton() : nullptr;
    }
    if (const auto* transport = dynamic_cast<const StandardTransportEntity*>(entity)) {
        FarmTransportControl* view = transport->GetFarmTransport();
        return view ? view->GetStatusButton() : nullptr;
    }
    if (const auto* factory = dynamic_cast<const StandardFactoryEntity*>(entity)) {
        FactoryControl* view = factory->GetFactoryControl();
        return view ? view->GetStatusButton() : nullptr;
    }
    return nullptr;
}

// The widget behind the button; Boost is not one (it has no taps of its own here).
GenericButton* WidgetOf(const ProductiveEntityControl* entity, Button button) {
    // The cases that need the entity accept null for it, either through a failed cast or through a
    // check of their own.
    switch (button) {
        case Button::Worker:
            return WorkerButtonOf(entity);
        case Button::Status:
            return StatusButtonOf(entity);
        // This button belongs to the entity's upgrade dialog, not to its view in the scene.
        case Button::Upgrade: {
            UpgradeModalHandler* dialog = entity ? entity->GetUpgradeModalManager() : nullptr;
            return dialog ? dialog->GetUpgradeButton() : nullptr;
        }
        case Button::Build: {
            // Only a GenericFarm that has a build control offers this button. The conditional
            // applies to the whole && expression, so buildControl is not touched when the cast
            // fails.
            const auto* slot = dynamic_cast<const GenericFarm*>(entity);
            return slot && slot->buildControl ? slot->buildControl->GetMiddleButton() : nullptr;
        }
        case Button::Supervisor: {
            // Goes through the figure the entity itself names, as FigureStateOf does, while
            // HideFigure uses the one on the view.
            SupervisorPersonControl* figure = entity ? entity->GetSupervisorPerson() : nullptr;
            return figure ? figure->GetSupervisorButton() : nullptr;
        }
        // Follows the path from the entity's boost control to the screen of its supervisor cohort,
        // then to the modal and its cash card. Each step may be null, so the button is found only
        // once all of them exist.
        case Button::HireWithCash: {
            SupervisorBoostControl* boost = entity ? entity->GetSupervisorBoostControl() : nullptr;
            SupervisorModalControl* screen = boost ? SupervisorModalControl::Of(boost->supervisorCohortControl) : nullptr;
            ManagerModal* modal = screen ? screen->GetModal() : nullptr;
            SupervisorItemCardView* card = modal ? modal->hireManagerCash.get() : nullptr;
            return card ? card->GetBuyButton() : nullptr;
        }
        // The shop belongs to the HUD, so the entity is ignored and may be null.
        case Button::Shop: {
            BottomBar* bar = Bar();
            return bar ? bar->shopButton.get() : nullptr;
        }
        // Leads to the null below, so TapsOf gives a silent stream for this button although
        // ButtonOf finds its object.
        case Button::Boost:
            break;
    }
    return nullptr;
}

// Null also when the chain's factory has a view of another class, in which case Reveal leaves the
// factory parts alone.
QuencholaFactoryControl* FactoryView(const StandardProductionChain* chain) {
    if (!chain || !chain->factoryHandler) return nullptr;
    return dynamic_cast<QuencholaFactoryControl*>(chain->factoryHandler->GetFactory().GetFactoryControl());
}

// Returns the base type because the beach people can be shown on any BeachControl; Reveal narrows
// the pointer itself for the other beach parts.
BeachControl* BeachView(const StandardProductionChain* chain) {
    return chain && chain->beachHandler ? chain->beachHandler->GetBeachControl() : nullptr;
}

}  // namespace

void TutorialSceneView::Install() {
    // The static object is built on the first call and lives until the program ends, so the
    // pointer handed over stays valid and later calls pass the same one.
    static TutorialSceneView view;
    TutorialScene::Install(&view);
}

engine::GameObject* TutorialSceneView::ButtonOf(const ProductiveEntityControl* entity, Button button) const {
    // Handled before WidgetOf because the boost button is an IconTextButton, which WidgetOf does
    // not return. Like the shop, it does not depend on the entity.
    if (button == Button::Boost) {
        BottomBar* bar = Bar();
        IconTextButton* boost = bar ? bar->boostButton.get() : nullptr;
        return boost ? &boost->gameObject() : nullptr;
    }
    GenericButton* widget = WidgetOf(entity, button);
    return widget ? &widget->gameObject() : nullptr;
}

engine::rx::Observable<ButtonType> TutorialSceneView::TapsOf(const ProductiveEntityControl* entity,
                                                             Button button) const {
    // The widget is looked up once, when this is called. If it is missing, the caller gets a
    // stream that neither emits nor completes, and a button that appears later is not picked up:
    // the caller has to ask again.
    GenericButton* widget = WidgetOf(entity, button);
    return widget ? widget->clickSubject.AsObservable() : engine::rx::Observable<ButtonType>::Never();
}

engine::rx::Observable<SupervisorModel::ManagerState> TutorialSceneView::FigureStateOf(
    const ProductiveEntityControl* entity) const {
    // A missing figure gives a silent stream rather than a NoShow value, so a subscriber cannot
    // take "not there yet" for "hidden".
    SupervisorPersonControl* figure = entity ? entity->GetSupervisorPerson() : nullptr;
    return figure ? figure->GetManagerState() : engine::rx::Observable<SupervisorModel::ManagerState>::Never();
}

void TutorialSceneView::HideFigure(const ProductiveEntityControl* entity) const {
    // Uses the figure on the view, since that is the one on screen even while the entity's own
    // control still drives another.
    if (SupervisorPersonControl* figure = FigureOnView(entity)) {
        figure->SetManagerState(SupervisorModel::ManagerState::NoShow);
    }
}

// Parts are only switched on here, so a repeated call asks for the same state again. If the chain
// or the needed view is missing, the request is dropped and not kept for later.
void TutorialSceneView::Reveal(const PcId& pcId, Part part) const {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    QuencholaFactoryControl* factory = FactoryView(chain);
    BeachControl* beachView = BeachView(chain);
    // A cast of a null pointer gives null, so a missing beach and a beach of another class both
    // skip the parts that need this type.
    auto* beach = dynamic_cast<QuencholaBeachControl*>(beachView);
    // There is no default branch, so a part added to the enum does nothing until it gets a case
    // here.
    switch (part) {
        case Part::FruitFeeder:
            if (factory) factory->SetFruitFeederActive(true);
            break;
        case Part::WaterFeeder:
            if (factory) factory->SetWaterFeederActive(true);
            break;
        case Part::Mixer:
            if (factory) factory->SetMixerActive(true);
            break;
        case Part::FillingMachine:
            if (factory) factory->SetFillingMachineActive(true);
            break;
        case Part::Truck:
            if (factory) factory->SetTruckActive(true);
            break;
        case Part::Graffiti:
            if (factory) factory->SetGraffitiActive(true);
            break;
        case Part::RecipePipes:
            if (factory) factory->SetRecipePipesActive(true);
            break;
        case Part::LaboratoryTable:
            if (factory) factory->SetLaboratoryTableActive(true);
            break;
        case Part::Ball:
            if (beach) beach->SetBallActive(true);
            break;
        case Part::BeachSign:
            if (beach) beach->SetBeachSignActive(true);
            break;
        case Part::Sunshades:
            if (beach) beach->SetSunshadesActive(true);
            break;
        case Part::BeachPeople:
            // Uses the base pointer, so this works on a beach for which the cast above gave null.
            if (beachView) beachView->SetBeachPeopleActive(true);
            break;
        case Part::StreetLamps:
            if (beach) beach->SetStreetLampsActive(true);
            break;
        case Part::SlotMachine:
            // The beach view shows the machine only while the slot-machine switch is on.
            if (beach) beach->SetSlotMachineActive(true);
            break;
    }
}

}  // namespace game
