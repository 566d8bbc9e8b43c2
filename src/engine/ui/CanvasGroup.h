#pragma once

#include "engine/GameObject.h"

namespace engine {

// Fades and switches off a part of the UI: its alpha multiplies the alphas below it, and a group that is
// not interactable or does not block ray casts makes the whole subtree so.
class CanvasGroup final : public Component {
public:
    float alpha() const { return alphaValue; }
    // Clamped to 0..1.
    void SetAlpha(float value);
    bool interactable = true;
    bool blocksRaycasts = true;
    // Stops the effect of the groups above this one.
    bool ignoreParentGroups = false;

    // What the enabled groups at and above the object allow.
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    static float Alpha(const GameObject& object);

private:
    float alphaValue = 1;
};

}  // namespace engine
