#pragma once

#include <cstdint>
#include <vector>

#include "core/values/ObservableType.h"
#include "economy/slotmachine/SlotmachinePayoutModel.h"
#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconTextButton.h"

namespace engine {
class Slider;
}

namespace game {

// One symbol position of a wheel: its animator runs the spin, and the clips' marked frames report
// the moment the wheel runs at full speed and the moment it is back at its start. Out of a spin it
// sleeps at its rest place until the animator (set when built) changes state.
class SlotItemAnimationControl : public engine::Component {
public:
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* SPIN_STATE = "spin";
    static constexpr const char* STOP_STATE = "stopping";

    engine::WeakRef<engine::Animator> slot;
    engine::WeakRef<engine::Image> image;
    engine::rx::Subject<bool> animationEnd;
    engine::rx::Subject<bool> animationLightSpeed;
    // Where the position rests, and the height it travels through while spinning.
    float restY = 0;
    float wheelHeight = 0;

    void OnAnimationAtStartPoint() { animationEnd.OnNext(true); }
    void OnLightSpeed() { animationLightSpeed.OnNext(true); }
    void SetSprite(engine::SpritePtr sprite);

protected:
    void Update() override;
};

// A wheel of the machine: its positions (the third ends on the pay line) and the symbol pictures,
// picture k for payout type k.
class SlotmachineWheelAnimationControl : public engine::Component {
public:
    using PayoutType = SlotmachinePayoutModel::PayoutType;

    std::vector<engine::WeakRef<SlotItemAnimationControl>> slots;
    std::vector<engine::SpritePtr> slotSprites;

    void StartWheelAnimation(PayoutType payoutType);
    void StopWheelAnimation();
    void OnAnimationAtStartPoint();
    // The picture index each position shows now (-1 for none), for tests and the window alike.
    std::vector<int32_t> ShownSymbols() const;

protected:
    void OnEnable() override;

private:
    void AssignPictures(PayoutType payoutType);

    std::vector<int32_t> shown;
    engine::rx::Subscriptions spinSubscriptions;
};

// The bet slider: whole positions 0 to 3 for bets 1, 10, 25 and 50.
class StepSliderSlotmachine : public engine::Component {
public:
    enum class ChipsFactor : int32_t { Chips1x = 0, Chips10x = 1, Chips25x = 2, Chips50x = 3 };

    engine::WeakRef<engine::Slider> slider;
    engine::WeakRef<engine::GameObject> handle;
    IntNumber spinFactor{1};

    void OnSlide();
    ChipsFactor GetChipsFactor() const;
    IntNumber& GetSpinFactor() { return spinFactor; }
    int32_t getStepFactorAsLong() const { return spinFactor.Value(); }
    static int32_t BetOf(int32_t position);
    // The position of a bet, Chips1x for any other.
    static ChipsFactor PositionOf(int32_t bet);
    void PlaceHandle() const;
};

// The flames behind the machine: one set per bet of 10, 25 and 50.
class SlotmachineFlamesAnimationControl : public engine::Component {
public:
    std::vector<engine::WeakRef<engine::GameObject>> flames;
    engine::WeakRef<engine::Animator> animator;

    void SelectFlamesAnimation(StepSliderSlotmachine::ChipsFactor factor);
    void StartAnimation();
    void StopFlamesAnimation();
};

// The slot machine dialog: three wheels, the spin button, the chip balance with the chip shop's
// button, the result line, the bet slider and the flames.
class SlotmachineModal : public StandardModal {
public:
    using PayoutType = SlotmachinePayoutModel::PayoutType;

    static constexpr double WHEEL2_START = 0.1;
    static constexpr double WHEEL3_START = 0.3;
    static constexpr double WHEEL1_STOP = 0.7;
    static constexpr double WHEEL2_STOP = 0.9;
    static constexpr double WHEEL3_STOP = 1.5;
    static constexpr double SPIN_END = 3.5;

    engine::WeakRef<IconTextButton> spinButton;
    engine::WeakRef<GenericText> chipsCounterText;
    engine::WeakRef<SlotmachineWheelAnimationControl> wheel1, wheel2, wheel3;
    engine::WeakRef<GenericText> resultBarText;
    engine::WeakRef<IconTextButton> chipsButton;
    engine::WeakRef<StepSliderSlotmachine> stepSliderSlotmachine;
    engine::WeakRef<SlotmachineFlamesAnimationControl> slotmachineFlamesAnimationControl;

    // Sets the wheels going with their pay-line symbols; publishes true once 3.5 s later.
    engine::rx::Observable<bool> StartWheels(PayoutType wheel1Payout, PayoutType wheel2Payout,
                                             PayoutType wheel3Payout);

    bool GetIsOpen() const { return IsOpen(); }
    IconTextButton* GetSpinButton() const { return spinButton.get(); }
    GenericText* GetChipsCounterText() const { return chipsCounterText.get(); }
    GenericText* GetResultBarText() const { return resultBarText.get(); }
    IconTextButton* GetChipsButton() const { return chipsButton.get(); }
    StepSliderSlotmachine* GetStepSliderSlotmachine() const { return stepSliderSlotmachine.get(); }
    SlotmachineWheelAnimationControl* Wheel(int32_t index) const;

    static engine::Prefab Template();

protected:
    void Awake() override;

private:
    void SetSliderInteractable(bool interactable);

    engine::rx::Subscriptions timeline;
};

}  // namespace game
