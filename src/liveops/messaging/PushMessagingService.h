#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "services/ServiceSlot.h"

namespace game {

// The push-messaging SDK as the game uses it. Token and message callbacks arrive on the main thread.
class PushMessagingService {
public:
    using TokenListener = std::function<void(const std::string& token)>;
    // A received message: its sender and its flat data map.
    struct PushMessage {
        std::string from;
        std::map<std::string, std::string> data;
    };
    using MessageListener = std::function<void(const PushMessage& message)>;

    virtual ~PushMessagingService() = default;

    // Whether the SDK registers its token as soon as it initialises.
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    virtual void SetTokenListener(TokenListener listener) = 0;
    virtual void SetMessageListener(MessageListener listener) = 0;
    virtual void SubscribeTopic(const std::string& topic) = 0;
};

// Offline push messaging: no token ever arrives, no message either; topics are only remembered.
class LocalPushMessagingService : public PushMessagingService {
public:
    void SetTokenRegistrationOnInitEnabled(bool enabled) override { tokenRegistrationOnInit = enabled; }
    void SetTokenListener(TokenListener listener) override { tokenListener = std::move(listener); }
    void SetMessageListener(MessageListener listener) override { messageListener = std::move(listener); }
    void SubscribeTopic(const std::string& topic) override { topics.insert(topic); }

    bool tokenRegistrationOnInit = false;
    std::set<std::string> topics;
    TokenListener tokenListener;
    MessageListener messageListener;
};

// For tests: the same, plus delivering a token.
class FakePushMessagingService : public LocalPushMessagingService {
public:
    void DeliverToken(const std::string& token) {
        if (tokenListener) tokenListener(token);
    }
    void DeliverMessage(const PushMessage& message) {
        if (messageListener) messageListener(message);
    }
    std::vector<std::string> subscriptionOrder;
    void SubscribeTopic(const std::string& topic) override {
        LocalPushMessagingService::SubscribeTopic(topic);
        subscriptionOrder.push_back(topic);
    }
};

using PushMessaging = ServiceSlot<PushMessagingService, LocalPushMessagingService>;

}  // namespace game
