/*
 * Takes two sales dialogs of the started game through open, show and close, from the outside. The
 * fixture installs the offline store before the game starts, asks for at least one loaded offer,
 * and taps the onboarding away so that the screen takes taps. The first test follows an offer from
 * the revealed shop button over its bar entry to its dialog; the second hands products straight to
 * the manager and looks at the page, the price and the refusal. Views follow the game loop, so the
 * tests advance it between an action and the checks on what it shows.
 */
#include <gtest/gtest.h>

#include "DesktopGameTest.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/GameStartup.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/SdlPainter.h"
#include "core/state/GameState.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Touchscreen.h"
#include "liveops/offers/IAPManager.h"
#include "liveops/offers/IapOfferModel.h"
#include "liveops/store/InAppStore.h"
#include "liveops/views/OfferModal.h"
#include "liveops/views/OfferModalHandler.h"
#include "core/state/InfoBanners.h"
#include "economy/shop/VIPManager.h"
#include "economy/views/ProductOfferModal.h"
#include "liveops/remoteconfig/RemoteConfigDefaults.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/TemplateButton.h"

namespace {

// The real game with the shipped live configuration's sample offer and the offline store selling.
class OfferBarTest : public desktop_tests::DesktopGameTest {
protected:
    OfferBarTest() : DesktopGameTest("offer-bar") { loadSeconds = 60; }
    // The setting is written before the store is constructed and installed, so the store already
    // finds it whenever it looks.
    void BeforeStart() override {
        engine::Settings::Current().values[game::OfflineInAppStore::SIMULATE_SETTING] = "true";
        game::InAppStores::SetCurrent(std::make_shared<game::OfflineInAppStore>());
    }
    // The current store is shared by the process, not held by the fixture. Without this the
    // selling store would still be installed for the next test run in the same process.
    void AfterEnd() override { game::InAppStores::SetCurrent(nullptr); }
    // The null check has to come first, as it guards the call behind it. A non-empty list is
    // demanded because the first test takes front() of it, which is undefined on an empty vector.
    bool Ready() const override { return root->IapManager && !root->IapManager->GetIapOfferModels().empty(); }
    void SetUp() override {
        DesktopGameTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so the failure is
        // asked for here before root is dereferenced.
        if (HasFatalFailure()) return;
        // The onboarding character speaks over the screen first: tapped through as a player would.
        const engine::GameObject& settings = root->uiOverlay->settingsButton->button->gameObject();
        // No tap point means that the settings button cannot be reached yet. The tap then goes to
        // the middle of its rectangle and is taken by whatever lies there, and the loop runs on so
        // the next words can appear. It gives up after 40 rounds without failing; a screen still
        // blocked shows up later as an entry that cannot be tapped.
        for (int taps = 0; taps < 40 && !engine::Touchscreen::TapPoint(settings); ++taps) {
            if (auto rect = engine::Touchscreen::ScreenRect(settings)) engine::Touchscreen::Tap(rect->center());
            runtime->Loop().Advance(1);
        }
    }
};

// Hidden until the shop button is revealed; then the bar shows the offer with its countdown, and a
// tap on the entry opens the offer dialog on it and hides the entry for its cooldown.
TEST_F(OfferBarTest, TheSampleOfferShowsInTheBarAndATapOpensItsDialog) {
    game::IapOfferModel& offer = *root->IapManager->GetIapOfferModels().front();
    root->globalOnboarding->SetWithShopButton(true);
    runtime->Loop().Advance(2);
    ASSERT_TRUE(offer.isActive.Value());
    game::OfferModalHandler* handler = game::OfferModalHandler::Instance();
    game::OfferNotificationControl* entry = handler->GetEntry(offer.OfferName());
    ASSERT_NE(entry, nullptr);
    game::IconButton* button = entry->offerButton.get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject().activeInHierarchy());
    ASSERT_NE(entry->offerTimer.get(), nullptr);
    EXPECT_TRUE(entry->offerTimer->gameObject().activeInHierarchy());
    const std::vector<desktop::DrawItem> items = desktop::CollectDrawList(runtime->Scenes());
    bool countdownDrawn = false;
    // rfind with position 0 can match at the start alone, so this is a prefix test. 72 hours are 3
    // days; once a second has gone, 71 whole hours remain, which is 2 days (48 hours) and 23
    // hours, hence "02d23h". What follows in the label depends on the run and is not compared.
    for (const auto& item : items) countdownDrawn = countdownDrawn || (item.kind == desktop::DrawItem::Kind::Text && item.label.rfind("02d23h", 0) == 0);
    EXPECT_TRUE(countdownDrawn) << "72 hours less a few seconds";

    // An open dialog could lie over the entry and leave it without a tap point. The last of the
    // open ones is closed first, and the loop advances before asking again, since one dialog may
    // uncover or bring up another.
    while (game::ModalHandler::Instance()->IsAnyModalActive()) {
        if (auto* open = game::ModalHandler::Instance()->OpenModals().back()) open->Close();
        runtime->Loop().Advance(1);
    }
    const std::optional<engine::Vector2> at = engine::Touchscreen::TapPoint(button->GetTemplateButton()->button->gameObject());
    ASSERT_TRUE(at.has_value()) << "the entry cannot be tapped";
    engine::Touchscreen::Tap(*at);
    runtime->Loop().Advance(1);
    game::OfferModal* dialog = handler->GetOfferModal();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsOpen());
    // Exactly one: the tap lists the offer it was made on and no other.
    ASSERT_EQ(handler->OffersToDisplay().size(), 1u);
    // activeSelf looks at the button's own flag, so a hidden parent would not be enough to pass
    // here.
    EXPECT_FALSE(button->gameObject().activeSelf()) << "hidden for its cooldown";
}

// Each entitlement package opens its own page with its price on the buy button; a bottle-cap pack
// opens nothing; with the package owned, the buy button only tells so.
TEST_F(OfferBarTest, TheProductOfferDialogShowsThePackagesPage) {
    // Looks a product up by its full id, which is the application identifier, a dot and the short
    // name, so that the test can write the short name alone.
    auto product = [](const std::string& name) {
        return game::InAppStores::Current().GetProduct(std::string(game::RemoteConfigDefaults::APPLICATION_IDENTIFIER) +
                                                       "." + name);
    };
    game::ProductOfferManager* manager = game::ProductOfferManager::Instance();
    game::ProductOfferModal* dialog = manager->GetModal();
    ASSERT_NE(dialog, nullptr);
    while (game::ModalHandler::Instance()->IsAnyModalActive()) {
        if (auto* open = game::ModalHandler::Instance()->OpenModals().back()) open->Close();
        runtime->Loop().Advance(1);
    }
    ASSERT_TRUE(product("bottlecaps_250"));
    manager->OpenProductOfferModal(*product("bottlecaps_250"));
    runtime->Loop().Advance(1);
    EXPECT_FALSE(dialog->IsOpen());

    ASSERT_TRUE(product("package_permanent_income_boost"));
    // The two products have different roles: the first picks the page, the second is the discount
    // product that is sold. So the page is the income boost's while the selected purchase is the
    // VIP package.
    manager->OpenProductOfferModal(*product("package_permanent_income_boost"), product("package_permanent_vip"));
    runtime->Loop().Advance(1);
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->SelectedOffer(), static_cast<int32_t>(game::ProductOfferModal::OfferPage::IncomeBoostPackage));
    ASSERT_NE(dialog->GetActivePage(), nullptr);
    EXPECT_TRUE(dialog->GetActivePage()->gameObject().activeInHierarchy());
    EXPECT_TRUE(dialog->newPrice->activeSelf()) << "the caller's discount product";
    EXPECT_EQ(manager->SelectedPurchaseProduct()->id, product("package_permanent_vip")->id);
    // Opened from a product and not from an offer, so no offer model is selected.
    EXPECT_EQ(manager->SelectedOfferModel(), nullptr);

    // Ownership is granted for the product being sold, the VIP package, and after the dialog has
    // opened, so the refusal comes from the buy step itself.
    root->VipManager->SetHasPermanentVIP(true);
    // Counted beforehand: one more banner afterwards proves that the last one came from this
    // purchase.
    const size_t banners = game::InfoBanners::Shown().size();
    manager->OnBuyOffer();
    ASSERT_EQ(game::InfoBanners::Shown().size(), banners + 1);
    EXPECT_EQ(game::InfoBanners::Shown().back(), "You already possess this function.");
    dialog->SetProductOfferPage(7);
    EXPECT_TRUE(dialog->GetActivePage()->gameObject().activeInHierarchy()) << "an unknown page changes nothing";
}

}  // namespace
