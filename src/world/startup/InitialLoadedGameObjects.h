#pragma once

#include "core/state/Singleton.h"
#include "engine/ui/WeakRef.h"

namespace game {

class AdMobManager;
class EngineAdsManager;
class FacebookAdManager;
class IronSourceAdManager;

// Carries the four ad-network components from the loading scene, which started them, to the ad
// mediator of the game scene. The components keep their own objects across the scene load.
class InitialLoadedGameObjects : public Singleton<InitialLoadedGameObjects> {
public:
    engine::WeakRef<AdMobManager> adMobManager;
    engine::WeakRef<EngineAdsManager> engineAdsManager;
    engine::WeakRef<FacebookAdManager> facebookAdManager;
    engine::WeakRef<IronSourceAdManager> ironsourceAdManager;
};

}  // namespace game
