/*
 * Makes a seller figure follow its logic: it comes up when the seller is shown, offers his reward
 * while one is available and is destroyed when he is. The concrete figure supplies the drawing and
 * the buttons, and either button may be null. The subscriptions sit together in bindings, so
 * Unbind ends them at once.
 */
#include "entities/views/SellerPersonControl.h"

#include "entities/beach/QuencholaSellerLogic.h"
#include "ui/views/widgets/GenericButton.h"

namespace game {

void SellerPersonControl::BindTo(QuencholaSellerLogic& seller) {
    // Binding again must not leave two handlers on a button.
    Unbind();
    seller.figureView.Set(*this, *this, gameObject());
    QuencholaSellerLogic* s = &seller;
    seller.IsShown()
        .ChangeAsObservable(true)
        .Subscribe([this, s](const bool& shown) {
            // Only his coming out is handled; a change to false does nothing here. Availability is
            // read as well, so that the panel is right from the first moment.
            if (!shown) return;
            Show();
            ShowAvailability(*s, s->IsRewardAvailable().Value());
        })
        .AddTo(bindings);
    seller.IsRewardAvailable()
        .ChangeAsObservable(false)
        .Subscribe([this, s](const bool& available) { ShowAvailability(*s, available); })
        .AddTo(bindings);
    seller.onDestroyed.AsObservable().Subscribe([this](const bool&) { DestroyInstance(); }).AddTo(bindings);
    // The buttons act only once he came out.
    const engine::rx::Observable<bool> cancel = seller.CancelAsObservable();
    if (GenericButton* collect = GetCollectButton()) {
        collect->ButtonClickAsObservable()
            .TakeUntil(cancel)
            .Subscribe([s](const GenericButton::ButtonType&) {
                if (s->IsInitialized()) s->onCollectReward();
            })
            .AddTo(bindings);
    }
    if (GenericButton* sellerButton = GetSellerButton()) {
        sellerButton->ButtonClickAsObservable()
            .TakeUntil(cancel)
            .Subscribe([s](const GenericButton::ButtonType&) {
                if (s->IsInitialized()) s->OpenBeachSellerModal();
            })
            .AddTo(bindings);
    }
}

// A reward worth nothing is offered without the panel.
void SellerPersonControl::ShowAvailability(const QuencholaSellerLogic& seller, bool available) {
    const BeachReward* reward = seller.GetBeachReward();
    if (!available || !reward) {
        SetIsRewardAvailable(false);
        return;
    }
    // A value of zero turns the panel off, yet the reward is still written to it.
    SetIsRewardAvailable(reward->value > GigaNumber());
    SetReward(*reward);
}

}  // namespace game
