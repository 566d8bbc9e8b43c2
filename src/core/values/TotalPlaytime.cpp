#include "core/values/TotalPlaytime.h"

#include <algorithm>

#include "core/savegame/PersistentSavegame.h"
#include "core/savegame/SavegameNode.h"
#include "core/values/SaturatingMath.h"
#include "engine/Log.h"
#include "engine/RxTime.h"

namespace game {
namespace {

engine::rx::Subject<TotalPlaytime::Report>& ReportSubject() {
    // Never destroyed: a save while the program ends may still publish.
    static auto* reports = new engine::rx::Subject<TotalPlaytime::Report>();
    return *reports;
}

}  // namespace

TotalPlaytime::TotalPlaytime(std::string baseKey)
    : key(std::move(baseKey)),
      keyDateTimeOnClose(key + ".dateTimeOnClose"),
      totalPlayedTime(key + ".totalPlayedTime", 0, false),
      totalIdleTime(key + ".totalIdleTime", 0, false) {
    PersistentSavegame* current = PersistentSavegame::Instance();
    store = current->WeakSelf<PersistentSavegame>();

    dateTimeOnOpen = LocalDateTime::Now();
    dateTimeOnClose = ReadDateTimeOnClose();
    // Negative when the clock was moved back while away (or the savegame came from a faster clock);
    // that is no time away, and the total never goes down for it.
    idleSeconds = dateTimeOnOpen.SecondsSince(dateTimeOnClose);
    totalIdleTime.SetValue(SaturatingAdd(totalIdleTime.Value(), std::max<int64_t>(0, idleSeconds)));
    if (dateTimeOnOpen.DayNumber() - dateTimeOnClose.DayNumber() >= 1) isNewDay.SetValue(true);

    current->SubscribeBeforeSave(this, &TotalPlaytime::OnSave);
    current->SubscribeOnResume(this, &TotalPlaytime::OnResume);
}

TotalPlaytime::~TotalPlaytime() {
    if (auto current = store.lock()) {
        current->UnsubscribeBeforeSave(this, &TotalPlaytime::OnSave);
        current->UnsubscribeOnResume(this, &TotalPlaytime::OnResume);
    }
}

LocalDateTime TotalPlaytime::ReadDateTimeOnClose() const {
    auto current = store.lock();
    const SavegameNode::Json stored =
        current ? current->GetValueOrDefault(keyDateTimeOnClose, SavegameNode::Json()) : SavegameNode::Json();
    if (stored.is_null()) return dateTimeOnOpen;
    const int64_t ticks = SavegameNode::ToLong(stored);
    if (!LocalDateTime::IsValidTicks(ticks)) {
        engine::Log::Warning("[TotalPlaytime] '" + keyDateTimeOnClose + "' holds " + stored.dump() +
                             ", which is no date-time; taking the start of this session instead.");
        return dateTimeOnOpen;
    }
    return LocalDateTime{ticks};
}

engine::Task<void> TotalPlaytime::OnLoaded() {
    sessionTime = 0;
    UpdateSessionTime();
    if (!dayCheck.IsValid()) dayCheck = UpdateTimeAndNewDay();
    return engine::Task<void>::CompletedTask();
}

void TotalPlaytime::UpdateSessionTime() {
    if (isUpdating) return;
    isUpdating = true;
    auto current = store.lock();
    if (!current) return;
    // One interval for the whole game: a resume resets the session but never starts a second one.
    sessionTicks = engine::rx::Interval(1.0).TakeUntil(current->shutdown.AsObservable()).Subscribe([this](const int64_t&) {
        sessionTime = SaturatingAdd(sessionTime, 1);
        totalPlayedTime.SetValue(SaturatingAdd(totalPlayedTime.Value(), 1));
    });
}

engine::Task<void> TotalPlaytime::UpdateTimeAndNewDay() {
    currentTime = LocalDateTime::Now().Date();
    previousTime = currentTime;
    for (;;) {
        co_await engine::Delay(1.0);
        previousTime = currentTime;
        currentTime = LocalDateTime::Now().Date();
        if (currentTime.DayNumber() - previousTime.DayNumber() >= 1) isNewDay.SetValue(true);
    }
}

int64_t TotalPlaytime::GetTotalIdleSecondsSinceLastPause() const {
    if (idleSeconds <= 0) return 0;
    return std::min(idleSeconds, MAX_IDLE_SECONDS_SINCE_LAST_PAUSE);
}

void TotalPlaytime::OnSave() {
    dateTimeOnClose = LocalDateTime::Now();
    // The store saves once more as it is destroyed right after its quit save: one quit, one report.
    bool afterQuit = false;
    if (auto current = store.lock()) {
        // Ticks are beyond 2^53, so the stored number keeps them to a multiple of 128 (12.8 us).
        current->SetItem(keyDateTimeOnClose, SavegameNode::Json(static_cast<double>(dateTimeOnClose.ticks)));
        afterQuit = current->shutdown.IsCompleted();
    }
    if (!afterQuit) ReportSubject().OnNext(Report::Saved);
}

engine::rx::Observable<TotalPlaytime::Report> TotalPlaytime::Reports() { return ReportSubject().AsObservable(); }

void TotalPlaytime::OnResume() {
    sessionTime = 0;
    UpdateSessionTime();
    dateTimeOnOpen = LocalDateTime::Now();
    idleSeconds = dateTimeOnOpen.SecondsSince(dateTimeOnClose);
    totalIdleTime.SetValue(SaturatingAdd(totalIdleTime.Value(), std::max<int64_t>(0, idleSeconds)));
    ReportSubject().OnNext(Report::Resumed);
}

}  // namespace game
