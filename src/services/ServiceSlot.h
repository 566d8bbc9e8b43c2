#pragma once

#include <memory>

#include "engine/StaticState.h"

namespace game {

// Where the game finds one outside SDK: the local offline implementation unless a test or a front
// end installed another one. Forgotten with the rest of the game's static state.
template <class Interface, class Local>
class ServiceSlot {
public:
    static Interface& Current() {
        auto& slot = Slot();
        if (!slot) slot = std::make_shared<Local>();
        return *slot;
    }
    static std::shared_ptr<Interface> CurrentShared() {
        Current();
        return Slot();
    }
    // Null means a fresh local implementation on next use.
    static void SetCurrent(std::shared_ptr<Interface> service) { Slot() = std::move(service); }

private:
    static std::shared_ptr<Interface>& Slot() {
        static std::shared_ptr<Interface> slot;
        static bool registered = false;
        if (!registered) {
            registered = true;
            engine::StaticState::RegisterReset([] {
                slot.reset();
                registered = false;
            });
        }
        return slot;
    }
};

}  // namespace game
