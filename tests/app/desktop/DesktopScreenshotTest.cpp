#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "app/desktop/SdlPainter.h"
#include "core/state/GameState.h"

namespace {

// The desktop front end run without a display in a fresh folder with these options, its last frame
// saved and read back as RGBA; null (with a failure recorded) when that did not work.
SDL_Surface* RenderFrame(const std::filesystem::path& dir, const std::string& options) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path png = dir / "frame.png";
    const std::string command = "SDL_VIDEODRIVER=offscreen '" + std::string(QUENCHOLA_DESKTOP_BINARY) +
                                "' --data-dir '" + (dir / "data").string() + "' --screenshot '" + png.string() +
                                "' " + options + " > '" + (dir / "out.txt").string() + "' 2>&1";
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << "the front end failed, see " << (dir / "out.txt");
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) {
        ADD_FAILURE() << IMG_GetError();
        return nullptr;
    }
    SDL_Surface* frame = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!frame) ADD_FAILURE() << "the frame could not be converted";
    return frame;
}

// The first playable frame, rendered by the desktop front end without a display.
TEST(DesktopScreenshotTest, TheFirstPlayableFrameShowsTheHeadsUpDisplay) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quenchola-desktop-screenshot";
    SDL_Surface* frame = RenderFrame(dir, "--seconds 3");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->w, 540);
    EXPECT_EQ(frame->h, 1200);
    auto pixel = [frame](int x, int y) {
        const auto* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
        const Uint8* p = row + x * 4;
        return (Uint32{p[0]} << 16) | (Uint32{p[1]} << 8) | Uint32{p[2]};
    };
    const SDL_Color bg = desktop::SdlPainter::BACKGROUND;
    const Uint32 background = (Uint32{bg.r} << 16) | (Uint32{bg.g} << 8) | Uint32{bg.b};
    // Pixels unlike the background within the rows [top, bottom).
    auto drawnIn = [&](int top, int bottom) {
        int drawn = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < frame->w; ++x) drawn += pixel(x, y) != background ? 1 : 0;
        }
        return drawn;
    };
    std::set<Uint32> colours;
    for (int y = 0; y < frame->h; y += 7) {
        for (int x = 0; x < frame->w; x += 7) colours.insert(pixel(x, y));
    }
    EXPECT_GT(colours.size(), 1u) << "a blank frame";
    // The top bar takes the upper 140 of 1920 canvas units; its cash counter is drawn there.
    EXPECT_GT(drawnIn(0, frame->h * 140 / 1920), 50) << "no top bar";
    SDL_FreeSurface(frame);
    // The exit report tells the step the start-up really reached.
    std::ifstream out(dir / "out.txt");
    const std::string printed((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(printed.find("start-up:    reached step " + std::to_string(game::GameState::STARTUP_STEP_COUNT) + " of " +
                           std::to_string(game::GameState::STARTUP_STEP_COUNT) + " (loaded)"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("saves:       "), std::string::npos) << printed;
    std::filesystem::remove_all(dir);
}

// With the scripted player the picture ends on the second floor, the factory and the beach below.
TEST(DesktopScreenshotTest, AnAutoplayedFrameShowsTheFactoryAndTheBeach) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quenchola-desktop-autoplay";
    SDL_Surface* frame = RenderFrame(dir, "--seconds 20 --autoplay");
    ASSERT_NE(frame, nullptr);
    const SDL_Color bg = desktop::SdlPainter::BACKGROUND;
    // The factory's row: a floor and a half (3.8 scene units of 120 pixels) below the floor the camera
    // centres on.
    const int row = frame->h / 2 + 456;
    int drawn = 0;
    for (int x = 0; x < frame->w; ++x) {
        const Uint8* p = static_cast<const Uint8*>(frame->pixels) + row * frame->pitch + x * 4;
        drawn += (p[0] != bg.r || p[1] != bg.g || p[2] != bg.b) ? 1 : 0;
    }
    EXPECT_GT(drawn, frame->w * 3 / 4) << "the factory and the beach span the row";
    SDL_FreeSurface(frame);
    std::filesystem::remove_all(dir);
}

}  // namespace
