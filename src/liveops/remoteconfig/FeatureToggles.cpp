#include "liveops/remoteconfig/FeatureToggles.h"

#include <optional>

#include "engine/StaticState.h"

namespace game {

FeatureToggles& FeatureToggles::Instance() {
    static std::optional<FeatureToggles> toggles;
    if (!toggles) {
        toggles.emplace();
        engine::StaticState::RegisterReset([] { toggles.reset(); });
    }
    return *toggles;
}

}  // namespace game
