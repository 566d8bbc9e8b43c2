#pragma once

#include "onboarding/guidance/StateMachine.h"
#include "core/values/PcIdCore.h"

namespace engine {
class GameObject;
}

namespace game {

class ProductiveEntityControl;

// Shows, one place after the other, which of the chain's workers stand idle and could be set to
// work by a tap: the first farm floor, the transport, the factory and the first pump cave.
class HighlightIdleWorkersStateMachine : public StateMachine {
public:
    enum HighlightIdleWorkersState : int32_t {
        RESET = 0,
        IDLE = 1,
        WAIT_FOR_MANUAL_START = 2,
        MANUAL_START = 3,
        START = 4,
        SHOW_FARM_POINTER = 5,
        SHOW_TRANSPORT_POINTER = 6,
        SHOW_FACTORY_POINTER = 7,
        SHOW_PUMP_POINTER = 8,
        HANDLE_OTHER_LOGIC = 9,
    };
    static constexpr float WAIT_AFTER_SHOW_CLICK = 2.5f;
    static constexpr double FIRST_PLACE_AFTER_START_SECONDS = 1.0;
    static constexpr double SKIP_SECONDS = 0.1;
    static constexpr float POINTER_STAY_SECONDS = 2.0f;

    HighlightIdleWorkersStateMachine(PcId pcId, bool isLooping);

protected:
    void handleWorkStateMachineStep(int32_t previousStep, int32_t currentStep) override;

private:
    struct Place {
        ProductiveEntityControl* entity = nullptr;
        engine::GameObject* target = nullptr;
        bool idle = false;
    };
    Place FindPlace(int32_t state) const;
    void ShowPlace(int32_t state, int32_t nextState);

    PcId pcId;
};

}  // namespace game
