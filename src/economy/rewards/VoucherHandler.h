#pragma once

#include <string>

#include "engine/Task.h"

namespace game {

// Voucher codes and what they grant.
// Still lacks: the translated message table, the used-voucher list (key + ".usedVouchers"), the
// voucher dialog and redeeming.
class VoucherHandler {
public:
    explicit VoucherHandler(std::string key);

    // Complete when returned.
    engine::Task<void> OnLoaded();

    const std::string& GetKey() const { return key; }

private:
    std::string key;
};

}  // namespace game
