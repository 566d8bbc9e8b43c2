#pragma once

#include "engine/GameObject.h"
#include "world/views/ChainPartViews.h"

namespace game {

class BeachReward;
class GenericButton;

// The seller figure on the beach, as his logic drives it.
class SellerPersonControl : public Skinnable {
public:
    static constexpr double DESTROY_DELAY_SECONDS = 3.0;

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
};

}  // namespace game
