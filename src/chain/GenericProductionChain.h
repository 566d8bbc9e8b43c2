#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// One production chain (land) of a world.
class GenericProductionChain {
public:
    // The names are stored: savegame key parts "PC_<theme>" and the world table's theme texts.
    enum class PcTheme : int32_t {
        GlimberryQuenchola = 0,
        CherryQuenchola = 1,
        RaspberryQuenchola = 2,
        OrangeQuenchola = 3,
        DragonfruitQuenchola = 4
    };
    enum class Type : int32_t { Standard = 0 };
};

template <>
struct EnumNames<GenericProductionChain::PcTheme> {
    static constexpr EnumEntry<GenericProductionChain::PcTheme> entries[] = {
        {GenericProductionChain::PcTheme::GlimberryQuenchola, "GlimberryQuenchola"},
        {GenericProductionChain::PcTheme::CherryQuenchola, "CherryQuenchola"},
        {GenericProductionChain::PcTheme::RaspberryQuenchola, "RaspberryQuenchola"},
        {GenericProductionChain::PcTheme::OrangeQuenchola, "OrangeQuenchola"},
        {GenericProductionChain::PcTheme::DragonfruitQuenchola, "DragonfruitQuenchola"},
    };
};

template <>
struct EnumNames<GenericProductionChain::Type> {
    static constexpr EnumEntry<GenericProductionChain::Type> entries[] = {
        {GenericProductionChain::Type::Standard, "Standard"},
    };
};

}  // namespace game
