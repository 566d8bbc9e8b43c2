#include "economy/rewards/VoucherHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

VoucherHandler::VoucherHandler(std::string key) : key(std::move(key)) { ServiceCalls::Record("new VoucherHandler"); }

engine::Task<void> VoucherHandler::OnLoaded() {
    ServiceCalls::Record("VoucherHandler.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
