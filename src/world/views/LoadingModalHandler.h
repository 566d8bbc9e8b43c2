#pragma once

#include <cstdint>

#include "core/state/Singleton.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"

namespace game {

class LoadingScreenModal;

// The chain-switch loading screen's presenter: the dialog stays open for at least a minimum time,
// its bar counts up in fixed ticks, and it closes once the time is over and the caller reported the end.
class LoadingModalHandler : public Singleton<LoadingModalHandler> {
public:
    static constexpr int32_t tick = 100;

    engine::WeakRef<LoadingScreenModal> loadingModal;
    Bool modalCanBeClosed{false};
    Bool loadingTimeIsOver{false};
    int32_t workerProgress = 0;

    // Creates the dialog; complete when returned.
    engine::Task<void> OnLoaded();
    // Opens the dialog for at least loadingTime milliseconds.
    void OpenModal(int64_t loadingTime);
    // The caller's work is done; the dialog closes as soon as its minimum time is over too.
    void CloseModal();

    LoadingScreenModal* GetLoadingModal() const;

    // Follows the chain switches' requests for the loading screen.
    void onCreated() override;

private:
    engine::Task<void> Progress(int64_t loadingTime, uint64_t opening);
    void CheckClose();
    void ShowProgress(int32_t percent);

    uint64_t openings = 0;
    engine::rx::Subscriptions closeChecks;
    engine::rx::Subscriptions switchRequests;
};

}  // namespace game
