/*
 * Records that OnLoaded was called and does nothing else.
 */
#include "services/testmode/DebugModalHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

void DebugModalHandler::OnLoaded() { ServiceCalls::Record("DebugModalHandler.OnLoaded"); }

}  // namespace game
