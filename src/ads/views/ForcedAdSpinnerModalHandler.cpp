#include "ads/views/ForcedAdSpinnerModalHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

void ForcedAdSpinnerModalHandler::OnLoaded() { ServiceCalls::Record("ForcedAdSpinnerModalHandler.OnLoaded"); }

}  // namespace game
