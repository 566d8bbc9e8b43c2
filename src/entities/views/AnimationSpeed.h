#pragma once

namespace game {

// The animator speed at which a clip of clipSeconds lasts the given seconds; a zero-length step
// plays at the clip's own speed instead of an endless one.
inline float SpeedFor(float clipSeconds, float seconds) { return seconds > 0 ? clipSeconds / seconds : 1.0f; }

}  // namespace game
