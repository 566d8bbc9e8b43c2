/*
 * Takes a typed voucher code through a chain of checks and redeems it when all of them pass.
 * Connection, empty input and the saved list of used codes come first, then the code's entry in
 * the remote JSON is read and turned into a Voucher. Each refusal shows a banner and returns,
 * while malformed remote data throws inside the chain and ends in one error banner. OnLoaded has
 * to run before codes are redeemed, because the used list exists from then on. The dialog is asked
 * to open and close through the two subjects.
 */
#include "economy/rewards/VoucherHandler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/savegame/CollectionFromSavegame.h"
#include "core/state/GameState.h"
#include "core/state/InfoBanners.h"
#include "core/state/ServiceCalls.h"
#include "economy/rewards/Voucher.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "services/events/EventHandler.h"
#include "ui/localisation/Translator.h"

namespace game {

namespace {

constexpr double OFFLINE_SECONDS = 3;
constexpr double EMPTY_SECONDS = 1.5;
constexpr double USED_SECONDS = 3;
constexpr double INVALID_SECONDS = 3;
constexpr double ERROR_SECONDS = 4;

using Json = nlohmann::ordered_json;

// A missing or null field gives the fallback, but a field of another type throws, so the text
// "true" is an error and not a yes. The exception ends in the catch of RedeemVoucher.
bool Flag(const Json& entry, const char* name, bool fallback) {
    auto it = entry.find(name);
    if (it == entry.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) throw std::runtime_error(std::string(name) + " is not a boolean");
    return it->get<bool>();
}

// Accepts the number 500 as well as the text "500"; a missing or null field counts as 0, and a
// fraction such as 2.5 throws.
int64_t WholeNumber(const Json& entry, const char* name) {
    auto it = entry.find(name);
    if (it == entry.end() || it->is_null()) return 0;
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_string()) {
        const std::string text = it->get<std::string>();
        size_t used = 0;
        const long long value = std::stoll(text, &used);
        // stoll stops at the first character that does not belong to the number: "50x" gives 50
        // with used at 2 against a length of 3, which is refused here. Text without a leading
        // number, or beyond the range, makes stoll itself throw.
        if (used != text.size()) throw std::runtime_error(std::string(name) + " is not a whole number");
        return static_cast<int64_t>(value);
    }
    throw std::runtime_error(std::string(name) + " is not a whole number");
}

}  // namespace

VoucherHandler::VoucherHandler(std::string key) : baseKey(std::move(key)) {
    ServiceCalls::Record("new VoucherHandler");
    Translator& t = Translator::Instance();
    // The texts are translated once, here, so a handler keeps the language it was built with.
    messagesDict[INVALID_VOUCHER] = t.T("This voucher is not valid.");
    messagesDict[NO_INTERNET] = t.T("No internet connection");
    messagesDict[VOUCHER_ALREADY_USED] = t.T("This voucher has already been used.");
    messagesDict[INSERT_VALID_VOUCHER] = t.T("Please insert a valid voucher.");
    messagesDict[VOUCHER_ERROR] = t.T("An unexpected error occured. Please contact us.");
    messagesDict[REDEEM_VOUCHER] = t.T("Redeem voucher");
}

VoucherHandler::~VoucherHandler() = default;

engine::Task<void> VoucherHandler::OnLoaded() {
    ServiceCalls::Record("VoucherHandler.OnLoaded");
    // The savegame key is derived from baseKey; under another key the codes used so far would not
    // be found.
    usedVouchers = std::make_unique<ListFromSavegame<std::string>>(baseKey + ".usedVouchers", false);
    return engine::Task<void>::CompletedTask();
}

const std::string& VoucherHandler::Message(const std::string& messageKey) const {
    // Static, so that the reference returned for an unknown key stays valid after the call.
    static const std::string none;
    auto it = messagesDict.find(messageKey);
    return it == messagesDict.end() ? none : it->second;
}

// Expects the stored form with VOUCHER_PREFIX, not the typed text. Before OnLoaded there is no
// list and the answer is false.
bool VoucherHandler::IsUsed(const std::string& voucherKey) const {
    if (!usedVouchers) return false;
    const auto& list = usedVouchers->List();
    return std::find(list.begin(), list.end(), voucherKey) != list.end();
}

void VoucherHandler::TrackVoucherEvent(GameEvent::EventType eventType, const std::string& key,
                                       const std::string& type) const {
    // Shutdown is tested first so that the instance is not asked for while it is going away; the
    // event is then dropped.
    EventHandler* bus = EventHandler::IsShuttingDown() ? nullptr : EventHandler::Instance();
    if (!bus) return;
    bus->OnEvent(GameEvent(eventType, GameEvent::EventClass::VoucherEvent,
                           GameEvent::Params{{"voucherKey", key}, {"voucherType", type}}));
}

void VoucherHandler::OpenVoucherModal() {
    TrackVoucherEvent(GameEvent::EventType::VoucherModalOpen, "", "");
    openRequested.OnNext(Message(REDEEM_VOUCHER));
}

void VoucherHandler::OnModalIsClosed() { closeRequested.OnNext(engine::rx::Unit{}); }

void VoucherHandler::ReportError(const std::string& what) {
    engine::Log::Error("ERROR WHEN PARSING THE VOUCHER");
    engine::Log::Info("[VoucherHandler] " + what);
    InfoBanners::Show(Message(VOUCHER_ERROR), ERROR_SECONDS);
}

void VoucherHandler::RedeemVoucher(const std::string& code) {
    GameState* root = GameState::InstanceIfExists();
    if (!root || !root->internetAvailable.Value()) {
        InfoBanners::Show(Message(NO_INTERNET), OFFLINE_SECONDS);
        return;
    }
    if (code.empty()) {
        InfoBanners::Show(Message(INSERT_VALID_VOUCHER), EMPTY_SECONDS);
        TrackVoucherEvent(GameEvent::EventType::WrongVoucher, code, "");
        return;
    }
    // The prefixed form names both the JSON entry and the entry in the used list: "SPRING" becomes
    // "VOUCHER_SPRING". The text is not normalised here, so case and spaces count.
    const std::string key = VOUCHER_PREFIX + code;
    if (IsUsed(key)) {
        InfoBanners::Show(Message(VOUCHER_ALREADY_USED), USED_SECONDS);
        TrackVoucherEvent(GameEvent::EventType::VoucherAlreadyRedeemed, key, "");
        return;
    }
    // Declared outside the try so that the catch can tell a failure before the code was spent from
    // one after it.
    bool recorded = false;
    try {
        const std::string text = FRCHandler::Instance()->GetConfigValue(VOUCHERS).StringValue;
        std::optional<Json> vouchers;
        // An empty config value leaves vouchers unset, and the code is then answered as not valid
        // rather than as an error.
        if (!text.empty()) {
            std::string failure;
            vouchers = engine::JsonText::Parse(text, &failure);
            if (!vouchers) throw std::runtime_error("\"VOUCHERS\" is no JSON: " + failure);
            if (!vouchers->is_object()) throw std::runtime_error("\"VOUCHERS\" is no JSON object");
        }
        if (!vouchers || !vouchers->contains(key)) {
            InfoBanners::Show(Message(INVALID_VOUCHER), INVALID_SECONDS);
            TrackVoucherEvent(GameEvent::EventType::WrongVoucher, key, "");
            return;
        }
        const Json& entry = vouchers->at(key);
        if (!entry.is_object()) throw std::runtime_error(key + " is no JSON object");
        // A missing is_valid counts as not valid and a missing is_single_use as single use, so an
        // incomplete entry falls to the strict side.
        if (!Flag(entry, "is_valid", false)) {
            InfoBanners::Show(Message(INVALID_VOUCHER), INVALID_SECONDS);
            return;
        }
        auto type = entry.find("voucher_type");
        std::string voucherType;
        if (type != entry.end() && !type->is_null()) {
            if (!type->is_string()) throw std::runtime_error("voucher_type is not a text");
            voucherType = type->get<std::string>();
        }
        Voucher voucher(key, voucherType, WholeNumber(entry, "voucher_value"), true, Flag(entry, "is_single_use", true));
        // Recorded in the same step as the grant: whatever fails after the credit, the code is spent.
        const bool spent = voucher.Redeem([&] {
            if (usedVouchers) usedVouchers->AddUnique(key);
            recorded = true;
        });
        if (spent) OnModalIsClosed();
    } catch (const std::exception& e) {
        ReportError(e.what());
        // With the code already spent the dialog closes despite the error; a failure before that
        // leaves it open for another try.
        if (recorded) OnModalIsClosed();
    }
}

}  // namespace game
