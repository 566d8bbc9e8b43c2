#pragma once

#include "engine/Rx.h"

namespace game {

class FarmControl;
class TreeHandler;

// The floor view's side of its trees: the slot views follow what the tree handler publishes, the next
// tree's button asks for the tree dialog, the farmers show with the first tree, and the dialog opens
// for this floor when the handler asks. The subscriptions go into the floor view's bag.
struct TreeBinding {
    static void BindTo(TreeHandler& trees, FarmControl& view, engine::rx::Subscriptions& bag);
    // The slot views may outlive the handler: they forget its countdown.
    static void Unbind(const TreeHandler& trees, FarmControl& view);
};

}  // namespace game
