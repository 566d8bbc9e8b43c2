/*
 * Loading this presenter does nothing yet except record the call.
 */
#include "ads/AdBoostModalHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

void AdBoostModalHandler::OnLoaded() { ServiceCalls::Record("AdBoostModalHandler.OnLoaded"); }

}  // namespace game
