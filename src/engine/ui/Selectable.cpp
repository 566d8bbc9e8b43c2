/*
 * Answers whether a widget may be operated: canvas groups are asked only when its own flag is set.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Awake() {
    RectTransform::Of(gameObject());
}

}  // namespace engine
