/*
 * Looks up what a build mode shows in a constant table with a row for each listed mode and a
 * column for each slot. The rows share a few named part sets, so changing one set alters several
 * modes at once.
 */
#include "entities/BuildModeVisibility.h"

#include <array>

namespace game {
namespace {

using Mode = BuildModeVisibility::Mode;
using Parts = BuildModeVisibility::Parts;

struct Row {
    Mode mode;
    Parts floor;
    Parts cave;
};

// The values stand in the order changes, landscape, basic, barrier, panel. All false means that
// the look stays, whereas NOTHING sets changes and so hides all four parts.
constexpr Parts KEEP{};
constexpr Parts NOTHING{true, false, false, false, false};
constexpr Parts LANDSCAPE{true, true, false, false, false};
constexpr Parts BARRIER{true, false, false, true, false};
constexpr Parts PANEL{true, false, false, false, true};
constexpr Parts BARRIER_PANEL{true, false, false, true, true};
constexpr Parts LANDSCAPE_PANEL{true, true, false, false, true};
constexpr Parts BASIC_PANEL{true, false, true, false, true};

// A cave shows no barrier object before its removal starts, and an only-barrier cave keeps its look.
constexpr std::array<Row, 10> TABLE{{
    {Mode::NotExisting, NOTHING, NOTHING},
    {Mode::OnlyLandscape, LANDSCAPE, LANDSCAPE},
    {Mode::OnlyBarrier, BARRIER, KEEP},
    {Mode::Barrier, BARRIER_PANEL, PANEL},
    {Mode::BarrierInRemovement, BARRIER_PANEL, BARRIER_PANEL},
    {Mode::BarrierCompleted, BARRIER_PANEL, BARRIER_PANEL},
    {Mode::ReadyToBuild, LANDSCAPE_PANEL, LANDSCAPE_PANEL},
    {Mode::ReadyToBuildForFree, LANDSCAPE_PANEL, LANDSCAPE_PANEL},
    {Mode::BuildupBasic, BASIC_PANEL, BASIC_PANEL},
    {Mode::BuildupFurther, KEEP, KEEP},
}};

}  // namespace

BuildModeVisibility::Parts BuildModeVisibility::For(Slot slot, Mode mode) {
    for (const Row& row : TABLE) {
        // Barrier, for example, gives a floor its barrier and panel but a cave the panel alone.
        if (row.mode == mode) return slot == Slot::Floor ? row.floor : row.cave;
    }
    // A mode without a row leaves the look as it was.
    return KEEP;
}

}  // namespace game
