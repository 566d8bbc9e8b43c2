#pragma once

#include "core/state/Singleton.h"
#include "engine/ui/WeakRef.h"

namespace game {

class BasicElements;
class FocusOverlay;
class Icons;
class SoundManager;
class UIOverlay;

// The registry of the game scene's references and object templates, filled by the scene's bootstrap.
// Every reference is null until then; readers cope with that.
// Still lacks modalCollection, the item-card, notification, banner, pointer and chain-scene templates,
// worldContainer, bottleneckPointer, and the bootstrap that fills it.
class LoadedGameObject : public Singleton<LoadedGameObject> {
public:
    engine::WeakRef<BasicElements> basicElements;
    engine::WeakRef<UIOverlay> uiOverlay;
    engine::WeakRef<FocusOverlay> focusOverlay;
    engine::WeakRef<SoundManager> soundManager;
    engine::WeakRef<Icons> icons;

    // The registry is filled: the game-state root runs its start-up sequence.
    void MarkAsReady();
};

}  // namespace game
