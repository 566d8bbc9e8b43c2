#include "onboarding/views/InOutAnimator.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Animator.h"

namespace game {

namespace {

// A snap (is_in, is_out) still ends with its event, a moment later.
constexpr float SNAP_SECONDS = 0.05f;
// Just before the end, so the event comes before the exit to the resting state.
constexpr float END_EVENT_TIME = 0.999f;

}  // namespace

engine::Animator* AddInOutAnimator(engine::GameObject& object, const std::string& inName, const std::string& inTrigger,
                                   const std::string& outName, const std::string& outTrigger,
                                   std::function<void()> endTrigger) {
    auto* anim = object.AddComponent<engine::Animator>();
    anim->keepAnimatorStateOnDisable = true;
    anim->AddState("Out", IN_OUT_CLIP_SECONDS, 0, true);
    anim->AddState("In", IN_OUT_CLIP_SECONDS, 0, true);
    struct Clip {
        std::string name;
        float length;
        std::string trigger;
        const char* restsIn;
    };
    for (const Clip& c : {Clip{inName, IN_OUT_CLIP_SECONDS, inTrigger, "In"},
                          Clip{outName, IN_OUT_CLIP_SECONDS, outTrigger, "Out"},
                          Clip{"IsInAnimation", SNAP_SECONDS, "is_in", "In"},
                          Clip{"IsOutAnimation", SNAP_SECONDS, "is_out", "Out"}}) {
        anim->AddState(c.name, c.length);
        anim->AddEvent(c.name, END_EVENT_TIME, "AnimatorEndTrigger", endTrigger);
        anim->AddTriggerTransition("", c.trigger, c.name);
        anim->AddExitTransition(c.name, c.restsIn);
    }
    return anim;
}

}  // namespace game
