/*
 * Turns a stored tick count into a local date-time and binds it to its key. Both constructors fill
 * their field before subscribing, so a save event cannot write an unread value.
 */
#include "core/savegame/DateTimeFromSavegame.h"

#include "core/savegame/SavegameNode.h"

namespace game {

LocalDateTime detail::DateTimeBinding::ReadDateTime() const {
    const LocalDateTime now = LocalDateTime::Now();
    // With nothing stored, this node is read back, so even the default passes through a double.
    const Json fallback = TicksNode(now);
    const Json stored = ReadStored(fallback);
    const int64_t ticks = SavegameNode::ToLong(stored);
    if (LocalDateTime::IsValidTicks(ticks)) return LocalDateTime{ticks};
    ReportUnreadable(stored, "a date-time", fallback);
    return now;
}

DateTimeFromSavegame::DateTimeFromSavegame(std::string key, bool softPersistent) : DateTimeBinding(std::move(key)) {
    _dateTime = ReadDateTime();
    SubscribeAndRegister(softPersistent);
}

TimeStampFromSaveGame::TimeStampFromSaveGame(std::string key, bool softPersistent) : DateTimeBinding(std::move(key)) {
    dateTime = ReadDateTime();
    SubscribeAndRegister(softPersistent);
}

}  // namespace game
