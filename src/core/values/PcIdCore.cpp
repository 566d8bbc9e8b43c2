/*
 * Builds the short text id of a production chain by joining two lookups, one on the world theme
 * and one on the chain theme.
 */
#include "core/values/PcIdCore.h"

namespace game {
namespace {

const char* WorldCode(GenericWorldTypes::WorldTheme theme) {
    switch (theme) {
        case GenericWorldTypes::WorldTheme::Quenchola:
            return "qu";
        case GenericWorldTypes::WorldTheme::Milkshake:
            return "mi";
    }
    // A theme without a case above ends here, so the id keeps its shape: such a world with the
    // Glimberry chain gives "world_gl".
    return "world";
}

const char* PcCode(GenericProductionChainTypes::PcTheme theme) {
    using PcTheme = GenericProductionChainTypes::PcTheme;
    switch (theme) {
        case PcTheme::GlimberryQuenchola:
            return "gl";
        case PcTheme::CherryQuenchola:
            return "ch";
        case PcTheme::RaspberryQuenchola:
            return "rb";
        case PcTheme::OrangeQuenchola:
            return "or";
        case PcTheme::DragonfruitQuenchola:
            return "dr";
    }
    return "pc";
}

}  // namespace

std::string PcId::GetShortId() const {
    return std::string(WorldCode(worldTheme)) + "_" + PcCode(pcTheme);
}

}  // namespace game
