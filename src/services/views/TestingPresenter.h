#pragma once

#include <cstddef>

#include "core/state/DialogTypes.h"
#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"

namespace game {

class TestingModal;

// The testing tools' dialog: made at load with its mirrors of the slot-machine switch and the
// prestige factor (until the dialog's first close) and its feature-switch rows; opened from the
// settings dialog in test mode, its buttons wired anew at each opening until it closes.
class TestingPresenter : public Singleton<TestingPresenter> {
public:
    void OnLoaded();
    TestingModal* GetModal() const;

private:
    void Open();
    void HandleModalOpenSubscriptions();
    void OnModalIsClosed(DialogTypes::CloseType closeType);

    engine::WeakRef<TestingModal> testingModal;
    engine::rx::Subscriptions bindings;
    engine::rx::Subscriptions mirrors;
    engine::rx::Subscriptions modalSubscriptions;
    size_t slotmachineListener = 0;
};

}  // namespace game
