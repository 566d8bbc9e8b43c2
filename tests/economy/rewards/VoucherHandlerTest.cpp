/*
 * Redeems voucher codes in a running game whose voucher definitions are supplied as remote
 * configuration text. A test sets the text with Define and passes a code without its VOUCHER_
 * prefix to RedeemVoucher. The outcome is then read from the currency counters, the recorded
 * events and popups, the banners, the close requests and the used keys in the savegame. Refused
 * codes change no balance and stay unrecorded, while a granted single-use code is stored under its
 * full key and refused from then on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../services/RunningGameFixture.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/state/InfoBanners.h"
#include "economy/rewards/VoucherHandler.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "liveops/remoteconfig/RemoteConfigService.h"
#include "services/events/EventHandler.h"
#include "ui/dialogs/MilestonePopups.h"

namespace game {
namespace {

using T = GameEvent::EventType;

class VoucherHandlerTest : public testing::RunningGameTest {
protected:
    VoucherHandlerTest() {
        RemoteConfig::SetCurrent(remote);
        root->internetAvailable.SetValue(true);
        // The toggles are shared by the whole process, so a test mode switched on by an earlier
        // test would still be on here.
        FeatureToggles::Instance().ENABLE_TEST_MODE = false;
        // Only these four types are recorded. Other events, such as the one raised by the credit
        // itself, do not show up in the list.
        for (T type : {T::VoucherModalOpen, T::WrongVoucher, T::VoucherAlreadyRedeemed, T::VoucherRedeemed}) {
            EventHandler::Instance()
                ->ObserveEvent(type)
                .Subscribe([this](const GameEvent& e) {
                    // Both the parameters and the key may be absent. A question mark then takes
                    // the place of the key, so the comparison fails visibly instead of reading
                    // through a null pointer.
                    const std::string* key = e.paramsDict ? e.paramsDict->Get<std::string>("voucherKey") : nullptr;
                    events.push_back(EnumToString(e.eventType) + " " + (key ? *key : "?"));
                })
                .AddTo(subscriptions);
        }
        Vouchers().closeRequested.Subscribe([this](const engine::rx::Unit&) { ++closes; }).AddTo(subscriptions);
        // Only the first value text is kept, and at(0) throws if a request carries none.
        MilestonePopups::Requests()
            .Subscribe([this](const MilestonePopups::Request& r) { popups.push_back(r.valueTexts.at(0)); })
            .AddTo(subscriptions);
    }
    ~VoucherHandlerTest() override {
        // The callbacks hold this pointer and write to the fixture's members, so they are cut off
        // before anything else is taken down.
        subscriptions.Clear();
        RemoteConfig::SetCurrent(nullptr);
    }

    VoucherHandler& Vouchers() { return *root->voucherHandler; }
    // Replaces the whole set of definitions; nothing from an earlier call remains.
    void Define(const std::string& vouchersText) { remote->remote[VoucherHandler::VOUCHERS] = vouchersText; }
    // The banner shown last and how long it stays.
    std::pair<std::string, double> LastBanner() const {
        const std::vector<InfoBanners::Banner> shown = InfoBanners::ShownBanners();
        if (shown.empty()) return {"", 0};
        // A banner stores its end on the loop's clock. Read right after a redemption, before the
        // loop advances, the time left equals the full display time.
        return {shown.back().message, shown.back().until - runtime->Loop().Time()};
    }
    std::vector<std::string> Used() {
        PersistentSavegame::Instance()->Save();
        std::vector<std::string> used;
        // A savegame without the key counts as an empty list.
        for (const auto& k : PersistentSavegame::Instance()->GetValueOrDefault("general.usedVouchers", nlohmann::ordered_json::array()))
            used.push_back(k.get<std::string>());
        return used;
    }

    std::shared_ptr<FakeRemoteConfigService> remote = std::make_shared<FakeRemoteConfigService>();
    std::vector<std::string> events;
    std::vector<std::string> popups;
    int closes = 0;
    engine::rx::Subscriptions subscriptions;
};

// Holds the definitions for all tests here, not just the one it is named after. Without
// is_single_use a voucher is good for one use; only AGAIN turns that off. BAD has text for its
// value, ODD a type that grants nothing, and TEST needs no value.
constexpr const char* CAPS500 =
    R"({"VOUCHER_CAPS500": {"is_valid": true, "voucher_type": "bottle_caps", "voucher_value": 500},
        "VOUCHER_AGAIN": {"is_valid": true, "voucher_type": "bottle_caps", "voucher_value": 7, "is_single_use": false},
        "VOUCHER_OFF": {"is_valid": false, "voucher_type": "bottle_caps", "voucher_value": 500},
        "VOUCHER_CHIPS20": {"is_valid": true, "voucher_type": "chips", "voucher_value": 20},
        "VOUCHER_BAD": {"is_valid": true, "voucher_type": "bottle_caps", "voucher_value": "lots"},
        "VOUCHER_ODD": {"is_valid": true, "voucher_type": "gems", "voucher_value": 5},
        "VOUCHER_TEST": {"is_valid": true, "voucher_type": "testing_mode"}})";

TEST_F(VoucherHandlerTest, RefusalsShowTheirBannerForTheirTimeAndRecordNothing) {
    struct Case {
        const char* what;
        bool online;
        const char* vouchers;
        std::string code;
        std::string banner;
        double seconds;
        std::vector<std::string> events;
    };
    // The same banner can come with different events: an undefined code raises WrongVoucher with
    // its prefixed key, while a code switched off by is_valid raises nothing. Codes are
    // case-sensitive, so caps500 does not find CAPS500.
    const std::vector<Case> cases = {
        {"offline", false, CAPS500, "CAPS500", "No internet connection", 3, {}},
        {"empty input", true, CAPS500, "", "Please insert a valid voucher.", 1.5, {"WrongVoucher "}},
        {"not JSON", true, "{not json", "CAPS500", "An unexpected error occured. Please contact us.", 4, {}},
        {"no such member", true, CAPS500, "NOPE", "This voucher is not valid.", 3, {"WrongVoucher VOUCHER_NOPE"}},
        {"other letter case", true, CAPS500, "caps500", "This voucher is not valid.", 3, {"WrongVoucher VOUCHER_caps500"}},
        {"no VOUCHERS at all", true, "", "CAPS500", "This voucher is not valid.", 3, {"WrongVoucher VOUCHER_CAPS500"}},
        {"is_valid false", true, CAPS500, "OFF", "This voucher is not valid.", 3, {}},
        {"value not a number", true, CAPS500, "BAD", "An unexpected error occured. Please contact us.", 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Five seconds is longer than the longest banner time of 4, so the banner of the previous
        // case has run out.
        runtime->Loop().Advance(5);
        root->internetAvailable.SetValue(c.online);
        Define(c.vouchers);
        events.clear();
        root->SuperCashCounter->SetValue(0);
        Vouchers().RedeemVoucher(c.code);
        EXPECT_EQ(LastBanner().first, c.banner);
        EXPECT_NEAR(LastBanner().second, c.seconds, 1e-6);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(root->SuperCashCounter->Value(), 0);
        EXPECT_TRUE(Used().empty());
        EXPECT_EQ(closes, 0);
    }
}

TEST_F(VoucherHandlerTest, ASingleUseVoucherGrantsOnceIsRecordedAndClosesTheDialog) {
    Define(CAPS500);
    root->SuperCashCounter->SetValue(10);
    Vouchers().RedeemVoucher("CAPS500");
    EXPECT_EQ(root->SuperCashCounter->Value(), 510);
    EXPECT_EQ(events, (std::vector<std::string>{"VoucherRedeemed VOUCHER_CAPS500"}));
    EXPECT_EQ(popups, (std::vector<std::string>{"500 bottle caps"}));
    EXPECT_EQ(Used(), (std::vector<std::string>{"VOUCHER_CAPS500"}));
    EXPECT_EQ(closes, 1);

    events.clear();
    // The recorded key blocks the second attempt: the balance stays at 510, and the dialog is not
    // asked to close again.
    Vouchers().RedeemVoucher("CAPS500");
    EXPECT_EQ(root->SuperCashCounter->Value(), 510);
    EXPECT_EQ(LastBanner().first, "This voucher has already been used.");
    EXPECT_NEAR(LastBanner().second, 3.0, 1e-6);
    EXPECT_EQ(events, (std::vector<std::string>{"VoucherAlreadyRedeemed VOUCHER_CAPS500"}));
    EXPECT_EQ(closes, 1);
}

TEST_F(VoucherHandlerTest, AMultiUseVoucherGrantsEveryTimeAndIsNeverRecorded) {
    Define(CAPS500);
    root->SuperCashCounter->SetValue(0);
    // Three grants of 7 make 21. Unlike a single-use code, this one leaves the dialog open.
    for (int i = 0; i < 3; ++i) Vouchers().RedeemVoucher("AGAIN");
    EXPECT_EQ(root->SuperCashCounter->Value(), 21);
    EXPECT_TRUE(Used().empty());
    EXPECT_EQ(closes, 0);
}

TEST_F(VoucherHandlerTest, ChipsTestModeAndUnknownTypesGrantWhatTheySay) {
    Define(CAPS500);
    // Different starting values show which counter moves: chips go from 1 to 21, while the caps
    // stay at 3.
    root->SuperCashCounter->SetValue(3);
    root->ChipsCounter->SetValue(1);
    Vouchers().RedeemVoucher("CHIPS20");
    EXPECT_EQ(root->ChipsCounter->Value(), 21);
    EXPECT_EQ(root->SuperCashCounter->Value(), 3);
    EXPECT_EQ(popups.back(), "20 chips");

    events.clear();
    // An unknown type passes the validity check but has no effect: no credit, no recorded event
    // and no used key, so the list below still holds only the chips code.
    Vouchers().RedeemVoucher("ODD");
    EXPECT_EQ(root->ChipsCounter->Value(), 21);
    EXPECT_EQ(root->SuperCashCounter->Value(), 3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Used(), (std::vector<std::string>{"VOUCHER_CHIPS20"}));

    // Test mode raises none of the recorded events, yet the code is spent, as the refusal of the
    // second attempt shows.
    Vouchers().RedeemVoucher("TEST");
    EXPECT_TRUE(FeatureToggles::Instance().ENABLE_TEST_MODE);
    EXPECT_EQ(popups.back(), "Activated testing mode");
    EXPECT_TRUE(events.empty());
    Vouchers().RedeemVoucher("TEST");
    EXPECT_EQ(LastBanner().first, "This voucher has already been used.");
}

// An error raised after the credit (here by a listener of the credit's own event) must not leave a
// paid single-use code open for a second redemption.
TEST_F(VoucherHandlerTest, AFailureAfterTheCreditStillSpendsTheCode) {
    Define(CAPS500);
    root->SuperCashCounter->SetValue(0);
    // The key identifies this listener, so that the same one can be removed below.
    const auto key = EventHandler::Listeners::KeyOf(this, 1);
    EventHandler::Instance()->SubscribeOnEvent(T::ObtainSupercashVoucher, key, [](const GameEvent&) {
        throw std::runtime_error("listener failed");
    });
    // The listener's exception must not escape from this call; it would end the test here.
    Vouchers().RedeemVoucher("CAPS500");
    // Removed at once, so that the second attempt is refused because of the recorded key and not
    // because of the failing listener.
    EventHandler::Instance()->UnsubscribeOnEvent(T::ObtainSupercashVoucher, key);
    EXPECT_EQ(root->SuperCashCounter->Value(), 500);
    EXPECT_EQ(Used(), (std::vector<std::string>{"VOUCHER_CAPS500"}));
    Vouchers().RedeemVoucher("CAPS500");
    EXPECT_EQ(root->SuperCashCounter->Value(), 500);
    EXPECT_EQ(LastBanner().first, "This voucher has already been used.");
}

}  // namespace
}  // namespace game
