#pragma once

#include "core/state/Singleton.h"

namespace game {

// The timed-offer dialog's presenter.
// Still lacks: the offer dialog with its translated headline, OpenOfferModal and CloseModal.
class OfferModalHandler : public Singleton<OfferModalHandler> {
public:
    void OnLoaded();
};

}  // namespace game
