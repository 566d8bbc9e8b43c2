#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"
#include "services/ServiceSlot.h"

namespace game {

// The install-attribution SDK as the game uses it.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    // Connects the install to the attribution service, with the deep link the app was opened by.
    virtual void Connect(const std::string& apiKey, const std::string& deepLink) = 0;
};

// Offline: nothing to connect to; the connection is only logged.
class LocalAttributionService : public AttributionService {
public:
    void Connect(const std::string& /*apiKey*/, const std::string& deepLink) override {
        engine::Log::Info("[Attribution] Connected offline" + (deepLink.empty() ? std::string() : " with " + deepLink));
    }
};

// For tests: remembers every connection's deep link.
class FakeAttributionService : public AttributionService {
public:
    void Connect(const std::string& apiKey, const std::string& deepLink) override {
        apiKeys.push_back(apiKey);
        connections.push_back(deepLink);
    }
    std::vector<std::string> apiKeys;
    std::vector<std::string> connections;
};

using Attribution = ServiceSlot<AttributionService, LocalAttributionService>;

}  // namespace game
