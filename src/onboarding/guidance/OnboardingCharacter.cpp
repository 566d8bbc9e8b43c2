/*
 * Looks up a scene's character component below the given root object.
 */
#include "onboarding/guidance/OnboardingCharacter.h"

namespace game {

OnboardingCharacter* OnboardingCharacter::Below(const engine::GameObject& root) {
    return root.GetComponentInChildren<OnboardingCharacter>(true);
}

}  // namespace game
