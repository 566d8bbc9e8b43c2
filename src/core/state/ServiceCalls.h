#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace game {

// Where services that are only sketched so far say that they were called ("VIPManager.OnLoaded",
// "new AdManager"), so the start-up can be followed before every service is complete. Tests listen
// to it, and a listener may throw to stand for a failing service.
class ServiceCalls {
public:
    using Listener = std::function<void(const std::string& call)>;

    // Tells the listener, if any; its exception reaches the caller.
    static void Record(std::string_view call);
    // Replaces the listener (null for none); a fresh game starts without one.
    static void SetListener(Listener listener);
};

}  // namespace game
