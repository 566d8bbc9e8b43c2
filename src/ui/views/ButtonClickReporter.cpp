#include "ui/views/ButtonClickReporter.h"

#include <memory>

#include "engine/StaticState.h"
#include "services/events/ButtonClickGameEvent.h"
#include "services/events/EventHandler.h"

namespace game {

namespace {

struct Reporting {
    engine::rx::Subject<ButtonClickReporter::Tap> taps;
    engine::rx::Subscription toBus;
};

// Forgotten with the rest of the game's static state, so a fresh game reports to its own bus.
std::unique_ptr<Reporting>& State() {
    static std::unique_ptr<Reporting> state;
    return state;
}

}  // namespace

engine::rx::Subject<ButtonClickReporter::Tap>& ButtonClickReporter::Taps() {
    auto& state = State();
    if (!state) {
        state = std::make_unique<Reporting>();
        state->toBus = state->taps.Subscribe([](const Tap& tap) {
            if (EventHandler* bus = EventHandler::Instance()) bus->OnEvent(ButtonClickGameEvent(tap.type, tap.interactable));
        });
        engine::StaticState::RegisterReset([] { State().reset(); });
    }
    return state->taps;
}

}  // namespace game
