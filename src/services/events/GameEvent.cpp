/*
 * Builds event records and keeps their extras: the constructors that take a type all end in one
 * place, which stamps the time, and entries enter Params through Set, which keeps the keys unique.
 */
#include "services/events/GameEvent.h"

#include "engine/MainLoop.h"

namespace game {
namespace {

int64_t LocalNow() {
    if (engine::MainLoop* loop = engine::MainLoop::CurrentOrNull()) return loop->GetClock().LocalNowTicks();
    // Records may be built before the game's loop exists (tools, static set-up): the device clock then.
    return engine::RealClock().LocalNowTicks();
}

}  // namespace

// Goes through Set instead of copying the list, so a=1, b=2, a=3 ends as a=3, b=2.
GameEvent::Params::Params(std::initializer_list<Entry> init) {
    for (const Entry& entry : init) Set(entry.key, entry.value);
}

void GameEvent::Params::Set(std::string key, std::any value) {
    for (Entry& entry : entries) {
        if (entry.key == key) {
            entry.value = std::move(value);
            return;
        }
    }
    entries.emplace_back(std::move(key), std::move(value));
}

const std::any* GameEvent::Params::Find(std::string_view key) const {
    for (const Entry& entry : entries) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

GameEvent::GameEvent(EventType type, EventClass cls, std::optional<Params> params)
    : eventType(type), eventClass(cls), timeStamp(LocalNow()), paramsDict(std::move(params)) {}

GameEvent::GameEvent(EventType type, std::optional<Params> params, EventClass cls)
    : GameEvent(type, cls, std::move(params)) {}

GameEvent::GameEvent(EventType type, std::any payload, EventClass cls, std::optional<Params> params)
    : GameEvent(type, cls, std::move(params)) {
    // Assigned in the body because a constructor that delegates to another cannot initialise
    // members itself.
    obj = std::move(payload);
}

}  // namespace game
