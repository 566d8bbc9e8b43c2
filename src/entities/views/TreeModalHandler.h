#pragma once

#include "core/state/Singleton.h"
#include "engine/ui/WeakRef.h"

namespace game {

class TreeModal;

// Creates the game's one tree dialog at start-up and hands it to the floors' tree handlers.
class TreeModalHandler : public Singleton<TreeModalHandler> {
public:
    void OnLoaded();
    // Null before OnLoaded or without the scene's dialog template.
    TreeModal* GetTreeModal() const;

    engine::WeakRef<TreeModal> treeModal;
};

}  // namespace game
