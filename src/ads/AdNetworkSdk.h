#pragma once

#include <string>
#include <vector>

#include "services/ServiceSlot.h"

namespace game {

// The ad networks' SDKs as the game starts them: one call per network with its identifier.
class AdNetworkSdk {
public:
    struct InitRequest {
        std::string network;  // "admob", "engine", "facebook", "ironsource"
        std::string appId;    // the network's app id, game id or app key (a setting)
        bool testMode = false;
        bool loadAds = false;  // whether the network may load ads right away
        bool operator==(const InitRequest&) const = default;
    };

    virtual ~AdNetworkSdk() = default;
    virtual void Initialize(const InitRequest& request) = 0;
};

// Offline: the networks start at once and have no ads of their own (the mediator simulates them).
class LocalAdNetworkSdk : public AdNetworkSdk {
public:
    void Initialize(const InitRequest& request) override;
};

// For tests: remembers every start.
class FakeAdNetworkSdk : public AdNetworkSdk {
public:
    void Initialize(const InitRequest& request) override { requests.push_back(request); }
    std::vector<InitRequest> requests;
};

using AdNetworks = ServiceSlot<AdNetworkSdk, LocalAdNetworkSdk>;

}  // namespace game
