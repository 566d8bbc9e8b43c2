#include "economy/slotmachine/SlotmachineHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

SlotmachineHandler::SlotmachineHandler() { ServiceCalls::Record("new SlotmachineHandler"); }

}  // namespace game
