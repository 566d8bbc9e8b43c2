#pragma once

namespace game {

// The rewarded-ad mediator (platform "android").
// Still lacks the four ad networks taken from InitialLoadedGameObjects, the per-context limits, the
// sequence limits of "AD_SUPPLIERS", AdContext, UserChoseToWatchAd and the availability stream.
class AdManager {
public:
    AdManager();
    void OnLoaded();
};

}  // namespace game
