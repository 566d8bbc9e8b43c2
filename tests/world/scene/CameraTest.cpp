/*
 * Checks how the camera over a chain scene moves and stops. The scene passes its bounds to the
 * scrolling gate, the gate relays them to the Game component on the camera, and simulated mouse,
 * wheel and tap input moves that camera within them. Build() must come first in a test, since it
 * creates the scene and camera that the other helpers use. Input takes effect when a frame runs,
 * so each press, move or release that should count separately needs its own Frame(). The gate and
 * the input state are reached statically, so some tests undo their subscriptions and button
 * presses before they end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/hud/ScrollingHandler.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "world/views/ChainScene.h"
#include "world/scene/Game.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Touchscreen.h"
#include "world/views/StandardPcControl.h"

namespace game {
namespace {

using engine::Input;

// A chain scene with its floors and caves, the camera controller registered with the gate, and the
// gate relaying the scene's bounds.
class CameraTest : public ::testing::Test {
protected:
    // Floors are added one after another because AddFarm() returns a task that needs loop time,
    // with at most one second for each; caves are there as soon as AddPump() returns. A failed
    // ASSERT leaves just Build(), not the test.
    void Build(int floors, int caves) {
        scene = dynamic_cast<StandardPcControl*>(
            ChainScene::GetTemplate()->NewInstance(WorldControl::Skin::QuencholaGlimberry));
        ASSERT_NE(scene, nullptr);
        for (int i = 0; i < floors; ++i) {
            auto task = scene->AddFarm();
            runtime.Loop().AdvanceUntil([&] { return task.IsCompleted(); }, 1.0);
            ASSERT_TRUE(task.IsCompleted());
        }
        for (int i = 0; i < caves; ++i) ASSERT_NE(scene->AddPump(), nullptr);
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->AddComponent<engine::Camera>();
        game = cameraObject->AddComponent<Game>();
        // This frame lets the new Game component start before the gate gets the scene, so the
        // bounds relayed next have a receiver.
        Frame();
        gate()->SetWorldControl(scene);
    }
    ScrollingHandler* gate() { return ScrollingHandler::Instance(); }
    void Frame() { runtime.Loop().RunFrame(); }
    float CameraY() { return game->transform().Position().y; }
    // Screen height in pixels, used to turn a share of the screen into a drag distance.
    float H() { return static_cast<float>(engine::Screen::height()); }
    // Mouse press at y, moves through the given points (one frame each), release at the last.
    void Drag(float fromY, const std::vector<float>& throughY, bool release = true) {
        // The press gets a frame of its own, so the first move is measured from fromY.
        Input::MoveMouse({500, fromY});
        Input::PressMouseButton(0);
        Frame();
        for (float y : throughY) {
            Input::MoveMouse({500, y});
            Frame();
        }
        // The release comes a frame after the last move, at the same point, so the final step is
        // zero and no glide follows. Without release the button stays down, and the caller has to
        // let it go.
        if (release) {
            Input::ReleaseMouseButton(0);
            Frame();
        }
    }

    engine::Runtime runtime;
    StandardPcControl* scene = nullptr;
    Game* game = nullptr;
};

TEST_F(CameraTest, SceneBoundsReachTheCameraThroughTheGate) {
    struct Case {
        int floors, caves;
    };
    for (const Case c : {Case{1, 0}, Case{3, 2}, Case{5, 3}}) {
        // Each pass builds a new scene and camera, and scene and game then point to the latest
        // ones.
        Build(c.floors, c.caves);
        // Each floor above the first raises the upper bound by 2.3, so three floors add 4.6. Each
        // cave lowers the other bound by 2 from -0.5, so two caves give -4.5.
        const float upper = ChainScene::SKY_START_Y + 2.3f * static_cast<float>(c.floors - 1);
        const float lower = -2.0f * static_cast<float>(c.caves) - 0.5f;
        EXPECT_NEAR(game->upperBoundY, upper, 1e-5) << c.floors << " floors";
        EXPECT_NEAR(game->lowerBoundY, lower, 1e-5) << c.caves << " caves";
        EXPECT_FLOAT_EQ(CameraY(), Game::BASE_POSITION_Y);
        // A floor built later moves the bound at once.
        auto task = scene->AddFarm();
        runtime.Loop().AdvanceUntil([&] { return task.IsCompleted(); }, 1.0);
        EXPECT_NEAR(game->upperBoundY, upper + 2.3f, 1e-5);
    }
}

TEST_F(CameraTest, ADragMovesTheCameraWithinItsBoundsAndBlocksClicksWhileItLasts) {
    Build(3, 2);
    // Drag distances are scaled by worldHeight; with zero the camera would not move at all.
    ASSERT_GT(game->worldHeight, 0.0f);
    // Raised so that the upward move below is not cut short by the scene's own bound.
    gate()->SetUpperBoundY(20);
    auto* button = engine::GameObject::Instantiate(widgets::SimpleButtonTemplate(ButtonType::BuyWithCash))
                       ->GetComponent<SimpleButton>();
    int clicks = 0;
    auto sub = button->ButtonClickAsObservable().Subscribe([&](const ButtonType&) { ++clicks; });
    Frame();

    const float start = CameraY();
    // Below the 3 % threshold nothing moves.
    Drag(500, {500 + 0.02f * H()}, false);
    EXPECT_FLOAT_EQ(CameraY(), start);
    EXPECT_FALSE(gate()->IsScrolling());
    // Past it the scene follows the finger one to one, the held-back part included.
    Input::MoveMouse({500, 500 - 0.1f * H()});
    Frame();
    // Counted from the press at 500, not from the point where the threshold was passed: the finger
    // ends a tenth of the screen lower, and the camera rises by a tenth of worldHeight.
    EXPECT_NEAR(CameraY(), start + 0.1f * game->worldHeight, 1e-4);
    EXPECT_TRUE(gate()->IsScrolling());
    // The press reaches the inner button, but the observable drops it while scrolling lasts; the
    // same call counts after the release.
    button->button->Click();
    EXPECT_EQ(clicks, 0);
    Input::ReleaseMouseButton(0);
    Frame();
    EXPECT_FALSE(gate()->IsScrolling());
    button->button->Click();
    EXPECT_EQ(clicks, 1);

    // A drag far past the lower bound stops at it, and the glide stays there.
    Drag(100, {1800}, true);
    // Moving the pointer up lowers the camera. The second drag starts from where the first left it
    // and pushes against the bound again.
    Drag(100, {1800}, true);
    EXPECT_FLOAT_EQ(CameraY(), game->lowerBoundY);
    runtime.Loop().Advance(1.0);
    EXPECT_FLOAT_EQ(CameraY(), game->lowerBoundY);
}

TEST_F(CameraTest, TheGlideGoesNineTimesTheLastStepAndTheScrollBarModeHoldsIt) {
    Build(3, 2);
    // Wide bounds keep the glides from being clamped, so their full length can be measured.
    gate()->SetUpperBoundY(50);
    gate()->SetLowerBoundY(-50);
    Drag(500, {400, 300}, true);
    const float released = CameraY();
    const float lastStep = game->worldHeight * (300 - 300) / H();  // released where the last step ended
    EXPECT_FLOAT_EQ(lastStep, 0.0f);
    runtime.Loop().Advance(1.0);
    EXPECT_FLOAT_EQ(CameraY(), released);

    // Released 100 px after the last applied step: the glide adds 9 times that distance in 0.8 s.
    Drag(500, {400}, false);
    // Move and release fall into the same frame here, unlike in Drag(), so the last step is 100
    // pixels long and the glide has something to continue.
    Input::MoveMouse({500, 300});
    Input::ReleaseMouseButton(0);
    Frame();
    // Read after the release frame, so the difference that follows holds the glide alone: 9 times
    // 100 pixels, converted to world units.
    const float atRelease = CameraY();
    const float step = game->worldHeight * 100 / H();
    runtime.Loop().Advance(1.0);
    EXPECT_NEAR(CameraY(), atRelease + 9 * step, 1e-3);

    // While the scroll bar drives the camera a glide does not move it.
    engine::Task<void> mode = gate()->DeactivateHandleSlowDownMovementForSeconds(2);
    Drag(500, {400}, false);
    Input::MoveMouse({500, 300});
    Input::ReleaseMouseButton(0);
    Frame();
    const float held = CameraY();
    int moves = 0;
    // Subscribers are still called while the glide is held back, although the camera does not
    // move.
    const uint64_t id = gate()->SubscribeOnScrolling([&] { ++moves; });
    runtime.Loop().Advance(0.5);
    EXPECT_FLOAT_EQ(CameraY(), held);
    EXPECT_GT(moves, 0);
    // The callback refers to a local counter, so it must be gone from the gate before the test
    // returns.
    gate()->UnsubscribeOnScrolling(id);
    // Together with the half second above this passes the two seconds of the mode, which then ends
    // by itself.
    runtime.Loop().Advance(2.0);
    EXPECT_TRUE(mode.IsCompleted());
    EXPECT_FALSE(game->scrollBarIsScrolling);
}

TEST_F(CameraTest, TheGateVetoesStopADragAndNotifyEveryTime) {
    Build(3, 2);
    std::vector<bool> seen;
    // With false as the second argument nothing is delivered on subscribing, so the first entry
    // comes from the savegame call.
    const uint64_t id = gate()->SubscribeOnScrollingIsActiveChange([&](bool a) { seen.push_back(a); }, false);
    gate()->OnSavegameWasLoaded();
    ASSERT_EQ(seen, std::vector<bool>{true});  // the registry's current value
    Drag(500, {300}, false);
    ASSERT_TRUE(gate()->IsScrolling());
    // One veto is enough to end the drag, although the mouse button is still down.
    gate()->SetScrollingActiveFocusRing(false);
    EXPECT_FALSE(gate()->IsScrolling());
    gate()->SetScrollingActiveOnboardingPerson(false);
    gate()->SetScrollingActiveFocusRing(true);
    EXPECT_FALSE(gate()->ScrollingIsActive());
    gate()->SetScrollingActiveOnboardingPerson(true);
    gate()->SetScrollingActiveOnboardingPerson(true);
    EXPECT_TRUE(gate()->ScrollingIsActive());
    // In order: the load, focus ring off, onboarding off, focus ring on with onboarding still
    // vetoing, onboarding on, and the repeated onboarding on. Calls that change nothing are
    // reported too.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, false, true, true}));
    // An open dialog vetoes too.
    ModalHandler::Instance()->isAnyModalActive.SetValue(true);
    EXPECT_FALSE(gate()->ScrollingIsActive());
    EXPECT_FALSE(game->scrollingIsActive);
    ModalHandler::Instance()->isAnyModalActive.SetValue(false);
    EXPECT_TRUE(game->scrollingIsActive);
    gate()->UnsubscribeOnScrollingIsActiveChange(id);
    // The drag above was left unreleased; the button state must not carry over into later input.
    Input::ReleaseMouseButton(0);
    Frame();
}

// The target is not reached at 0.25 s but is at 0.75 s. The extra half second shows that the
// report does not repeat.
TEST_F(CameraTest, AnAutomatedScrollArrivesInHalfASecondAndReportsOnce) {
    Build(3, 2);
    const engine::Vector3 target{0, 2.0f, 0};
    int done = 0;
    auto sub = gate()->BetterScrollToPosition(target).Subscribe([&](const bool&) { ++done; });
    runtime.Loop().Advance(0.25);
    EXPECT_FALSE(gate()->IsScrollTargetReached(target));
    runtime.Loop().Advance(0.5);
    EXPECT_TRUE(gate()->IsScrollTargetReached(target));
    EXPECT_EQ(done, 1);
    runtime.Loop().Advance(0.5);
    EXPECT_EQ(done, 1);
}

TEST_F(CameraTest, ALeftSceneNoLongerReachesTheCamera) {
    Build(3, 2);
    StandardPcControl* other = dynamic_cast<StandardPcControl*>(
        ChainScene::GetTemplate()->NewInstance(WorldControl::Skin::QuencholaCherry));
    gate()->SetWorldControl(other);
    // Read after the change of scene, so it is the new scene's bound that the old one must not
    // overwrite.
    const float upper = game->upperBoundY;
    scene->SetUpperBoundY(99);
    EXPECT_FLOAT_EQ(game->upperBoundY, upper);
    other->SetUpperBoundY(42);
    EXPECT_FLOAT_EQ(game->upperBoundY, 42.0f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST_F(CameraTest, TheWheelMovesTheViewAStepANotchWithinItsBoundsAndLeavesTapsOn) {
    Build(3, 2);
    // Leaves room above, so that two notches can move the full distance.
    gate()->SetUpperBoundY(20);
    const float start = CameraY();
    engine::Touchscreen::Wheel(2);
    Frame();
    EXPECT_NEAR(CameraY(), start + 2 * Game::WHEEL_STEP, 1e-5) << "a notch up shows what lies higher";
    EXPECT_FALSE(gate()->IsScrolling()) << "taps are not dropped after a wheel step";
    engine::Touchscreen::Wheel(-1000);
    Frame();
    EXPECT_FLOAT_EQ(CameraY(), game->lowerBoundY);
    // Another frame without input: after a drag a glide could still move the camera, after the
    // wheel it stays.
    Frame();
    EXPECT_FLOAT_EQ(CameraY(), game->lowerBoundY) << "the wheel's move has no glide";
}

TEST_F(CameraTest, AChainsControlsAreDrawnOnWorldCanvasesAndATapWhereOneIsDrawnPressesIt) {
    Build(1, 0);
    Frame();
    // The floor's buttons sit on world-space canvases, each a part of the screen's width, and a tap
    // at the point where one is drawn reaches it.
    std::vector<engine::Button*> buttons;
    scene->gameObject().GetComponentsInChildren(buttons);
    // The view on the built floor.
    for (engine::Button* button : buttons) {
        // The first active button sets the camera's height. Just y is taken over, so the camera
        // keeps its x and its distance to the scene.
        if (!button->gameObject().activeInHierarchy()) continue;
        engine::Vector3 at = game->transform().Position();
        at.y = button->transform().Position().y;
        game->transform().SetPosition(at);
        break;
    }
    // A frame at the new camera position comes before any tap point is asked for.
    Frame();
    int drawn = 0;
    for (engine::Button* button : buttons) {
        engine::Canvas* canvas = engine::Canvas::Of(button->gameObject());
        // Controls drawn straight on the screen do not depend on the camera and are left out.
        if (!canvas || canvas->rootCanvas()->renderMode() != engine::RenderMode::WorldSpace) continue;
        std::optional<engine::Vector2> at = engine::Touchscreen::TapPoint(button->gameObject());
        // A button without a tap point is skipped, not failed; the count after the loop makes sure
        // that at least one was pressed.
        if (!at) continue;
        std::optional<engine::Rect> rect = engine::Touchscreen::ScreenRect(button->gameObject());
        ASSERT_TRUE(rect);
        EXPECT_LT(rect->width, static_cast<float>(engine::Screen::width())) << button->gameObject().name();
        int clicks = 0;
        const auto listener = button->onClick.AddListener(std::function<void()>([&] { ++clicks; }));
        engine::Touchscreen::Tap(*at);
        // Removed within the same pass, because the listener refers to a counter that ends with
        // it.
        button->onClick.RemoveListener(listener);
        EXPECT_EQ(clicks, 1) << button->gameObject().name();
        ++drawn;
    }
    EXPECT_GT(drawn, 0) << "no control of the chain is drawn where a tap reaches it";
}

}  // namespace
}  // namespace game
