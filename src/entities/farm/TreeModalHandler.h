#pragma once

#include "core/state/Singleton.h"

namespace game {

// The tree dialog's presenter.
// Still lacks: the tree dialog with its translated headline "Plant a new tree" and label
// "Additional yield".
class TreeModalHandler : public Singleton<TreeModalHandler> {
public:
    void OnLoaded();
};

}  // namespace game
