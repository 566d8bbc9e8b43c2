#pragma once

#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "entities/EntityViewPort.h"
#include "world/views/ChainPartViews.h"

namespace game {

class BeachReward;
class GenericButton;
class QuencholaSellerLogic;

// The seller figure on the beach, as it follows his logic.
class SellerPersonControl : public Skinnable, public EntityViewPort<QuencholaSellerLogic> {
public:
    static constexpr double DESTROY_DELAY_SECONDS = 3.0;

    // Shows once the seller comes out, follows his reward and sends the taps on its buttons to him;
    // destroys itself when he goes for good.
    void BindTo(QuencholaSellerLogic& seller) override;
    void Unbind() override { bindings.Clear(); }

    virtual void SetReward(const BeachReward& reward) = 0;
    virtual void SetIsRewardAvailable(bool isAvailable) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Null on a figure without them.
    virtual GenericButton* GetSellerButton() const = 0;
    virtual GenericButton* GetCollectButton() const = 0;

    // Deactivates the figure at once and destroys it a little later.
    void DestroyInstance() {
        gameObject().SetActive(false);
        engine::GameObject::Destroy(&gameObject(), DESTROY_DELAY_SECONDS);
    }

private:
    void ShowAvailability(const QuencholaSellerLogic& seller, bool available);
    engine::rx::Subscriptions bindings;
};

}  // namespace game
