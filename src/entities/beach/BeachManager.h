#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "chain/ChainPart.h"
#include "world/worlds/PcIdCore.h"

namespace game {

// The chain's beach: it follows the chain's lifecycle as the last part.
// Still lacks: the beach level, its price and factor tables, the upgrade, the seller, the slot-machine
// button, the chip counter and the view binding (until then its steps have no work).
class BeachManager : public ChainPart {
public:
    BeachManager(std::string baseKey, const PcId& pcId, int32_t number)
        : ChainPart("beach"), baseKey(std::move(baseKey)), pcId(pcId), number(number) {}

    std::string baseKey;
    PcId pcId;
    int32_t number;
};

}  // namespace game
