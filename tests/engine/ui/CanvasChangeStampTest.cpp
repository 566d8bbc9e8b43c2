/*
 * Changes transforms, cameras, canvases and the screen, then checks that change stamps, camera
 * canvases and rectangles have noticed. The stamp tests compare a transform's stamp with the
 * global count read just before a change. The canvas tests make a change, run a frame or refresh
 * by hand, and compare the canvas with what its camera says at that moment. The tables of cases
 * run in order on one scene, so each case starts from what the earlier ones left: reordering,
 * adding or dropping one can alter what a later one tests.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Runtime.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// A stamp read with the placement stays put until this transform or one above it changes, however the
// change comes and whoever read the placements in between.
TEST(TransformChangeStampTest, PassesTheReadCountOnlyWhenSomethingAboveChanged) {
    engine::Runtime runtime{0.25};
    // The leaf's chain is leaf, middle, top. The sibling shares middle and top with it, and other
    // is a separate root until a late case puts middle under it.
    GameObject* top = GameObject::Create("top");
    GameObject* middle = GameObject::Create("middle", top);
    GameObject* leaf = GameObject::Create("leaf", middle);
    GameObject* sibling = GameObject::Create("sibling", middle);
    GameObject* other = GameObject::Create("other");

    // The field moved says whether the leaf's stamp must pass the count taken before the change.
    // The false cases matter as much as the true ones: a stamp that rose on every write anywhere
    // would fail them.
    struct Case {
        const char* what;
        std::function<void()> change;
        bool moved;
    };
    // The case of the unrelated root has to stay ahead of the one that moves middle under other:
    // from then on other is above the leaf, and the last case relies on that.
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"a sibling moved", [&] { sibling->transform().localPosition = {1, 0, 0}; }, false},
        {"an unrelated root moved", [&] { other->transform().localScale = {2, 2, 2}; }, false},
        {"the same value written again", [&] { top->transform().localPosition = top->transform().localPosition; },
         false},
        {"the grandparent moved", [&] { top->transform().localPosition = {3, 0, 0}; }, true},
        {"the parent scaled", [&] { middle->transform().localScale = {2, 1, 1}; }, true},
        {"itself moved", [&] { leaf->transform().localPosition = {0, 4, 0}; }, true},
        // The sibling's read refreshes the shared parents: the mark must still have reached the leaf.
        {"the grandparent moved, then a sibling read",
         [&] {
             top->transform().localPosition = {5, 0, 0};
             sibling->transform().Position();
         },
         true},
        {"the parent moved twice",
         [&] {
             // Nothing reads a placement between the two writes, so the second one lands on
             // transforms that are already marked as changed.
             middle->transform().localPosition = {1, 1, 0};
             middle->transform().localPosition = {2, 2, 0};
         },
         true},
        {"moved under a moved parent",
         [&] {
             // This move happens while other is not yet above the leaf and so cannot stamp it. The
             // leaf's new stamp has to come from the change of parent.
             other->transform().localPosition = {7, 7, 7};
             middle->SetParent(other);
         },
         true},
        {"its new parent moved", [&] { other->transform().localPosition = {0, 0, 1}; }, true},
    };
    for (const Case& c : cases) {
        // Reading the leaf first settles what the previous case left pending. The count is taken
        // after that, so a stamp above it can only come from this case's change.
        leaf->transform().Position();
        const uint64_t read = Transform::ChangeCount();
        c.change();
        // The comparison is strict: a stamp equal to the count means the change was already there
        // when the count was read.
        EXPECT_EQ(leaf->transform().ChangeStamp() > read, c.moved) << c.what;
    }
}

// A transform nobody read since it was last marked still takes a new stamp with each change of its own:
// a check made in between must not miss the later ones.
TEST(TransformChangeStampTest, EachChangeOfAMarkedTransformStampsItAgain) {
    // Unlike the test above, this one never reads the leaf's placement, so the leaf stays marked
    // from its first write to the end.
    engine::Runtime runtime{0.25};
    GameObject* parent = GameObject::Create("parent");
    GameObject* leaf = GameObject::Create("leaf", parent);
    leaf->transform().localPosition = {1, 0, 0};
    uint64_t read = Transform::ChangeCount();
    leaf->transform().localPosition = {2, 0, 0};
    EXPECT_GT(leaf->transform().ChangeStamp(), read);
    // The count is read anew before each change. With the first count kept, the stamp of the
    // position change would satisfy the later checks as well and hide a missed scale or parent
    // change.
    read = Transform::ChangeCount();
    leaf->transform().localScale = {2, 2, 2};
    EXPECT_GT(leaf->transform().ChangeStamp(), read);
    read = Transform::ChangeCount();
    // No local value is written here and the parent was never moved, so the cut link by itself has
    // to give the new stamp.
    leaf->SetParent(nullptr);
    EXPECT_GT(leaf->transform().ChangeStamp(), read);
}

// A camera canvas under moving parents keeps covering its camera's view: every change that reaches it
// through its own stamps, its camera's, the screen or its switch gets it placed again in the next frame.
TEST(CanvasChangeStampTest, CameraCanvasUnderMovingParentsStaysInFrontOfItsCamera) {
    engine::Runtime runtime{0.25};
    // Two separate chains lead to the canvas's place: rig and camera on one side, grandparent and
    // parent on the other. The object elsewhere becomes the canvas's parent halfway through the
    // cases.
    GameObject* rig = GameObject::Create("rig");
    GameObject* cameraObject = GameObject::Create("camera", rig);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    GameObject* grandparent = GameObject::Create("grandparent");
    GameObject* parent = GameObject::Create("parent", grandparent);
    GameObject* elsewhere = GameObject::Create("elsewhere");
    GameObject* root = GameObject::Create("canvas", parent);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // Nothing here adds a rectangle by hand: it comes with the canvas.
    auto* rect = root->GetComponent<engine::RectTransform>();
    // These frames let the canvas be placed and come to rest, so the first case has to rouse it by
    // its own change, not profit from a placement still due.
    for (int i = 0; i < 3; ++i) runtime.Loop().RunFrame();

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // No expected values are listed because the demand is the same after each case: the canvas
    // fills its camera's view. Once it has moved under elsewhere, the old parents no longer reach
    // it, so the later cases move elsewhere instead.
    const Case cases[] = {
        {"grandparent moved", [&] { grandparent->transform().localPosition = {10, 20, 30}; }},
        {"grandparent scaled", [&] { grandparent->transform().localScale = {2, 4, 1}; }},
        {"grandparent moved, then read by another",
         [&] {
             grandparent->transform().localPosition = {-5, 0, 0};
             // Reading the parent brings the shared placements above the canvas up to date before
             // the canvas gets its turn. It must still learn that they changed.
             parent->transform().Position();
         }},
        {"parent moved twice",
         [&] {
             parent->transform().localPosition = {1, 2, 3};
             parent->transform().localPosition = {4, 5, 6};
         }},
        {"moved under a moved parent",
         [&] {
             elsewhere->transform().localPosition = {100, 0, 0};
             elsewhere->transform().localScale = {3, 3, 3};
             root->SetParent(elsewhere);
         }},
        {"the new parent moved", [&] { elsewhere->transform().localPosition = {0, 100, 0}; }},
        {"camera moved", [&] { cameraObject->transform().localPosition = {7, 8, 0}; }},
        {"camera's parent moved", [&] { rig->transform().localPosition = {-3, 0, -10}; }},
        {"camera zoomed", [&] { camera->SetOrthographicSize(12); }},
        {"switched off, moved, switched on",
         [&] {
             // Both the parent and the camera's rig move while the canvas is off, so on its return
             // it has to catch up with both sides.
             canvas->SetEnabled(false);
             elsewhere->transform().localPosition = {1, 1, 1};
             rig->transform().localPosition = {2, 2, 2};
             canvas->SetEnabled(true);
         }},
        {"switched off, then on after a frame with moves",
         [&] {
             // Here whole frames pass while the canvas is off, one before and one after the
             // scaling. What changed in them must not count as dealt with when it is switched on
             // again.
             canvas->SetEnabled(false);
             runtime.Loop().RunFrame();
             elsewhere->transform().localScale = {0.5f, 0.5f, 0.5f};
             runtime.Loop().RunFrame();
             canvas->SetEnabled(true);
         }},
        {"screen resized", [&] { engine::Screen::SetResolution(540, 960); }},
        {"moved by hand", [&] { root->transform().localPosition = {9, 9, 9}; }},
    };
    for (const Case& c : cases) {
        c.change();
        runtime.Loop().RunFrame();
        // The expected place is read from the live camera after the frame. Once the camera's
        // parent has moved, for example, the camera is at (7, 8, 0) + (-3, 0, -10) = (4, 8, -10),
        // and with a plane distance of 100 the canvas belongs at (4, 8, 90).
        const Vector3 eye = cameraObject->transform().Position();
        const float units = camera->WorldUnitsPerPixel();
        const Vector3 position = root->transform().Position();
        // The scale is taken with all parents included. Under a parent scaled by 3 the canvas's
        // own scale has to be a third of the camera's units per pixel.
        const Vector3 scale = root->transform().LossyScale();
        EXPECT_NEAR(position.x, eye.x, 1e-3) << c.what;
        EXPECT_NEAR(position.y, eye.y, 1e-3) << c.what;
        EXPECT_NEAR(position.z, eye.z + canvas->planeDistance, 1e-3) << c.what;
        // The scale needs a far tighter tolerance than the position because it is small: with size
        // 12 on a screen 960 high it is 24 / 960 = 0.025, of which 1e-3 would already be 4
        // percent.
        EXPECT_NEAR(scale.x, units, 1e-6) << c.what;
        EXPECT_NEAR(scale.y, units, 1e-6) << c.what;
        // Without a scaler one canvas unit is one pixel, so the rectangle has the screen's size in
        // pixels. Times the scale that fills the view: 960 * 0.025 = 24, twice the camera size of
        // 12.
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, static_cast<float>(engine::Screen::width())) << c.what;
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, static_cast<float>(engine::Screen::height())) << c.what;
    }
}

// Several canvases share one camera: a camera move must reach each, also those whose own parents
// did not move.
TEST(CanvasChangeStampTest, EveryCanvasOfAMovedCameraFollows) {
    engine::Runtime runtime{0.25};
    GameObject* cameraObject = GameObject::Create("camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    std::vector<GameObject*> roots;
    for (int i = 0; i < 3; ++i) {
        // Each canvas gets a holder of its own, so moving one holder leaves the parents of the
        // others unchanged.
        GameObject* holder = GameObject::Create("holder");
        GameObject* root = GameObject::Create("canvas", holder);
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        // Plane distances of 10, 20 and 30 give each canvas its own expected depth.
        canvas->planeDistance = 10.0f * static_cast<float>(i + 1);
        roots.push_back(root);
    }
    // Frame 0 writes zero positions and checks the first placement. The later frames move the
    // camera for real.
    for (int frame = 0; frame < 4; ++frame) {
        cameraObject->transform().localPosition = {static_cast<float>(frame), 0, 0};
        // Only the first canvas's holder moves too.
        roots[0]->Parent()->transform().localPosition = {0, static_cast<float>(frame), 0};
        runtime.Loop().RunFrame();
        // The first canvas has to cancel its holder's move: in frame 2 the holder is at (0, 2, 0)
        // and the canvas still belongs at (2, 0, 10), which makes its local position (2, -2, 10).
        for (size_t i = 0; i < roots.size(); ++i) {
            EXPECT_EQ(roots[i]->transform().Position(), (Vector3{static_cast<float>(frame), 0, 10.0f * (i + 1)}))
                << "canvas " << i << " frame " << frame;
        }
    }
}

}  // namespace

namespace {

// A canvas handed another camera compares the new camera's zoom with what it was placed for, not with
// the old camera's.
TEST(CanvasChangeStampTest, ANewCameraZoomedToTheOldOnesSizeStillRescales) {
    engine::Runtime runtime{0.25};
    auto* first = GameObject::Create("first")->AddComponent<engine::Camera>();
    auto* second = GameObject::Create("second")->AddComponent<engine::Camera>();
    first->SetOrthographicSize(5);
    second->SetOrthographicSize(10);
    GameObject* root = GameObject::Create("canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(first);
    runtime.Loop().RunFrame();
    // The order counts. The canvas is handed the second camera while that one still has size 10,
    // and only then is the size set to 5. Compared with the first camera's 5 nothing would seem to
    // have changed, and the canvas could stay at twice the right scale.
    canvas->SetWorldCamera(second);
    second->SetOrthographicSize(5);
    runtime.Loop().RunFrame();
    EXPECT_FLOAT_EQ(root->transform().LossyScale().x, second->WorldUnitsPerPixel());
}

}  // namespace

namespace {

// Reading a rectangle syncs the whole chain above it only when something there changed: every move
// made through a Transform must still be read back, whichever rectangle is read first.
TEST(RectTransformSyncTest, MovesByHandAnywhereUpTheChainAreReadBack) {
    engine::Runtime runtime{0.25};
    GameObject* top = GameObject::Create("top");
    auto* topRect = top->AddComponent<engine::RectTransform>();
    // The object between the two rectangles has none itself, so a sync that walks up from the leaf
    // must not stop at it.
    GameObject* middle = GameObject::Create("middle", top);
    GameObject* leaf = GameObject::Create("leaf", middle);
    auto* leafRect = leaf->AddComponent<engine::RectTransform>();
    GameObject* sibling = GameObject::Create("sibling", middle);
    // Neither has a parent rectangle: the anchored position is the local one.
    auto local = [](GameObject* o) { return engine::ToVector2(o->transform().localPosition); };

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"top moved", [&] { top->transform().localPosition = {10, 20, 0}; }},
        {"leaf moved", [&] { leaf->transform().localPosition = {-3, 4, 0}; }},
        {"plain middle moved", [&] { middle->transform().localPosition = {7, 7, 0}; }},
        {"top moved, then a sibling read",
         [&] {
             top->transform().localPosition = {1, 2, 0};
             sibling->transform().Position();
         }},
        {"top moved, then the leaf's placement read",
         [&] {
             // This read brings the leaf's own placement up to date, not just its parents'. The
             // rectangles must still see that top has moved.
             top->transform().localPosition = {5, 6, 0};
             leaf->transform().Position();
         }},
        {"both moved", [&] {
             top->transform().localPosition = {8, 9, 0};
             leaf->transform().localPosition = {1, 1, 0};
         }},
        {"top placed through its rectangle", [&] { topRect->SetAnchoredPosition({30, 40}); }},
    };
    for (const Case& c : cases) {
        c.change();
        // The leaf's rectangle is read before the top's, so the sync it sets off must not leave
        // the top's rectangle with an old position.
        EXPECT_EQ(leafRect->anchoredPosition(), local(leaf)) << c.what;
        EXPECT_EQ(topRect->anchoredPosition(), local(top)) << c.what;
        // A plain sum is enough because nothing in this chain is scaled or turned. After the
        // middle has moved it is (10, 20, 0) + (7, 7, 0) + (-3, 4, 0) = (14, 31, 0).
        EXPECT_EQ(leaf->transform().Position(), top->transform().localPosition.get() +
                                                    middle->transform().localPosition.get() +
                                                    leaf->transform().localPosition.get())
            << c.what;
    }
}

}  // namespace

namespace {

// Hit tests refresh all canvases before looking: a change made since the last frame shows at once.
TEST(CanvasChangeStampTest, RefreshingAllPlacesWhatMovedWithoutWaitingForAFrame) {
    engine::Runtime runtime{0.25};
    GameObject* cameraObject = GameObject::Create("camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    GameObject* holder = GameObject::Create("holder");
    GameObject* root = GameObject::Create("canvas", holder);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    // The only frame of this test gives the canvas its first placement. The loop below runs none,
    // so there the refresh alone has to bring the canvas up to date.
    runtime.Loop().RunFrame();

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"holder moved", [&] { holder->transform().localPosition = {4, 4, 4}; }},
        {"holder scaled", [&] { holder->transform().localScale = {3, 3, 3}; }},
        {"camera moved", [&] { cameraObject->transform().localPosition = {-2, 6, 0}; }},
        {"camera zoomed", [&] { camera->SetOrthographicSize(3); }},
        {"plane moved", [&] { canvas->planeDistance = 40; }},
        {"canvas moved by hand", [&] { root->transform().localPosition = {1, 2, 3}; }},
    };
    for (const Case& c : cases) {
        c.change();
        engine::Canvas::RefreshAll();
        // At the end the camera is at (-2, 6, 0) and the plane at 40, so the canvas belongs at
        // (-2, 6, 40), whatever was written to it by hand. Under a holder at (4, 4, 4) scaled by 3
        // that is a local position of (-2, 2/3, 12).
        const Vector3 eye = cameraObject->transform().Position();
        const Vector3 position = root->transform().Position();
        EXPECT_NEAR(position.x, eye.x, 1e-4) << c.what;
        EXPECT_NEAR(position.y, eye.y, 1e-4) << c.what;
        EXPECT_NEAR(position.z, eye.z + canvas->planeDistance, 1e-4) << c.what;
        EXPECT_NEAR(root->transform().LossyScale().x, camera->WorldUnitsPerPixel(), 1e-6) << c.what;
    }
}

}  // namespace
