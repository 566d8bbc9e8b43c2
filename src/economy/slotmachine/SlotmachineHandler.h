#pragma once

namespace game {

// The slot machine.
// Still lacks: the slot-machine dialog (spin button with the chips icon and "SPIN", no backdrop
// closing) and the payout table.
class SlotmachineHandler {
public:
    SlotmachineHandler();
};

}  // namespace game
