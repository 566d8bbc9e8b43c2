#pragma once

#include <cstdint>

#include "core/state/DialogTypes.h"
#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "services/player/RatingManager.h"

namespace game {

class RatingModal;

// The rating prompt's dialog: made once the rating rules are loaded, opened and closed as they ask,
// its label following their state; the stars, the button and the closing go back to them.
class RatingPresenter : public Singleton<RatingPresenter> {
public:
    // Makes the dialog and binds it to the rating rules; complete when returned.
    engine::Task<void> OnLoaded();

    RatingModal* GetModal() const;

private:
    void Open();
    void ShowState(RatingManager::RatingState state);
    void handleModalSubscriptions();
    void onModalIsClosed(DialogTypes::CloseType closeType);
    int32_t ChosenStars() const;

    engine::WeakRef<RatingModal> ratingModal;
    engine::rx::Subscriptions bindings;
    engine::rx::Subscriptions modalSubscriptions;
};

}  // namespace game
