#pragma once

#include <string>

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"

namespace game {

class VoucherHandler;
class VoucherModalControl;

// The voucher dialog over the voucher handler: made once at start-up, opened when the handler asks,
// its redeem button sending the typed code; the handler's close empties the field and closes it.
class VoucherPresenter : public Singleton<VoucherPresenter> {
public:
    // Makes the dialog from the scene's template; complete when returned.
    engine::Task<void> OnLoaded(VoucherHandler& handler);

    VoucherModalControl* GetModal() const;

private:
    void Open(const std::string& headline);
    void Close();

    engine::WeakRef<VoucherModalControl> modal;
    engine::rx::Subscriptions bindings;
    engine::rx::Subscriptions modalSubscriptions;
};

}  // namespace game
