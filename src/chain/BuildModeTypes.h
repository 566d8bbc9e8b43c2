#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The build state of a producing entity, shared by the entities and their build panels.
struct BuildModeTypes {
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
struct EnumNames<BuildModeTypes::BuildMode> {
    using E = BuildModeTypes::BuildMode;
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
