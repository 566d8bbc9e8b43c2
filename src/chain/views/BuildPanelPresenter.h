#pragma once

namespace game {

class BuildControl;
class GenericFarm;

// Binds a slot's build panel: the panel shows what the slot publishes and forwards its clicks to
// the slot while a wiring lasts. The subscriptions end with the slot or its next binding.
class BuildPanelPresenter {
public:
    // A null panel only unbinds.
    static void Bind(GenericFarm& slot, BuildControl* panel);
};

}  // namespace game
