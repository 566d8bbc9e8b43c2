#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The enumerations of a world, apart from the world class so that ids and records can name them.
class GenericWorldTypes {
public:
    // The names are stored: savegame key parts "WORLD_<theme>" and the world table's theme texts.
    enum class WorldTheme : int32_t { Quenchola = 0, Milkshake = 1 };
    enum class WorldType : int32_t { StandardWorld = 0, EventWorld = 1 };
};

template <>
struct EnumNames<GenericWorldTypes::WorldTheme> {
    static constexpr EnumEntry<GenericWorldTypes::WorldTheme> entries[] = {
        {GenericWorldTypes::WorldTheme::Quenchola, "Quenchola"},
        {GenericWorldTypes::WorldTheme::Milkshake, "Milkshake"},
    };
};

template <>
struct EnumNames<GenericWorldTypes::WorldType> {
    static constexpr EnumEntry<GenericWorldTypes::WorldType> entries[] = {
        {GenericWorldTypes::WorldType::StandardWorld, "StandardWorld"},
        {GenericWorldTypes::WorldType::EventWorld, "EventWorld"},
    };
};

}  // namespace game
