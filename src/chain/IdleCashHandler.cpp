#include "chain/IdleCashHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

void IdleCashHandler::OnLoaded() { ServiceCalls::Record("IdleCashHandler.OnLoaded"); }

}  // namespace game
