#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/values/GenericProductionChainTypes.h"
#include "core/values/GenericWorldTypes.h"

namespace game {

// Identity of a production chain: its world theme and its chain theme. Every per-chain service is
// keyed by it; two ids name the same chain when both themes are equal.
class PcId {
public:
    GenericWorldTypes::WorldTheme worldTheme = GenericWorldTypes::WorldTheme::Quenchola;
    GenericProductionChainTypes::PcTheme pcTheme = GenericProductionChainTypes::PcTheme::GlimberryQuenchola;

    PcId() = default;
    PcId(GenericWorldTypes::WorldTheme worldTheme, GenericProductionChainTypes::PcTheme pcTheme)
        : worldTheme(worldTheme), pcTheme(pcTheme) {}

    // Two-letter world code, "_", two-letter chain code ("qu_gl"); analytics events carry it.
    std::string GetShortId() const;

    friend bool operator==(const PcId&, const PcId&) = default;
};

}  // namespace game

template <>
struct std::hash<game::PcId> {
    std::size_t operator()(const game::PcId& id) const noexcept {
        return static_cast<std::size_t>(id.worldTheme) * 31u + static_cast<std::size_t>(id.pcTheme);
    }
};
