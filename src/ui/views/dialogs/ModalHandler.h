#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/state/Singleton.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WeakRef.h"
#include "ui/dialogs/OpenDialogs.h"
#include "ui/views/dialogs/ModalControl.h"

namespace game {

// The one registry through which every dialog is opened. It keeps the set of open dialogs (no order,
// no stack) and publishes whether any is open; scrolling, onboarding and timed offers wait for it.
class ModalHandler : public Singleton<ModalHandler> {
public:
    using OnModalOpenEvent = std::function<void()>;

    // True exactly while openModals is not empty; the logic reads it as OpenDialogs::AnyOpen.
    std::shared_ptr<Bool> anyModalFlag = OpenDialogs::Flag();
    Bool& isAnyModalActive = *anyModalFlag;

    // Registers and opens the dialog, calls onOpen at once (before the open animation ends), then
    // watches the dialog's first close event: it unregisters the dialog and, unless cancel has
    // published by then, calls onClose with the close type. Later close events of this opening are
    // ignored. A dialog destroyed while registered is unregistered without a callback.
    void OpenModal(ModalControl* modal, OnModalOpenEvent onOpen = {}, ModalControl::CloseEvent onClose = {},
                   std::optional<engine::rx::Observable<bool>> cancel = std::nullopt);

    Bool& GetIsAnyModalOpen() { return isAnyModalActive; }
    bool IsAnyModalActive() const { return isAnyModalActive.Value(); }

    bool IsRegistered(const ModalControl* modal) const { return openModals.count(modal) > 0; }
    size_t OpenModalCount() const { return openModals.size(); }
    // The registered dialogs, the last opened last.
    std::vector<ModalControl*> OpenModals() const;

    // Dialog canvases below this order stack in the order they open: a dialog opened from another
    // is drawn over it and takes the taps there. Orders from it up (the pop-ups and overlays) keep
    // their own.
    static constexpr int STACKED_ORDER_LIMIT = 100;

private:
    struct Watch {
        const ModalControl* modal = nullptr;
        ModalControl::CloseEvent onClose;
        bool cancelled = false;
        engine::rx::Subscription closeSubscription;
        engine::rx::Subscription cancelSubscription;
    };

    void OnFirstClose(uint64_t watchId, ModalControl::CloseType type);
    void OnModalGone(uint64_t watchId);
    // Takes the watch out; the caller keeps it alive while it finishes.
    std::shared_ptr<Watch> TakeWatch(uint64_t watchId);
    void Unregister(const ModalControl* modal);

    std::unordered_set<const ModalControl*> openModals;
    std::vector<ModalControl*> openOrder;
    // The orders of raised dialog canvases as they were before, given back at the close.
    std::map<const ModalControl*, std::pair<engine::WeakRef<engine::Canvas>, int>> raisedFrom;
    std::map<uint64_t, std::shared_ptr<Watch>> watches;
    uint64_t nextWatchId = 1;
};

}  // namespace game
