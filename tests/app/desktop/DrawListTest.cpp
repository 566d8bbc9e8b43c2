/*
 * Builds small scenes out of engine objects and the game's own views, lets the runtime's loop
 * advance by chosen times and checks the draw list collected from its scenes. A collected list is
 * a snapshot, so the tests collect again after a step and compare the new item with one kept from
 * before. Items are mostly picked by sprite path or by source, and their rectangles are in screen
 * pixels with y going up. The tests at the end call the motion functions directly, with no scene
 * or clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include <string>
#include <vector>

#include "app/desktop/DrawList.h"
#include "app/desktop/Motion.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Renderer.h"
#include "entities/views/QuencholaFarmControl.h"
#include "entities/views/QuencholaFarmer.h"
#include "entities/views/QuencholaGateAnimationControl.h"
#include "entities/views/ShipProducts.h"
#include "onboarding/views/FocusRing.h"
#include "ui/views/widgets/WidgetBuilders.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/StandardModal.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// GameObject::Create takes no runtime, yet what it makes turns up in this runtime's scenes, so the
// runtime has to exist first. As a member it is built before SetUp and the test's body, and
// GoogleTest makes a new fixture for each test, so no objects carry over.
class DrawListTest : public ::testing::Test {
protected:
    // A fixed square screen puts the centre at (500, 500), which the exact rectangles below count
    // on.
    void SetUp() override { engine::Screen::SetResolution(1000, 1000); }
    static engine::Canvas* NewCanvas(const char* name, int order) {
        auto* canvas = GameObject::Create(name)->AddComponent<engine::Canvas>();
        canvas->sortingOrder = order;
        return canvas;
    }
    // The position is an offset from the parent's centre: 200 x 100 at no offset on a canvas gives
    // the rectangle {400, 450, 200, 100}. The name also forms the sprite's path, so a test can
    // find the item by either.
    static engine::Image* NewImage(const char* name, GameObject* parent, Vector2 size, Vector2 at = {}) {
        auto* image = GameObject::Create(name, parent)->AddComponent<engine::Image>();
        image->rectTransform().SetSizeDelta(size);
        image->rectTransform().SetAnchoredPosition(at);
        image->sprite = engine::Sprites::Load(std::string("Sprites/") + name);
        return image;
    }
    std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (const auto& item : desktop::CollectDrawList(runtime.Scenes())) out.push_back(item.label);
        return out;
    }
    engine::Runtime runtime;
};

TEST_F(DrawListTest, BackToFrontAsClicksRankThemInReverse) {
    // The canvas that belongs in front is created first on purpose, so a list in plain creation
    // order would fail.
    engine::Canvas* high = NewCanvas("high", 5);
    engine::Canvas* low = NewCanvas("low", 0);
    NewImage("top", &high->gameObject(), {10, 10});
    NewImage("bottom", &low->gameObject(), {10, 10});
    NewImage("later", &low->gameObject(), {10, 10});
    engine::Image* hidden = NewImage("hidden", &low->gameObject(), {10, 10});
    hidden->gameObject().SetActive(false);
    // A fully transparent image has nothing to show and must leave no item, just like the inactive
    // one above.
    NewImage("clear", &low->gameObject(), {10, 10})->color = engine::Color::Clear();
    auto* label = GameObject::Create("label", &high->gameObject())->AddComponent<engine::Text>();
    label->text = "<b>Cash</b>";
    // Sorting order ranks the canvases (0 before 5) and creation order ranks the items within one.
    // The text's label comes without its markup.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"bottom", "later", "top", "Cash"}));
}

TEST_F(DrawListTest, GroupsFadeAndScrollViewsClipWhatTheyHold) {
    engine::Canvas* canvas = NewCanvas("canvas", 0);
    // The view is 200 x 100 around the screen's centre (500, 500); its content reaches far below.
    engine::Image* view = NewImage("view", &canvas->gameObject(), {200, 100});
    auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    engine::Image* content = NewImage("content", &view->gameObject(), {200, 600});
    scroll->content = &content->rectTransform();
    auto* group = content->gameObject().AddComponent<engine::CanvasGroup>();
    // The group sits on the content, so the content and its row fade to 0.5 while the view that
    // holds them keeps its full alpha.
    group->SetAlpha(0.5f);
    NewImage("row", &content->gameObject(), {200, 50}, {0, 200});

    auto items = desktop::CollectDrawList(runtime.Scenes());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].label, "view");
    EXPECT_EQ(items[0].rect, (engine::Rect{400, 450, 200, 100}));
    EXPECT_FLOAT_EQ(items[0].color.a, 1);
    for (const auto& item : items) {
        EXPECT_TRUE(item.clipped) << item.label;
        // The view's own item carries the clip too, equal to its rectangle, so the holder and what
        // it holds are cut to the same area.
        EXPECT_EQ(item.clip, (engine::Rect{400, 450, 200, 100})) << item.label;
    }
    for (size_t i : {1u, 2u}) EXPECT_FLOAT_EQ(items[i].color.a, 0.5f) << items[i].label;
    const uint64_t before = desktop::Fingerprint(items);
    // Collecting an unchanged scene twice has to give the same fingerprint; a value that varied
    // from call to call would make the comparison after the fade meaningless.
    EXPECT_EQ(desktop::Fingerprint(desktop::CollectDrawList(runtime.Scenes())), before);
    group->SetAlpha(0.6f);
    EXPECT_NE(desktop::Fingerprint(desktop::CollectDrawList(runtime.Scenes())), before);
}

// A text's outline comes along faded with its group; a text without a width, or with a clear outline,
// has none, and a sprite's item names its resource path.
TEST_F(DrawListTest, TextsCarryTheirOutlinesAndSpritesTheirPaths) {
    engine::Canvas* canvas = NewCanvas("canvas", 0);
    canvas->gameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    NewImage("icon", &canvas->gameObject(), {10, 10});
    auto addText = [&](const char* text, float width, engine::Color outline) {
        auto* t = GameObject::Create(text, &canvas->gameObject())->AddComponent<engine::Text>();
        t->rectTransform().SetSizeDelta({100, 40});
        t->text = text;
        t->outlineWidth = width;
        t->outlineColor = outline;
    };
    // These three differ only in outline width and colour. The first keeps its width of 3, and its
    // outline's alpha becomes 1 x 0.5 from the canvas's group.
    addText("outlined", 3, engine::Color{1, 0, 0, 1});
    addText("no width", 0, engine::Color{1, 0, 0, 1});
    addText("clear", 3, engine::Color::Clear());
    auto items = desktop::CollectDrawList(runtime.Scenes());
    // The icon and three texts: the text called "clear" is still listed, because it is its outline
    // that is transparent and not its letters.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].spritePath, "Sprites/icon");
    EXPECT_FLOAT_EQ(items[1].outlinePixels, 3);
    EXPECT_FLOAT_EQ(items[1].outlineColor.r, 1);
    EXPECT_FLOAT_EQ(items[1].outlineColor.a, 0.5f);
    EXPECT_EQ(items[2].outlinePixels, 0);
    EXPECT_EQ(items[3].outlinePixels, 0);
    // An outline's change repaints the frame.
    desktop::DrawItem plain = items[1];
    // The copy differs from the item in this one field, so a different fingerprint can come from
    // nothing but the outline.
    plain.outlinePixels = 0;
    EXPECT_NE(desktop::Fingerprint({items[1]}), desktop::Fingerprint({plain}));
}

// A working farmer steps: its picture is somewhere else a quarter step later, and stands still again
// once it stops; an idle one does not move at all.
TEST_F(DrawListTest, AWorkingFarmersPictureMovesBetweenFrames) {
    // World objects are seen through the main camera, which is set back along z from the plane z =
    // 0 where these tests place them.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().SetPosition({0, 0, -100});
    GameObject* farmerObject = GameObject::Instantiate(game::QuencholaFarmer::Template());
    auto* farmer = farmerObject->GetComponent<game::QuencholaFarmer>();
    ASSERT_NE(farmer, nullptr);
    // Returns a copy of the farmer's item, so the idle one stays as the yardstick while the farmer
    // moves on.
    auto farmerItem = [&]() -> std::optional<desktop::DrawItem> {
        for (const auto& item : desktop::CollectDrawList(runtime.Scenes())) {
            if (item.spritePath == "Farmers/farmer") return item;
        }
        return std::nullopt;
    };
    runtime.Loop().RunFrame();
    const auto idle = farmerItem();
    ASSERT_TRUE(idle.has_value());
    runtime.Loop().Advance(0.3);
    EXPECT_EQ(farmerItem()->rect, idle->rect) << "an idle farmer stands";
    EXPECT_EQ(farmerItem()->degrees, 0);

    // The animator's flag alone starts the steps; the farmer's object is not moved by the test, so
    // a change in the item comes from the motion added to its picture.
    farmer->farmerPathAnimator.get()->SetBool(game::QuencholaFarmer::OPERATE, true);
    std::vector<desktop::DrawItem> frames;
    // Four samples an eighth of a second apart. One difference between neighbours is enough, since
    // two moments of a step can share the same pose.
    for (int i = 0; i < 4; ++i) {
        runtime.Loop().Advance(0.125);
        frames.push_back(*farmerItem());
    }
    bool moved = false;
    for (size_t i = 1; i < frames.size(); ++i) {
        moved = moved || frames[i].rect != frames[i - 1].rect || frames[i].degrees != frames[i - 1].degrees;
    }
    EXPECT_TRUE(moved) << "a walking farmer steps";
    for (const auto& f : frames) {
        EXPECT_NEAR(f.rect.width, idle->rect.width, 0.01f) << "steps move, they do not stretch";
        // With y going up, yMin is the picture's lower edge, where the feet are.
        EXPECT_GE(f.rect.yMin(), idle->rect.yMin() - 0.01f) << "steps lift off the floor, never below it";
    }
    EXPECT_NE(desktop::Fingerprint({frames[0]}), desktop::Fingerprint({frames[1]}));

    // Clearing the flag has to bring the picture back within one frame, without finishing the
    // step.
    farmer->farmerPathAnimator.get()->SetBool(game::QuencholaFarmer::OPERATE, false);
    runtime.Loop().RunFrame();
    EXPECT_EQ(farmerItem()->rect, idle->rect);
}

// A dialog grows open about its centre, overshoots a little and settles at its size, while its dim
// backdrop covers the screen throughout; closing shrinks it again.
TEST_F(DrawListTest, ADialogScalesOpenAboutItsCentre) {
    GameObject* holder = GameObject::Instantiate(game::ModalCollection::Template());
    // The member pointer says which of the collection's dialogs to create.
    auto* dialog = holder->GetComponent<game::ModalCollection>()->Create<game::StandardModal>(
        &game::ModalCollection::settingsModal);
    ASSERT_NE(dialog, nullptr);
    auto panelOf = [&]() -> std::optional<desktop::DrawItem> {
        for (const auto& item : desktop::CollectDrawList(runtime.Scenes())) {
            if (item.source.ends_with("/Panel")) return item;
        }
        return std::nullopt;
    };
    auto backdropOf = [&]() -> std::optional<desktop::DrawItem> {
        for (const auto& item : desktop::CollectDrawList(runtime.Scenes())) {
            if (item.source.ends_with("/Backdrop")) return item;
        }
        return std::nullopt;
    };
    dialog->Open();
    // The first opening runs to its end just to learn the settled panel and the backdrop's
    // rectangle. The dialog is then closed and opened again for the samples.
    runtime.Loop().Advance(2);
    const auto open = panelOf();
    ASSERT_TRUE(open.has_value());
    const engine::Rect screen = backdropOf()->rect;

    dialog->Close();
    runtime.Loop().Advance(2);
    dialog->Open();
    std::vector<float> widths;
    // At most 12 samples 0.03 s apart, about a third of a second, and fewer if the animator leaves
    // its opening state. The panel is read before the time advances, so a sample belongs to the
    // state just checked.
    for (int i = 0; i < 12 && dialog->modalAnimator.get()->CurrentStateName() == game::StandardModal::OPEN_STATE; ++i) {
        const auto panel = panelOf();
        runtime.Loop().Advance(0.03);
        if (!panel) continue;  // the frame before the dialog shows
        // Widths are kept relative to the settled panel: 1 is the resting size, a first sample
        // under 0.9 is a small start, and a value over 1 is the overshoot.
        widths.push_back(panel->rect.width / open->rect.width);
        EXPECT_NEAR(panel->rect.center().x, open->rect.center().x, 0.5f);
        EXPECT_NEAR(panel->rect.center().y, open->rect.center().y, 0.5f);
        if (const auto backdrop = backdropOf()) {
            EXPECT_EQ(backdrop->rect, screen);
        }
    }
    ASSERT_GE(widths.size(), 3u);
    EXPECT_LT(widths.front(), 0.9f) << "it starts small";
    EXPECT_GT(*std::max_element(widths.begin(), widths.end()), 1.0f) << "and overshoots";
    runtime.Loop().Advance(1);
    EXPECT_EQ(panelOf()->rect, open->rect) << "then rests at its size";

    dialog->Close();
    runtime.Loop().RunFrame();
    runtime.Loop().Advance(0.1);
    // The panel may already be gone at this point, which is also fine; if it is still drawn it has
    // to be narrower than at rest.
    if (const auto closing = panelOf()) {
        EXPECT_LT(closing->rect.width, open->rect.width);
    }
}

// A harvesting farmer walks out along its floor: at the first tree, later at the second, picking there
// (a small turn), and back where it stands once the walk back is over. Each harvest starts the trip
// again from its place.
TEST_F(DrawListTest, AHarvestingFarmerWalksToItsTreesAndBack) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().SetPosition({0, 0, -100});
    GameObject* floorObject = GameObject::Create("Floor");
    auto* floor = game::QuencholaFarmControl::Build(*floorObject);
    // The trees stand in the world a unit apart, right of the farmer.
    for (int slot = 0; slot < 2; ++slot) {
        GameObject& tree = floor->GetTreeControl(slot)->gameObject();
        tree.AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        // The scale makes 100 canvas units one world unit, so the trees keep a size that suits
        // positions 1 and 2 units to the right.
        tree.transform().localScale = {0.01f, 0.01f, 1};
        tree.transform().SetPosition({1.0f + static_cast<float>(slot), 0, 0});
    }
    ASSERT_NE(floor, nullptr);
    runtime.Loop().RunFrame();
    floor->SetFloorMode(game::BuildControl::BuildMode::BuildupBasic);
    auto farmerItem = [&]() -> std::optional<desktop::DrawItem> {
        for (const auto& item : desktop::CollectDrawList(runtime.Scenes())) {
            // The picture's path does not say whose picture it is, so the source narrows the
            // search to the floor's first farmer.
            if (item.spritePath == "Farmers/farmer" && item.source.find("InitialFarmer") != std::string::npos) {
                return item;
            }
        }
        return std::nullopt;
    };
    runtime.Loop().RunFrame();
    const auto home = farmerItem();
    ASSERT_TRUE(home.has_value());
    auto screenX = [](const GameObject& object) {
        const engine::Vector3 at = object.transform().Position();
        return engine::Camera::main()->WorldToScreenPoint({at.x, at.y, 0}).x;
    };
    GameObject* farmer = floor->GetWorkerObject()->Find("InitialFarmer");
    ASSERT_NE(farmer, nullptr);
    // Where the picture is when the farmer stands at a tree.
    auto atTree = [&](int slot) {
        // Corners 0 and 2 lie opposite each other, so their mean x is the middle of the tree
        // wherever its pivot is.
        const auto corners = engine::RectTransform::Of(floor->GetTreeControl(slot)->gameObject()).GetWorldCorners();
        const float tree = engine::Camera::main()->WorldToScreenPoint({(corners[0].x + corners[2].x) / 2, 0, 0}).x;
        // The farmer's picture need not be centred on its object, so the distance from farmer to
        // tree is added to the picture's place at home. With the picture at 480, the farmer at 500
        // and the tree at 620, the picture is expected at 600.
        return home->rect.center().x + tree - screenX(*farmer);
    };
    // The trees must be well apart on screen, or the checks below, with their tolerance of one
    // pixel, could not tell one from the other.
    ASSERT_GT(std::fabs(atTree(1) - atTree(0)), 10.0f);

    // Two trees, four seconds of harvest (two a tree), two seconds back.
    floor->DoFarmerHarvestAnimation(4, 2, 2);
    // 1.5 s falls in the first tree's share (0 to 2 s), and two seconds later 3.5 s falls in the
    // second's (2 to 4 s). Both are late enough for the walk to the tree to be over.
    runtime.Loop().Advance(1.5);
    const auto atFirst = farmerItem();
    runtime.Loop().Advance(2);
    const auto atSecond = farmerItem();
    ASSERT_TRUE(atFirst && atSecond);
    EXPECT_NEAR(atFirst->rect.center().x, atTree(0), 1.0f);
    EXPECT_NEAR(atSecond->rect.center().x, atTree(1), 1.0f);
    EXPECT_NE(atSecond->degrees, 0) << "it picks at the tree";
    EXPECT_NEAR(atSecond->rect.width, home->rect.width, 0.01f);

    // This makes 5 s, halfway through the two seconds back: the farmer has left the second tree
    // but is not home yet.
    runtime.Loop().Advance(1.5);
    const auto walkingBack = farmerItem();
    EXPECT_GT(std::fabs(walkingBack->rect.center().x - home->rect.center().x), 1.0f);
    EXPECT_LT(std::fabs(walkingBack->rect.center().x - home->rect.center().x),
              std::fabs(atSecond->rect.center().x - home->rect.center().x));
    // The trip is now 6 s old, harvest and walk back together, so the picture must match its home
    // rectangle exactly.
    runtime.Loop().Advance(1);
    EXPECT_EQ(farmerItem()->rect, home->rect) << "back in its place after the walk back";

    // The next harvest sets out from its place again.
    floor->DoFarmerHarvestAnimation(4, 2, 2);
    runtime.Loop().RunFrame();
    // One frame into the new trip the farmer may have covered at most a tenth of the way to the
    // first tree. A trip that went on from the old one's time or place would not fit.
    EXPECT_LT(std::fabs(farmerItem()->rect.center().x - home->rect.center().x),
              0.1f * std::fabs(atTree(0) - home->rect.center().x));
}

// Bottles ride a running belt from its left end towards its right, on top of it, and are gone when it
// stops; the next batch brings them again.
TEST_F(DrawListTest, BottlesRideTheBeltWhileItRuns) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().SetPosition({0, 0, -100});
    auto* shipping = game::ShipProducts::Build(*GameObject::Create("Shipping"));
    auto bottles = [&] {
        std::vector<desktop::DrawItem> found;
        for (const auto& item : desktop::CollectDrawList(runtime.Scenes())) {
            if (item.spritePath == desktop::BOTTLE_PICTURE) found.push_back(item);
        }
        return found;
    };
    auto belt = [&]() -> std::optional<desktop::DrawItem> {
        for (const auto& item : desktop::CollectDrawList(runtime.Scenes())) {
            if (item.spritePath.starts_with("Factory/conveyor")) return item;
        }
        return std::nullopt;
    };
    runtime.Loop().Advance(30);
    EXPECT_TRUE(bottles().empty()) << "a standing belt carries none";
    // The second round shows that a finished batch leaves the belt ready for another.
    for (int batch = 0; batch < 2; ++batch) {
        SCOPED_TRACE(batch);
        // The batch lasts 2 s, and the samples below fall at 0.5 s, 1.5 s and, once it is over,
        // 2.5 s.
        shipping->DoBendAnimation(2);
        runtime.Loop().Advance(0.5);
        const auto early = bottles();
        runtime.Loop().Advance(1);
        const auto later = bottles();
        ASSERT_EQ(early.size(), static_cast<size_t>(desktop::BELT_BOTTLES));
        // Equal counts let the loop below compare bottle k with bottle k. That also needs the list
        // to keep their order and no bottle to start over at the left between the two samples.
        ASSERT_EQ(later.size(), early.size());
        const auto b = belt();
        ASSERT_TRUE(b.has_value());
        for (size_t k = 0; k < early.size(); ++k) {
            EXPECT_GT(later[k].rect.center().x, early[k].rect.center().x + 1) << "it rides on";
            EXPECT_GE(early[k].rect.center().x, b->rect.xMin());
            EXPECT_LE(later[k].rect.center().x, b->rect.xMax());
            EXPECT_GT(early[k].rect.yMax(), b->rect.yMax()) << "standing on the belt";
        }
        runtime.Loop().Advance(1);
        EXPECT_TRUE(bottles().empty()) << "the batch is through";
    }
}

// The tutorial's ring is not drawn while it rests out; focused on a button it closes in on it (its
// radius shrinks towards its resting size, centred on the button) and goes again when focused out.
TEST_F(DrawListTest, TheFocusRingClosesInOnItsTarget) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().SetPosition({0, 0, -100});
    GameObject* targetObject = GameObject::Create("Target");
    targetObject->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprites::Load("Sprites/Target");
    // The target lies off the middle on both axes, so a ring left at the screen's centre would
    // fail. It is a world object and the ring sits on a canvas, so the two are compared in screen
    // pixels.
    targetObject->transform().SetPosition({1.5f, -1, 0});
    engine::Canvas* canvas = NewCanvas("Overlay", 5);
    auto* ring = game::FocusRing::Build(game::widgets::AddStretched(canvas->gameObject(), "FocusRing"));
    auto find = [&](std::string_view path) -> std::optional<desktop::DrawItem> {
        for (const auto& item : desktop::CollectDrawList(runtime.Scenes())) {
            if (item.spritePath == path) return item;
        }
        return std::nullopt;
    };
    runtime.Loop().Advance(1);
    EXPECT_FALSE(find("Onboarding/focus_ring").has_value()) << "no ring before the tutorial asks for one";
    const auto target = find("Sprites/Target");
    ASSERT_TRUE(target.has_value());

    ring->SetFocusAt(targetObject);
    std::vector<float> radii;
    // Seven samples follow the ring for 0.7 s, and it must be drawn and centred on the target in
    // each of them.
    for (int i = 0; i < 7; ++i) {
        runtime.Loop().Advance(0.1);
        const auto item = find("Onboarding/focus_ring");
        ASSERT_TRUE(item.has_value());
        radii.push_back(item->rect.width / 2);
        EXPECT_NEAR(item->rect.center().x, target->rect.center().x, 2.0f);
        EXPECT_NEAR(item->rect.center().y, target->rect.center().y, 2.0f);
    }
    for (size_t i = 1; i < radii.size(); ++i) EXPECT_LE(radii[i], radii[i - 1] + 0.01f);
    // If the last radius is 100, the first has to be over 130, so a ring that merely stood at its
    // final size would not pass.
    EXPECT_GT(radii.front(), radii.back() * 1.3f) << "it starts wide and closes in";
    runtime.Loop().Advance(1);
    const auto rest = find("Onboarding/focus_ring");
    ASSERT_TRUE(rest.has_value());
    EXPECT_GT(rest->rect.width, 0);
    // The samples hold radii, hence the doubling: the ring at rest may be no wider than it was in
    // the last sample.
    EXPECT_LE(rest->rect.width, radii.back() * 2 + 0.01f);

    // The test does not wait for the fade itself; the two seconds run below carry it out.
    engine::Forget(ring->FocusOut(), "test");
    runtime.Loop().Advance(2);
    EXPECT_FALSE(find("Onboarding/focus_ring").has_value()) << "out of sight again";
}

// The gate bar turns up about its hinge while the wagon comes down, and its tip stays in its own row:
// the floor above begins less than half a unit over the gate.
TEST_F(DrawListTest, TheRaisedGateBarStaysInItsRow) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform().SetPosition({0, 0, -100});
    auto* gate = game::QuencholaGateAnimationControl::Build(*GameObject::Create("Gate"));
    auto bar = [&]() -> std::optional<desktop::DrawItem> {
        for (const auto& item : desktop::CollectDrawList(runtime.Scenes())) {
            if (item.spritePath == "Transport/gate_bar") return item;
        }
        return std::nullopt;
    };
    runtime.Loop().RunFrame();
    const auto lying = bar();
    ASSERT_TRUE(lying.has_value());
    EXPECT_EQ(lying->degrees, 0);
    gate->DoOpen(1);
    // One second more than the gate's own duration, so the bar is read after its turn has ended.
    runtime.Loop().Advance(gate->gateAnimationDuration + 1);
    const auto raised = bar();
    ASSERT_TRUE(raised.has_value());
    ASSERT_TRUE(raised->hinged);
    // Degrees count clockwise, so a bar that swings up on its left hinge has a negative angle.
    EXPECT_LT(raised->degrees, -60) << "it stands up";
    // The far end of the bar, turned about the middle of its left edge (degrees clockwise on screen).
    const float turn = -raised->degrees * std::numbers::pi_v<float> / 180;
    // The item's rectangle is the bar before its turn, so the tip is worked out here: a bar 100
    // wide at -70 degrees has its tip about 94 above the hinge.
    const float tip = raised->rect.center().y + raised->rect.width * std::sin(turn);
    const float rowTop = engine::Camera::main()->WorldToScreenPoint({0, 0.4f, 0}).y;
    EXPECT_LT(tip, rowTop);
}

// The trees are given as distances from the farmer's home, and the trip's time decides which leg
// it is on and how far along.
TEST(MotionTest, AFarmersTripVisitsEachTreeInTurn) {
    const float trees[] = {100, 250, 400};
    struct Case {
        float seconds;
        float dx;
        bool picking;
    };
    // Harvest 6 s (2 s a tree, the first 0.7 s walking), back 3 s.
    for (const Case& c : {Case{0, 0, false}, Case{0.35f, 50, false}, Case{1.5f, 100, true}, Case{2.35f, 175, false},
                          Case{5, 400, true}, Case{7.5f, 200, false}}) {
        SCOPED_TRACE(c.seconds);
        // At 2.35 s the farmer is 0.35 s into the second tree's share, half of the 0.7 s walk from
        // 100 to 250, which gives 175. At 7.5 s half of the 3 s back has passed, so 200 of the 400
        // are left.
        const desktop::Trip trip = desktop::TripAt(c.seconds, 6, 3, trees, 3);
        EXPECT_TRUE(trip.onTrip);
        EXPECT_NEAR(trip.worldDx, c.dx, 0.01f);
        if (c.picking) {
            EXPECT_EQ(trip.pose.dy, 0) << "picks on its feet";
        }
    }
    EXPECT_FALSE(desktop::TripAt(9.5f, 6, 3, trees, 3).onTrip) << "home after the walk back";
    EXPECT_FALSE(desktop::TripAt(1, 6, 3, trees, 0).onTrip) << "no trees, no trip";
    // A harvest that takes no time gives no trip either, even with trees to visit.
    EXPECT_FALSE(desktop::TripAt(1, 0, 3, trees, 3).onTrip);
}

TEST(MotionTest, EveryMotionRestsWhereItStartsAndEnds) {
    using K = desktop::Motion::Kind;
    for (const char* state : {"FarmerWalk", "mixing", "TouchAnimation", "open_modal", "ClickAnimation", "walk", "truck_driving"}) {
        SCOPED_TRACE(state);
        const desktop::Motion& m = desktop::MotionFor(state);
        // An unknown name yields the kind None, as checked below, so a state missing from the
        // motions fails here instead of passing as a picture that never moves.
        ASSERT_NE(m.kind, K::None);
        // The pose at 1 has to be the rest pose, with no shift or turn and a scale of 1, so the
        // picture does not jump when the motion gives way to standing still.
        const desktop::Pose end = desktop::PoseAt(m, 1);
        EXPECT_NEAR(end.dx, 0, 1e-4f);
        EXPECT_NEAR(end.dy, 0, 1e-4f);
        EXPECT_NEAR(end.scaleX, 1, 1e-4f);
        EXPECT_NEAR(end.degrees, 0, 1e-3f);
    }
    EXPECT_EQ(desktop::MotionFor("no such state").kind, K::None);
    EXPECT_TRUE(desktop::PoseAt(desktop::MotionFor("FarmerIdle"), 0.3f).IsRest());
}

}  // namespace
