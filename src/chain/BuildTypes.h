#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The build state that the entities' logic keeps and the build slot's view shows.
class BuildTypes {
public:
    // The build state of every producing entity; saved by name.
    enum class BuildMode : int32_t {
        NotExisting = 0,
        OnlyLandscape = 1,
        OnlyBarrier = 2,
        Barrier = 3,
        BarrierInRemovement = 4,
        BarrierCompleted = 5,
        ReadyToBuild = 6,
        ReadyToBuildForFree = 7,
        BuildupBasic = 8,
        BuildupFurther = 9,
    };
};

template <>
struct EnumNames<BuildTypes::BuildMode> {
    using E = BuildTypes::BuildMode;
    static constexpr EnumEntry<E> entries[] = {
        {E::NotExisting, "NotExisting"},
        {E::OnlyLandscape, "OnlyLandscape"},
        {E::OnlyBarrier, "OnlyBarrier"},
        {E::Barrier, "Barrier"},
        {E::BarrierInRemovement, "BarrierInRemovement"},
        {E::BarrierCompleted, "BarrierCompleted"},
        {E::ReadyToBuild, "ReadyToBuild"},
        {E::ReadyToBuildForFree, "ReadyToBuildForFree"},
        {E::BuildupBasic, "BuildupBasic"},
        {E::BuildupFurther, "BuildupFurther"},
    };
};

}  // namespace game
