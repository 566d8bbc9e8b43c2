/*
 * Drives the running game headlessly through its "buy more" prompt, from a refused spend to the
 * purchase or dismissal that ends it. The fixture starts the game with an offline store and keeps
 * pointers to the game state, the purchase handler and the dialog, which the tests then read and
 * tap. Taps go through the simulated touchscreen and need frames run after them before the result
 * can be checked. What the player sees is checked on the collected draw list, and what was bought
 * on the wallet and the entitlement. The store, the settings and the popup subscription must be in
 * place before the game starts, and the runtime must end before they are taken away.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/GameStartup.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/SdlPainter.h"
#include "core/state/GameState.h"
#include "economy/actions/BuyChipsWithCapsAction.h"
#include "economy/shop/BuyItemHandler.h"
#include "economy/shop/VIPManager.h"
#include "economy/views/BuyItemModal.h"
#include "economy/views/BuyItemModalPresenter.h"
#include "economy/views/ItemCardNew.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Touchscreen.h"
#include "liveops/offers/IAPManager.h"
#include "liveops/store/InAppStore.h"
#include "ui/dialogs/MilestonePopups.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TextButton.h"

namespace {

// Whether a text with the label is drawn inside the object's rectangle on screen.
bool DrawnOn(const std::vector<desktop::DrawItem>& items, const std::string& label, const engine::GameObject& object) {
    // An object without a rectangle on screen gives no area, so nothing counts as drawn on it.
    const std::optional<engine::Rect> area = engine::Touchscreen::ScreenRect(object);
    if (!area) return false;
    for (const desktop::DrawItem& item : items) {
        // The label must match exactly, and the centre of the text decides: a text that is wider
        // than the object still counts when its middle lies inside.
        if (item.kind == desktop::DrawItem::Kind::Text && item.label == label && area->Contains(item.rect.center()))
            return true;
    }
    return false;
}

// The real game with the offline store selling at its stand-in price.
class BuyMoreDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Removes what an earlier run of the same test left, its saved picture included, so that
        // no old player data is loaded.
        std::filesystem::remove_all(dir);
        app::StartupOptions options;
        options.dataDir = (dir / "data").string();
        ASSERT_TRUE(app::PrepareDataFolder(options.dataDir));
        app::ApplySettings(options, true);
        // Both the setting and the store have to be there before StartGame, since the wait below
        // needs the bottle-cap items to be purchasable.
        engine::Settings::Current().values[game::OfflineInAppStore::SIMULATE_SETTING] = "true";
        game::InAppStores::SetCurrent(std::make_shared<game::OfflineInAppStore>());
        // With no flags SDL starts no video or audio subsystem, so no display is needed; pictures
        // are drawn by a software renderer into memory.
        ASSERT_EQ(SDL_Init(0), 0);
        ASSERT_EQ(TTF_Init(), 0);
        fonts = std::make_shared<desktop::FontCache>(desktop::DEFAULT_FONT);
        runtime = std::make_unique<engine::Runtime>();
        engine::Screen::SetResolution(540, 1200);
        engine::TextMeasurer::Set(std::make_shared<desktop::TtfTextMeasurer>(fonts));
        // Subscribed before the game starts, so the list also holds popups raised during loading.
        // The first test compares the whole list and would notice an extra one.
        popupWatch = game::MilestonePopups::Requests().Subscribe(
            [this](const game::MilestonePopups::Request& r) { popups.push_back(r.headline); });
        app::StartGame(*runtime);
        ASSERT_TRUE(runtime->Loop().AdvanceUntil(
            [&] {
                // The search is repeated on each check because the game state may not exist yet;
                // the last check leaves root set for the rest of the fixture.
                root = runtime->Scenes().FindObjectOfType<game::GameState>(true);
                return root && root->IsLoaded() && root->IapManager &&
                       root->IapManager->GetBuyBottleCapsItemsPossible().Value();
            },
            30));
        runtime->Loop().Advance(2);
        // The onboarding character speaks over the screen first: tapped through as a player would.
        for (int taps = 0; taps < 40 && !engine::Touchscreen::TapPoint(SettingsButton()); ++taps) {
            // While TapPoint finds no spot for the button, the tap goes to the middle of its
            // rectangle and lands on whatever covers it. Forty rounds bound the loop, so a button
            // that stays covered does not hang the test.
            if (auto rect = engine::Touchscreen::ScreenRect(SettingsButton())) engine::Touchscreen::Tap(rect->center());
            runtime->Loop().Advance(1);
        }
        handler = root->IapManager->GetBuyItemHandler();
        ASSERT_NE(handler, nullptr);
        modal = game::BuyItemModalPresenter::Instance()->GetModal();
        ASSERT_NE(modal, nullptr);
    }
    void TearDown() override {
        // The callback writes into this fixture, so it is detached before the game shuts down. The
        // runtime then ends while the store, the measurer and the fonts it uses still exist.
        popupWatch.Dispose();
        runtime.reset();
        game::InAppStores::SetCurrent(nullptr);
        engine::TextMeasurer::Set(nullptr);
        // The measurer shares the font cache, so it is dropped first and this reset can free the
        // fonts. SDL_ttf needs fonts closed before TTF_Quit.
        fonts.reset();
        TTF_Quit();
        SDL_Quit();
        engine::Settings::Reset();
        std::error_code ec;
        // Deletes just the data folder: pictures saved beside it stay for inspection until the
        // next run. The error code keeps a failed deletion from throwing.
        std::filesystem::remove_all(dir / "data", ec);
    }

    const engine::GameObject& SettingsButton() const { return root->uiOverlay->settingsButton->button->gameObject(); }
    // Unlike the loop in SetUp, this does not tap through covering objects: a covered object is a
    // failure. The assertion leaves this helper but not the calling test. The frame run at the end
    // lets the game take in the tap before the caller goes on.
    void Tap(const engine::GameObject& object) {
        const std::optional<engine::Vector2> at = engine::Touchscreen::TapPoint(object);
        ASSERT_TRUE(at.has_value()) << object.name() << " cannot be tapped";
        engine::Touchscreen::Tap(*at);
        runtime->Loop().RunFrame();
    }
    // The card must be an ItemCardNew, as the cast result is used without a check.
    static const engine::GameObject& BuyButton(game::ItemCard* card) {
        return dynamic_cast<game::ItemCardNew*>(card)->GetButton()->button->gameObject();
    }
    // Three places have to agree that the prompt is gone: the handler's flag, the dialog itself
    // and the registry of open dialogs. One that lags behind makes this false.
    bool Closed() const {
        return !handler->isOpen.Value() && !modal->IsOpen() && !game::ModalHandler::Instance()->IsRegistered(modal);
    }
    // Renders the current frame into a 540 x 1200 surface, the same size as the screen set in
    // SetUp, and writes it beside the data folder.
    void SavePng(const std::string& name) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 1200, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        {
            // The inner block ends the painter before the renderer it draws with is destroyed.
            desktop::SdlPainter painter(renderer, fonts);
            painter.Paint(desktop::CollectDrawList(runtime->Scenes()), engine::Screen::height());
            SDL_RenderPresent(renderer);
        }
        EXPECT_EQ(IMG_SavePNG(surface, (dir / name).string().c_str()), 0);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // A spend of `price` bottle caps with 100 in the wallet.
    void SpendBeyondTheWallet(int64_t price = 400) {
        // Resetting the wallet fixes the shortfall at price minus 100, whatever happened before:
        // 400 leaves 300 missing, 1000 leaves 900. The spend must be refused, and the second that
        // follows gives the prompt time to appear.
        root->SuperCashCounter->SetValue(100);
        game::BuyChipsWithCapsAction buy(root->SuperCashCounter.get(), root->ChipsCounter.get(), price, 50, std::nullopt);
        EXPECT_FALSE(buy.Execute().Ok());
        runtime->Loop().Advance(1);
    }

    // Named after the running test, so the tests of this fixture do not share a folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("quenchola-buy-more-dialog-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::shared_ptr<desktop::FontCache> fonts;
    std::unique_ptr<engine::Runtime> runtime;
    // These three pointers are set in SetUp and not owned here; they may be used only while the
    // runtime lives.
    game::GameState* root = nullptr;
    game::BuyItemHandler* handler = nullptr;
    game::BuyItemModal* modal = nullptr;
    std::vector<std::string> popups;
    engine::rx::Subscription popupWatch;
};

// A bottle-cap spend the wallet cannot pay opens the drawn prompt with the pack that covers the
// shortfall; a larger shortfall while it is open refreshes the same dialog; a tap on the pack buys it
// from the store, and the prompt closes by itself once the caps arrive. The frame is saved as
// "buy-more-dialog.png" in the test folder.
TEST_F(BuyMoreDialogTest, AShortfallOpensThePromptAndATapOnItsPackBuysItAndClosesIt) {
    SpendBeyondTheWallet();
    ASSERT_TRUE(modal->IsOpen());
    ASSERT_TRUE(game::ModalHandler::Instance()->IsRegistered(modal));
    game::ItemCard* pack = modal->GetItemCard();
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->gameObject().activeInHierarchy());
    EXPECT_FALSE(modal->GetVipItemCard()->gameObject().activeInHierarchy());
    // The list is a snapshot of one moment, which is why it is collected again after the second
    // spend.
    const std::vector<desktop::DrawItem> items = desktop::CollectDrawList(runtime->Scenes());
    EXPECT_TRUE(DrawnOn(items, "Buy bottle caps", modal->headlineText->gameObject()));
    EXPECT_TRUE(DrawnOn(items, "You need additional 300 bottle caps", modal->infoText->gameObject()));
    EXPECT_TRUE(DrawnOn(items, "550", pack->gameObject()));
    EXPECT_TRUE(DrawnOn(items, game::OfflineInAppStore::SIMULATED_PRICE, BuyButton(pack)));
    EXPECT_TRUE(DrawnOn(items, "Shop", modal->GetShopButton()->GetTemplateButton()->button->gameObject()));
    EXPECT_EQ(dynamic_cast<game::ItemCardNew*>(pack)->GetButton()->buttonHighlightType,
              game::GenericButton::HighlightType::SWIPE_AND_JUMP);
    SavePng("buy-more-dialog.png");

    // A second dialog stacked on the first would raise this count; an equal count shows that the
    // open one was reused.
    const size_t openDialogs = game::ModalHandler::Instance()->OpenModalCount();
    SpendBeyondTheWallet(1000);
    EXPECT_EQ(game::ModalHandler::Instance()->OpenModalCount(), openDialogs);
    const std::vector<desktop::DrawItem> refreshed = desktop::CollectDrawList(runtime->Scenes());
    EXPECT_TRUE(DrawnOn(refreshed, "You need additional 900 bottle caps", modal->infoText->gameObject()));
    // The 550 pack was enough for a shortfall of 300 but not for 900, so the same card must now
    // offer 1500.
    EXPECT_TRUE(DrawnOn(refreshed, "1500", pack->gameObject()));
    Tap(BuyButton(pack));
    runtime->Loop().Advance(3);
    // 100 in the wallet plus the pack's 1500; the spend that opened the prompt is not carried out
    // afterwards.
    EXPECT_EQ(root->SuperCashCounter->Value(), 1600);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(popups, std::vector<std::string>{"Congratulations"});
}

// The X button and the shop button close the prompt without a purchase; an entitlement prompt then
// shows the package card alone, and a tap on it buys the package.
TEST_F(BuyMoreDialogTest, TheCloseButtonClosesThePromptAndAnEntitlementPromptSellsItsPackage) {
    SpendBeyondTheWallet();
    ASSERT_TRUE(modal->IsOpen());
    Tap(modal->closeButton->button->gameObject());
    runtime->Loop().Advance(1);
    EXPECT_TRUE(Closed());
    SpendBeyondTheWallet();
    ASSERT_TRUE(modal->IsOpen());
    Tap(modal->GetShopButton()->GetTemplateButton()->button->gameObject());
    runtime->Loop().Advance(1);
    EXPECT_TRUE(Closed());
    // The second spend put the wallet back to 100, so this value shows that neither the refused
    // spend nor the shop button changed it.
    EXPECT_EQ(root->SuperCashCounter->Value(), 100);

    // Opened directly through the handler, as no spend in bottle caps leads to this prompt here.
    handler->ShowModalVip(game::IAPManager::VipPackage::PermanentVip, "Upgrade", "Skip all barrier waiting times!");
    runtime->Loop().Advance(1);
    ASSERT_TRUE(modal->IsOpen());
    game::ItemCard* package = modal->GetVipItemCard();
    EXPECT_TRUE(package->gameObject().activeInHierarchy());
    EXPECT_FALSE(modal->GetItemCard()->gameObject().activeInHierarchy());
    const std::vector<desktop::DrawItem> items = desktop::CollectDrawList(runtime->Scenes());
    EXPECT_TRUE(DrawnOn(items, "Skip all barrier waiting times!", modal->infoText->gameObject()));
    SavePng("buy-more-package.png");
    Tap(BuyButton(package));
    runtime->Loop().Advance(3);
    EXPECT_TRUE(root->VipManager->GetHasPermanentVIP()->Value());
    // From 100 to 1100: the package brings 1000 bottle caps along with the permanent entitlement.
    EXPECT_EQ(root->SuperCashCounter->Value(), 1100);
}

}  // namespace
