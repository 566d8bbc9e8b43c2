/*
 * Passes a button press on to the subscribers only while that button is shown and enabled.
 */
#include "supervisors/SupervisorItemCard.h"

namespace game {

void SupervisorItemCard::Press(ButtonKind kind) {
    const Button& button = kind == ButtonKind::Assign ? assignButton : kind == ButtonKind::Sell ? sellButton : buyButton;
    if (!button.shown || !button.enabled) return;
    presses.OnNext(kind);
}

}  // namespace game
