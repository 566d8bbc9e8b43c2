#include "ui/hud/ScrollingHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

void ScrollingHandler::OnSavegameWasLoaded() { ServiceCalls::Record("ScrollingHandler.OnSavegameWasLoaded"); }

}  // namespace game
