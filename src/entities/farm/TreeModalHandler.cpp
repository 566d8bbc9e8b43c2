/*
 * Records the OnLoaded call through ServiceCalls and does nothing else.
 */
#include "entities/farm/TreeModalHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

void TreeModalHandler::OnLoaded() { ServiceCalls::Record("TreeModalHandler.OnLoaded"); }

}  // namespace game
