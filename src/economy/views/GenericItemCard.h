#pragma once

#include "economy/items/ItemCard.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"

namespace game {

// The drawn base of every item card: its background picture by colour and the dashed frame of
// premium cards.
class GenericItemCard : public ItemCard {
public:
    engine::SpritePtr backgroundBlue, backgroundPremiumRed, backgroundPremiumBlue, backgroundPremiumBlack,
        backgroundPremiumGreen, backgroundPremiumPlainYellow, backgroundPremiumPlainLightBlue,
        backgroundPremiumPlainRed;
    engine::SpritePtr dashesPremiumOrange, dashesPremiumGreen;
    engine::WeakRef<engine::Image> backgroundImage;
    // Premium cards only.
    engine::WeakRef<engine::Image> dashedImage;

    // Applies the stored settings.
    virtual void initialize() { Apply(); }
    // BLUE and any value outside the colours show the blue background.
    engine::SpritePtr getBackgroundSprite(BackgroundColors color) const;
    engine::SpritePtr getDashedSprite(BackgroundColors color) const;
    void ShowDashedImage(bool show);

protected:
    void Apply() override;
};

}  // namespace game
