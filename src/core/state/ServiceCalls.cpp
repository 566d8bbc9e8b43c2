#include "core/state/ServiceCalls.h"

#include "engine/StaticState.h"

namespace game {
namespace {

ServiceCalls::Listener& Slot() {
    static ServiceCalls::Listener listener;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        engine::StaticState::RegisterReset([] {
            Slot() = nullptr;
            // The reset list is cleared with this run: register again on next use.
            resetRegistered = false;
        });
    }
    return listener;
}

}  // namespace

void ServiceCalls::Record(std::string_view call) {
    // A copy: the listener may replace itself.
    Listener listener = Slot();
    if (listener) listener(std::string(call));
}

void ServiceCalls::SetListener(Listener listener) { Slot() = std::move(listener); }

}  // namespace game
