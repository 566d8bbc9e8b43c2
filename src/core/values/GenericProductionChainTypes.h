#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The enumerations of a production chain, apart from the chain class so that ids can name them.
class GenericProductionChainTypes {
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
struct EnumNames<GenericProductionChainTypes::PcTheme> {
    static constexpr EnumEntry<GenericProductionChainTypes::PcTheme> entries[] = {
        {GenericProductionChainTypes::PcTheme::GlimberryQuenchola, "GlimberryQuenchola"},
        {GenericProductionChainTypes::PcTheme::CherryQuenchola, "CherryQuenchola"},
        {GenericProductionChainTypes::PcTheme::RaspberryQuenchola, "RaspberryQuenchola"},
        {GenericProductionChainTypes::PcTheme::OrangeQuenchola, "OrangeQuenchola"},
        {GenericProductionChainTypes::PcTheme::DragonfruitQuenchola, "DragonfruitQuenchola"},
    };
};

template <>
struct EnumNames<GenericProductionChainTypes::Type> {
    static constexpr EnumEntry<GenericProductionChainTypes::Type> entries[] = {
        {GenericProductionChainTypes::Type::Standard, "Standard"},
    };
};

}  // namespace game
