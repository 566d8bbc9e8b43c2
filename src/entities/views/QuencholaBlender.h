/*
 * Declares the blender component, whose Build creates the parts that the skin and animation calls
 * then act on through weak references.
 */
#pragma once

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"
#include "world/scene/WorldControlTypes.h"

namespace engine {
class Animator;
}

namespace game {

class PrincipalSkinner;

// The blender: mixes with the chain's fruit and pours the drink out.
class QuencholaBlender : public engine::Component {
public:
    static constexpr float BLEND_ANIMATION_DURATION = 4.6667f;
    static constexpr float QUENCHOLA_OUT_CLIP_SECONDS = 1.0f;
    static constexpr const char* MIXING_STATE = "mixing";
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* QUENCHOLA_OUT_STATE = "QuencholaOut";

    engine::WeakRef<engine::GameObject> container;
    engine::WeakRef<engine::Animator> blenderAnimator;
    engine::WeakRef<engine::Animator> quencholaOutAnimator;
    engine::WeakRef<engine::GameObject> pipe;
    // Length that a mix is scaled from; it has to match the length of the mixing state.
    float blendAnimationDuration = BLEND_ANIMATION_DURATION;
    engine::WeakRef<PrincipalSkinner> pipeSkinner;
    // Kept so that DoMixingAnimation can pass the fruit to the animator again; set through
    // SetSkin, which also updates the pipe.
    WorldControlTypes::Skin skin = WorldControlTypes::Skin::QuencholaGlimberry;

    void SetSkin(WorldControlTypes::Skin newSkin);
    void DoMixingAnimation(float seconds);
    void DoQuencholaOutAnimation(float seconds);

    static QuencholaBlender* Build(engine::GameObject& root);
};

}  // namespace game
