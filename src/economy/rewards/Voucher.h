#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/IconTypes.h"

namespace game {

// One voucher code as remote configuration defines it, and its grant.
class Voucher {
public:
    static constexpr const char* BOTTLE_CAPS = "bottle_caps";
    static constexpr const char* CHIPS = "chips";
    static constexpr const char* TESTING_MODE = "testing_mode";

    // Runs right before the grant and undoes nothing: once it has run, the code counts as redeemed.
    using RecordEvent = std::function<void()>;

    Voucher(std::string key, std::string type, int64_t value, bool isValid, bool isSingleUse);

    // Grants the voucher and answers whether its code is to be remembered (single use). A single-use
    // code is recorded through `record` just before the credit, so the grant and the record are one
    // step: a failure of the pop-up or the event after the credit cannot leave a paid code reusable.
    // Unknown types and invalid vouchers grant nothing and record nothing.
    bool Redeem(const RecordEvent& record = {});
    void TrackVoucherEvent() const;

    const std::string& Key() const { return voucherKey; }
    const std::string& Type() const { return voucherType; }
    int64_t Value() const { return voucherValue; }
    bool IsSingleUse() const { return isSingleUse; }

private:
    // The congratulation pop-up and the event; failures here are logged, the grant stands.
    void Celebrate(const std::string& text, IconTypes::IconId icon, bool withEvent) const;

    std::string voucherKey;
    std::string voucherType;
    int64_t voucherValue = 0;
    bool isSingleUse = true;
    bool isValid = false;
};

}  // namespace game
