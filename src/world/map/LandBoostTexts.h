#pragma once

#include <string>

#include "economy/boosts/BoostItemGroup.h"
#include "engine/ui/Color.h"

namespace game {

// The boost line and boost button text of a land, on the map and on the overview's cards.
struct LandBoostTexts {
    std::string buttonText;
    std::string boostText;
    engine::Color32 colour;

    static LandBoostTexts From(const BoostItemGroup::BoostFactorOverview& overview, engine::Color32 infinite,
                               engine::Color32 active, engine::Color32 inactive);
};

}  // namespace game
