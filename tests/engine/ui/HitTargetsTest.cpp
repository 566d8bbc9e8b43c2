/*
 * Checks that hit tests answering from kept data give the same result as a walk from scratch. Two
 * of the tests share a scheme: build a scene, query it so that something is kept, change it, query
 * again, then call ForgetHitTargets and require the same answer once more. HitScene serves changes
 * to hierarchy, groups, canvases and sorting; PlacedScene serves changes to position, size, camera
 * and screen. The remaining test covers SameHits, which holds the hits of a point until a handler
 * runs or the holder goes out of scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"

using engine::EventSystem;
using engine::GameObject;
using engine::Vector2;

namespace {

// Two overlay canvases over the screen's centre (540, 960), with a group, a nested canvas and a scroll
// view: hit tests keep what they walk of each root canvas, so every change below one must be seen.
struct HitScene {
    GameObject* holder;  // a plain object above canvas a
    engine::Canvas* a;
    engine::Canvas* b;
    engine::CanvasGroup* group;
    engine::Canvas* nested;
    engine::Button* a1;
    engine::Button* a2;
    engine::Image* b1;
    engine::ScrollRect* scroll;
    GameObject* content;
    engine::Image* item;

    static engine::Image* Image(const char* name, GameObject* parent, Vector2 size, Vector2 at) {
        auto* image = GameObject::Create(name, parent)->AddComponent<engine::Image>();
        image->rectTransform().SetSizeDelta(size);
        image->rectTransform().SetAnchoredPosition(at);
        return image;
    }
    static engine::Button* Button(const char* name, GameObject* parent, Vector2 at) {
        // The image supplies the rectangle that a ray cast can find, and the button goes on the
        // same object, so a hit carries the button's name.
        return Image(name, parent, {100, 100}, at)->gameObject().AddComponent<engine::Button>();
    }

    // Measured from the centre along the tested row, groupA covers -200..200, a1 -50..50, a2
    // -20..80, nested -20..180, n1 30..130 and b1 -80..20. They overlap on purpose: adding,
    // removing or reordering one then alters the hits at some sampled point. Moving or resizing
    // them can leave a case with no visible effect, which fails the test.
    HitScene() {
        holder = GameObject::Create("holder");
        a = GameObject::Create("a", holder)->AddComponent<engine::Canvas>();
        b = GameObject::Create("b")->AddComponent<engine::Canvas>();
        b->sortingOrder = 1;
        engine::Image* back = Image("groupA", &a->gameObject(), {400, 400}, {});
        group = back->gameObject().AddComponent<engine::CanvasGroup>();
        a1 = Button("a1", &back->gameObject(), {0, 0});
        a2 = Button("a2", &back->gameObject(), {30, 0});
        engine::Image* nestedBack = Image("nested", &a->gameObject(), {200, 200}, {80, 0});
        // Until overrideSorting is set, this canvas is ordered as part of canvas a.
        nested = nestedBack->gameObject().AddComponent<engine::Canvas>();
        Image("n1", &nestedBack->gameObject(), {100, 100}, {0, 0});
        b1 = Image("b1", &b->gameObject(), {100, 100}, {-30, 0});
        engine::Image* view = Image("view", &b->gameObject(), {120, 120}, {-100, 0});
        scroll = view->gameObject().AddComponent<engine::ScrollRect>();
        content = GameObject::Create("content", &view->gameObject());
        // The item is 300 wide in a view 120 wide, so it reaches 90 beyond each side. The cases
        // that switch the viewport or disable the scroll view depend on this: they alter which
        // part of the item is clipped away from the hit test.
        item = Image("item", content, {300, 100}, {0, 0});
        scroll->content = &engine::RectTransform::Of(*content);
    }
};

// What every hit test over a row of points finds, topmost first.
std::vector<std::vector<std::string>> HitsAcross() {
    std::vector<std::vector<std::string>> rows;
    // These are 17 points, from x = 300 to x = 780. Steps of 30 are exact in float, so the last
    // point at +240 is not lost to rounding.
    for (float dx = -240; dx <= 240; dx += 30) {
        std::vector<std::string> row;
        for (const engine::RaycastResult& hit : EventSystem::RaycastAll({540 + dx, 960})) {
            row.push_back(hit.gameObject->name());
        }
        // The single-hit query is recorded beside the full list so that both ways of asking are
        // compared. A miss reads "top:-".
        const engine::RaycastResult top = EventSystem::Raycast({540 + dx, 960});
        row.push_back("top:" + (top.isValid() ? top.gameObject->name() : std::string("-")));
        rows.push_back(std::move(row));
    }
    return rows;
}

struct Change {
    const char* what;
    // The steps run in turn on the same scene and the hits are compared after each, so undoing a
    // change is tested as well as making it.
    std::vector<std::function<void(HitScene&)>> steps;
};

TEST(HitTargetsTest, KeptTargetsMatchAFreshWalkAfterEveryChange) {
    const std::vector<Change> changes = {
        {"button added", {[](HitScene& s) { HitScene::Button("a3", &s.group->gameObject(), {-60, 0}); }}},
        {"button destroyed", {[](HitScene& s) { GameObject::Destroy(&s.a2->gameObject()); }}},
        {"image component destroyed",
         {[](HitScene& s) { GameObject::Destroy(s.a1->gameObject().GetComponent<engine::Image>()); }}},
        {"button deactivated and activated again",
         {[](HitScene& s) { s.a1->gameObject().SetActive(false); },
          [](HitScene& s) { s.a1->gameObject().SetActive(true); }}},
        {"object above a root canvas deactivated and activated again",
         {[](HitScene& s) { s.holder->SetActive(false); }, [](HitScene& s) { s.holder->SetActive(true); }}},
        {"button reparented under the other canvas",
         {[](HitScene& s) { s.a1->gameObject().SetParent(&s.b->gameObject(), false); }}},
        {"button reparented into the nested canvas and out to the top",
         {[](HitScene& s) { s.b1->gameObject().SetParent(&s.nested->gameObject(), false); },
          [](HitScene& s) { s.b1->gameObject().SetParent(nullptr, false); }}},
        {"button moved first among its siblings",
         {[](HitScene& s) { s.a2->gameObject().SetSiblingIndex(0); }}},
        {"group made non-interactable", {[](HitScene& s) { s.group->interactable = false; }}},
        {"group made non-blocking and blocking again",
         {[](HitScene& s) { s.group->blocksRaycasts = false; }, [](HitScene& s) { s.group->blocksRaycasts = true; }}},
        {"non-blocking group disabled",
         {[](HitScene& s) { s.group->blocksRaycasts = false; }, [](HitScene& s) { s.group->SetEnabled(false); }}},
        {"group above a group that ignores its parents",
         {[](HitScene& s) {
             // The new group on canvas a stops blocking for what lies below it, but groupA's own
             // group ignores its parents and goes on blocking. The hits that change are therefore
             // those outside groupA, such as the nested canvas.
             s.a->gameObject().AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
             s.group->ignoreParentGroups = true;
         }}},
        {"group added above a root canvas",
         {[](HitScene& s) { s.holder->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; }}},
        {"raycast target switched off and on",
         {[](HitScene& s) { s.b1->raycastTarget = false; }, [](HitScene& s) { s.b1->raycastTarget = true; }}},
        {"graphic disabled", {[](HitScene& s) { s.b1->SetEnabled(false); }}},
        {"sorting order changed", {[](HitScene& s) { s.b->sortingOrder = -1; }}},
        {"nested canvas sorts on its own",
         {[](HitScene& s) {
             // Sorting on its own at 5, the nested canvas passes canvas b at 1. At the centre,
             // where b1 and nested both lie, the topmost hit turns from b1 to nested.
             s.nested->overrideSorting = true;
             s.nested->sortingOrder = 5;
         }}},
        {"nested canvas disabled and enabled again",
         {[](HitScene& s) { s.nested->SetEnabled(false); }, [](HitScene& s) { s.nested->SetEnabled(true); }}},
        {"canvas that sorts on its own added on a button",
         {[](HitScene& s) {
             // This makes a root for sorting out of an object that was an ordinary target of
             // canvas a. At order 9 it beats canvas b, so a2 comes out on top at the centre, where
             // b1 was before.
             auto* own = s.a2->gameObject().AddComponent<engine::Canvas>();
             own->overrideSorting = true;
             own->sortingOrder = 9;
         }}},
        {"root canvas put under the other canvas",
         {[](HitScene& s) { s.b->gameObject().SetParent(&s.a->gameObject(), false); }}},
        {"root canvas destroyed", {[](HitScene& s) { GameObject::Destroy(&s.b->gameObject()); }}},
        {"scroll view's viewport switched to an object outside it",
         {[](HitScene& s) { s.scroll->viewport = &engine::RectTransform::Of(s.b1->gameObject()); }}},
        {"scroll view disabled", {[](HitScene& s) { s.scroll->SetEnabled(false); }}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // A new runtime and scene for each change keep destroyed or moved objects out of the next
        // case. The runtime comes first because the scene's constructor creates objects in it.
        engine::Runtime runtime;
        HitScene scene;
        // Besides giving the first reference, this query makes the hit tests keep their targets.
        // Without it the look after the first step would start from nothing and could not show a
        // stale answer.
        std::vector<std::vector<std::string>> before = HitsAcross();
        for (size_t step = 0; step < change.steps.size(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            change.steps[step](scene);
            // The order matters: this look may use what was kept, while the one after
            // ForgetHitTargets cannot. Forgetting first would merely compare two fresh walks.
            const std::vector<std::vector<std::string>> kept = HitsAcross();
            EventSystem::ForgetHitTargets();
            EXPECT_EQ(kept, HitsAcross());
            // Each change but the group's interactable flag moves some hit; the ones undone come back.
            if (std::string(change.what) != "group made non-interactable") {
                EXPECT_NE(kept, before);
            }
            // Each step is measured against the one before it, not against the untouched scene. A
            // step that switches something back on must therefore alter the hits again.
            before = kept;
        }
    }
}

// Gives way under the finger: the press hides it.
class GivesWay : public engine::Component, public engine::PointerDownHandler {
public:
    // Deactivating the object from inside its own handler takes it out of the hit test while the
    // press is still being handled.
    void OnPointerDown(engine::PointerEventData&) override { gameObject().SetActive(false); }
};

TEST(HitTargetsTest, SameHitsLastUntilAHandlerRuns) {
    engine::Runtime runtime;
    HitScene scene;
    // Here b1 covers -80..20 and a1 covers -50..50, while a2 and nested begin at -20 and the
    // scroll view ends at -40. With b1 gone, a1 is thus next in line.
    const Vector2 point{540 - 30, 960};  // b1 over a1
    const auto topName = [&] {
        const engine::RaycastResult hit = EventSystem::Raycast(point);
        return hit.isValid() ? hit.gameObject->name() : std::string("-");
    };
    ASSERT_EQ(topName(), "b1");
    {
        // Held, a second look at the same point does not see what changed behind the holder's back;
        // another point is looked at afresh.
        EventSystem::SameHits steady;
        // This look is the one whose result is held, so it has to come before the flag changes.
        EXPECT_EQ(topName(), "b1");
        scene.b1->raycastTarget = false;
        EXPECT_EQ(topName(), "b1");
        // One pixel to the left is a different point, so the cleared flag is seen there and a1 is
        // found behind b1.
        EXPECT_EQ(EventSystem::Raycast({540 - 31, 960}).gameObject->name(), "a1");
        scene.b1->raycastTarget = true;
        EXPECT_EQ(topName(), "b1");
    }
    // Let go, every look is fresh.
    scene.b1->raycastTarget = false;
    EXPECT_EQ(topName(), "a1");
    scene.b1->raycastTarget = true;
    EXPECT_EQ(topName(), "b1");
    // A handler that ran may have changed anything: the release looks again.
    scene.b1->gameObject().AddComponent<GivesWay>();
    {
        EventSystem::SameHits steady;
        EXPECT_EQ(topName(), "b1");
        // The press runs GivesWay on b1, which deactivates it. Although steady is still in scope,
        // the held hits no longer count, and the same point now finds a1.
        EventSystem::PointerDown(point);
        EXPECT_EQ(topName(), "a1");
        EventSystem::PointerUp(point);
    }
    // Nothing reactivates b1, so a fresh look after steady has gone finds a1 too.
    EXPECT_EQ(topName(), "a1");
}

}  // namespace

namespace {

// An overlay canvas with a panel, a laid-out row and a lone button; a camera canvas in front of its
// camera; a world-space canvas seen through the main camera. Hit tests keep each rectangle's placement
// while nothing moved it: every way of moving one must be seen.
struct PlacedScene {
    // Declared first so that it exists before the constructor body creates any object, and is
    // destroyed after the other members.
    engine::Runtime runtime;
    engine::Camera* camera;
    engine::Canvas* ui;
    engine::Image* panel;
    engine::Image* inPanel;
    engine::Image* lone;
    engine::HorizontalLayoutGroup* row;
    std::vector<engine::Image*> rowItems;
    engine::Canvas* facing;
    engine::Image* facingItem;
    engine::Canvas* world;
    engine::Image* worldItem;

    PlacedScene() {
        GameObject* eye = GameObject::Create("eye");
        // Ten units back along z, the camera has the world canvas at the origin in front of it.
        eye->transform().localPosition = {0, 0, -10};
        camera = eye->AddComponent<engine::Camera>();
        ui = GameObject::Create("ui")->AddComponent<engine::Canvas>();
        ui->sortingOrder = 2;
        panel = HitScene::Image("panel", &ui->gameObject(), {300, 100}, {0, 150});
        inPanel = HitScene::Image("inPanel", &panel->gameObject(), {100, 100}, {50, 0});
        lone = HitScene::Image("lone", &ui->gameObject(), {60, 60}, {-200, 0});
        engine::Image* rowBack = HitScene::Image("row", &ui->gameObject(), {400, 100}, {0, -150});
        // The row's background is left out of the ray cast so that only its three items show up in
        // the hits, and a change of layout shows as those items moving.
        rowBack->raycastTarget = false;
        row = rowBack->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
        row->spacing = 10;
        for (const char* name : {"r1", "r2", "r3"}) {
            rowItems.push_back(HitScene::Image(name, &rowBack->gameObject(), {80, 80}, {}));
        }
        facing = GameObject::Create("facing")->AddComponent<engine::Canvas>();
        facing->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        facing->SetWorldCamera(camera);
        facingItem = HitScene::Image("facingItem", &facing->gameObject(), {120, 120}, {150, 0});
        world = GameObject::Create("world")->AddComponent<engine::Canvas>();
        world->SetRenderMode(engine::RenderMode::WorldSpace);
        // Placed on the screen while it was an overlay; in the world it stands at the origin.
        world->transform().localPosition = {0, 0, 0};
        // A world-space canvas is measured in world units, not pixels: the canvas is 4 x 4, and
        // its 1 x 1 item covers x 0..1 and y -1..0 around the origin.
        engine::RectTransform::Of(world->gameObject()).SetSizeDelta({4, 4});
        worldItem = HitScene::Image("worldItem", &world->gameObject(), {1, 1}, {0.5f, -0.5f});
        // The row's items are all created at the same spot, and the layout group spreads them out
        // only when frames run. Without these frames the first look would record them unplaced.
        for (int i = 0; i < 2; ++i) runtime.Loop().RunFrame();
    }
};

// The topmost hit and every hit over a grid of points around the screen's centre.
std::vector<std::string> HitsOverGrid() {
    std::vector<std::string> rows;
    // The grid has 25 rows of 31 points, 775 in all, over x 240..840 and y 720..1200. A move shows
    // only if it alters the hits at one of these points, so a shift smaller than the step of 20
    // could go unnoticed.
    for (float dy = -240; dy <= 240; dy += 20) {
        for (float dx = -300; dx <= 300; dx += 20) {
            std::string row;
            for (const engine::RaycastResult& hit : EventSystem::RaycastAll({540 + dx, 960 + dy})) {
                row += hit.gameObject->name() + " ";
            }
            const engine::RaycastResult top = EventSystem::Raycast({540 + dx, 960 + dy});
            row += "top:" + (top.isValid() ? top.gameObject->name() : std::string("-"));
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

TEST(HitTargetsTest, KeptRectanglesMatchAFreshWalkAfterEveryMove) {
    struct Move {
        const char* what;
        std::function<void(PlacedScene&)> change;
        bool changesHits;  // false: the move is one the hit targets follow to the same screen place
    };
    const Move moves[] = {
        {"button moved through its transform",
         [](PlacedScene& s) { s.lone->transform().localPosition = {-150, 40, 0}; }, true},
        {"button moved by its anchored position",
         [](PlacedScene& s) { s.lone->rectTransform().SetAnchoredPosition({-120, -60}); }, true},
        {"button scaled through its transform",
         [](PlacedScene& s) { s.lone->transform().localScale = {3, 2, 1}; }, true},
        {"button scaled to nothing", [](PlacedScene& s) { s.inPanel->transform().localScale = {0, 1, 1}; },
         true},
        {"parent moved", [](PlacedScene& s) { s.panel->transform().localPosition = {-60, 100, 0}; }, true},
        {"parent resized, its child anchored to its corner",
         [](PlacedScene& s) {
             // Anchored at {1, 1}, the child is placed from the panel's top right corner. Growing
             // the panel from 300 x 100 to 500 x 300 moves that corner 100 right and 100 up, and
             // the child must follow although its own values stay the same.
             s.inPanel->rectTransform().SetAnchors({1, 1}, {1, 1});
             s.panel->rectTransform().SetSizeDelta({500, 300});
         },
         true},
        {"child stretched with its parent",
         [](PlacedScene& s) {
             // With anchors at opposite corners and a size delta of 0, the child is exactly as
             // large as its parent. Resizing the panel to 200 x 260 must therefore resize the
             // child's kept rectangle as well.
             s.inPanel->rectTransform().SetAnchors({0, 0}, {1, 1});
             s.inPanel->rectTransform().SetSizeDelta({0, 0});
             s.panel->rectTransform().SetSizeDelta({200, 260});
         },
         true},
        {"button resized", [](PlacedScene& s) { s.lone->rectTransform().SetSizeDelta({200, 30}); }, true},
        {"row laid out again with more spacing", [](PlacedScene& s) { s.row->spacing = 50; }, true},
        {"row child resized and laid out again",
         [](PlacedScene& s) { s.rowItems[0]->rectTransform().SetSizeDelta({160, 80}); }, true},
        {"row moved", [](PlacedScene& s) { s.row->transform().localPosition = {40, -100, 0}; }, true},
        {"camera moved: the camera canvas follows, the world canvas does not",
         [](PlacedScene& s) { s.camera->transform().localPosition = {0.5f, 0.25f, -10}; }, true},
        {"camera zoomed", [](PlacedScene& s) { s.camera->SetOrthographicSize(3.5f); }, true},
        {"camera canvas's item moved",
         [](PlacedScene& s) { s.facingItem->rectTransform().SetAnchoredPosition({-100, 90}); }, true},
        {"world canvas moved", [](PlacedScene& s) { s.world->transform().localPosition = {-1, 0.5f, 0}; },
         true},
        {"world canvas scaled", [](PlacedScene& s) { s.world->transform().localScale = {1.5f, 0.5f, 1}; },
         true},
        {"screen resized", [](PlacedScene&) { engine::Screen::SetResolution(900, 1600); }, true},
        {"panel moved and moved back",
         [](PlacedScene& s) {
             s.panel->transform().localPosition = {300, 0, 0};
             // Looking halfway makes the hit tests keep the panel's placement at the moved
             // position. The way back then has to be noticed too, or the old hits would not
             // return.
             EXPECT_FALSE(HitsOverGrid().empty());
             s.panel->rectTransform().SetAnchoredPosition({0, 150});
         },
         false},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        PlacedScene scene;
        // This look both records the starting hits and fills what is kept, so the move below has
        // something to make stale.
        const std::vector<std::string> before = HitsOverGrid();
        // Seen at once (a move through a layout is laid out only in the frame), then after the frame,
        // each time twice: the second look runs on what the first kept.
        move.change(scene);
        const std::vector<std::string> atOnce = HitsOverGrid();
        EXPECT_EQ(atOnce, HitsOverGrid());
        // From here the walk is fresh. Equality shows that the two looks before it had already
        // followed the move, without waiting for a frame.
        EventSystem::ForgetHitTargets();
        EXPECT_EQ(atOnce, HitsOverGrid());
        // The frame lets layouts place their children again. That can move rectangles a second
        // time, with new kept data in place, so the whole comparison is repeated.
        scene.runtime.Loop().RunFrame();
        const std::vector<std::string> kept = HitsOverGrid();
        EXPECT_EQ(kept, HitsOverGrid());
        EventSystem::ForgetHitTargets();
        EXPECT_EQ(kept, HitsOverGrid());
        // Judged after the frame, because a change of spacing in the row reaches its items only
        // then.
        if (move.changesHits) {
            EXPECT_NE(kept, before);
        } else {
            EXPECT_EQ(kept, before);
        }
    }
}

}  // namespace
