#pragma once

#include <cstdint>
#include <memory>

#include "chain/IdleCashHandler.h"
#include "core/state/Singleton.h"
#include "core/values/GigaNumber.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/ModalControl.h"

namespace game {

class CollectIdleCashModal;

// Shows the collect-idle-cash dialog when IdleCashHandler asks for it: fills it from the offer,
// follows the ad button's look, counts the cash up and reports every way out to the handler.
class CollectIdleCashPresenter : public Singleton<CollectIdleCashPresenter> {
public:
    using MainButtonFunction = IdleCashHandler::MainButtonFunction;

    // Creates the dialog from the scene's template and starts answering the handler.
    void OnLoaded();

    // Closes the dialog view and reports the close to the handler.
    void onCollectModalIsClosed(ModalControl::CloseType closeType);
    // The cash text counts up to the number in fortieths; 0 shows at once.
    void displayRollingIdleCashText(const GigaNumber& number);

    CollectIdleCashModal* GetModal() const;

    engine::WeakRef<CollectIdleCashModal> collectIdleCashModal;

private:
    void open(const PcId& pcId);
    void showButtonFunction(MainButtonFunction fn);
    // One step of the counting text, while its opening is the latest.
    void rollingStep(GigaNumber shown, GigaNumber step, GigaNumber number, uint64_t rolling);

    uint64_t rollingGeneration = 0;
    // The counting text's steps do not outlive the presenter.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
    engine::rx::Subscriptions handlerSubscriptions;
    engine::rx::Subscriptions openingSubscriptions;
};

}  // namespace game
