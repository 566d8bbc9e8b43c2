#pragma once

#include "engine/Rx.h"
#include "services/events/ButtonType.h"
#include "supervisors/SupervisorModel.h"
#include "core/values/PcIdCore.h"

namespace engine {
class GameObject;
}

namespace game {

class ProductiveEntityControl;

// What the tutorial needs of the scene: the objects its ring and hand aim at, the taps and the
// supervisor figures it waits on, and the parts of the themed scene it reveals. The views answer
// (they install their answer as the chain scene or the focus overlay is built); the base answers
// as a game with nothing on screen: no objects, no taps, nothing to show.
class TutorialScene {
public:
    enum class Button {
        // The button that starts a work cycle: the factory's operation button.
        Worker,
        // Opens the entity's upgrade dialog.
        Status,
        // The buy button of the entity's upgrade dialog.
        Upgrade,
        // The middle button of a build slot's panel.
        Build,
        // The entity's supervisor figure.
        Supervisor,
        // The buy button of the cash hire card in the supervisor dialog of the entity's cohort.
        HireWithCash,
        // The bottom bar's; the entity does not matter.
        Boost,
        Shop
    };
    // The decorations and machines of the themed scene the tutorial shows one at a time.
    enum class Part {
        FruitFeeder,
        WaterFeeder,
        Mixer,
        FillingMachine,
        Truck,
        Graffiti,
        RecipePipes,
        LaboratoryTable,
        Ball,
        BeachSign,
        Sunshades,
        BeachPeople,
        StreetLamps,
        SlotMachine
    };

    virtual ~TutorialScene() = default;

    // The views' answer; the base one until a view installed its own.
    static TutorialScene& Current();
    // By the views; the scene outlives every caller.
    static void Install(TutorialScene* scene);

    // The button's scene object; null when it is not on screen.
    virtual engine::GameObject* ButtonOf(const ProductiveEntityControl* /*entity*/, Button /*button*/) const {
        return nullptr;
    }
    // The button's taps; none when it is not on screen.
    virtual engine::rx::Observable<ButtonType> TapsOf(const ProductiveEntityControl* /*entity*/, Button /*button*/) const {
        return engine::rx::Observable<ButtonType>::Never();
    }
    // What the entity's supervisor figure shows, current state first; none without a figure.
    virtual engine::rx::Observable<SupervisorModel::ManagerState> FigureStateOf(
        const ProductiveEntityControl* /*entity*/) const {
        return engine::rx::Observable<SupervisorModel::ManagerState>::Never();
    }
    // Takes the figure off the scene; the entity's supervisor control keeps its own state.
    virtual void HideFigure(const ProductiveEntityControl* /*entity*/) const {}
    // Shows the part in the chain's scene, when that chain's scene is there.
    virtual void Reveal(const PcId& /*pcId*/, Part /*part*/) const {}
};

}  // namespace game
