#pragma once

#include <string>

#include "engine/ui/Animator.h"
#include "engine/ui/WeakRef.h"
#include "world/scene/ChainPartViews.h"

namespace game {

class GenericText;
class SimpleButton;

// The drink world's factory view: storage and level texts, the status and operation buttons, and
// the animators of the blender, the filling conveyor and the truck. It holds no game state.
// Still lacks: the themed parts (funnel and water feeds with their streams, the mixing sequence's
// timed steps, cash pop-ups, decorations, skinners, supervisor figure, notification badge and the
// onboarding's reveal), which come with the factory's themed animations.
class QuencholaFactoryControl : public FactoryControl {
public:
    // Fills the view's object with its children; called once by the scene's builder.
    static QuencholaFactoryControl* Build(engine::GameObject& root);

    engine::WeakRef<SimpleButton> statusButton;
    engine::WeakRef<SimpleButton> operationButton;
    engine::WeakRef<GenericText> fruitStorageText;
    engine::WeakRef<GenericText> waterStorageText;
    engine::WeakRef<GenericText> quencholaStorageText;
    engine::WeakRef<GenericText> levelCountText;
    engine::WeakRef<engine::Animator> blenderAnimator;
    engine::WeakRef<engine::Animator> conveyorAnimator;
    engine::WeakRef<engine::Animator> truckAnimator;
    // The last cash pop-up's text.
    std::string collectingText;
    int32_t notificationCount = 0;

    void SetLevelCounter(int32_t level) override;
    void SetNotificationCounter(int32_t count) override { notificationCount = count; }
    void SetFruitStorageText(const GigaNumber& amount) override;
    void SetWaterStorageText(const GigaNumber& amount) override;
    void SetQuencholaStorageText(const GigaNumber& amount) override;
    GenericButton* GetStatusButton() const override;
    GenericButton* GetOperationButton() const override;
    void DoMixingAnimation(float seconds) override;
    void DoFillingAnimation(float seconds) override;
    void DoTruckAnimation(float seconds) override;
    void DoCollectingAnimation(const std::string& text) override { collectingText = text; }
};

}  // namespace game
