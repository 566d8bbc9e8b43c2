/*
 * Redeems a voucher in a fixed order: check, record, grant, celebrate. Everything Redeem itself
 * tests, the type and the wallet it needs, comes before the record callback, so a refusal there
 * leaves the code unused. The event and the pop-up come last, and their standard exceptions are
 * caught, because the credit has already been made by then.
 */
#include "economy/rewards/Voucher.h"

#include <exception>
#include <stdexcept>

#include "core/state/GameState.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "economy/wallets/WalletEnvironment.h"
#include "engine/Log.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/events/EventHandler.h"
#include "services/events/GameEvent.h"
#include "ui/IconTypes.h"
#include "ui/dialogs/MilestonePopups.h"
#include "ui/localisation/Translator.h"

namespace game {

namespace {
constexpr int32_t POPUP_SECONDS = 3;
}

Voucher::Voucher(std::string key, std::string type, int64_t value, bool isValid, bool isSingleUse)
    : voucherKey(std::move(key)),
      voucherType(std::move(type)),
      voucherValue(value),
      isSingleUse(isSingleUse),
      isValid(isValid) {}

void Voucher::TrackVoucherEvent() const {
    EventHandler* bus = EventHandler::IsShuttingDown() ? nullptr : EventHandler::Instance();
    if (!bus) return;
    bus->OnEvent(GameEvent(GameEvent::EventType::VoucherRedeemed, GameEvent::EventClass::VoucherEvent,
                           GameEvent::Params{{"voucherKey", voucherKey}, {"voucherType", voucherType}}));
}

void Voucher::Celebrate(const std::string& text, IconTypes::IconId icon, bool withEvent) const {
    try {
        // The event goes out first; if it throws, the pop-up is skipped too and the log line is
        // what remains.
        if (withEvent) TrackVoucherEvent();
        MilestonePopups::Show(Translator::Instance().T("Redeem successful"), text, icon,
                              POPUP_SECONDS);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[VoucherHandler] The voucher ") + voucherKey + " was granted, but: " + e.what());
    }
}

bool Voucher::Redeem(const RecordEvent& record) {
    if (!isValid || voucherType.empty()) return false;
    GameState* root = GameState::InstanceIfExists();
    const bool caps = voucherType == BOTTLE_CAPS;
    const bool chips = voucherType == CHIPS;
    const bool testing = voucherType == TESTING_MODE;
    // An unknown type ends here, before the record, so its code is not used up.
    if (!caps && !chips && !testing) return false;
    // A missing wallet throws instead of returning false, and nothing has been recorded or
    // credited at that point.
    if (caps && !(root && root->SuperCashCounter)) throw std::runtime_error("no bottle-cap wallet");
    if (chips && !(root && root->ChipsCounter)) throw std::runtime_error("no chip wallet");

    // The callback may be empty, as it is by default, and calling an empty std::function would
    // throw.
    if (isSingleUse && record) record();
    Translator& translator = Translator::Instance();
    if (caps) {
        root->SuperCashCounter->ObtainSupercashReward(GameEvent::EventType::ObtainSupercashVoucher, voucherValue);
        Celebrate(std::to_string(voucherValue) + " " + translator.T("bottle caps"),
                  IconTypes::IconId::BottleCaps, true);
    } else if (chips) {
        root->ChipsCounter->ObtainChips(GameEvent::EventType::ObtainChipsVoucher, voucherValue,
                                        WalletEnvironments::Current().ChainOnScreen());
        Celebrate(std::to_string(voucherValue) + " " + translator.T("chips"),
                  IconTypes::IconId::Chips, true);
    } else {
        // For this run only: nothing saves the switch.
        FeatureToggles::Instance().ENABLE_TEST_MODE = true;
        Celebrate("Activated testing mode", IconTypes::IconId::Rocket, false);
    }
    // False does not mean failure: a reusable voucher returns it after a successful grant as well.
    return isSingleUse;
}

}  // namespace game
