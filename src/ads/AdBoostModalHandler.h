#pragma once

#include "core/state/Singleton.h"

namespace game {

// The income-boost dialog's presenter.
// Still lacks: the income-boost dialog and OpenAdBoostModal.
class AdBoostModalHandler : public Singleton<AdBoostModalHandler> {
public:
    void OnLoaded();
};

}  // namespace game
