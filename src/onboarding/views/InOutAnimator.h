#pragma once

#include <functional>
#include <string>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

// Clip lengths are one second, so an animator speed of 1 / duration plays a clip in that duration.
inline constexpr float IN_OUT_CLIP_SECONDS = 1.0f;

// The animator of an overlay that moves in and out of view: resting states "Out" and "In", and
// four one-shot clips, each started by its trigger and ending with the "AnimatorEndTrigger" event
// before it rests: inName on inTrigger and outName on outTrigger play a whole clip, "IsInAnimation"
// on "is_in" and "IsOutAnimation" on "is_out" snap.
engine::Animator* AddInOutAnimator(engine::GameObject& object, const std::string& inName, const std::string& inTrigger,
                                   const std::string& outName, const std::string& outTrigger,
                                   std::function<void()> endTrigger);

}  // namespace game
