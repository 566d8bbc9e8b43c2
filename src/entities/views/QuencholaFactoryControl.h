#pragma once

#include <string>

#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "supervisors/views/SupervisorPersonControl.h"
#include "ui/views/widgets/PrincipalSkinner.h"
#include "world/views/ChainPartViews.h"

namespace game {

class GenericText;
class GlimberryFunnelControl;
class NotificationControl;
class QuencholaFarmBackground;
class QuencholaBlender;
class QuencholaWaterControl;
class ShipProducts;
class SimpleButton;

// The drink world's factory view: storage and level texts, the status and operation buttons, the
// supervisor figure, the fruit and water feeds, the blender, the filling machine with the truck, and
// the parts the chain's onboarding reveals one by one. It holds no game state.
class QuencholaFactoryControl : public FactoryControl {
public:
    // Fills the view's object with its children; called once by the scene's builder.
    static QuencholaFactoryControl* Build(engine::GameObject& root);

    // Shares of a batch's mixing time: the feeds pour for the first 0.3, the blender starts at 0.3
    // and mixes for 0.7, the drink pours out from 0.8 for 0.3.
    static constexpr float FEED_SHARE = 0.3f;
    static constexpr float MIXING_SHARE = 0.7f;
    static constexpr float OUTPUT_WAIT_SHARE = 0.5f;
    static constexpr float OUTPUT_SHARE = 0.3f;
    // The factory's backdrop sits below every floor's.
    static constexpr int32_t BACKGROUND_LAYER = -1;

    engine::WeakRef<SimpleButton> statusButton;
    engine::WeakRef<SimpleButton> operationButton;
    engine::WeakRef<SupervisorPersonControl> supervisorPerson;
    engine::WeakRef<NotificationControl> updateNotification;
    engine::WeakRef<engine::GameObject> fruitTextPanel;
    engine::WeakRef<GenericText> fruitStorageText;
    engine::WeakRef<engine::GameObject> quencholaTextPanel;
    engine::WeakRef<GenericText> quencholaStorageText;
    engine::WeakRef<GenericText> levelCountText;
    engine::WeakRef<engine::GameObject> waterTextPanel;
    engine::WeakRef<GenericText> waterStorageText;
    engine::WeakRef<GlimberryFunnelControl> funnel;
    engine::WeakRef<QuencholaWaterControl> water;
    engine::WeakRef<QuencholaBlender> blender;
    engine::WeakRef<ShipProducts> shipping;
    engine::WeakRef<engine::GameObject> laboratoryTable, tower, glimberryGraffiti, recipePipes;
    engine::WeakRef<QuencholaFarmBackground> farmBackground;
    engine::WeakRef<PrincipalSkinnerUI> inputCountSkinner;
    engine::WeakRef<PrincipalSkinner> outputIconSkinner, conveyorSkinner, graffitiSkinner;
    bool mixerIsActive = false;

    void InitSkin(WorldControlTypes::Skin newSkin) override;
    void Hide() override { gameObject().SetActive(false); }
    void Show() override { gameObject().SetActive(true); }
    void Initialize(const StandardPCOnboarding& onboarding) override;
    void SetLevelCounter(int32_t level) override;
    void SetNotificationCounter(int32_t count) override;
    SupervisorPersonControl* GetSupervisorPerson() const override { return supervisorPerson.get(); }
    void SetFruitStorageText(const GigaNumber& amount) override;
    void SetWaterStorageText(const GigaNumber& amount) override;
    void SetQuencholaStorageText(const GigaNumber& amount) override;
    GenericButton* GetStatusButton() const override;
    GenericButton* GetOperationButton() const override;
    void DoMixingAnimation(float seconds) override;
    void DoFillingAnimation(float seconds) override;
    void DoTruckAnimation(float seconds) override;
    void DoCollectingAnimation(const std::string& text) override;
    void DoPumpAnimation() override;
    ProgressbarControl* GetProgressBar() const override;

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
    // Where the onboarding's pointer points: the part's top.
    engine::Vector3 GetWaterFeederPosition() const;
    engine::Vector3 GetFruitFeederPosition() const;
    engine::Vector3 GetMixerPosition() const;

    // A delay of the mixing sequence in whole milliseconds.
    static int64_t DelayMilliseconds(float seconds);

private:
    engine::Task<void> MixingSequence(float seconds);
};

}  // namespace game
