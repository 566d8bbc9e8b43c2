#pragma once

#include <string>

#include "engine/ui/Animator.h"
#include "engine/ui/WeakRef.h"
#include "supervisors/SupervisorPersonControl.h"
#include "ui/widgets/ProgressbarControl.h"
#include "world/scene/ChainPartViews.h"

namespace game {

class GenericText;
class SimpleButton;

// The drink world's factory view: storage and level texts, the status and operation buttons, the
// supervisor figure, the shipping progress bar, the animators of the blender, the filling conveyor
// and the truck, and the parts the chain's onboarding reveals one by one. It holds no game state.
// Still lacks: the themed parts as their own classes (funnel and water feeds with their streams and
// pump-in figure, the mixing sequence's timed steps, cash pop-ups), the skinners, the notification
// badge, the factory background's colour band (SetLayerNumber -1 at the reveal), the feeder and
// mixer positions for the onboarding's pointer, which come with the factory's themed animations.
class QuencholaFactoryControl : public FactoryControl {
public:
    // Fills the view's object with its children; called once by the scene's builder.
    static QuencholaFactoryControl* Build(engine::GameObject& root);

    engine::WeakRef<SimpleButton> statusButton;
    engine::WeakRef<SimpleButton> operationButton;
    engine::WeakRef<SupervisorPersonControl> supervisorPerson;
    engine::WeakRef<engine::GameObject> fruitTextPanel;
    engine::WeakRef<GenericText> fruitStorageText;
    engine::WeakRef<engine::GameObject> waterTextPanel;
    engine::WeakRef<GenericText> waterStorageText;
    engine::WeakRef<engine::GameObject> quencholaTextPanel;
    engine::WeakRef<GenericText> quencholaStorageText;
    engine::WeakRef<GenericText> levelCountText;
    // The fruit funnel, the water feed, the blender and the filling machine with the truck, each a
    // container; the feeds' pipes show only with the mixer.
    engine::WeakRef<engine::GameObject> funnelContainer, funnelPipe;
    engine::WeakRef<engine::GameObject> waterContainer, waterPipe;
    engine::WeakRef<engine::GameObject> blenderContainer;
    engine::WeakRef<engine::GameObject> shippingContainer;
    engine::WeakRef<ProgressbarControl> shippingProgress;
    engine::WeakRef<engine::GameObject> laboratoryTable, tower, glimberryGraffiti, recipePipes;
    engine::WeakRef<engine::Animator> blenderAnimator;
    engine::WeakRef<engine::Animator> conveyorAnimator;
    engine::WeakRef<engine::Animator> truckAnimator;
    bool mixerIsActive = false;
    // The last cash pop-up's text.
    std::string collectingText;
    int32_t notificationCount = 0;

    void Initialize(const StandardPCOnboarding& onboarding) override;
    void SetLevelCounter(int32_t level) override;
    void SetNotificationCounter(int32_t count) override { notificationCount = count; }
    SupervisorPersonControl* GetSupervisorPerson() const override { return supervisorPerson.get(); }
    void SetFruitStorageText(const GigaNumber& amount) override;
    void SetWaterStorageText(const GigaNumber& amount) override;
    void SetQuencholaStorageText(const GigaNumber& amount) override;
    GenericButton* GetStatusButton() const override;
    GenericButton* GetOperationButton() const override;
    void DoMixingAnimation(float seconds) override;
    void DoFillingAnimation(float seconds) override;
    void DoTruckAnimation(float seconds) override;
    void DoCollectingAnimation(const std::string& text) override { collectingText = text; }
    ProgressbarControl* GetProgressBar() const override { return shippingProgress.get(); }

    // What the onboarding steps reveal.
    void SetMixerActive(bool active);
    void SetFruitFeederActive(bool active);
    void SetWaterFeederActive(bool active);
    void SetFillingMachineActive(bool active);
    // The truck comes with the filling machine.
    void SetTruckActive(bool) {}
    void SetGraffitiActive(bool active);
    void SetRecipePipesActive(bool active);
    void SetLaboratoryTableActive(bool active);
    void SetTowerActive(bool active);

protected:
    void Start() override;
};

}  // namespace game
