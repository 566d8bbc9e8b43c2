#pragma once

#include "supervisors/SupervisorModel.h"
#include "core/values/PcIdCore.h"

namespace engine {
class GameObject;
}

namespace engine::rx {
class Subscriptions;
}

namespace game {

class GenericButton;
class GenericOnBoardingStep;
class MoneyCounter;
class StandardPCOnboarding;

// What the build, hire and upgrade steps look up in the running game besides the shared guided-step
// helpers; null when the game does not have it (yet).
namespace guided {

// The cash wallet of the chain's world.
MoneyCounter* CashOf(const PcId& pcId);
StandardPCOnboarding* OnboardingOf(const PcId& pcId);
// The state an entity's supervisor figure shows once a supervisor works on the entity.
bool SupervisorAssigned(SupervisorModel::ManagerState state);
// The scene object the pointer aims at for a button.
engine::GameObject* SceneObjectOf(GenericButton* button);
// Takes the hand pointer out at once, without animation.
void HidePointerAtOnce();
// Hiding the chain before the step finished takes pointer and ring out at once: destroying the
// guidance machines leaves them where they are, over a chain that is gone (and a ring in focus
// keeps the world from scrolling).
void WithdrawGuidanceOnHide(GenericOnBoardingStep& step, engine::rx::Subscriptions& subscriptions);

}  // namespace guided
}  // namespace game
