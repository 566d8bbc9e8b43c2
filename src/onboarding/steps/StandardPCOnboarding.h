#pragma once

#include <string>

#include "onboarding/steps/GenericPCOnboarding.h"
#include "world/worlds/PcIdCore.h"

namespace game {

// The onboarding of a standard chain, its second part.
// Still lacks: the reveal flags and the onboarding steps of the chain.
class StandardPCOnboarding : public GenericPCOnboarding {
public:
    StandardPCOnboarding(const std::string& pcKey, const PcId& pcId)
        : GenericPCOnboarding(pcKey), pcId(pcId) {}

    PcId pcId;
};

}  // namespace game
