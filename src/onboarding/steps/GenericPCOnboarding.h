#pragma once

#include <string>

#include "chain/ChainPart.h"

namespace game {

// The onboarding of one chain; it walks the chain's lifecycle with the chain's other parts.
// Still lacks the onboarding steps and their flags.
class GenericPCOnboarding : public ChainPart {
public:
    explicit GenericPCOnboarding(const std::string& pcKey) : ChainPart("onboarding"), baseKey(pcKey + ".onboarding") {}
    const std::string& GetBaseKey() const { return baseKey; }

private:
    std::string baseKey;
};

}  // namespace game
