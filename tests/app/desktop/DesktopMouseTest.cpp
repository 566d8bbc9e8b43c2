#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/GameStartup.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/SdlInput.h"
#include "app/desktop/SdlPainter.h"
#include "engine/Clock.h"
#include "engine/Runtime.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "startup/views/ViewStartup.h"

namespace {

constexpr int WIDTH = engine::Screen::PHONE_WIDTH;
constexpr int HEIGHT = engine::Screen::PHONE_HEIGHT;

// The window front end's pieces on SDL's offscreen driver and the virtual clock: SDL mouse events go
// through SDL's queue into the front end's input, and every position tapped is read from what the
// front end draws (its draw list), never from the game's objects.
class DesktopMouseTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        surface = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        dir = std::filesystem::temp_directory_path() / "quenchola-desktop-mouse";
        std::filesystem::remove_all(dir);
        options.dataDir = (dir / "data").string();
        ASSERT_TRUE(app::PrepareDataFolder(options.dataDir));
        app::ApplySettings(options, true);
        fonts = std::make_shared<desktop::FontCache>(desktop::DEFAULT_FONT);
        engine::RealClock real;
        runtime = std::make_unique<engine::Runtime>(
            std::make_unique<engine::VirtualClock>(real.UtcNow(), real.LocalOffsetSeconds()), true);
        engine::Screen::SetResolution(WIDTH, HEIGHT);
        engine::TextMeasurer::Set(std::make_shared<desktop::TtfTextMeasurer>(fonts));
        input.SetWindowSize(WIDTH, HEIGHT, WIDTH, HEIGHT);
        game::RegisterViewStartup();
        app::StartGame(*runtime);
    }

    void TearDown() override {
        if (runtime) app::EndRun(*runtime, options.dataDir);
        engine::TextMeasurer::Set(nullptr);
        runtime.reset();
        fonts.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
        SDL_Quit();
        std::filesystem::remove_all(dir);
    }

    // Runs the game for the seconds, handing SDL's queued events to the front end's input each frame.
    void Run(double seconds) {
        for (double left = seconds; left > 0; left -= FRAME) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) input.Handle(event);
            runtime->Loop().Advance(FRAME);
        }
    }

    std::vector<desktop::DrawItem> Drawn() { return desktop::CollectDrawList(runtime->Scenes()); }

    // The last drawn item that the predicate picks, as a window point at its centre (SDL's y goes down).
    std::optional<SDL_Point> Find(const std::function<bool(const desktop::DrawItem&)>& pick) {
        std::optional<SDL_Point> found;
        for (const desktop::DrawItem& item : Drawn()) {
            const engine::Vector2 c = item.rect.center();
            if (!pick(item) || c.x < 0 || c.y < 0 || c.x >= WIDTH || c.y >= HEIGHT) continue;
            found = SDL_Point{static_cast<int>(c.x), HEIGHT - 1 - static_cast<int>(c.y)};
        }
        return found;
    }
    std::optional<SDL_Point> FindText(const std::string& text) {
        return Find([&](const desktop::DrawItem& item) {
            return item.kind == desktop::DrawItem::Kind::Text && item.label == text;
        });
    }

    // A press and a release of the left button, as SDL reports a click in the window.
    void Click(SDL_Point at) {
        for (Uint32 type : {Uint32{SDL_MOUSEBUTTONDOWN}, Uint32{SDL_MOUSEBUTTONUP}}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = at.x;
            e.button.y = at.y;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
            Run(2 * FRAME);
        }
    }

    // Clicks the middle of the window (the onboarding character takes the tap anywhere) until the
    // text is drawn; its point.
    std::optional<SDL_Point> TapThroughUntil(const std::string& text, double seconds) {
        for (double waited = 0; waited < seconds; waited += 1) {
            if (auto at = FindText(text)) return at;
            if (Find([](const desktop::DrawItem& i) { return i.label == "speech_bubble"; })) Click({WIDTH / 2, HEIGHT / 2});
            Run(1);
        }
        return FindText(text);
    }

    static constexpr double FRAME = 1.0 / 60;
    std::filesystem::path dir;
    app::StartupOptions options;
    std::shared_ptr<desktop::FontCache> fonts;
    std::unique_ptr<engine::Runtime> runtime;
    desktop::SdlInput input;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    static bool EndsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
    std::optional<SDL_Point> FindSource(const std::string& end) {
        return Find([&](const desktop::DrawItem& item) { return EndsWith(item.source, end); });
    }
    // The texts drawn on the upgrade dialog's buy button (its label and its price).
    std::vector<desktop::DrawItem> BuyButtonTexts() {
        std::vector<desktop::DrawItem> texts;
        for (const desktop::DrawItem& item : Drawn()) {
            if (item.kind == desktop::DrawItem::Kind::Text && item.source.find("UpgradeButton") != std::string::npos &&
                !item.label.empty())
                texts.push_back(item);
        }
        return texts;
    }
};

TEST_F(DesktopMouseTest, ClicksAtDrawnPositionsBuildTheFirstFloorAndOpenItsUpgradeDialog) {
    Run(5);
    std::optional<SDL_Point> add = TapThroughUntil("Add farm", 120);
    ASSERT_TRUE(add) << "the first floor's build button was never drawn";
    Click(*add);
    Run(2);
    EXPECT_FALSE(FindText("Add farm")) << "the click did not build the floor";

    // The floor's status button once the tutorial shows it: the character's texts and the worker it
    // points at are clicked on the way, as a player would.
    std::optional<SDL_Point> status;
    for (int second = 0; second < 120 && !status; ++second) {
        if (Find([](const desktop::DrawItem& i) { return i.label == "speech_bubble"; })) {
            Click({WIDTH / 2, HEIGHT / 2});
        } else if (auto worker = FindSource("FarmerButton/Button")) {
            Click(*worker);
        }
        status = FindSource("BasicFarm/StatusButton/Button");
        Run(1);
    }
    ASSERT_TRUE(status) << "the floor's status button was never drawn";
    EXPECT_TRUE(BuyButtonTexts().empty()) << "the dialog opened before the click";
    Click(*status);
    Run(1);
    const std::vector<desktop::DrawItem> texts = BuyButtonTexts();
    ASSERT_FALSE(texts.empty()) << "no upgrade dialog with its buy button was drawn";
    bool price = false;
    for (const desktop::DrawItem& t : texts) price = price || t.label.find_first_of("0123456789") != std::string::npos;
    EXPECT_TRUE(price) << "the buy button shows no cost";

    // The frame as the window shows it, kept beside the test's folder for a look.
    desktop::SdlPainter painter(renderer, fonts);
    painter.Paint(Drawn(), HEIGHT);
    SDL_RenderPresent(renderer);
    const std::filesystem::path png = std::filesystem::temp_directory_path() / "quenchola-desktop-mouse-upgrade.png";
    EXPECT_EQ(IMG_SavePNG(surface, png.string().c_str()), 0) << IMG_GetError();
}

}  // namespace
