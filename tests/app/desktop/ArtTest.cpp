/*
 * Checks the desktop art from SVG text to pixels on a surface. Pictures are parsed for their size
 * and frame border, rewritten to a wanted size and rasterised by SDL2_image, and the checked-in
 * set is compared with what the generator script draws. A long simulated game then collects the
 * sprite paths asked for, each of which needs a picture. The last tests paint draw items through a
 * software renderer and read single pixels back. Tests that draw start SDL themselves and release
 * painters, renderers and surfaces before they quit it.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/common/GameStartup.h"
#include "app/desktop/ArtLibrary.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/SdlPainter.h"
#include "core/state/GameState.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMeasurer.h"
#include "services/views/ScriptedPlayer.h"
#include "world/startup/LoadedGameObject.h"

namespace {

namespace fs = std::filesystem;

// Read from the settings at each call, so the result follows whatever assets path is in force at
// that moment.
std::string ArtFolder() {
    return engine::Settings::Current().assetsPath + "/art";
}

// Reads bytes unchanged, so two files can be compared exactly. A file that cannot be opened gives
// an empty string, which then differs from a generated picture's text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before a library scans the folder.
    std::ofstream(path, std::ios::binary) << text;
}

// Returns a surface the caller must free, or null when the text cannot be loaded. SDL reads the
// string in place, so it has to live through the load; the 1 passed to the loader makes it close
// the stream, also on failure.
SDL_Surface* Rasterise(const std::string& svg) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "SVG") : nullptr;
    if (!loaded) return nullptr;
    // RGBA32 stores the bytes as red, green, blue, alpha on any machine, which is the layout
    // PixelAt reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    // Rows are pitch bytes apart, which may exceed the width times 4. With a pitch of 400, pixel
    // (2, 1) starts at byte 408. Coordinates are not checked against the surface.
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

const char* RED_SQUARE = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<rect x="0" y="0" width="100" height="100" fill="#ff0000"/></svg>)";

// A border is kept while it is less than half the shorter side: on 120 by 80, 28 stays and 40
// becomes 0. A bad border merely drops the border, but a missing, empty or unfinished root tag
// refuses the picture. The plain case has a stroke and a width on an inner shape, which must not
// leak into the result.
TEST(ArtTest, ARootTagGivesTheViewBoxAndTheFrameBorder) {
    struct Case {
        const char* name;
        std::string svg;
        bool valid;
        float width, height, slice;
    };
    const std::vector<Case> cases{
        {"plain", R"(<svg viewBox="0 0 120 80"><rect stroke-width="9" width="5"/></svg>)", true, 120, 80, 0},
        {"frame", R"(<svg viewBox="0 0 120 80" data-slice="28"></svg>)", true, 120, 80, 28},
        {"border of half the picture stretches whole", R"(<svg viewBox="0 0 120 80" data-slice="40"></svg>)", true, 120,
         80, 0},
        {"nonsense border", R"(<svg viewBox="0 0 120 80" data-slice="-3x"></svg>)", true, 120, 80, 0},
        {"no viewBox", R"(<svg width="10" height="10"></svg>)", false, 0, 0, 0},
        {"empty viewBox", R"(<svg viewBox="0 0 0 10"></svg>)", false, 0, 0, 0},
        {"unfinished", R"(<svg viewBox="0 0 10 10")", false, 0, 0, 0},
        {"no svg", "<html></html>", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto picture = desktop::ParseArtPicture(c.svg);
        ASSERT_EQ(picture.has_value(), c.valid);
        if (!picture) continue;
        EXPECT_EQ(picture->width, c.width);
        EXPECT_EQ(picture->height, c.height);
        EXPECT_EQ(picture->slice, c.slice);
    }
}

// Sprites stretch to their rectangle: a square picture fills a wide one to its corners.
TEST(ArtTest, APictureIsRasterisedToTheExactSizeAsked) {
    // Had the square kept its proportions, it would cover 40 by 40 in the middle, from x 100 to
    // 140, and both corner points below would be transparent.
    ASSERT_EQ(SDL_Init(0), 0);
    const auto picture = desktop::ParseArtPicture(RED_SQUARE);
    ASSERT_TRUE(picture);
    SDL_Surface* s = Rasterise(desktop::SvgAtSize(*picture, 240, 40));
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, 240);
    EXPECT_EQ(s->h, 40);
    for (auto [x, y] : {std::pair{1, 1}, {238, 38}, {120, 20}}) {
        const SDL_Color c = PixelAt(s, x, y);
        EXPECT_EQ(c.r, 255);
        EXPECT_EQ(c.a, 255) << x << "," << y;
    }
    SDL_FreeSurface(s);
    SDL_Quit();
}

// Sizes are rounded up to shared steps so that nearby sizes can use one raster. For 100 pixels the
// step may lie between 100 and 120, as 900 / 8 gives 112 in whole numbers and 8 is added.
TEST(ArtTest, SizeStepsCoverTheSizeAndStayFew) {
    int previous = 0;
    int steps = 0;
    for (int px = 1; px <= 2048; ++px) {
        const int step = desktop::ArtLibrary::SizeStep(static_cast<float>(px));
        EXPECT_GE(step, px);
        EXPECT_LE(step, px * 9 / 8 + 8);
        // Counts changes from one size to the next, so a step that came back later would count
        // again.
        if (step != previous) ++steps;
        previous = step;
    }
    EXPECT_LT(steps, 60) << "every size its own raster";
    // Steps end at 2048, however large the size asked for.
    EXPECT_EQ(desktop::ArtLibrary::SizeStep(1e9f), 2048);
}

// The checked-in pictures are exactly what the generator draws, and each one is drawn by SDL2_image.
TEST(ArtTest, EveryPictureIsTheGeneratorsAndRasterises) {
    const fs::path out = fs::temp_directory_path() / "quenchola-art-generated";
    // Pictures left by an earlier run would otherwise count as generated.
    fs::remove_all(out);
    const std::string command = "python3 '" + ArtFolder() + "/generate_art.py' --out '" + out.string() + "' > /dev/null";
    // Needs python3 on the path; a script that fails ends the test before anything is compared.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::vector<fs::path> generated;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (entry.path().extension() == ".svg") generated.push_back(entry.path());
    }
    ASSERT_FALSE(generated.empty());
    desktop::ArtLibrary checkedIn(ArtFolder());
    // Equal counts catch a checked-in picture the generator no longer draws, which the loop below
    // cannot see as it walks the generated files.
    EXPECT_EQ(checkedIn.Count(), generated.size()) << "run assets/art/generate_art.py";

    ASSERT_EQ(SDL_Init(0), 0);
    for (const fs::path& file : generated) {
        // The path below the output folder without its extension, with forward slashes:
        // out/Test/red.svg becomes Test/red.
        const std::string name = file.lexically_relative(out).replace_extension().generic_string();
        SCOPED_TRACE(name);
        const std::string text = ReadFile(file);
        EXPECT_EQ(ReadFile(fs::path(ArtFolder()) / (name + ".svg")), text) << "run assets/art/generate_art.py";
        const auto picture = desktop::ParseArtPicture(text);
        ASSERT_TRUE(picture);
        SDL_Surface* s = Rasterise(desktop::SvgAtSize(*picture, 64, 64));
        ASSERT_NE(s, nullptr) << IMG_GetError();
        // A picture can load without error and still be fully transparent, so at least one pixel
        // must have some alpha.
        int drawn = 0;
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) drawn += PixelAt(s, x, y).a > 0 ? 1 : 0;
        }
        EXPECT_GT(drawn, 0) << "an empty picture";
        SDL_FreeSurface(s);
    }
    SDL_Quit();
    fs::remove_all(out);
}

// The game is played for a while and every template is built once: every sprite asked for by a scene,
// a template or an icon list has its picture.
TEST(ArtTest, EverySpriteTheGameAsksForHasAPicture) {
    // Uses a data folder of its own, emptied first, so that no earlier savegame shapes the run.
    const fs::path dir = fs::temp_directory_path() / "quenchola-art-sprites";
    fs::remove_all(dir);
    app::StartupOptions options;
    options.dataDir = (dir / "data").string();
    ASSERT_TRUE(app::PrepareDataFolder(options.dataDir));
    app::ApplySettings(options, true);
    desktop::ArtLibrary art(ArtFolder());
    std::vector<std::string> missing;
    {
        // The inner scope ends the runtime before the settings are reset below.
        engine::Runtime runtime;
        engine::Screen::SetResolution(540, 1200);
        app::StartGame(runtime);
        std::unique_ptr<game::ScriptedPlayer> player;
        for (int second = 1; second <= 600; ++second) {
            runtime.Loop().Advance(1.0);
            if (!player) {
                // The game state appears some time after the start. The scripted player is made in
                // the first second it is found and plays from that same second on.
                if (auto* root = runtime.Scenes().FindObjectOfType<game::GameState>(true)) {
                    player = std::make_unique<game::ScriptedPlayer>(*root);
                }
            }
            if (player) player->Play(second);
        }
        ASSERT_NE(player, nullptr);
        auto* loaded = game::LoadedGameObject::Instance();
        for (const engine::Prefab* prefab :
             {&loaded->singleBoostIconTemplate2, &loaded->itemCardPremiumTemplate, &loaded->itemCardTemplateNew,
              &loaded->itemCardOfferTemplate, &loaded->notificationButtonTemplate, &loaded->infoBannerTemplate,
              &loaded->detailStatisticsElementTemplate, &loaded->pointerTemplate}) {
            // Building a template is enough to make its sprites count as requested. Templates
            // without a build function are skipped.
            if (prefab->build) engine::GameObject::Instantiate(*prefab);
        }
        runtime.Loop().RunFrame();
        for (const std::string& path : engine::Sprites::Requested()) {
            if (!art.Find(path)) missing.push_back(path);
        }
        // Guards against an empty or short request list, with which the check for missing pictures
        // would pass without proving much.
        EXPECT_GT(engine::Sprites::Requested().size(), 100u);
        // The player was built on the runtime's game state, so it goes before the runtime does.
        player.reset();
    }
    engine::Settings::Reset();
    std::string list;
    for (const std::string& path : missing) list += "\n  " + path;
    EXPECT_TRUE(missing.empty()) << "sprites without a picture:" << list;
    fs::remove_all(dir);
}

// A sprite with a picture shows it; one without is a labelled box, named once in the log however
// often it is drawn.
TEST(ArtTest, ThePainterDrawsPicturesAndNamesAMissingOneOnce) {
    const fs::path dir = fs::temp_directory_path() / "quenchola-art-painter";
    fs::remove_all(dir);
    WriteFile(dir / "Test/red.svg", RED_SQUARE);
    WriteFile(dir / "Test/frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60" data-slice="20">
<rect x="0" y="0" width="60" height="60" rx="20" fill="#0000ff"/></svg>)");
    WriteFile(dir / "Test/broken.svg", "not a picture");
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_EQ(TTF_Init(), 0);
    // Capturing starts before the library is built, because the unreadable file is reported while
    // the folder is scanned. That file is logged once and left out of the count.
    engine::LogCapture log;
    auto art = std::make_shared<desktop::ArtLibrary>(dir.string());
    EXPECT_EQ(art->Count(), 2u);
    EXPECT_EQ(log.Count("broken.svg"), 1);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 1200, 32, SDL_PIXELFORMAT_RGBA32);
    // Drawing goes into a plain surface, so pixels can be read back without a window.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    auto sprite = [](const char* path, engine::Rect rect, float fill = 1) {
        desktop::DrawItem item;
        item.kind = desktop::DrawItem::Kind::Sprite;
        item.rect = rect;
        item.color = engine::Color::White();
        item.spritePath = path;
        item.label = fs::path(path).filename().string();
        item.fill = fill;
        return item;
    };
    // Rectangles in y-up screen points; rows below are counted from the top (1200 - y).
    const std::vector<desktop::DrawItem> items{
        sprite("Test/red", {10, 1090, 100, 100}),
        sprite("Test/red", {200, 1090, 200, 100}, 0.5f),
        sprite("Test/frame", {10, 800, 400, 100}),
        sprite("Test/none", {10, 500, 200, 100}),
    };
    {
        // The painter lives in its own scope so that it is gone before the renderer it draws with
        // is destroyed. Painting twice is what shows that the missing picture is reported once.
        desktop::SdlPainter painter(renderer, std::make_shared<desktop::FontCache>(desktop::DEFAULT_FONT), art);
        painter.Paint(items, 1200);
        painter.Paint(items, 1200);
    }
    // Queued drawing has to reach the surface before pixels are read.
    SDL_RenderPresent(renderer);
    auto at = [surface](int x, int y) { return PixelAt(surface, x, y); };
    auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    const SDL_Color red{255, 0, 0, 255};
    const SDL_Color blue{0, 0, 255, 255};
    const SDL_Color bg = desktop::SdlPainter::BACKGROUND;
    // The first square spans y 1090 to 1190, which is rows 10 to 110 from the top, so this is its
    // centre.
    EXPECT_TRUE(same(at(60, 60), red));
    // Filled to half: the left half of the picture, the right half left empty.
    EXPECT_TRUE(same(at(290, 60), red));
    // The wide square runs from x 200 to 400, so half filled it ends at 300, between the two
    // points tested.
    EXPECT_TRUE(same(at(310, 60), bg));
    // The frame's rounded corners keep their radius on a wide rectangle: the corner stays empty while
    // the edge beside it is filled.
    EXPECT_TRUE(same(at(12, 302), bg));
    // The frame covers x 10 to 410 and rows 300 to 400. With its 20-pixel corner kept, the top
    // edge is solid from x 30. Stretched as a whole, the corner would be about 133 pixels wide and
    // this point still empty.
    EXPECT_TRUE(same(at(40, 302), blue));
    EXPECT_TRUE(same(at(200, 350), blue));
    EXPECT_TRUE(same(at(407, 397), bg));
    // The missing one is a box in its own hue, not the background.
    EXPECT_FALSE(same(at(110, 650), bg));
    // Two paintings, one message; a sprite that has its picture is not mentioned at all.
    EXPECT_EQ(log.Count("No picture for sprite 'Test/none'"), 1);
    EXPECT_EQ(log.Count("Test/red"), 0);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    // The library is released while SDL is still running.
    art.reset();
    TTF_Quit();
    SDL_Quit();
    fs::remove_all(dir);
}

// White texts sit on bright pictures: they get an ink outline, a dark text does not.
TEST(ArtTest, ALightTextGetsAnInkOutlineADarkOneNone) {
    ASSERT_EQ(SDL_Init(0), 0);
    ASSERT_EQ(TTF_Init(), 0);
    struct Case {
        const char* name;
        engine::Color color;
        bool outlined;
    };
    for (const Case& c : {Case{"white", engine::Color::White(), true}, Case{"black", engine::Color{0, 0, 0, 1}, false}}) {
        SCOPED_TRACE(c.name);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        // The paper keeps the default kind and is painted first, so the text lies on a white
        // ground that no ink pixel can come from.
        desktop::DrawItem paper;
        paper.rect = {0, 0, 200, 100};
        paper.color = engine::Color::White();
        desktop::DrawItem text;
        text.kind = desktop::DrawItem::Kind::Text;
        text.rect = {10, 20, 180, 60};
        text.color = c.color;
        text.label = "Quenchola";
        text.fontPixels = 36;
        {
            // Built without an art library, which text and plain boxes do not need.
            desktop::SdlPainter painter(renderer, std::make_shared<desktop::FontCache>(desktop::DEFAULT_FONT));
            painter.Paint({paper, text}, 100);
        }
        SDL_RenderPresent(renderer);
        const SDL_Color ink = desktop::SdlPainter::TEXT_INK;
        int inked = 0;
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x) {
                const SDL_Color p = PixelAt(surface, x, y);
                // A pixel counts as ink when each channel is less than 12 away from the ink
                // colour, which takes in slightly blended edges. The dark case expects no such
                // pixel, so the ink colour has to differ from pure black by at least 12 in some
                // channel.
                inked += std::abs(p.r - ink.r) < 12 && std::abs(p.g - ink.g) < 12 && std::abs(p.b - ink.b) < 12 ? 1 : 0;
            }
        }
        if (c.outlined) {
            EXPECT_GT(inked, 50);
        } else {
            EXPECT_EQ(inked, 0);
        }
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    TTF_Quit();
    SDL_Quit();
}

}  // namespace
