#include "services/testmode/TestingModalManager.h"

#include "core/state/ServiceCalls.h"

namespace game {

TestingModalManager::TestingModalManager() { ServiceCalls::Record("new TestingModalManager"); }

void TestingModalManager::OnLoaded() { ServiceCalls::Record("TestingModalManager.OnLoaded"); }

}  // namespace game
