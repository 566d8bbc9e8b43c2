#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/WeakRef.h"
#include "entities/views/SellerPersonControl.h"

namespace game {

class GenericText;
class SimpleButton;

// The drink world's seller figure: his button, the reward panel with the reward's value and icon,
// and the collect button. Hidden until his logic shows him.
// Still lacks: the seller's skinner (his look per skin) and his themed animations.
class QuencholaSellerPersonControl : public SellerPersonControl {
public:
    // Fills the figure's object with its children; the figure starts hidden.
    static QuencholaSellerPersonControl* Build(engine::GameObject& root);

    engine::WeakRef<SimpleButton> sellerButton;
    engine::WeakRef<SimpleButton> collectButton;
    engine::WeakRef<engine::GameObject> rewardPanel;
    engine::WeakRef<GenericText> rewardValue;
    engine::WeakRef<engine::Image> rewardIcon;
    engine::SpritePtr cashIcon;
    engine::SpritePtr supercashIcon;
    engine::SpritePtr chipsIcon;

    void SetReward(const BeachReward& reward) override;
    void SetIsRewardAvailable(bool isAvailable) override;
    void Show() override { gameObject().SetActive(true); }
    void Hide() override { gameObject().SetActive(false); }
    GenericButton* GetSellerButton() const override;
    GenericButton* GetCollectButton() const override;
};

}  // namespace game
