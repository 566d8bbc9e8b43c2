// Desktop front end: the game in a window on the real clock, or one frame rendered to a PNG.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/common/GameStartup.h"
#include "app/desktop/ArtLibrary.h"
#include "app/desktop/DisplayCheck.h"
#include "app/desktop/DrawList.h"
#include "app/desktop/SdlAudioPlayer.h"
#include "app/desktop/SdlClipboard.h"
#include "app/desktop/SdlInput.h"
#include "app/desktop/SdlPainter.h"
#include "app/desktop/SystemLocale.h"
#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/AudioSource.h"
#include "engine/ui/CallRecord.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasurer.h"
#include "services/player/Clipboard.h"
#include "services/player/DeepLinkHandler.h"
#include "services/views/ScriptedPlayer.h"
#include "ui/localisation/Translator.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/views/StandardPcControl.h"

namespace {

// Phone proportions.
constexpr int WINDOW_WIDTH = engine::Screen::PHONE_WIDTH;
constexpr int WINDOW_HEIGHT = engine::Screen::PHONE_HEIGHT;

struct Options {
    app::StartupOptions startup;
    std::string screenshot;
    double seconds = -1;
    // The headless runner's scripted player makes the moves, in the window or before the screenshot.
    bool autoplay = false;
    // Sprites without a picture show their names.
    bool debugNames = false;
};

constexpr const char* USAGE =
    "usage: quenchola [--data-dir DIR] [--setting KEY=VALUE]... [--autoplay] [--open-url URL] [--log-level L] [--debug-names]\n"
    "       quenchola [--data-dir DIR] [--setting KEY=VALUE]... [--autoplay] [--debug-names] --screenshot FILE.png --seconds N\n";

// A wrong command line: the reason and the usage on standard error, exit code 2.
int Usage(const std::string& message) {
    std::fprintf(stderr, "quenchola: %s\n%s(--help lists the options and the settings)\n", message.c_str(), USAGE);
    return 2;
}

int Help() {
    std::printf("quenchola: plays the game in a window (540 x 1200, the mouse as a finger, Escape as the back button).\n%s"
                "  --data-dir DIR  the data folder (by default $XDG_DATA_HOME/quenchola, else ~/.local/share/quenchola)\n"
                "  --autoplay      a scripted player plays, by taps as a player would\n"
                "  --debug-names   a sprite without a picture shows its name\n"
                "  --open-url URL  opens the game with a link of the game's scheme\n"
                "  --screenshot FILE.png  plays N seconds of game time without a window and saves the last frame\n"
                "  --seconds N     the game time before the screenshot\n"
                "  --setting KEY=VALUE  a setting of the list below\n"
                "%s",
                USAGE, app::CommonHelp().c_str());
    return 0;
}

// SDL and its font library for the length of the program.
struct SdlSession {
    bool ok = false;
    explicit SdlSession(Uint32 subsystems) {
        if (SDL_Init(subsystems) != 0) {
            std::fprintf(stderr, "quenchola: SDL cannot start: %s\n", SDL_GetError());
            return;
        }
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "quenchola: SDL_ttf cannot start: %s\n", TTF_GetError());
            SDL_Quit();
            return;
        }
        ok = true;
    }
    ~SdlSession() {
        if (!ok) return;
        TTF_Quit();
        SDL_Quit();
    }
};

// The pictures of the assets folder the settings name, read once.
std::shared_ptr<desktop::ArtLibrary> Pictures() {
    return std::make_shared<desktop::ArtLibrary>(engine::Settings::Current().assetsPath + "/art");
}

// N seconds of game time on virtual time, the last frame painted into a surface and saved as PNG. No
// window is needed, so this runs under SDL's offscreen or dummy video driver, or none at all.
int Screenshot(const Options& options) {
    SdlSession sdl(0);
    if (!sdl.ok) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, WINDOW_WIDTH, WINDOW_HEIGHT, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "quenchola: no software renderer: %s\n", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return 1;
    }
    // Nobody is there to tap "Accept".
    app::ApplySettings(options.startup, true);
    auto fonts = std::make_shared<desktop::FontCache>(desktop::FontFor(game::Translator::ChosenLocale()));
    app::RunReport report;
    bool saved = false;
    {
        engine::RealClock real;
        engine::Runtime runtime(std::make_unique<engine::VirtualClock>(real.UtcNow(), real.LocalOffsetSeconds()), true);
        engine::Screen::SetResolution(WINDOW_WIDTH, WINDOW_HEIGHT);
        engine::TextMeasurer::Set(std::make_shared<desktop::TtfTextMeasurer>(fonts));
        app::StartGame(runtime);
        std::unique_ptr<game::ScriptedPlayer> player;
        double left = options.seconds;
        while (left > 0 && !runtime.Loop().IsQuitting()) {
            double step = std::min(left, 1.0);
            runtime.Loop().Advance(step);
            left -= step;
            if (options.autoplay && !player) {
                if (auto* root = runtime.Scenes().FindObjectOfType<game::GameState>(true)) {
                    player = std::make_unique<game::ScriptedPlayer>(*root);
                }
            }
            if (player) player->Play(options.seconds - left);
        }
        // As a player would, it scrolls down to the second floor at the end, so the picture shows the
        // floors, the elevator, the factory and the beach.
        if (player && !runtime.Loop().IsQuitting()) {
            if (auto* chain = runtime.Scenes().FindObjectOfType<game::StandardPcControl>()) {
                chain->ScrollToEntity(game::WorldControl::EntityPosition::UP, 1, game::PcId());
                runtime.Loop().Advance(2.0);
            }
        }
        {
            desktop::SdlPainter painter(renderer, fonts, Pictures());
            painter.showNames = options.debugNames;
            painter.Paint(desktop::CollectDrawList(runtime.Scenes()), engine::Screen::height());
            SDL_RenderPresent(renderer);
        }
        saved = IMG_SavePNG(surface, options.screenshot.c_str()) == 0;
        if (!saved) std::fprintf(stderr, "quenchola: %s not written: %s\n", options.screenshot.c_str(), IMG_GetError());
        report = app::EndRun(runtime, options.startup.dataDir);
        engine::TextMeasurer::Set(nullptr);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    app::PrintReport("quenchola", report);
    app::PrintSaves(report);
    if (saved) std::printf("  screenshot:  %s\n", options.screenshot.c_str());
    return saved && !app::Failed(report) ? 0 : 1;
}

// The window's first size: phone proportions, shrunk to fit the display.
void FittedWindowSize(int& width, int& height) {
    width = WINDOW_WIDTH;
    height = WINDOW_HEIGHT;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    const int room = usable.h * 9 / 10;
    if (height > room) {
        width = std::max(1, width * room / height);
        height = room;
    }
}

int Window(const Options& options) {
    SdlSession sdl(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl.ok) {
        std::fprintf(stderr, "quenchola: without a display, quenchola-headless runs the game\n");
        return 1;
    }
    int width = 0, height = 0;
    FittedWindowSize(width, height);
    SDL_Window* window = SDL_CreateWindow("Quenchola", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "quenchola: no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "quenchola: no renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return 1;
    }
    // Frames at the display's rate; 60 when it does not tell.
    int refresh = 60;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0) {
        refresh = std::clamp(mode.refresh_rate, 24, 240);
    }
    const double frameSeconds = 1.0 / refresh;

    // A player taps "Accept" here. The window speaks the system's preferred language.
    app::ApplySettings(options.startup, false, desktop::PreferredLanguage());
    auto fonts = std::make_shared<desktop::FontCache>(desktop::FontFor(game::Translator::ChosenLocale()));
    app::RunReport report;
    {
        engine::Runtime runtime(std::make_unique<engine::RealClock>(), false, frameSeconds);
        desktop::SdlPainter painter(renderer, fonts, Pictures());
        painter.showNames = options.debugNames;
        desktop::SdlInput input;
        auto resized = [&] {
            int ww = 0, wh = 0, pw = 0, ph = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            SDL_GetRendererOutputSize(renderer, &pw, &ph);
            input.SetWindowSize(ww, wh, pw, ph);
            if (pw != engine::Screen::width() || ph != engine::Screen::height()) engine::Screen::SetResolution(pw, ph);
        };
        resized();
        engine::TextMeasurer::Set(std::make_shared<desktop::TtfTextMeasurer>(fonts));
        game::Clipboards::SetCurrent(std::make_shared<desktop::SdlClipboard>());
        // The screenshot plays on virtual time and stays silent; the window is heard.
        engine::AudioPlayer::Set(std::make_shared<desktop::SdlAudioPlayer>(engine::Settings::Current().assetsPath + "/sound"));
        engine::Log::Info("Desktop window " + std::to_string(width) + "x" + std::to_string(height) + " at " +
                          std::to_string(refresh) + " frames per second");
        app::StartGame(runtime);

        auto& loop = runtime.Loop();
        const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
        const Uint64 frameTicks = std::max<Uint64>(1, static_cast<Uint64>(static_cast<double>(ticksPerSecond) * frameSeconds));
        Uint64 last = SDL_GetPerformanceCounter();
        Uint64 next = last;
        uint64_t painted = 0;
        bool repaint = true;
        // With --autoplay the scripted player looks at the game once a second of game time and taps.
        std::unique_ptr<game::ScriptedPlayer> player;
        double played = 0;
        double nextLook = 1;
        // The window's close quits the game in EndRun, once the report has read how far it got.
        bool closed = false;
        while (!loop.IsQuitting() && !closed) {
            // Sleeps in the event queue until the next frame is due or something happens: idle frames
            // cost one update and one look at the scene, not a busy core.
            Uint64 now = SDL_GetPerformanceCounter();
            // Rounded up, so a wait never ends just before the frame and spins.
            int waitMs = now >= next ? 0 : static_cast<int>((next - now) * 1000 / ticksPerSecond) + 1;
            SDL_Event event;
            bool got = waitMs > 0 ? SDL_WaitEventTimeout(&event, waitMs) != 0 : SDL_PollEvent(&event) != 0;
            while (got) {
                if (event.type == SDL_QUIT) {
                    closed = true;
                } else if (event.type == SDL_WINDOWEVENT) {
                    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized();
                    repaint = true;
                } else {
                    input.Handle(event);
                }
                got = SDL_PollEvent(&event) != 0;
            }
            if (loop.IsQuitting() || closed) break;
            now = SDL_GetPerformanceCounter();
            if (now < next) continue;
            const double elapsed = static_cast<double>(now - last) / static_cast<double>(ticksPerSecond);
            loop.Step(elapsed);
            last = now;
            played += elapsed;
            if (options.autoplay && played >= nextLook) {
                nextLook = played + 1;
                if (!player) {
                    if (auto* root = runtime.Scenes().FindObjectOfType<game::GameState>(true)) {
                        player = std::make_unique<game::ScriptedPlayer>(*root);
                    }
                }
                if (player) player->Play(played);
            }
            // Behind by more than a frame (a stall, a dragged window): start the rhythm again.
            next = next + frameTicks > now ? next + frameTicks : now + frameTicks;
            if (loop.IsQuitting()) break;
            auto items = desktop::CollectDrawList(runtime.Scenes());
            uint64_t fingerprint = desktop::Fingerprint(items);
            if (repaint || fingerprint != painted) {
                painter.Paint(items, engine::Screen::height());
                SDL_RenderPresent(renderer);
                painted = fingerprint;
                repaint = false;
            }
        }
        player.reset();
        report = app::EndRun(runtime, options.startup.dataDir);
        engine::TextMeasurer::Set(nullptr);
    }
    // The player went with the game's state, its mixer closed before SDL ends.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    app::PrintReport("quenchola", report);
    app::PrintSaves(report);
    return app::Failed(report) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Nothing in the window reads what animators were told: a long play would keep it all.
    engine::SetCallRecordsKept(false);
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return Help();
        if ((arg == "--data-dir" || arg == "--seconds" || arg == "--setting" || arg == "--screenshot" ||
             arg == "--open-url" || arg == "--log-level") &&
            i + 1 >= argc) {
            return Usage(("missing value for " + arg).c_str());
        }
        if (arg == "--data-dir") {
            options.startup.dataDir = argv[++i];
            if (options.startup.dataDir.empty()) return Usage("--data-dir needs a folder");
        } else if (arg == "--seconds") {
            if (!app::ParseSeconds(argv[++i], options.seconds)) return Usage("--seconds needs a number from 0 to 1e9");
        } else if (arg == "--setting") {
            if (std::string error; !app::ParseSetting(argv[++i], options.startup, error)) return Usage(error);
        } else if (arg == "--log-level") {
            if (!app::ApplyLogLevel(argv[++i])) return Usage("--log-level needs error, warn, info or trace");
        } else if (arg == "--screenshot") {
            options.screenshot = argv[++i];
            if (options.screenshot.empty()) return Usage("--screenshot needs a file");
        } else if (arg == "--open-url") {
            // Handed to the game's start as the address the app was opened with.
            const std::string url = argv[++i];
            if (url.empty()) return Usage("--open-url needs an address");
            options.startup.settings[game::DeepLinkHandler::LAUNCH_URL_SETTING] = url;
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--debug-names") {
            options.debugNames = true;
        } else {
            return Usage("unknown option " + arg);
        }
    }
    if (!options.screenshot.empty() && options.seconds < 0) return Usage("--screenshot needs --seconds");
    if (options.screenshot.empty() && options.seconds >= 0) return Usage("--seconds goes with --screenshot");
    // Before anything is opened or created.
    if (const std::string reason = options.screenshot.empty() ? desktop::NoDisplayReason() : ""; !reason.empty()) {
        std::fprintf(stderr, "quenchola: %s\n", reason.c_str());
        return 1;
    }
    if (options.startup.dataDir.empty()) options.startup.dataDir = app::DefaultDataFolder();
    if (options.startup.dataDir.empty()) return Usage("no data folder: set XDG_DATA_HOME or HOME, or give --data-dir");
    if (!app::PrepareDataFolder(options.startup.dataDir)) return Usage("the data folder is not a usable folder");
    if (!app::LockDataFolder("quenchola", options.startup.dataDir)) return 1;
    return options.screenshot.empty() ? Window(options) : Screenshot(options);
}
