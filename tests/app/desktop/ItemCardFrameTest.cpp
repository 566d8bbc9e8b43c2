/*
 * Runs one end-to-end test of shop item cards without a window, from product data to draw list to
 * taps. Models are built from a fake store's products and hand-made configs, controls turn the
 * models into cards, and a row lays the cards out over the running game. One collected draw list
 * feeds both the text checks and the saved picture, and taps then go through the simulated
 * touchscreen. The current store, the text measurer and the settings are process-wide, so they are
 * put in place before the game starts and cleared at the end, in an order that matters for the
 * fonts.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/GameStartup.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/ArtLibrary.h"
#include "app/desktop/SdlPainter.h"
#include "core/state/GameState.h"
#include "core/state/InfoBanners.h"
#include "economy/items/BottleCapsItemControl.h"
#include "economy/items/ChipItemControl.h"
#include "economy/shop/VipItemControl.h"
#include "economy/views/HorizontalItemCard.h"
#include "economy/views/ItemCardNew.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Touchscreen.h"
#include "liveops/store/InAppStore.h"
#include "ui/views/widgets/TemplateButton.h"

namespace {

using engine::Rect;

// The whole label has to match, so "1500" does not find "1500 bottle caps" and the two can be
// checked apart. Matches keep the order of the draw list; no match gives an empty vector.
std::vector<desktop::DrawItem> TextsOf(const std::vector<desktop::DrawItem>& items, const std::string& text) {
    std::vector<desktop::DrawItem> found;
    for (const desktop::DrawItem& item : items) {
        if (item.kind == desktop::DrawItem::Kind::Text && item.label == text) found.push_back(item);
    }
    return found;
}

game::IAPManager::IapProductConfig Config(const std::string& name, game::IAPManager::ProductCategory category,
                                          int32_t payout, game::ItemCardTypes::PackageSize size, int32_t slots) {
    game::IAPManager::IapProductConfig config;
    // The id has to equal the one registered with the store: "bottlecaps_1500" becomes
    // "app.bottlecaps_1500", which is also what the store is later expected to be asked for.
    config.id = "app." + name;
    config.name = name;
    config.productCategory = category;
    config.payoutAmount = payout;
    config.isEnabled = true;
    config.packageSize = size;
    config.slotSize = slots;
    return config;
}

// The real game in a fresh folder with a card of each kind (bottle caps from the store, chips for
// caps, an entitlement package) made from the game scene's card templates and laid out by a
// horizontal card over the game, as a shop section would show them. Every card's texts are drawn on
// the card, and taps where the buttons are drawn buy: the chips at once, the store packs through the
// store. The frame is saved as "item-cards.png" in the test folder.
TEST(ItemCardFrameTest, ACardOfEachKindIsDrawnAndItsButtonTakesTaps) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quenchola-item-card-frame";
    // The folder name is fixed, so data left by an earlier run is removed first; otherwise the
    // game could start from it.
    std::filesystem::remove_all(dir);
    app::StartupOptions options;
    options.dataDir = (dir / "data").string();
    ASSERT_TRUE(app::PrepareDataFolder(options.dataDir));
    app::ApplySettings(options, true);
    // With no subsystem flags SDL opens no video device; drawing into a surface in memory needs
    // none.
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_EQ(TTF_Init(), 0);
    auto fonts = std::make_shared<desktop::FontCache>(desktop::DEFAULT_FONT);
    {
        engine::Runtime runtime;
        engine::Screen::SetResolution(540, 1200);
        // Measuring shares the font cache with the painter below, so texts are laid out with the
        // same fonts they are drawn in.
        engine::TextMeasurer::Set(std::make_shared<desktop::TtfTextMeasurer>(fonts));
        auto store = std::make_shared<game::FakeInAppStore>();
        // Both products must be registered before the models are built, because the results of
        // GetProduct are dereferenced there without a check.
        store->AddProduct("app.bottlecaps_1500", "4,99 €");
        store->AddProduct("app.package_permanent_vip", "19,99 €");
        game::InAppStores::SetCurrent(store);
        app::StartGame(runtime);
        game::GameState* root = nullptr;
        // The condition looks the root up again at each call and leaves the last one found in
        // root, which the rest of the test uses.
        ASSERT_TRUE(runtime.Loop().AdvanceUntil(
            [&] {
                root = runtime.Scenes().FindObjectOfType<game::GameState>(true);
                return root && root->IsLoaded();
            },
            20));
        // 300 caps cover the 250 that the chip pack costs, and zero chips make the payout easy to
        // read afterwards.
        root->SuperCashCounter->SetValue(300);
        root->ChipsCounter->SetValue(0);

        using P = game::ItemCardTypes::PackageSize;
        using Cat = game::IAPManager::ProductCategory;
        game::BottleCapsItemModel capsModel("1500 bottle caps", *store->GetProduct("app.bottlecaps_1500"),
                                            Config("bottlecaps_1500", Cat::BottleCaps, 1500, P::S, 1), P::S,
                                            "Best Seller");
        game::ChipItemModel chipModel("50 Chips", game::Price(game::Price::CurrencyType::BottleCaps, int64_t{250}), 50,
                                      P::L, "Top");
        const auto vipConfig = Config("package_permanent_vip", Cat::Vip, 1, P::XL, 3);
        game::VipItemModel vipModel("Permanent VIP", game::IAPManager::VipPackage::PermanentVip,
                                    *store->GetProduct("app.package_permanent_vip"), vipConfig);
        game::BottleCapsItemControl capsControl(capsModel);
        game::ChipItemControl chipControl(chipModel);
        game::VipItemControl vipControl(vipModel);
        // These are plain pointers to the local controls, which therefore have to stay alive until
        // the last loop over them.
        std::vector<game::GenericItemControl*> controls{&capsControl, &chipControl, &vipControl};
        std::vector<game::ItemCard*> cards;
        for (game::GenericItemControl* control : controls) {
            // The card is fetched after OnLoaded, and the null check guards the row and the taps
            // that use it later.
            control->OnLoaded();
            ASSERT_NE(control->GetItemCard(), nullptr) << control->GetName();
            cards.push_back(control->GetItemCard());
        }

        // A canvas of its own over the game, scaled as the game's.
        engine::GameObject* canvasObject = engine::GameObject::Create("ItemCardStand");
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->sortingOrder = 50;
        auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        engine::GameObject* rowObject = engine::GameObject::Instantiate(game::HorizontalItemCard::Template(), canvasObject);
        engine::RectTransform::Of(*rowObject).SetAnchoredPosition({0, -200});
        auto* row = rowObject->GetComponent<game::HorizontalItemCard>();
        row->SetChilds(cards);
        ASSERT_EQ(row->Pages().size(), 2u);
        // Paired with OnItemIsHidden at the end. The frame that follows runs before the draw list
        // is collected, so the list reflects the shown state.
        for (game::GenericItemControl* control : controls) control->OnItemIsShown();
        runtime.Loop().RunFrame();

        const std::vector<desktop::DrawItem> items = desktop::CollectDrawList(runtime.Scenes());
        // The card name merely labels failures; the check itself uses the pointer, whose area must
        // hold the text.
        struct Expected {
            const char* card;
            std::string text;
            game::ItemCard* on;
        };
        // Names, prices and tags come from the models above, while "Info", "no ads forever" and
        // "and more..." are not passed in by the test.
        const std::vector<Expected> expected{
            {"caps", "1500 bottle caps", cards[0]}, {"caps", "4,99 €", cards[0]}, {"caps", "1500", cards[0]},
            {"caps", "Best Seller", cards[0]},      {"chips", "50 Chips", cards[1]}, {"chips", "250", cards[1]},
            {"chips", "Top", cards[1]},             {"VIP", "Permanent VIP", cards[2]}, {"VIP", "19,99 €", cards[2]},
            {"VIP", "Info", cards[2]},              {"VIP", "no ads forever", cards[2]}, {"VIP", "and more...", cards[2]},
        };
        for (const Expected& e : expected) {
            SCOPED_TRACE(std::string(e.card) + ": " + e.text);
            const std::vector<desktop::DrawItem> drawn = TextsOf(items, e.text);
            ASSERT_FALSE(drawn.empty()) << "\"" << e.text << "\" is not drawn";
            const std::optional<Rect> area = engine::Touchscreen::ScreenRect(e.on->gameObject());
            ASSERT_TRUE(area);
            // Just the first match is compared, so a listed text must not be drawn earlier in the
            // list by something else.
            EXPECT_TRUE(area->Contains(drawn.front().rect.center()))
                << "drawn at " << drawn.front().rect.x << "," << drawn.front().rect.y << ", the card at " << area->x
                << "," << area->y << " " << area->width << "x" << area->height;
            EXPECT_TRUE((Rect{0, 0, 540, 1200}).Contains(area->center())) << "the card is off the screen";
        }

        // The size equals the screen resolution set above, so draw positions map one to one onto
        // pixels.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 1200, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        {
            // The painter lives in its own block so that it is destroyed before the renderer it
            // draws with.
            desktop::SdlPainter painter(renderer, fonts, std::make_shared<desktop::ArtLibrary>(engine::Settings::Current().assetsPath + "/art"));
            painter.Paint(items, engine::Screen::height());
            // Flushes queued drawing into the surface, which is saved next.
            SDL_RenderPresent(renderer);
        }
        EXPECT_EQ(IMG_SavePNG(surface, (dir / "item-cards.png").string().c_str()), 0);
        // The renderer targets the surface, so it goes first.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);

        // The tap point is computed anew for each card, so a layout changed by an earlier tap is
        // respected. A failed ASSERT leaves just this lambda, and the test goes on to its next
        // expectation.
        auto tap = [&](game::ItemCard* card) {
            auto* drawnCard = dynamic_cast<game::ItemCardNew*>(card);
            ASSERT_NE(drawnCard, nullptr);
            const std::optional<engine::Vector2> point =
                engine::Touchscreen::TapPoint(drawnCard->GetButton()->button->gameObject());
            ASSERT_TRUE(point) << "the button cannot be tapped";
            engine::Touchscreen::Tap(*point);
            runtime.Loop().RunFrame();
        };
        // Chips for caps are bought at once, with their banner.
        tap(cards[1]);
        // 300 - 250 = 50 caps are left, and 0 + 50 chips are owned.
        EXPECT_EQ(root->SuperCashCounter->Value(), 50);
        EXPECT_EQ(root->ChipsCounter->Value(), 50);
        EXPECT_NE(std::find(game::InfoBanners::Shown().begin(), game::InfoBanners::Shown().end(), "+50 chips"),
                  game::InfoBanners::Shown().end());
        // The store packs ask the store.
        tap(cards[0]);
        tap(cards[2]);
        // Requests are listed in the order of the taps, and both still wait because the test
        // answers neither.
        EXPECT_EQ(store->Requested(), (std::vector<std::string>{"app.bottlecaps_1500", "app.package_permanent_vip"}));
        EXPECT_EQ(store->Waiting(), 2u);
        for (game::GenericItemControl* control : controls) control->OnItemIsHidden();
        game::InAppStores::SetCurrent(nullptr);
        // The measurer was built on the font cache, so it is dropped before the cache is.
        engine::TextMeasurer::Set(nullptr);
    }
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
    fonts.reset();
    TTF_Quit();
    SDL_Quit();
    // Keeps the settings applied here from reaching later tests in the same process.
    engine::Settings::Reset();
}

}  // namespace
