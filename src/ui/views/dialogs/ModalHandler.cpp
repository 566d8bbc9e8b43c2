/*
 * Opens dialogs, keeps the register of open ones and reports the first close of each opening.
 * OpenModal enters the dialog in the register, opens it and then files a Watch under a fresh id. A
 * close event leads to OnFirstClose and the end of the close stream to OnModalGone. Both begin by
 * taking the Watch out of the map, so whichever comes first handles the opening and the other
 * finds nothing.
 */
#include "ui/views/dialogs/ModalHandler.h"

#include "engine/Log.h"
#include "ui/views/dialogs/ModalStateHelper.h"

namespace game {

void ModalHandler::OpenModal(ModalControl* modal, OnModalOpenEvent onOpen, ModalControl::CloseEvent onClose,
                             std::optional<engine::rx::Observable<bool>> cancel) {
    if (!modal || modal->IsDestroyed()) {
        engine::Log::Error("OpenModal without a dialog");
        return;
    }
    // Over every dialog already open (of the stacked orders), as it opens from them.
    if (auto* canvas = modal->gameObject().GetComponent<engine::Canvas>();
        canvas && canvas->sortingOrder < STACKED_ORDER_LIMIT) {
        const int base = canvas->sortingOrder;
        // Each hit lifts the new canvas one above the dialog compared. With two dialogs at 10 and
        // 11, a new one at 10 becomes 11 and then 12. One at 99 lifts nothing, as 100 would leave
        // the stacked range.
        for (ModalControl* open : openOrder) {
            auto* under = open != modal ? open->gameObject().GetComponent<engine::Canvas>() : nullptr;
            if (under && under->sortingOrder >= canvas->sortingOrder && under->sortingOrder + 1 < STACKED_ORDER_LIMIT)
                canvas->sortingOrder = under->sortingOrder + 1;
        }
        // try_emplace keeps the first entry: a dialog reopened while raised from 10 to 11 still
        // goes back to 10.
        if (canvas->sortingOrder != base) raisedFrom.try_emplace(modal, engine::WeakRef<engine::Canvas>(canvas), base);
    }
    openModals.insert(modal);
    std::erase(openOrder, modal);
    openOrder.push_back(modal);
    isAnyModalActive.SetValue(true);

    if (!modal->gameObject().GetComponent<ModalStateHelper>()) {
        engine::Log::Warning("MISSING STATE HELPER " + modal->ToString());
    }

    modal->Open();
    if (onOpen) onOpen();

    const uint64_t id = nextWatchId++;
    auto watch = std::make_shared<Watch>();
    watch->modal = modal;
    watch->onClose = std::move(onClose);
    watches.emplace(id, watch);
    if (cancel) {
        std::weak_ptr<Watch> weak = watch;
        // The watch owns this subscription, so a shared pointer captured here would keep the watch
        // alive through itself.
        watch->cancelSubscription = cancel->Subscribe([weak](const bool&) {
            if (auto w = weak.lock()) w->cancelled = true;
        });
    }
    // The dialog may already be gone (its close stream completes at once): then nothing is watched.
    auto subscription = modal->CloseAsObservable().Subscribe(
        [this, id](const ModalControl::CloseType& type) { OnFirstClose(id, type); },
        [this, id] { OnModalGone(id); });
    if (auto it = watches.find(id); it != watches.end())
        it->second->closeSubscription = std::move(subscription);
}

std::shared_ptr<ModalHandler::Watch> ModalHandler::TakeWatch(uint64_t watchId) {
    auto it = watches.find(watchId);
    if (it == watches.end()) return nullptr;
    auto watch = std::move(it->second);
    watches.erase(it);
    return watch;
}

std::vector<ModalControl*> ModalHandler::OpenModals() const { return openOrder; }

void ModalHandler::Unregister(const ModalControl* modal) {
    openModals.erase(modal);
    std::erase(openOrder, modal);
    if (auto raised = raisedFrom.find(modal); raised != raisedFrom.end()) {
        // Without this the next opening would start from the raised order. The canvas may have
        // been destroyed meanwhile, hence the weak reference.
        if (engine::Canvas* canvas = raised->second.first.get()) canvas->sortingOrder = raised->second.second;
        raisedFrom.erase(raised);
    }
    if (openModals.empty()) isAnyModalActive.SetValue(false);
}

void ModalHandler::OnFirstClose(uint64_t watchId, ModalControl::CloseType type) {
    auto watch = TakeWatch(watchId);
    if (!watch) return;
    // Nothing more is watched for this opening, also not the close events its own callback causes.
    watch->closeSubscription.Dispose();
    watch->cancelSubscription.Dispose();
    // Unregistering comes before the callback, so onClose finds the dialog closed and may open it
    // or another one again. A cancelled watch still unregisters and only skips the callback.
    Unregister(watch->modal);
    if (watch->onClose && !watch->cancelled) watch->onClose(type);
}

void ModalHandler::OnModalGone(uint64_t watchId) {
    auto watch = TakeWatch(watchId);
    if (!watch) return;
    watch->cancelSubscription.Dispose();
    Unregister(watch->modal);
}

}  // namespace game
