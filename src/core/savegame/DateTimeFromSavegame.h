#pragma once

#include <string>

#include "core/savegame/SavegameBinding.h"
#include "core/values/LocalDateTime.h"

namespace game {

namespace detail {

class DateTimeBinding : public SavegameBinding {
protected:
    explicit DateTimeBinding(std::string key) : SavegameBinding(std::move(key)) {}
    // The stored ticks, or now when nothing (or ticks outside the calendar, logged) is stored.
    LocalDateTime ReadDateTime() const;
    static Json TicksNode(const LocalDateTime& dateTime) { return Json(static_cast<double>(dateTime.ticks)); }
};

}  // namespace detail

// A local date-time stored as its ticks. Ticks near the present lie beyond 2^53, so the stored
// number keeps them to a multiple of 128 (12.8 us). The owner reads and writes _dateTime.
class DateTimeFromSavegame : public detail::DateTimeBinding {
public:
    DateTimeFromSavegame(std::string key, bool softPersistent);

    LocalDateTime _dateTime;

protected:
    Json SavedNode() const override { return TicksNode(_dateTime); }
};

// The same as DateTimeFromSavegame, with the field dateTime.
class TimeStampFromSaveGame : public detail::DateTimeBinding {
public:
    TimeStampFromSaveGame(std::string key, bool softPersistent);

    LocalDateTime dateTime;

protected:
    Json SavedNode() const override { return TicksNode(dateTime); }
};

}  // namespace game
