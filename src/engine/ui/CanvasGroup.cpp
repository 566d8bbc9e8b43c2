/*
 * Answers what the canvas groups at and above an object allow by walking up its parents and
 * combining what each enabled group says.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Walks the enabled groups from the object up, ending after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject& object, F&& f) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        auto* g = o->GetComponent<CanvasGroup>();
        // A disabled group is passed over, so its ignoreParentGroups does not end the walk either.
        if (!g || !g->isActiveAndEnabled()) continue;
        // The group is asked before its ignoreParentGroups is read, so its own setting still
        // counts.
        if (!f(*g) || g->ignoreParentGroups) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float value) {
    alphaValue = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The assignment's value is returned, so the first group that refuses ends the walk.
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

float CanvasGroup::Alpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine
