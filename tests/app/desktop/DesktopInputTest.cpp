/*
 * Checks that SDL window events, once translated by SdlInput, have the same effect in the engine
 * as simulated input. The first fixture feeds hand-made events to a small canvas with one button
 * and reads click counts or the engine's touch, wheel and key state. Clicks are delivered while an
 * event is handled, whereas the polled state is read after a frame has run. The second fixture
 * starts the whole game and passes its privacy page once by a simulated click and once by window
 * events.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "app/common/GameStartup.h"
#include "app/desktop/SdlInput.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

using engine::Vector2;

namespace {

// Coordinates are window points with y growing downwards. The default device 0 stands for an
// ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    // Reports the left button as held, as SDL does during a drag.
    e.motion.state = SDL_BUTTON_LMASK;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    // Zeroing the event leaves the repeat count at 0, so the key counts as freshly pressed unless
    // a test changes it.
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

// A window of half the pixels it draws (a high-density screen): window point (x, y) is engine point
// (2x, height - 2y).
class DesktopInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(540, 1200);
        // 270 x 600 window points over 540 x 1200 pixels double each coordinate and then flip y:
        // (135, 225) becomes (270, 1200 - 450) = (270, 750).
        input.SetWindowSize(270, 600, 540, 1200);
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
        auto* scaler = canvas->gameObject().AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // The 540-wide screen over the reference width 1080 gives scale 0.5, so the button covers
        // x 220 to 320 and y 725 to 775 in engine points.
        scaler->SetReferenceResolution({1080, 1920});
        // A 200 x 100 button in canvas units, its centre 300 units above the canvas's centre.
        auto* face = engine::GameObject::Create("Button", &canvas->gameObject())->AddComponent<engine::Image>();
        face->rectTransform().SetSizeDelta({200, 100});
        face->rectTransform().SetAnchoredPosition({0, 300});
        button = face->gameObject().AddComponent<engine::Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    void Feed(const SDL_Event& e) { input.Handle(e); }

    engine::Runtime runtime;
    desktop::SdlInput input;
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(DesktopInputTest, AWindowClickReachesTheHandlerASimulatedClickReaches) {
    // Canvas scale 0.5: the button's centre is at engine point (270, 600 + 150).
    const Vector2 centre{270, 750};
    // The simulated click comes first as the reference: if it missed the button, the window checks
    // below would prove nothing.
    engine::EventSystem::Click(centre);
    ASSERT_EQ(clicks, 1);
    EXPECT_EQ(input.ToScreen(135, 225), centre);
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 135, 225));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 135, 225));
    // No frame has run since the events were fed, so the click comes from handling the release
    // itself.
    EXPECT_EQ(clicks, 2);

    // A press that leaves the button before the release is no click, in the window as in a test.
    engine::EventSystem::Drag(centre, {270, 100});
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 135, 225));
    // Window point (135, 500) is engine point (270, 200), well below the button's lower edge at
    // 725.
    Feed(MouseMotion(135, 500));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 135, 500));
    EXPECT_EQ(clicks, 2);

    // Touches arrive as finger events; SDL's mouse copies of them are not taken twice.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 135, 225, SDL_TOUCH_MOUSEID));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 135, 225, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(clicks, 2);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window: 0.5 of 270 is 135 and 225/600 of 600
    // is 225, the button's centre again.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 225.0f / 600.0f;
    Feed(finger);
    // The same event is reused, so finger id and position match the press and the pair makes one
    // click.
    finger.type = SDL_FINGERUP;
    Feed(finger);
    EXPECT_EQ(clicks, 3);
}

TEST_F(DesktopInputTest, MouseDragsAreTouchesTheWheelScrollsAndEscapeIsTheBackButton) {
    // Near the bottom left corner: (10, 590) becomes (20, 1200 - 1180) = (20, 20).
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 590));
    runtime.Loop().RunFrame();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_EQ(engine::Input::GetTouch(0).position, (Vector2{20, 20}));
    Feed(MouseMotion(20, 580));
    runtime.Loop().RunFrame();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    // The pointer is now at (40, 40), so moving 10 window points right and 10 up gives a delta of
    // 20 on both axes.
    EXPECT_EQ(engine::Input::GetTouch(0).deltaPosition, (Vector2{20, 20}));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 20, 580));
    runtime.Loop().RunFrame();
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    // The ended touch stays readable for one frame and is gone in the next.
    runtime.Loop().RunFrame();
    EXPECT_EQ(engine::Input::touchCount(), 0);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // A flipped wheel reports its amount with the opposite sign, so 1.5 must reach the engine as
    // -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Feed(wheel);
    SDL_Event escape = Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Feed(escape);
    escape.key.repeat = 1;  // held down: no second press
    Feed(escape);
    // An unrelated key in the same frame must not disturb the state of Escape.
    Feed(Key(SDL_KEYDOWN, SDLK_a));
    runtime.Loop().RunFrame();
    EXPECT_FLOAT_EQ(engine::Input::GetAxis(engine::Input::SCROLL_WHEEL_AXIS), -1.5f);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    runtime.Loop().RunFrame();
    // GetKey holds for as long as the key is down, GetKeyDown just for the frame of the press.
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Escape));
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
    Feed(Key(SDL_KEYUP, SDLK_ESCAPE));
    runtime.Loop().RunFrame();
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::Escape));
}

// The real start-up without automatic consent: the privacy page's "Accept" takes the player into the
// game, whether a test clicks it or a player does in the window.
class DesktopConsentTest : public ::testing::TestWithParam<bool> {
protected:
    // The runtime is local to the test body, so the game has already ended when its settings and
    // folder go.
    void TearDown() override {
        engine::Settings::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // The suffix gives the two parameter runs separate folders, so consent stored by one cannot
    // let the other skip the page.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("quenchola-desktop-consent-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                 (GetParam() ? "-window" : "-simulated"));
};

TEST_P(DesktopConsentTest, AcceptOnThePrivacyPageStartsTheGame) {
    const bool inWindow = GetParam();
    std::filesystem::remove_all(dir);
    app::StartupOptions options;
    options.dataDir = dir.string();
    ASSERT_TRUE(app::PrepareDataFolder(options.dataDir));
    app::ApplySettings(options, false);
    engine::Runtime runtime;
    engine::Screen::SetResolution(540, 1200);
    desktop::SdlInput input;
    input.SetWindowSize(540, 1200, 540, 1200);
    app::StartGame(runtime);
    runtime.Loop().Advance(3);
    ASSERT_EQ(runtime.Scenes().ActiveScene().name(), "Loading");  // waiting for the player

    engine::GameObject* accept = nullptr;
    for (engine::Scene* scene : runtime.Scenes().LoadedScenes()) {
        for (auto& root : scene->Roots()) {
            std::vector<engine::Button*> buttons;
            root->GetComponentsInChildren(buttons);
            for (engine::Button* b : buttons) {
                // The name may sit on the button's own object or on one above it, so the search
                // climbs through the parents. The first match is kept.
                for (engine::GameObject* o = &b->gameObject(); o && !accept; o = o->Parent()) {
                    if (o->name() == "AcceptPrivacyButton") accept = &b->gameObject();
                }
            }
        }
    }
    ASSERT_NE(accept, nullptr);
    engine::Rect r = engine::RectTransform::Of(*accept).WorldRect();
    const Vector2 centre = r.center();
    ASSERT_TRUE((engine::Rect{0, 0, 540, 1200}).Contains(centre)) << "the button is off the screen";
    if (inWindow) {
        const int x = static_cast<int>(centre.x);
        // The window has the size of the drawing here, so y is flipped without scaling: a centre
        // at 300 is clicked at 900.
        const int y = static_cast<int>(1200 - centre.y);
        input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, x, y));
        input.Handle(MouseButton(SDL_MOUSEBUTTONUP, x, y));
    } else {
        engine::EventSystem::Click(centre);
    }
    // Loading goes on after the consent, so the game scene gets up to 10 seconds to become active.
    EXPECT_TRUE(runtime.Loop().AdvanceUntil([&] { return runtime.Scenes().ActiveScene().name() == "Game"; }, 10));
}

INSTANTIATE_TEST_SUITE_P(SimulatedAndWindowClicks, DesktopConsentTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Window" : "Simulated"; });

}  // namespace
