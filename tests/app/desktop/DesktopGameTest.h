#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/common/GameStartup.h"
#include "app/desktop/ArtLibrary.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/SdlPainter.h"
#include "core/state/GameState.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Touchscreen.h"
#include "ui/localisation/Translator.h"

namespace desktop_tests {

// The real game started as the window starts it, on the window's screen and fonts, in a data
// folder of its own with the consent given; loaded, and two seconds on.
class DesktopGameTest : public ::testing::Test {
protected:
    explicit DesktopGameTest(const std::string& name)
        : dir(std::filesystem::temp_directory_path() /
              ("quenchola-" + name + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {}

    void SetUp() override {
        std::filesystem::remove_all(dir);
        app::StartupOptions options;
        options.dataDir = (dir / "data").string();
        ASSERT_TRUE(app::PrepareDataFolder(options.dataDir));
        app::ApplySettings(options, true);
        BeforeStart();
        ASSERT_EQ(SDL_Init(0), 0);
        ASSERT_EQ(TTF_Init(), 0);
        fonts = std::make_shared<desktop::FontCache>(desktop::FontFor(game::Translator::ChosenLocale()));
        runtime = std::make_unique<engine::Runtime>();
        engine::Screen::SetResolution(540, 1200);
        engine::TextMeasurer::Set(std::make_shared<desktop::TtfTextMeasurer>(fonts));
        app::StartGame(*runtime);
        ASSERT_TRUE(runtime->Loop().AdvanceUntil(
            [&] {
                root = runtime->Scenes().FindObjectOfType<game::GameState>(true);
                return root && root->IsLoaded() && Ready();
            },
            loadSeconds));
        runtime->Loop().Advance(2);
    }
    void TearDown() override {
        runtime.reset();
        AfterEnd();
        engine::TextMeasurer::Set(nullptr);
        fonts.reset();
        TTF_Quit();
        SDL_Quit();
        engine::Settings::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir / "data", ec);
    }

    // Settings and stand-ins a test needs before the game starts, and their undoing after it ended.
    virtual void BeforeStart() {}
    virtual void AfterEnd() {}
    // What the start waits for besides the game's loading.
    virtual bool Ready() const { return true; }

    // Taps where the object is drawn, through the onboarding character's texts over it first.
    void Tap(const engine::GameObject& object) {
        for (int taps = 0; taps < 40 && !engine::Touchscreen::TapPoint(object); ++taps) {
            if (auto rect = engine::Touchscreen::ScreenRect(object)) engine::Touchscreen::Tap(rect->center());
            runtime->Loop().Advance(1);
        }
        const std::optional<engine::Vector2> at = engine::Touchscreen::TapPoint(object);
        ASSERT_TRUE(at.has_value()) << object.name() << " cannot be tapped";
        engine::Touchscreen::Tap(*at);
        runtime->Loop().RunFrame();
    }
    // The same, telling whether it could be tapped.
    bool TapThrough(const engine::GameObject& object) {
        for (int taps = 0; taps < 40; ++taps) {
            if (std::optional<engine::Vector2> at = engine::Touchscreen::TapPoint(object)) {
                engine::Touchscreen::Tap(*at);
                runtime->Loop().RunFrame();
                return true;
            }
            if (auto rect = engine::Touchscreen::ScreenRect(object)) engine::Touchscreen::Tap(rect->center());
            runtime->Loop().Advance(1);
        }
        return false;
    }
    // The frame as the window draws it, with the art, saved in the test's folder.
    void SavePng(const std::string& name) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 1200, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        {
            desktop::SdlPainter painter(renderer, fonts,
                                        std::make_shared<desktop::ArtLibrary>(engine::Settings::Current().assetsPath + "/art"));
            painter.Paint(desktop::CollectDrawList(runtime->Scenes()), engine::Screen::height());
            SDL_RenderPresent(renderer);
        }
        EXPECT_EQ(IMG_SavePNG(surface, (dir / name).string().c_str()), 0);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    const std::filesystem::path dir;
    double loadSeconds = 30;
    std::shared_ptr<desktop::FontCache> fonts;
    std::unique_ptr<engine::Runtime> runtime;
    game::GameState* root = nullptr;
};

}  // namespace desktop_tests
