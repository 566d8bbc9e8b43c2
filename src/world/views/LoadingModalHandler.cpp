/*
 * Shows the loading dialog while a chain switch runs. Requests published by ChainSwitchLoading
 * reach OpenModal and CloseModal through the subscriptions made in onCreated. OpenModal resets two
 * flags and starts the Progress coroutine, which moves the bar and sets loadingTimeIsOver at the
 * end of the minimum time; CloseModal sets modalCanBeClosed. CheckClose runs on changes of either
 * flag and closes the dialog once both hold, whichever came first. OnLoaded has to run before an
 * opening, or the count runs with nothing on screen.
 */
#include "world/views/LoadingModalHandler.h"

#include <algorithm>
#include <string>

#include "core/state/ServiceCalls.h"
#include "core/values/SaturatingCast.h"
#include "engine/Log.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/PrefabSource.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/LoadingScreenModal.h"
#include "world/worlds/ChainSwitchLoading.h"

namespace game {

void LoadingModalHandler::onCreated() {
    ChainSwitchLoading* requests = ChainSwitchLoading::Instance();
    if (!requests) return;
    requests->opened.Subscribe([this](const int64_t& milliseconds) { OpenModal(milliseconds); }).AddTo(switchRequests);
    requests->closed.Subscribe([this](const engine::rx::Unit&) { CloseModal(); }).AddTo(switchRequests);
}

engine::Task<void> LoadingModalHandler::OnLoaded() {
    ServiceCalls::Record("LoadingModalHandler.OnLoaded");
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    // A dialog that already exists is kept, so a repeated call does not create a second one.
    if (!loadingModal && collection) {
        // Only a template of the loading screen's own kind will do; a plain dialog has no bar.
        if (auto* templ = dynamic_cast<LoadingScreenModal*>(collection->loadingScreenModal.get())) {
            loadingModal = templ->NewLoadingInstance();
        }
    }
    // Fallback when the collection gave no dialog: the template is built under an inactive holder
    // so that it is not shown itself, and the instance made from it is then moved out to the
    // handler's own object.
    if (!loadingModal) {
        engine::GameObject* holder = engine::GameObject::Create("LoadingScreenTemplate", &gameObject());
        holder->SetActive(false);
        auto* templ = PrefabSource::BuildTemplate<LoadingScreenModal>(LoadingScreenModal::Template(), holder);
        loadingModal = templ ? templ->NewLoadingInstance() : nullptr;
        if (LoadingScreenModal* modal = loadingModal.get()) modal->gameObject().SetParent(&gameObject(), false);
    }
    return engine::Task<void>::CompletedTask();
}

void LoadingModalHandler::ShowProgress(int32_t percent) {
    LoadingScreenModal* modal = loadingModal.get();
    ProgressbarControl* bar = modal ? modal->GetProgressBar() : nullptr;
    if (!bar) return;
    bar->SetValue(static_cast<float>(percent));
    bar->SetText(std::to_string(percent) + "%");
}

void LoadingModalHandler::OpenModal(int64_t loadingTime) {
    loadingTimeIsOver.SetValue(false);
    modalCanBeClosed.SetValue(false);
    workerProgress = 0;
    // Progress compares its own number with this counter on each pass. When a second opening
    // raises it from 1 to 2, the coroutine holding 1 returns without setting loadingTimeIsOver.
    const uint64_t opening = ++openings;
    closeChecks.Clear();

    LoadingScreenModal* modal = loadingModal.get();
    if (modal) {
        if (ProgressbarControl* bar = modal->GetProgressBar()) bar->SetAllValues(0, 100, 0, 0);
        engine::WeakRef<LoadingScreenModal> ref = modal;
        ModalHandler::Instance()->OpenModal(modal, {}, [ref](ModalControl::CloseType) {
            if (LoadingScreenModal* m = ref.get()) m->Close();
        });
        auto closed = modal->CloseAsObservable();
        closeChecks.Add(modalCanBeClosed.ChangeAsObservable(false).TakeUntil(closed).Subscribe(
            [this](const bool&) { CheckClose(); }));
        closeChecks.Add(loadingTimeIsOver.ChangeAsObservable(true).TakeUntil(closed).Subscribe(
            [this](const bool&) { CheckClose(); }));
    } else {
        engine::Log::Warning("LoadingModalHandler: no loading screen to show");
    }
    engine::Log::Info("OPEN MODAL");
    engine::Forget(Progress(loadingTime, opening), "loading screen progress");
}

engine::Task<void> LoadingModalHandler::Progress(int64_t loadingTime, uint64_t opening) {
    std::weak_ptr<LoadingModalHandler> self = WeakSelf<LoadingModalHandler>();
    int64_t loadedTime = 0;
    while (true) {
        // A newer opening runs its own count; this one must not end that one's minimum time.
        if (opening != openings) co_return;
        // A loadingTime of zero or less ends here on the first pass, so the division below never
        // divides by zero.
        if (loadedTime >= loadingTime) {
            loadingTimeIsOver.SetValue(true);
            co_return;
        }
        loadedTime += tick;
        const float byTime = static_cast<float>(loadedTime) / static_cast<float>(loadingTime) * 100.0f;
        // The larger of elapsed time and reported work wins. With loadingTime 1000, the third pass
        // has loadedTime 300 and shows 30%, but after CloseModal has set workerProgress to 100 it
        // shows 100%.
        const int32_t percent = SaturatingCast<int32_t>(std::max(byTime, static_cast<float>(workerProgress)));
        ShowProgress(percent);
        co_await engine::Delay(tick / 1000.0);
        // The handler may have gone during the delay, so this test must come before the loop
        // touches a member again.
        if (self.expired() || IsDestroyed()) co_return;
    }
}

void LoadingModalHandler::CloseModal() {
    // Set before the bar is drawn and kept for later ticks, which would otherwise pull the bar
    // back to the elapsed share while the minimum time still runs.
    workerProgress = 100;
    ShowProgress(100);
    modalCanBeClosed.SetValue(true);
}

void LoadingModalHandler::CheckClose() {
    if (!loadingTimeIsOver.Value() || !modalCanBeClosed.Value()) return;
    if (LoadingScreenModal* modal = loadingModal.get()) modal->Close();
}

LoadingScreenModal* LoadingModalHandler::GetLoadingModal() const { return loadingModal.get(); }

}  // namespace game
