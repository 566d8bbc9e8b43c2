#pragma once

#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "entities/EntityViewPort.h"

namespace game {

class BeachSellerModalControl;
class QuencholaSellerLogic;

// The seller dialog's side of the seller: it lives on the beach view's copy of the dialog, shows the
// reward drawn, opens the copy when the seller asks and, while it is open, follows the reward, the
// incomes and the boosts with their countdowns and sends the taps into the seller. The copy is
// destroyed when the binding ends.
class SellerBinding : public engine::Component, public EntityViewPort<QuencholaSellerLogic> {
public:
    // Copies the template and binds the copy to the seller; nothing without a template.
    static SellerBinding* Bind(BeachSellerModalControl* dialogTemplate, QuencholaSellerLogic& seller);

    void BindTo(QuencholaSellerLogic& seller) override;
    void Unbind() override;

    BeachSellerModalControl* GetDialog() const;

private:
    void Open();
    void BindModal(BeachSellerModalControl& d);
    void SetBeachReward();
    void SetBeachRewardAvailable(bool available);

    QuencholaSellerLogic* seller = nullptr;
    engine::WeakRef<BeachSellerModalControl> dialog;
    engine::rx::Subscriptions bindings;
    engine::rx::Subscriptions modalSubscriptions;
    // Ends the collect button's click subscription each time the reward's availability is set.
    engine::rx::Subject<bool> onBeachRewardAvailable;
    engine::rx::Subscription collectClick;
};

}  // namespace game
