#pragma once

#include <string>

#include "engine/Task.h"

namespace game {

// In-game messages and product offers, saved under key + ".messagingHandler".
// Still lacks: the saved references, shown keys and counters, and the messages and offers themselves.
class MessagingHandler {
public:
    explicit MessagingHandler(const std::string& key);

    // Complete when returned.
    engine::Task<void> OnLoaded();

    const std::string& GetBaseKey() const { return baseKey; }

private:
    std::string baseKey;
};

}  // namespace game
