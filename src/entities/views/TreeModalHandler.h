#pragma once

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"

namespace game {

class TreeHandler;
class TreeModal;

// Creates the game's one tree dialog at start-up and binds it to the floor that asks for it: the
// dialog shows that floor's next tree and sends its taps into the floor's tree handler.
class TreeModalHandler : public Singleton<TreeModalHandler> {
public:
    void OnLoaded();
    // Null before OnLoaded or without the scene's dialog template.
    TreeModal* GetTreeModal() const;
    // Opens the dialog for the floor of those trees; the binding ends when the floor ends its dialog.
    void OpenFor(TreeHandler& trees);

    engine::WeakRef<TreeModal> treeModal;

private:
    void ShowState(TreeHandler& trees, TreeModal& modal);

    engine::rx::Subscriptions dialog;
    // What one state of the next tree shows; ended with each new state and each change of the trees.
    engine::rx::Subscriptions content;
};

}  // namespace game
