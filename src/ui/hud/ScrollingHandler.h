#pragma once

#include <memory>

#include "core/state/Singleton.h"
#include "world/scene/Game.h"

namespace game {

// The world scrolling gate.
// Still lacks the three vetoes, the relay of camera bounds and scroll requests, the scroll-bar mode
// and the dialog veto that OnSavegameWasLoaded binds to the dialog registry.
class ScrollingHandler : public Singleton<ScrollingHandler> {
public:
    void OnSavegameWasLoaded();
    // The camera controller registers itself at its start.
    void SetGame(Game* game) { gameHandler = game ? game->WeakSelf<Game>() : std::weak_ptr<Game>(); }
    // True only when a camera controller is registered and reports a drag in progress.
    bool IsScrolling() const {
        auto game = gameHandler.lock();
        return game && !game->IsDestroyed() && game->IsScrolling();
    }

private:
    std::weak_ptr<Game> gameHandler;
};

}  // namespace game
