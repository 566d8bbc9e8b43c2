/*
 * Checks how anchors, pivot, size and position turn into a local position and a world rectangle,
 * and how they are read back after moves, resizes and changes of parent. One fixture hangs
 * rectangles under a 200 x 100 parent around the origin; the other puts an image on a canvas and
 * converts between screen points and its local points. The expected numbers come from one rule:
 * the pivot lies at the anchor point in the parent's rectangle plus the anchored position. Apart
 * from the camera test, which allows for rounding, the values have to match exactly.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::RectTransformUtility;
using engine::Vector2;
using engine::Vector3;

namespace {

class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() {
        parent = GameObject::Create("parent");
        parentRect = parent->AddComponent<RectTransform>();
        parentRect->SetSizeDelta({200, 100});
    }

    RectTransform* Child(const char* name = "child") {
        return GameObject::Create(name, parent)->AddComponent<RectTransform>();
    }

    engine::Runtime runtime;
    GameObject* parent;
    RectTransform* parentRect;
};

TEST_F(RectTransformTest, PlacesByAnchorsPivotAndSize) {
    // The rect is measured from the pivot, and local is the pivot's place in the parent. For the
    // upper-right corner, the anchor point (100, 50) plus (-10, -5) gives (90, 45), and a pivot of
    // (1, 1) puts the whole 50 x 20 rectangle to its lower left, from (-50, -20). When stretched,
    // sizeDelta is added to the span between the anchors: 200 - 40 = 160 and 100 - 60 = 40.
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect rect;
        Vector2 local;
    };
    // The parent is 200 x 100 around its centre, so its rectangle spans (-100, -50) to (100, 50).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {0, 0}, {-25, -10, 50, 20}, {0, 0}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {50, 20}, {-10, -5}, {-50, -20, 50, 20}, {90, 45}},
        {"lower-left pivot", {0, 0}, {0, 0}, {0, 0}, {30, 30}, {5, 5}, {0, 0, 30, 30}, {-95, -45}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {-10, -10}, {-80, -20, 160, 40}, {-10, -10}},
        {"stretched across", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {0, 0}, {-100, 0, 200, 10}, {0, 0}},
    };
    for (const auto& c : cases) {
        RectTransform* rt = Child(c.what);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rt->rect(), c.rect) << c.what;
        EXPECT_EQ(engine::ToVector2(rt->transform().localPosition), c.local) << c.what;
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    RectTransform* rt = Child();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    // The size is offsetMax minus offsetMin: -30 - 10 and -40 - 20. The position belongs to the
    // centred pivot, offsetMin plus half the size: 10 - 20 = -10 and 20 - 30 = -10.
    EXPECT_EQ(rt->sizeDelta(), (Vector2{-40, -60}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{-10, -10}));
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));
    // The corners sit at the insets from the parent's edges.
    EXPECT_EQ(rt->WorldRect(), Rect::MinMax(-90, -30, 70, 10));

    // A right inset of 20 changes only the upper-right x.
    rt->SetOffsetMax({-20, rt->offsetMax().y});
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->WorldRect(), Rect::MinMax(-90, -30, 80, 10));
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredChildrenInPlace) {
    RectTransform* corner = Child("corner");
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({50, 20});
    corner->SetAnchoredPosition({-10, -5});
    RectTransform* grandchild =
        GameObject::Create("inner", &corner->gameObject())->AddComponent<RectTransform>();
    grandchild->SetAnchors({0, 0}, {1, 1});
    grandchild->SetSizeDelta({0, 0});

    // Only the parent is changed. The corner has to follow to (200, 150) + (-10, -5) = (190, 145),
    // and the grandchild stretched over it has to come along.
    parentRect->SetSizeDelta({400, 300});
    EXPECT_EQ(engine::ToVector2(corner->transform().localPosition), (Vector2{190, 145}));
    EXPECT_EQ(grandchild->WorldRect(), Rect::MinMax(140, 125, 190, 145));
}

// Layout groups set the same edges every frame, which leaves what is below alone; after a move to
// another parent the same edges still place it against the new rectangle.
TEST_F(RectTransformTest, SameEdgesUnderANewParentStillPlaceWhatIsBelow) {
    RectTransform* column = Child("column");
    column->SetAnchors({0, 0}, {0, 1});
    column->SetSizeDelta({50, 0});
    column->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 50);
    RectTransform* corner = GameObject::Create("corner", &column->gameObject())->AddComponent<RectTransform>();
    corner->SetAnchors({0, 0}, {0, 0});
    corner->SetPivot({0, 0});
    corner->SetSizeDelta({10, 10});
    corner->SetAnchoredPosition({0, 0});
    column->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 50);
    EXPECT_EQ(corner->WorldRect(), Rect::MinMax(-100, -50, -90, -40));

    GameObject* taller = GameObject::Create("taller");
    taller->AddComponent<RectTransform>()->SetSizeDelta({200, 300});
    column->gameObject().SetParent(taller, false);
    column->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 50);
    // The column is now 300 high, so its lower-left corner lies 25 left of and 150 below its
    // pivot. If the repeated edges were taken as no change, the corner would still be placed for a
    // height of 100.
    EXPECT_EQ(engine::ToVector2(corner->transform().localPosition), (Vector2{-25, -150}));
    EXPECT_EQ(corner->WorldRect(), Rect::MinMax(-100, -150, -90, -140));
}

TEST_F(RectTransformTest, MovesThroughTheTransformAreReadBack) {
    RectTransform* rt = Child();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->transform().localPosition = {50, 0, 0};
    // The anchor point is the parent's lower-left corner, (-100, -50).
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{150, 50}));

    GameObject* other = GameObject::Create("other");
    other->transform().localPosition = {1000, 0, 0};
    auto* otherRect = other->AddComponent<RectTransform>();
    otherRect->SetSizeDelta({10, 10});
    // Passing true keeps the world place, so the local x becomes 50 - 1000 = -950; measured from
    // the new parent's left edge at -5, that is -945.
    rt->gameObject().SetParent(other, true);
    EXPECT_EQ(rt->transform().Position(), (Vector3{50, 0, 0}));
    // Now relative to the other parent's lower-left corner at (995, -5).
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{-945, 5}));
    // Checked again because working out the anchored position must not move the object.
    EXPECT_EQ(rt->transform().Position(), (Vector3{50, 0, 0}));
}

// Reads are answered from what was read before while nothing moved; every kind of move in between
// must still be seen, also through an object without a rectangle between two with one.
TEST_F(RectTransformTest, RepeatedReadsFollowEveryMoveBetweenThem) {
    GameObject* plain = GameObject::Create("plain", parent);
    RectTransform* rt = GameObject::Create("leaf", plain)->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    // The object above has no rectangle, so the anchors fall on its origin, and the anchored and
    // the local position are the same.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{0, 0}));

    rt->transform().localPosition = {10, 20, 0};
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{10, 20}));
    rt->SetAnchoredPosition({1, 2});
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{1, 2}));
    EXPECT_EQ(engine::ToVector2(rt->transform().localPosition), (Vector2{1, 2}));

    // The middle object gets a rectangle of its own: the leaf is now placed against it.
    auto* middle = plain->AddComponent<RectTransform>();
    middle->SetSizeDelta({40, 40});
    rt->SetAnchoredPosition({1, 2});
    // The new 40 x 40 rectangle has its lower-left corner at (-20, -20), which gives 1 - 20 and 2
    // - 20.
    EXPECT_EQ(engine::ToVector2(rt->transform().localPosition), (Vector2{-19, -18}));
    middle->transform().localPosition = {5, 5, 0};
    // Moving the middle object carries the leaf along, so the leaf's place relative to it is
    // unchanged.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{1, 2}));
    EXPECT_EQ(middle->anchoredPosition(), (Vector2{5, 5}));

    // Moved back and forth between two reads, and moved to another parent.
    rt->transform().localPosition = {0, 0, 0};
    rt->transform().localPosition = {-19, -18, 0};
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{1, 2}));
    rt->gameObject().SetParent(parent, true);
    // The sum of (5, 5) and (-19, -18), kept by the change of parent. Measured from the parent's
    // corner at (-100, -50), it reads (86, 37).
    EXPECT_EQ(rt->transform().Position(), (Vector3{-14, -13, 0}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{86, 37}));

    // The same place set again after the rectangle it is anchored in changed, or after a move.
    rt->SetAnchoredPosition({86, 37});
    parentRect->SetSizeDelta({100, 100});
    // The value is the one already set, but the anchor point is now (-50, -50), so the call still
    // has work to do: 86 - 50 = 36 and 37 - 50 = -13.
    rt->SetAnchoredPosition({86, 37});
    EXPECT_EQ(engine::ToVector2(rt->transform().localPosition), (Vector2{36, -13}));
    rt->transform().localPosition = {0, 0, 0};
    // Here the rectangle is unchanged, but the transform was moved since the last set, so the same
    // value has to put it back.
    rt->SetAnchoredPosition({86, 37});
    EXPECT_EQ(engine::ToVector2(rt->transform().localPosition), (Vector2{36, -13}));
}

TEST_F(RectTransformTest, ScaleScalesTheWorldCorners) {
    RectTransform* rt = Child();
    rt->SetSizeDelta({20, 10});
    rt->SetAnchoredPosition({10, 0});
    rt->transform().localScale = {2, -1, 1};
    // Corner 0 is the lower left and corner 2 the upper right in the rectangle's own axes. Local
    // (-10, -5) scaled by (2, -1) is (-20, 5), and moved by 10 it is (-10, 5). The negative scale
    // leaves corner 0 above corner 2, while WorldRect still gives the smaller y as its minimum.
    auto corners = rt->GetWorldCorners();
    EXPECT_EQ(corners[0], (Vector3{-10, 5, 0}));
    EXPECT_EQ(corners[2], (Vector3{30, -5, 0}));
    EXPECT_EQ(rt->WorldRect(), Rect::MinMax(-10, -5, 30, 5));
}

class ScreenPointTest : public ::testing::Test {
protected:
    // The canvas gives the root its rectangle, here 1080 x 1920 with its centre at (540, 960). The
    // image's centre is thus at (640, 1160) on the screen, and it covers 590 to 690 across and
    // 1110 to 1210 in height.
    ScreenPointTest() {
        root = GameObject::Create("canvas");
        canvas = root->AddComponent<engine::Canvas>();
        image = GameObject::Create("image", root)->AddComponent<RectTransform>();
        image->SetSizeDelta({100, 100});
        image->SetAnchoredPosition({100, 200});
    }
    engine::Runtime runtime;
    GameObject* root;
    engine::Canvas* canvas;
    RectTransform* image;
};

TEST_F(ScreenPointTest, OverlayCanvasCoversTheScreen) {
    auto* rootRect = root->GetComponent<RectTransform>();
    EXPECT_EQ(rootRect->WorldRect(), Rect::MinMax(0, 0, 1080, 1920));
    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*image, {650, 1180}, nullptr, local));
    EXPECT_EQ(local, (Vector2{10, 20}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*image, {590, 1110}, nullptr));
    // The upper and right edges are outside.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*image, {690, 1160}, nullptr));

    // A scaled canvas: half as many canvas units, each two pixels.
    root->AddComponent<engine::CanvasScaler>()->SetScaleFactor(2);
    EXPECT_EQ(rootRect->sizeDelta(), (Vector2{540, 960}));
    // Offsets from the screen's centre double, so the image's centre is at (540 + 200, 960 + 400)
    // = (740, 1360). The point is (20, 40) pixels away from it, which is (10, 20) in canvas units.
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*image, {760, 1400}, nullptr, local));
    EXPECT_EQ(local, (Vector2{10, 20}));

    engine::Screen::SetResolution(720, 1280);
    // The new resolution reaches the canvas without a frame: 720 / 2 and 1280 / 2.
    EXPECT_EQ(rootRect->sizeDelta(), (Vector2{360, 640}));
}

TEST_F(ScreenPointTest, CameraCanvasCoversTheCameraView) {
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->transform().localPosition = {3, 4, -10};
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    ASSERT_EQ(engine::Camera::main(), camera);
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);

    Rect view = camera->ViewRect();
    Rect covered = root->GetComponent<RectTransform>()->WorldRect();
    // Compared with a tolerance, because fitting 1920 canvas units into a view 10 high brings in
    // rounding.
    EXPECT_NEAR(covered.xMin(), view.xMin(), 1e-4);
    EXPECT_NEAR(covered.yMax(), view.yMax(), 1e-4);
    EXPECT_NEAR(view.height, 10, 1e-5);

    Vector2 local;
    // The same screen point gives the same local point as on the overlay canvas: the image's own
    // units still match pixels, although 192 of them now make one world unit.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*image, {650, 1180}, camera, local));
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 20, 1e-3);
    // The image's world centre appears where its screen point is.
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, image->transform().Position());
    EXPECT_NEAR(screen.x, 640, 1e-3);
    EXPECT_NEAR(screen.y, 1160, 1e-3);
}

}  // namespace
