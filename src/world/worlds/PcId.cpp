/*
 * Builds a chain's short id by joining a world code and a chain code with an underscore: Quenchola
 * with CherryQuenchola gives "qu_ch".
 */
#include "world/worlds/PcId.h"

namespace game {
namespace {

const char* WorldCode(GenericWorld::WorldTheme theme) {
    switch (theme) {
        case GenericWorld::WorldTheme::Quenchola:
            return "qu";
        case GenericWorld::WorldTheme::Milkshake:
            return "mi";
    }
    // Only a value outside the listed themes gets here. If the chain theme is unlisted too, the id
    // becomes "world_pc".
    return "world";
}

const char* PcCode(GenericProductionChain::PcTheme theme) {
    using PcTheme = GenericProductionChain::PcTheme;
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
