#pragma once

#include <string_view>

namespace engine {
class GameObject;
}  // namespace engine

namespace desktop {

// A small procedural move that stands in for an animation clip: chosen by the name of the state an
// animator plays or of the animation a skeletal figure plays, driven by that state's own time.
struct Motion {
    enum class Kind {
        None,
        Bob,     // up and down
        Walk,    // steps: a bob with a sway
        Swing,   // a turn back and forth about the foot
        Squash,  // flattens and stretches about the foot
        Pulse,   // grows and shrinks about the centre
        Shake,   // quick side to side, a running machine
        Drive,   // rolls out to the side and back once a state
        Raise,   // turns up from lying to standing over the state (a gate opening)
        Lower,   // the other way
        Open,    // grows from small to full with a little overshoot, about the group's centre
        Close,   // shrinks away, about the group's centre
        FocusIn, // closes in from large to full size, about the group's centre
        FocusOut,
    };
    Kind kind = Kind::None;
    // How far: a share of the picture's height (moves), a scale step (squash, pulse) or degrees (turns).
    float amount = 0;
    // Cycles a state length (looping moves).
    float cycles = 1;
    // Only while this animator parameter is true (empty: always).
    std::string_view whileBool;
    // Scales about the picture's lower left corner, where a pointing hand's finger is, so that it stays.
    bool aboutTip = false;
    // Turns about the middle of the picture's left edge, where a barrier is hinged (else about its foot).
    bool hinged = false;
};

// The motion of a state or animation name; Kind::None for a name that does not move.
const Motion& MotionFor(std::string_view stateName);

// Where a moved picture is: an offset in shares of its height (of the group's, about the group), a
// scale about a pivot and a turn in degrees (clockwise on the screen).
struct Pose {
    float dx = 0;
    float dy = 0;
    float scaleX = 1;
    float scaleY = 1;
    float degrees = 0;
    // What it scales about: each picture's foot (bottom centre), centre or lower left corner, or the
    // centre of the animator's object.
    enum class Pivot { Foot, Centre, Tip, Group };
    Pivot pivot = Pivot::Foot;
    bool hinged = false;
    bool IsRest() const { return dx == 0 && dy == 0 && scaleX == 1 && scaleY == 1 && degrees == 0; }
};

// The pose at a state's normalised time (0 at its start, on past 1 as it loops).
Pose PoseAt(const Motion& motion, float normalizedTime);

// The pose an object's own animator or skeletal figure gives (or a figure's bones that sit right
// below it); a rest pose when none plays a moving state.
Pose PoseOf(const engine::GameObject& object);
// A farmer on its harvesting trip: how far along x (world units) it is from where it stands, and the
// step or the pick it makes there. Trip is empty for anything but a farmer that set out.
struct Trip {
    bool onTrip = false;
    float worldDx = 0;
    Pose pose;
};
// The trip at `seconds` since the farmer set out, to trees at `treeDx` (world x from its place), with
// the floor's harvest and walk-back times: to each tree in turn and a pick there within the harvest,
// then back along the floor to its place.
Trip TripAt(float seconds, float harvestSeconds, float walkBackSeconds, const float* treeDx, int trees);
Trip FarmerTripOf(const engine::GameObject& object);
// How far a belt's run is (0..1) while its animator runs a batch; false when it stands.
bool BeltRun(const engine::GameObject& object, float& run);
// The bottles on a running belt and their picture.
inline constexpr int BELT_BOTTLES = 3;
inline constexpr const char* BOTTLE_PICTURE = "Factory/bottle";
// A focus ring that rests out of sight: nothing of it is drawn.
// Still lacks: the focus mask's darkened screen around its circle; the window draws the ring only.
bool RestsOut(const engine::GameObject& object);
// Whether the object has anything that could move it (so that walks skip the rest).
bool MayMove(const engine::GameObject& object);

}  // namespace desktop
