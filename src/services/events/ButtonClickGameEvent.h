#pragma once

#include <optional>
#include <utility>

#include "services/events/ButtonType.h"
#include "services/events/GameEvent.h"

namespace game {

// A tap on a button: an accepted click (interactable) or a tap on a disabled button caught by its
// stand-by button (not interactable). Always kind ButtonClick and class ButtonClickGameEvent.
class ButtonClickGameEvent : public GameEvent {
public:
    ButtonClickGameEvent(ButtonType buttonType, bool interactable,
                         std::optional<Params> params = std::nullopt)
        : GameEvent(EventType::ButtonClick, EventClass::ButtonClickGameEvent, std::move(params)),
          buttonType(buttonType),
          interactable(interactable) {}

    ButtonType buttonType;
    bool interactable;
};

}  // namespace game
