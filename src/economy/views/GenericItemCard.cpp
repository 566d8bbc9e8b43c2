/*
 * Picks an item card's background and dashed frame from the colour in its settings; Apply puts
 * both pictures on the images that exist.
 */
#include "economy/views/GenericItemCard.h"

namespace game {

engine::SpritePtr GenericItemCard::getBackgroundSprite(BackgroundColors color) const {
    using B = BackgroundColors;
    // There is no default case, so compilers that check enum switches can report a new colour that
    // lacks one.
    switch (color) {
        case B::PREMIUM_RED: return backgroundPremiumRed;
        case B::PREMIUM_BLUE: return backgroundPremiumBlue;
        case B::PREMIUM_BLACK: return backgroundPremiumBlack;
        case B::PREMIUM_GREEN: return backgroundPremiumGreen;
        case B::PREMIUM_PLAIN_YELLOW: return backgroundPremiumPlainYellow;
        case B::PREMIUM_PLAIN_LIGHT_BLUE: return backgroundPremiumPlainLightBlue;
        case B::PREMIUM_PLAIN_RED: return backgroundPremiumPlainRed;
        case B::BLUE: break;
    }
    return backgroundBlue;
}

engine::SpritePtr GenericItemCard::getDashedSprite(BackgroundColors color) const {
    // Every colour except PREMIUM_GREEN gets the orange dashes, BLUE included.
    return color == BackgroundColors::PREMIUM_GREEN ? dashesPremiumGreen : dashesPremiumOrange;
}

void GenericItemCard::ShowDashedImage(bool show) {
    // Switches the whole object and leaves its sprite alone, so Apply can run while the frame is
    // hidden.
    if (engine::Image* dashes = dashedImage.get()) dashes->gameObject().SetActive(show);
}

void GenericItemCard::Apply() {
    if (engine::Image* background = backgroundImage.get()) background->sprite = getBackgroundSprite(settings.backgroundColor);
    if (engine::Image* dashes = dashedImage.get()) dashes->sprite = getDashedSprite(settings.backgroundColor);
}

}  // namespace game
