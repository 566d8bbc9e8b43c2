/*
 * Start picks the renderer to follow; after that Switch is driven by the visibility callbacks or,
 * for a child's renderer, by a check in every LateUpdate.
 */
#include "world/views/AnimationPerformanceFix.h"

#include <vector>

namespace game {

void AnimationPerformanceFix::Reset() {
    skeletonAnimation = gameObject().GetComponent<engine::SkeletonAnimation>();
    Switch(false);
}

void AnimationPerformanceFix::Start() {
    engine::Renderer* renderer = gameObject().GetComponent<engine::Renderer>();
    followsChild = false;
    if (!renderer) {
        std::vector<engine::Renderer*> below;
        // The first direct child with a renderer in its subtree wins; later children are not
        // searched.
        for (const auto& child : gameObject().Children()) {
            child->GetComponentsInChildren(below, true);
            if (!below.empty()) break;
        }
        if (!below.empty()) {
            renderer = below.front();
            followsChild = true;
        }
    }
    gfxRenderer = renderer;
    // Sets the first state without waiting for a callback; with no renderer found the animation is
    // stopped.
    if (skeletonAnimation.get()) Switch(renderer && renderer->isVisible());
}

void AnimationPerformanceFix::LateUpdate() {
    if (!followsChild) return;
    if (engine::Renderer* renderer = gfxRenderer.get()) Switch(renderer->isVisible());
}

void AnimationPerformanceFix::Switch(bool on) {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation.get()) skeleton->SetAnimationRunning(on);
}

}  // namespace game
