#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Rx.h"
#include "engine/Task.h"
#include "services/events/GameEvent.h"

namespace game {

template <class T>
class ListFromSavegame;

// Voucher codes typed into the voucher dialog, defined in the remote key "VOUCHERS". Single-use
// codes are remembered under key + ".usedVouchers". The dialog (a view) opens on openRequested,
// sends the typed text to RedeemVoucher and closes on closeRequested.
class VoucherHandler {
public:
    static constexpr const char* VOUCHERS = "VOUCHERS";
    static constexpr const char* VOUCHER_PREFIX = "VOUCHER_";
    static constexpr const char* INVALID_VOUCHER = "INVALID_VOUCHER";
    static constexpr const char* NO_INTERNET = "NO_INTERNET";
    static constexpr const char* VOUCHER_ALREADY_USED = "VOUCHER_ALREADY_USED";
    static constexpr const char* INSERT_VALID_VOUCHER = "INSERT_VALID_VOUCHER";
    static constexpr const char* VOUCHER_ERROR = "VOUCHER_ERROR";
    static constexpr const char* REDEEM_VOUCHER = "REDEEM_VOUCHER";

    explicit VoucherHandler(std::string key);
    ~VoucherHandler();

    // Binds the used codes; complete when returned.
    engine::Task<void> OnLoaded();

    // Raises VoucherModalOpen and asks the dialog to open with the REDEEM_VOUCHER headline.
    void OpenVoucherModal();
    void RedeemVoucher(const std::string& code);
    // Empties the input and closes the dialog.
    void OnModalIsClosed();
    void TrackVoucherEvent(GameEvent::EventType eventType, const std::string& key, const std::string& type) const;

    const std::string& GetKey() const { return baseKey; }
    const std::string& Message(const std::string& messageKey) const;
    bool IsUsed(const std::string& voucherKey) const;

    // The dialog's requests: open (with the headline) and close.
    engine::rx::Subject<std::string> openRequested;
    engine::rx::Subject<engine::rx::Unit> closeRequested;

private:
    // The failure banner of every error after the used-code check.
    void ReportError(const std::string& what);

    std::string baseKey;
    std::map<std::string, std::string> messagesDict;
    std::unique_ptr<ListFromSavegame<std::string>> usedVouchers;
};

}  // namespace game
