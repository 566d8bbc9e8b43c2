#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WeakRef.h"

namespace engine {

// Base of the widgets the player operates. A widget takes input only while its object is active, it is
// enabled, its own flag is interactable and no canvas group above forbids interaction.
class Selectable : public Component {
public:
    bool interactable = true;
    // The graphic the widget shows itself with (a button's face).
    WeakRef<Graphic> targetGraphic;

    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }
    bool IsInteractable() const;
    // Active, enabled and interactable: whether input reaches it now.
    bool AcceptsInput() const { return isActiveAndEnabled() && IsInteractable(); }

protected:
    void Awake() override;
};

}  // namespace engine
