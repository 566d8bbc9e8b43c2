#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The enumerations of a chain scene, apart from the scene class so that chains can name them.
class WorldControlTypes {
public:
    enum class Skin : int32_t {
        QuencholaGlimberry = 0,
        QuencholaCherry = 1,
        QuencholaRaspberry = 2,
        QuencholaOrange = 3,
        QuencholaDragonfruit = 4
    };
    enum class EntityPosition : int32_t { UP = 0, MIDDLE = 1, DOWN = 2 };
    enum class Direction : int32_t { UP = 0, DOWN = 1 };
};

template <>
struct EnumNames<WorldControlTypes::Skin> {
    static constexpr EnumEntry<WorldControlTypes::Skin> entries[] = {
        {WorldControlTypes::Skin::QuencholaGlimberry, "QuencholaGlimberry"},
        {WorldControlTypes::Skin::QuencholaCherry, "QuencholaCherry"},
        {WorldControlTypes::Skin::QuencholaRaspberry, "QuencholaRaspberry"},
        {WorldControlTypes::Skin::QuencholaOrange, "QuencholaOrange"},
        {WorldControlTypes::Skin::QuencholaDragonfruit, "QuencholaDragonfruit"},
    };
};

}  // namespace game
