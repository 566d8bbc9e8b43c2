/*
 * Turns what animators and skeletal figures are playing into simple poses for the draw list: an
 * offset, a scale, a turn and a pivot. PoseOf finds the state an object plays, MotionFor looks up
 * its motion by name, and PoseAt evaluates that motion at the state's normalised time. A farmer at
 * work takes another path: FarmerTripOf gathers speeds and tree positions, and TripAt works out
 * where on the round it is. Nothing is remembered between calls, so equal states give equal poses.
 */
#include "app/desktop/Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "entities/views/QuencholaFarmer.h"
#include "entities/views/ShipProducts.h"
#include "onboarding/views/FocusRing.h"
#include "entities/views/TreeControl.h"
#include "world/views/ChainPartViews.h"

namespace desktop {
namespace {

using K = Motion::Kind;

// The unit of `amount` depends on the kind: a share of the height for offsets, a share of the size
// for scales, degrees for turns. `cycles` counts repeats within one state length, and `whileBool`,
// when given, names an animator bool that must be true for the motion to show.
constexpr Motion M(K kind, float amount, float cycles, std::string_view whileBool = {}) {
    return Motion{kind, amount, cycles, whileBool, false, false};
}

// A barrier turning about its hinge.
constexpr Motion Hinged(K kind, float degrees) {
    return Motion{kind, degrees, 1, {}, false, true};
}

// The onboarding hand keeps its finger on what it points at.
constexpr Motion Tip(K kind, float amount, float cycles) {
    return Motion{kind, amount, cycles, {}, true, false};
}

// State and animation names as the game's animators and figures play them.
const std::unordered_map<std::string_view, Motion>& Table() {
    // Built on the first call. The keys are views of string literals, which outlive the table; a
    // key made from a temporary string would dangle.
    static const std::unordered_map<std::string_view, Motion> table{
        // The farmer: its path plays while it works; the figure's and the skeleton's own states.
        {"FarmerPath", M(K::Walk, 0.06f, 2, "operate")},
        {"FarmerWalk", M(K::Walk, 0.06f, 2)},
        {"FarmerWalkEmpty", M(K::Walk, 0.06f, 2)},
        {"FruitFallWheelbarrow", M(K::Squash, 0.08f, 2)},
        {"FruitFallWheelbarrowEmpty", M(K::Squash, 0.08f, 2)},
        {"FarmerUnloading", M(K::Swing, 8, 1)},
        {"walk", M(K::Walk, 0.06f, 2)},
        {"walk_with_glimberrys", M(K::Walk, 0.05f, 2)},
        {"glimberrys_with_idle", M(K::Squash, 0.08f, 2)},
        {"GlimberryBoxTransport", M(K::Bob, 0.1f, 2)},
        {"FarmBoxEmptying", M(K::Squash, 0.1f, 1)},
        {"FarmBoxRefill", M(K::Pulse, 0.08f, 1)},
        // The carriers and the elevator's helpers.
        {"front_walk", M(K::Walk, 0.05f, 2)},
        {"back_walk", M(K::Walk, 0.05f, 2)},
        {"gate_bar_opening", Hinged(K::Raise, 80)},
        {"gate_bar_closing", Hinged(K::Lower, 80)},
        // The factory and the beach.
        {"mixing", M(K::Shake, 0.03f, 8)},
        {"ConveyorAnimation", M(K::Shake, 0.02f, 6)},
        {"truck_driving", M(K::Drive, 0.6f, 1)},
        {"collecting", M(K::Pulse, 0.1f, 1)},
        {"QuencholaOut", M(K::Bob, 0.12f, 1)},
        {"FloatingAnimation", M(K::Bob, 0.12f, 1)},
        {"glimberry_stream", M(K::Squash, 0.1f, 2)},
        {"rocketlauncher_animation", M(K::Pulse, 0.06f, 1)},
        {"CashAnimation", M(K::Bob, 0.2f, 1)},
        // Buttons, stars, supervisors and the slot machine.
        {"TouchAnimation", M(K::Pulse, 0.12f, 1)},
        {"target_reached", M(K::Pulse, 0.25f, 1)},
        {"popup_star", M(K::Open, 0.5f, 1)},
        {"popup_star_good", M(K::Open, 0.5f, 1)},
        {"idle_star_bounce", M(K::Bob, 0.15f, 1)},
        {"background_highlight", M(K::Pulse, 0.04f, 1)},
        {"boosting", M(K::Pulse, 0.06f, 2)},
        {"burning", M(K::Pulse, 0.1f, 1)},
        {"spin", M(K::Bob, 0.15f, 1)},
        {"stopping", M(K::Squash, 0.1f, 1)},
        // Dialogs.
        {"open_modal", M(K::Open, 0.25f, 1)},
        {"close_modal", M(K::Close, 0.25f, 1)},
        // The onboarding's hand and focus ring.
        {"ClickAnimation", Tip(K::Pulse, -0.15f, 1)},
        {"IdleClickAnimation", Tip(K::Pulse, 0.06f, 1)},
        {"MoveInAnimation", Tip(K::Open, 0.4f, 1)},
        {"MoveOutAnimation", Tip(K::Close, 0.4f, 1)},
        {"FocusInAnimation", M(K::FocusIn, 1.5f, 1)},
        {"FocusOutAnimation", M(K::FocusOut, 1.5f, 1)},
    };
    return table;
}

constexpr float TAU = 2 * std::numbers::pi_v<float>;

// Goes from 0 to 1 but overshoots before it settles: at t = 0.5 it is already about 1.09.
float EaseOutBack(float t) {
    constexpr float c = 1.70158f;
    const float u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

}  // namespace

// An unknown name gives a motion of kind None, not an error. Both results are static, so callers
// may hold on to the reference.
const Motion& MotionFor(std::string_view stateName) {
    static const Motion none{};
    const auto& table = Table();
    auto it = table.find(stateName);
    return it == table.end() ? none : it->second;
}

Pose PoseAt(const Motion& m, float normalizedTime) {
    Pose p;
    // Whole cycles a state length, so the loop's wrap does not jump; a long play keeps its precision.
    const float phase = (normalizedTime - std::floor(normalizedTime)) * m.cycles;
    // Example: time 3.25 at 2 cycles keeps the fraction 0.25 and gives phase 0.5, the middle of
    // the first cycle.
    const float wave = std::sin(phase * TAU);
    // Looping kinds use `phase`; kinds that play once use this, which stays at 1 after the end, so
    // an opened dialog remains open instead of starting over.
    const float once = std::clamp(normalizedTime, 0.0f, 1.0f);
    switch (m.kind) {
        case K::None:
            break;
        case K::Bob:
            // The cosine term rises from 0 to 1 and falls back within a cycle, so the motion
            // starts and ends at rest and does not dip below it.
            p.dy = m.amount * (0.5f - 0.5f * std::cos(phase * TAU));
            break;
        case K::Walk:
            // Up at every step, leaning into it one way, then the other.
            p.dy = m.amount * std::fabs(wave);
            p.degrees = 4 * wave;
            break;
        case K::Swing:
            p.degrees = m.amount * wave;
            break;
        case K::Squash:
            p.scaleY = 1 - m.amount * (0.5f - 0.5f * std::cos(phase * TAU));
            // The width gains half of what the height loses: amount 0.1 gives 0.9 by 1.05 in
            // mid-cycle.
            p.scaleX = 1 + 0.5f * (1 - p.scaleY);
            break;
        case K::Pulse:
            // A negative amount presses in instead of swelling: -0.15 shrinks to 0.85 in
            // mid-cycle.
            p.scaleX = p.scaleY = 1 + m.amount * (0.5f - 0.5f * std::cos(phase * TAU));
            p.pivot = Pose::Pivot::Centre;
            break;
        case K::Shake:
            p.dx = m.amount * wave;
            break;
        case K::Drive:
            // Half a sine wave: out to the full amount at half time and back to the start at the
            // end.
            p.dx = m.amount * std::sin(once * std::numbers::pi_v<float>);
            break;
        case K::Raise:
            // Positive degrees turn clockwise, so a bar hinged on the left needs negative ones to
            // rise. With amount 80 it ends at -80, which is where Lower begins.
            p.degrees = -m.amount * once;
            break;
        case K::Lower:
            p.degrees = -m.amount * (1 - once);
            break;
        case K::Open:
            // Amount 0.25 grows from 0.75 to 1 and passes through about 1.02 at half time because
            // of the overshoot.
            p.scaleX = p.scaleY = 1 - m.amount + m.amount * EaseOutBack(once);
            p.pivot = Pose::Pivot::Group;
            break;
        case K::Close:
            // Starts slowly and ends at 1 - amount, so 0.25 stops at 0.75 and not at nothing.
            p.scaleX = p.scaleY = 1 - m.amount * once * once;
            p.pivot = Pose::Pivot::Group;
            break;
        // The ring closes in on (or opens away from) its own target, wherever that is on the screen.
        case K::FocusIn:
            // Amount 1.5 begins at 2.5 times the size and slows down towards 1; FocusOut runs from
            // 1 up to 2.5.
            p.scaleX = p.scaleY = 1 + m.amount * (1 - once) * (1 - once);
            p.pivot = Pose::Pivot::Centre;
            break;
        case K::FocusOut:
            p.scaleX = p.scaleY = 1 + m.amount * once * once;
            p.pivot = Pose::Pivot::Centre;
            break;
    }
    // Must follow the switch, since it replaces the pivot that Pulse, Open and Close have set.
    if (m.aboutTip) p.pivot = Pose::Pivot::Tip;
    p.hinged = m.hinged;
    return p;
}

// Places the farmer on its round: equal shares of harvestSeconds for the trees, then the walk
// home. treeDx holds `trees` offsets from home. Example: 2 trees in 10 seconds give legs of 5; at
// second 6 the farmer is 0.2 into the second leg, and 0.2 / 0.35 puts it 57% of the way from the
// first tree to the second. Before the start and after the return the trip is not on.
Trip TripAt(float seconds, float harvestSeconds, float walkBackSeconds, const float* treeDx, int trees) {
    Trip trip;
    if (trees <= 0 || harvestSeconds <= 0 || seconds < 0) return trip;
    // A share of each tree's time goes to the walk there, the rest to picking.
    constexpr float WALK_SHARE = 0.35f;
    static const Motion walk = M(K::Walk, 0.06f, 2);
    static const Motion pick = M(K::Swing, 10, 2);
    const float leg = harvestSeconds / static_cast<float>(trees);
    if (seconds < harvestSeconds) {
        // Rounding in the division could give an index equal to `trees` just before the harvest
        // ends; the min keeps it inside treeDx.
        const int tree = std::min(static_cast<int>(seconds / leg), trees - 1);
        const float into = (seconds - static_cast<float>(tree) * leg) / leg;
        const float from = tree == 0 ? 0 : treeDx[tree - 1];
        trip.onTrip = true;
        if (into < WALK_SHARE) {
            const float share = into / WALK_SHARE;
            trip.worldDx = from + (treeDx[tree] - from) * share;
            trip.pose = PoseAt(walk, share);
        } else {
            trip.worldDx = treeDx[tree];
            // Stretches the rest of the leg to 0..1, so picking starts and ends upright and joins
            // the walks without a jerk.
            trip.pose = PoseAt(pick, (into - WALK_SHARE) / (1 - WALK_SHARE));
        }
        return trip;
    }
    const float back = seconds - harvestSeconds;
    if (walkBackSeconds > 0 && back < walkBackSeconds) {
        const float share = back / walkBackSeconds;
        trip.onTrip = true;
        trip.worldDx = treeDx[trees - 1] * (1 - share);
        // Doubling the share plays the two-cycle walk twice on the way home.
        trip.pose = PoseAt(walk, share * 2);
    }
    return trip;
}

namespace {

// Where an object is along x in the world: a laid-out rectangle's centre (its transform may not
// follow its anchors), else its transform.
float WorldCentreX(const engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        const auto corners = rect->GetWorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    }
    return object.transform().Position().x;
}

}  // namespace

// Each missing piece or speed that is not positive gives a default Trip, which is not on a trip;
// the draw list then falls back to PoseOf.
Trip FarmerTripOf(const engine::GameObject& object) {
    auto* farmer = object.GetComponent<game::QuencholaFarmer>();
    if (!farmer) return {};
    const engine::Animator* path = farmer->farmerPathAnimator.get();
    if (!path || !path->isActiveAndEnabled()) return {};
    const int trees = path->GetInteger(game::QuencholaFarmer::TREES);
    const float harvestSpeed = path->GetFloat(game::QuencholaFarmer::HARVEST_SPEED);
    const float walkingSpeed = path->GetFloat(game::QuencholaFarmer::WALKING_SPEED);
    if (trees <= 0 || harvestSpeed <= 0 || walkingSpeed <= 0) return {};
    // The path's speeds are steps per second, two steps a tree.
    const float harvestSeconds = 2 * static_cast<float>(trees) / harvestSpeed;
    // Example: 3 trees are 6 steps, so a speed of 0.5 takes 12 seconds.
    const float walkBackSeconds = 2 * static_cast<float>(trees) / walkingSpeed;
    // The trees are on the floor's view, a few levels up.
    const game::FarmControl* floor = nullptr;
    for (const engine::GameObject* o = object.Parent(); o && !floor; o = o->Parent()) {
        floor = o->GetComponent<game::FarmControl>();
    }
    if (!floor) return {};
    constexpr int MOST_TREES = 16;
    float treeDx[MOST_TREES];
    const float home = object.transform().Position().x;
    int found = 0;
    // Stops at the first slot without a tree. TripAt gets the number found, so it reads only
    // filled entries and reports no trip for 0.
    for (int slot = 0; slot < std::min(trees, MOST_TREES); ++slot, ++found) {
        const game::TreeControl* tree = floor->GetTreeControl(slot);
        if (!tree) break;
        treeDx[slot] = WorldCentreX(tree->gameObject()) - home;
    }
    const engine::Animator::StateInfo info = path->GetCurrentAnimatorStateInfo();
    // Normalised time times the state's length gives back the seconds that TripAt counts in.
    return TripAt(info.normalizedTime * info.length, harvestSeconds, walkBackSeconds, treeDx, found);
}

// Writes `run` only when it returns true. The range is 0 up to but not including 1: once the state
// has played through, the belt is empty.
bool BeltRun(const engine::GameObject& object, float& run) {
    auto* animator = object.GetComponent<engine::Animator>();
    if (!animator || !animator->isActiveAndEnabled()) return false;
    const engine::Animator::StateInfo info = animator->GetCurrentAnimatorStateInfo();
    if (info.name != game::ShipProducts::CONVEYOR_STATE || info.normalizedTime < 0 || info.normalizedTime >= 1) {
        return false;
    }
    run = info.normalizedTime;
    return true;
}

// Concerns focus rings alone; other objects stay visible even in a state with one of these names.
bool RestsOut(const engine::GameObject& object) {
    if (!object.GetComponent<game::FocusRing>()) return false;
    auto* animator = object.GetComponent<engine::Animator>();
    if (!animator) return false;
    const std::string state = animator->CurrentStateName();
    return state == "Out" || state == "IsOutAnimation";
}

// Asks only whether such a component exists, not whether it is enabled or playing. The draw list
// calls this before the other queries, so an object without either component is never posed
// itself, though it still follows the motions above it.
bool MayMove(const engine::GameObject& object) {
    return object.GetComponent<engine::Animator>() || object.GetComponent<engine::SkeletonAnimation>();
}

Pose PoseOf(const engine::GameObject& object) {
    // The object's animator first; then its own figure, then a figure's bones right below it.
    for (const auto& c : object.Components()) {
        auto* animator = dynamic_cast<engine::Animator*>(c.get());
        if (!animator || !animator->isActiveAndEnabled()) continue;
        const engine::Animator::StateInfo info = animator->GetCurrentAnimatorStateInfo();
        const Motion& motion = MotionFor(info.name);
        // States without a motion are passed over, so the first enabled animator with a known one
        // decides.
        if (motion.kind == K::None) continue;
        if (!motion.whileBool.empty() && !animator->GetBool(motion.whileBool)) continue;
        return PoseAt(motion, info.normalizedTime);
    }
    auto figurePose = [](const engine::GameObject& o, Pose& pose) {
        auto* skeleton = o.GetComponent<engine::SkeletonAnimation>();
        if (!skeleton || !skeleton->isActiveAndEnabled()) return false;
        const engine::SkeletonAnimation::TrackEntry* entry = skeleton->GetCurrent(0);
        if (!entry) return false;
        const Motion& motion = MotionFor(entry->animation);
        if (motion.kind == K::None) return false;
        // A duration of 0 counts as 1 second, which avoids a division by zero. The quotient may
        // exceed 1; PoseAt wraps it for looping kinds.
        const float duration = entry->duration > 0 ? entry->duration : 1;
        pose = PoseAt(motion, static_cast<float>(entry->trackTime) / duration);
        return true;
    };
    Pose pose;
    if (figurePose(object, pose)) return pose;
    for (const auto& child : object.Children()) {
        if (child->activeSelf() && figurePose(*child, pose)) return pose;
    }
    return pose;
}

}  // namespace desktop
