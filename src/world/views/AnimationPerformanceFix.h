#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/WeakRef.h"

namespace game {

// Lets a skeletal figure animate only while a camera sees it: off screen its animation stands still
// and costs nothing, and it goes on where it stood once the figure is back in view.
class AnimationPerformanceFix : public engine::Component, public engine::VisibilityListener {
public:
    // The skeletal animation it switches.
    engine::WeakRef<engine::SkeletonAnimation> skeletonAnimation;
    // The renderer whose visibility it follows.
    engine::WeakRef<engine::Renderer> gfxRenderer;

    // The set-up when the component is put on a figure (what the scene editor did): takes the object's
    // skeletal animation and switches its animation off until the figure is seen.
    void Reset();

    void OnBecameVisible() override { Switch(true); }
    void OnBecameInvisible() override { Switch(false); }

protected:
    void Start() override;
    // Only for a renderer on a child object, whose visibility this object does not hear of.
    void LateUpdate() override;

private:
    void Switch(bool on);
    bool followsChild = false;
};

}  // namespace game
