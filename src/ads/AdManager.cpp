#include "ads/AdManager.h"

#include "core/state/ServiceCalls.h"

namespace game {

AdManager::AdManager() { ServiceCalls::Record("new AdManager"); }

void AdManager::OnLoaded() { ServiceCalls::Record("AdManager.OnLoaded"); }

}  // namespace game
