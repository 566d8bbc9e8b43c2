#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// A themed world with its production chains.
class GenericWorld {
public:
    // The names are stored: savegame key parts "WORLD_<theme>" and the world table's theme texts.
    enum class WorldTheme : int32_t { Quenchola = 0, Milkshake = 1 };
    enum class WorldType : int32_t { StandardWorld = 0, EventWorld = 1 };
};

template <>
struct EnumNames<GenericWorld::WorldTheme> {
    static constexpr EnumEntry<GenericWorld::WorldTheme> entries[] = {
        {GenericWorld::WorldTheme::Quenchola, "Quenchola"},
        {GenericWorld::WorldTheme::Milkshake, "Milkshake"},
    };
};

template <>
struct EnumNames<GenericWorld::WorldType> {
    static constexpr EnumEntry<GenericWorld::WorldType> entries[] = {
        {GenericWorld::WorldType::StandardWorld, "StandardWorld"},
        {GenericWorld::WorldType::EventWorld, "EventWorld"},
    };
};

}  // namespace game
