/*
 * Checks how a canvas gets its scale, size and place, and how groups above an object combine into
 * its alpha and its input flags. Scale factors are computed for given screen sizes, while the
 * canvas tests use the current screen and look at the rectangle and transform that result. Some
 * results are expected at once and others after a frame, so the places where a frame is run are
 * part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"

using engine::CanvasScaler;
using engine::GameObject;
using engine::Vector2;

namespace {

class CanvasTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so each starts with a runtime of its
    // own.
    engine::Runtime runtime;
};

// The factor is passed the screen size directly, so the current screen plays no part. Each axis
// gives a ratio of screen to reference: 1600 / 800 = 2 and 1400 / 1400 = 1 in the first rows.
// Match 0 takes the width's ratio and match 1 the height's. With ratios 2 and 1.5, Expand takes
// the smaller and Shrink the larger.
TEST_F(CanvasTest, ScalerFactors) {
    using Mode = CanvasScaler::ScreenMatchMode;
    struct Case {
        Vector2 reference;
        Mode mode;
        float match;
        Vector2 screen;
        float factor;
    };
    const Case cases[] = {
        {{800, 1400}, Mode::MatchWidthOrHeight, 0, {1600, 1400}, 2},
        {{800, 1400}, Mode::MatchWidthOrHeight, 1, {1600, 1400}, 1},
        // Halfway on the logarithmic scale: the geometric mean of the two ratios.
        {{800, 1400}, Mode::MatchWidthOrHeight, 0.5f, {1600, 1400}, std::sqrt(2.0f)},
        {{800, 600}, Mode::MatchWidthOrHeight, 0.5f, {1600, 900}, std::sqrt(3.0f)},
        {{800, 600}, Mode::Expand, 0, {1600, 900}, 1.5f},
        {{800, 600}, Mode::Shrink, 0, {1600, 900}, 2},
        // The dialog scaler on a 1080 x 2400 screen: reference height 800 / 1080 * 2400.
        {{800, 800.0f / 1080 * 2400}, Mode::MatchWidthOrHeight, 1, {1080, 2400}, 1.35f},
    };
    auto* scaler = GameObject::Create("canvas")->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // All three settings are written for each case, so none carries over from the row before.
    for (const auto& c : cases) {
        scaler->SetReferenceResolution(c.reference);
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ScaleFactorFor(c.screen.x, c.screen.y), c.factor, 1e-5)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(CanvasTest, BadSettingsAreRefusedWithALogLine) {
    engine::LogCapture log;
    auto* scaler = GameObject::Create("canvas")->AddComponent<CanvasScaler>();
    // A good value goes in first, so that the check below can tell a refused value from one that
    // was never set.
    scaler->SetReferenceResolution({800, 1400});
    scaler->SetReferenceResolution({0, 1400});
    scaler->SetScaleFactor(-1);
    // This one is not refused: 7 ends as 1, the top of the range. The three log lines counted
    // below belong to the reference width of 0, the negative scale factor and the screen width of
    // 0.
    scaler->SetMatchWidthOrHeight(7);
    EXPECT_EQ(scaler->referenceResolution(), (Vector2{800, 1400}));
    EXPECT_EQ(scaler->scaleFactor(), 1);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1);

    engine::Screen::SetResolution(0, 100);
    EXPECT_EQ(engine::Screen::width(), engine::Screen::DEFAULT_WIDTH);
    EXPECT_EQ(log.Count("refused"), 3);
}

TEST_F(CanvasTest, ScaledCanvasSizesItselfToTheScreen) {
    GameObject* root = GameObject::Create("canvas");
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({800, 1400});
    scaler->SetMatchWidthOrHeight(1);
    auto* rect = root->GetComponent<engine::RectTransform>();
    // 1920 / 1400 pixels per canvas unit.
    EXPECT_NEAR(rect->size().y, 1400, 1e-3);
    // The height is matched, so the factor is 1920 / 1400, about 1.371, and the width comes to
    // 1080 / 1.371 = 787.5 units. No frame has run: the setters alone must have resized the
    // canvas.
    EXPECT_NEAR(rect->size().x, 1080 * 1400.0f / 1920, 1e-3);
    EXPECT_NEAR(root->transform().localScale.x, 1920.0f / 1400, 1e-5);
}

TEST_F(CanvasTest, GroupsCombineDownTheTree) {
    GameObject* top = GameObject::Create("top");
    GameObject* middle = GameObject::Create("middle", top);
    GameObject* leaf = GameObject::Create("leaf", middle);
    auto* topGroup = top->AddComponent<engine::CanvasGroup>();
    auto* middleGroup = middle->AddComponent<engine::CanvasGroup>();
    topGroup->SetAlpha(0.5f);
    middleGroup->SetAlpha(0.5f);
    // One group that forbids interaction is enough, though the middle one allows it. Raycasts have
    // a flag of their own and stay allowed.
    topGroup->interactable = false;
    EXPECT_FLOAT_EQ(engine::CanvasGroup::Alpha(*leaf), 0.25f);
    EXPECT_FALSE(engine::CanvasGroup::AllowsInteraction(*leaf));
    EXPECT_TRUE(engine::CanvasGroup::AllowsRaycasts(*leaf));

    // The walk up now ends at the middle group: its 0.5 is all that counts and the top group's ban
    // no longer reaches the leaf.
    middleGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(engine::CanvasGroup::Alpha(*leaf), 0.5f);
    EXPECT_TRUE(engine::CanvasGroup::AllowsInteraction(*leaf));
    // A disabled group is passed over together with its order to ignore the parents, so the top
    // group's ban applies again.
    middleGroup->SetEnabled(false);
    EXPECT_FALSE(engine::CanvasGroup::AllowsInteraction(*leaf));

    auto* image = leaf->AddComponent<engine::Image>();
    image->color = engine::Color::White().WithAlpha(0.8f);
    // The image's own 0.8 times the 0.5 of the top group, the only one still enabled.
    EXPECT_FLOAT_EQ(image->DrawnColor().a, 0.4f);
}

}  // namespace

namespace {

TEST_F(CanvasTest, CameraCanvasFollowsItsCameraAndIsPutBackInPlace) {
    GameObject* cameraObject = GameObject::Create("camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    GameObject* root = GameObject::Create("canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // Read before any frame has run, so setting the camera has to place the canvas by itself. The
    // camera is at depth 0, which makes 100 the default plane distance.
    const engine::Vector3 start = root->transform().Position();
    EXPECT_FLOAT_EQ(start.z, 100);

    struct Case {
        const char* what;
        std::function<void()> change;
        engine::Vector3 position;
        float scale;
    };
    // Taken once, before the zoom, so the later rows can state their scale against it: size 10 is
    // double the size the camera starts with, hence 2 * units.
    const float units = camera->WorldUnitsPerPixel();
    // The rows build on each other: the camera stays at (3, 4, 0) after the first, and the zoom
    // lasts through the row that moves the plane.
    const Case cases[] = {
        {"camera moved", [&] { cameraObject->transform().localPosition = {3, 4, 0}; }, {3, 4, 100}, units},
        {"canvas moved by hand", [&] { root->transform().localPosition = {50, 50, 50}; }, {3, 4, 100}, units},
        {"canvas scaled by hand", [&] { root->transform().localScale = {2, 2, 2}; }, {3, 4, 100}, units},
        {"camera zoomed", [&] { camera->SetOrthographicSize(10); }, {3, 4, 100}, 2 * units},
        {"plane moved", [&] { canvas->planeDistance = 20; }, {3, 4, 20}, 2 * units},
    };
    for (const Case& c : cases) {
        c.change();
        runtime.Loop().RunFrame();
        EXPECT_EQ(root->transform().Position(), c.position) << c.what;
        EXPECT_FLOAT_EQ(root->transform().localScale.x, c.scale) << c.what;
    }
    // At once, without waiting for a frame.
    engine::Screen::SetResolution(540, 960);
    // A camera of size 10 shows 20 world units from top to bottom, now spread over 960 pixels.
    EXPECT_FLOAT_EQ(root->transform().localScale.x, 20.0f / 960);
}

// A canvas under another one is left alone by its frames until the hierarchy changes: each way of
// making it a root must still get it placed and sized to the screen.
TEST_F(CanvasTest, ACanvasThatStopsBeingNestedPlacesItself) {
    struct Case {
        const char* what;
        std::function<void(GameObject& outer, GameObject& inner)> change;
    };
    const Case cases[] = {
        {"outer canvas disabled", [](GameObject& o, GameObject&) { o.GetComponent<engine::Canvas>()->SetEnabled(false); }},
        {"outer canvas destroyed", [](GameObject& o, GameObject&) { GameObject::Destroy(o.GetComponent<engine::Canvas>()); }},
        {"moved out to the root", [](GameObject&, GameObject& i) { i.SetParent(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* outer = GameObject::Create("outer");
        outer->AddComponent<engine::Canvas>();
        GameObject* middle = GameObject::Create("middle", outer);
        GameObject* inner = GameObject::Create("inner", middle);
        inner->AddComponent<engine::Canvas>();
        auto* rect = inner->GetComponent<engine::RectTransform>();
        // A size no screen here has, so it shows whether the canvas was sized to the screen or
        // left alone.
        rect->SetSizeDelta({10, 10});
        for (int i = 0; i < 3; ++i) runtime.Loop().RunFrame();
        // Nested: its size is its own.
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, 10);
        // Frames in which only placements move change nothing for it.
        outer->transform().localPosition = {5, 5, 0};
        runtime.Loop().RunFrame();
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, 10);
        c.change(*outer, *inner);
        runtime.Loop().RunFrame();
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, static_cast<float>(engine::Screen::width()));
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, static_cast<float>(engine::Screen::height()));
        // In the first two cases the inner object is still below the outer one and goes with it.
        // In the third it is a root by now and has to be destroyed separately, or it would live on
        // into the next frame.
        GameObject::Destroy(outer);
        if (!inner->IsDestroyed()) GameObject::Destroy(inner);
        runtime.Loop().RunFrame();
    }
}

}  // namespace
