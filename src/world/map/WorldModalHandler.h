#pragma once

#include "core/state/Singleton.h"

namespace game {

// The world map dialog's presenter.
// Still lacks: the world map dialog with its islands, lands and buy buttons; closing only says so.
class WorldModalHandler : public Singleton<WorldModalHandler> {
public:
    // Both close the world map.
    void CloseWorldModal();
    void CloseModal();
};

}  // namespace game
