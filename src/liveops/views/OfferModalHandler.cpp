#include "liveops/views/OfferModalHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

void OfferModalHandler::OnLoaded() { ServiceCalls::Record("OfferModalHandler.OnLoaded"); }

}  // namespace game
