#pragma once

#include "core/state/Singleton.h"
#include "economy/views/BuyItemModal.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"

namespace game {

class BuyItemHandler;

// Shows the buy-more prompt's dialog while the prompt is open: takes the prompt's cards into the
// dialog, draws its texts, cards and snackbar as the prompt publishes them, and hands the dialog's
// buttons and every way of closing it back to the prompt.
class BuyItemModalPresenter : public Singleton<BuyItemModalPresenter> {
public:
    // Creates the dialog from the scene's template and starts following the prompt of the game's
    // store catalogue.
    void OnLoaded();

    BuyItemModal* GetModal() const { return buyItemModal.get(); }

private:
    // The prompt of the game's catalogue, looked up each time: a game reset makes a new one.
    static BuyItemHandler* Prompt();
    void Follow(BuyItemHandler& prompt);
    void Open();
    void OnModalIsClosed();
    void Highlight();

    engine::WeakRef<BuyItemModal> buyItemModal;
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
