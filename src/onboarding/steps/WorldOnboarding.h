#pragma once

#include <string>

namespace game {

// The onboarding flags of one world, saved under "<world key>.WorldOnboarding".
// Still lacks the flags themselves.
class WorldOnboarding {
public:
    explicit WorldOnboarding(const std::string& worldKey) : baseKey(worldKey + ".WorldOnboarding") {}
    const std::string& GetBaseKey() const { return baseKey; }

private:
    std::string baseKey;
};

}  // namespace game
