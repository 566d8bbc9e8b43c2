#include "liveops/offers/IAPManager.h"

#include "core/state/ServiceCalls.h"

namespace game {

IAPManager::IAPManager() { ServiceCalls::Record("new IAPManager"); }

void IAPManager::OnLoaded() { ServiceCalls::Record("IAPManager.OnLoaded"); }

}  // namespace game
