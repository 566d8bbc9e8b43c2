/*
 * Exercises the small widgets one by one: the snackbar, touch circles, sorting orders, edge
 * setters, the grid, toggle rows, the draggable key and button icons. Each test builds its widget
 * from a template or from bare game objects in the fixture's own runtime. Input is simulated: a
 * test changes the touch or mouse state and then runs a frame, because the widgets react while a
 * frame runs. Time-dependent behaviour is driven by advancing the loop, so no test waits in real
 * time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Physics2D.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "ui/views/widgets/BaseSortingOrder.h"
#include "ui/views/widgets/BasicElements.h"
#include "ui/views/widgets/CircleControl.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/GenericGrid.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/RectTransformExtensions.h"
#include "ui/views/widgets/SnackbarControl.h"
#include "ui/views/widgets/TakeKey.h"
#include "ui/views/widgets/ToggleRow.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Input;

class SmallWidgetsTest : public ::testing::Test {
protected:
    // Runs one pass of the loop. Input set before the call is what the widgets see in that pass,
    // so press, move and release need a frame each.
    void Frame() { runtime.Loop().RunFrame(); }
    engine::Runtime runtime;
    engine::LogCapture log;
};

// The first three flags are passed to ShowSnackbar in this order; the last is the expected
// visibility.
struct SnackbarCase {
    bool enable, vipOverride, showEvenWithVip, shown;
};

class SnackbarVisibilityTest : public SmallWidgetsTest, public ::testing::WithParamInterface<SnackbarCase> {};

// Neither enable nor vipOverride shows the strip on its own, but both together do. showEvenWithVip
// shows it even when the other two are off.
TEST_P(SnackbarVisibilityTest, VipPlayersSeeTheStripOnlyWhenTheDialogInsists) {
    const SnackbarCase& c = GetParam();
    auto* snackbar = GameObject::Instantiate(widgets::SnackbarTemplate())->GetComponent<SnackbarControl>();
    snackbar->ShowSnackbar(c.enable, c.vipOverride, c.showEvenWithVip);
    EXPECT_EQ(snackbar->IsSnackbarVisible(), c.shown);
    // The getter and the object's real active state have to agree.
    EXPECT_EQ(snackbar->gameObject().activeSelf(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, SnackbarVisibilityTest,
                         ::testing::Values(SnackbarCase{true, false, false, false},
                                           SnackbarCase{false, false, true, true},
                                           SnackbarCase{true, true, false, true},
                                           SnackbarCase{false, true, false, false}));

TEST_F(SmallWidgetsTest, TheSnackbarTakesItsLooksAndSkipsWhatIsMissing) {
    auto* snackbar = GameObject::Instantiate(widgets::SnackbarTemplate())->GetComponent<SnackbarControl>();
    snackbar->SetSnackbarBackground(SnackbarControl::SnackbarBackgroundColor::SHADOW_LIGHT);
    EXPECT_EQ(snackbar->SnackbarBackground->sprite, snackbar->SnackbarBackgroundLight);
    engine::SpritePtr icon = engine::Sprites::Load("Icons/vip_icon");
    snackbar->SetSnackbarIcon(icon);
    // A null icon is ignored, so the picture set one line earlier must survive.
    snackbar->SetSnackbarIcon(nullptr);
    EXPECT_EQ(snackbar->SnackbarIcon->sprite, icon);
    snackbar->SetSnackbarButtonIcon(icon);
    ASSERT_NE(snackbar->GetSnackbarButton(), nullptr);
    EXPECT_EQ(snackbar->GetSnackbarButton()->image, icon);
    snackbar->SetSnackbarText("Get VIP");
    EXPECT_EQ(snackbar->SnackbarText->gameObject().GetComponent<engine::Text>()->text, "Get VIP");

    // With the dark sprite gone, asking for the dark look has to leave the light background in
    // place and not blank it.
    snackbar->SnackbarBackgroundDark = nullptr;
    snackbar->SetSnackbarBackground(SnackbarControl::SnackbarBackgroundColor::SHADOW_DARK);
    EXPECT_EQ(snackbar->SnackbarBackground->sprite, snackbar->SnackbarBackgroundLight);
    snackbar->SnackbarText = nullptr;
    // Nothing is checked afterwards; the test passes if the call copes with the null text element.
    snackbar->SetSnackbarText("ignored");
}

class TouchCirclesTest : public SmallWidgetsTest {
protected:
    // The circle template lives under an inactive holder, apart from the object that receives the
    // circles, so it is not counted as a circle itself.
    TouchCirclesTest() {
        GameObject* holder = GameObject::Create("templates");
        holder->SetActive(false);
        GameObject* object = GameObject::Create("visuals");
        handler = object->AddComponent<VisualHandler>();
        handler->parent = GameObject::Create("circles", object);
        handler->circleTemplate =
            PrefabSource::BuildTemplate<CircleControl>(widgets::CircleTemplate(), holder);
    }
    // Counts the circles that exist now, since each one is a child of this parent.
    size_t Circles() const { return handler->parent->ChildCount(); }

    VisualHandler* handler;
};

// One finger lifted alone makes a circle at its screen point with z set to 1. Two fingers lifted
// in the same frame make none.
TEST_F(TouchCirclesTest, ASingleLiftedFingerOrAMouseReleaseMakesACircle) {
    Input::BeginTouch(1, {100, 200});
    // The frame between touch and lift matters: the handler has to see the finger down in one
    // frame and up in a later one.
    Frame();
    Input::EndTouch(1);
    Frame();
    ASSERT_EQ(Circles(), 1u);
    EXPECT_EQ(handler->parent->GetChild(0)->transform().Position(), (engine::Vector3{100, 200, 1}));

    Input::BeginTouch(2, {1, 1});
    Input::BeginTouch(3, {2, 2});
    Frame();
    Input::EndTouch(2);
    Input::EndTouch(3);
    Frame();
    EXPECT_EQ(Circles(), 1u);

    // An idle frame separates the two lifted fingers from the mouse input that follows.
    Frame();
    Input::MoveMouse({300, 400});
    Input::PressMouseButton(0);
    Frame();
    Input::ReleaseMouseButton(0);
    Frame();
    // The total is 2: one circle from the single finger, none from the pair and one from the
    // mouse.
    EXPECT_EQ(Circles(), 2u);
}

// The circle must still exist after advancing by 0.8 and be gone after another 0.2, so its life
// ends somewhere between 0.8 and 1.0 from its start.
TEST_F(TouchCirclesTest, ACircleRemovesItselfAfterItsAnimation) {
    Input::PressMouseButton(0);
    Frame();
    Input::ReleaseMouseButton(0);
    Frame();
    ASSERT_EQ(Circles(), 1u);
    Frame();  // the circle starts
    auto* animator = handler->parent->GetChild(0)->Find("Sprite")->GetComponent<engine::Animator>();
    EXPECT_EQ(animator->CurrentStateName(), CircleControl::TOUCH_ANIMATION);
    runtime.Loop().Advance(0.8);
    EXPECT_EQ(Circles(), 1u);
    runtime.Loop().Advance(0.2);
    EXPECT_EQ(Circles(), 0u);
}

// Each part ends up at the base plus its own order, so base 10 turns 1, 2, 3 into 11, 12, 13. A
// new base replaces the old one: 20 gives 21 and not 31.
TEST_F(SmallWidgetsTest, ABaseOrderShiftsEveryPartOnceAndKeepsTheirOrder) {
    GameObject* figure = GameObject::Create("farmer");
    auto* base = figure->AddComponent<BaseSortingOrder>();
    std::vector<engine::SpriteRenderer*> parts;
    for (int order = 1; order <= 3; ++order) {
        auto* part = GameObject::Create("part", figure)->AddComponent<engine::SpriteRenderer>();
        part->sortingOrder = order;
        parts.push_back(part);
    }
    // An inactive part has to be shifted too, or it would come back at the wrong depth when shown
    // again.
    parts[2]->gameObject().SetActive(false);
    // Reads the orders afresh at each call, so one helper serves after every change.
    auto orders = [&] {
        return std::vector<int>{parts[0]->sortingOrder, parts[1]->sortingOrder, parts[2]->sortingOrder};
    };
    base->SetOrder(10);
    EXPECT_EQ(orders(), (std::vector<int>{11, 12, 13}));
    base->SetOrder(10);
    EXPECT_EQ(orders(), (std::vector<int>{11, 12, 13}));
    base->SetOrder(20);
    EXPECT_EQ(orders(), (std::vector<int>{21, 22, 23}));

    // A base set in the scene is applied once.
    base->baseSortingOrder = 25;
    // Clearing the flag arms the method again. The first call turns 21 into 26, taking off 20 and
    // adding 25; the second must leave the orders alone.
    base->executed = false;
    base->setSortingOrder();
    base->setSortingOrder();
    EXPECT_EQ(orders(), (std::vector<int>{26, 27, 28}));
    EXPECT_TRUE(base->executed);
}

// The setters take distances inwards from the parent's edges. Right and top are stored negated in
// offsetMax, so 20 becomes -20, while left and bottom go into offsetMin unchanged. The other
// coordinate of the corner must not move.
TEST_F(SmallWidgetsTest, EdgeSettersMoveOneCoordinateOfOneCorner) {
    GameObject* parent = GameObject::Create("parent");
    engine::RectTransform::Of(*parent).SetSizeDelta({400, 400});
    auto& rect = engine::RectTransform::Of(*GameObject::Create("child", parent));
    // Stretching the anchors over the whole parent makes the offsets plain distances from its
    // edges.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({5, 6});
    rect.SetOffsetMax({-7, -8});
    RectTransformExtensions::SetRight(rect, 20);
    EXPECT_EQ(rect.offsetMax(), (engine::Vector2{-20, -8}));
    RectTransformExtensions::SetTop(rect, 30);
    EXPECT_EQ(rect.offsetMax(), (engine::Vector2{-20, -30}));
    RectTransformExtensions::SetLeft(rect, 1);
    RectTransformExtensions::SetBottom(rect, 2);
    EXPECT_EQ(rect.offsetMin(), (engine::Vector2{1, 2}));
}

TEST_F(SmallWidgetsTest, AGridPublishesWhetherItIsShown) {
    auto* templ =
        GameObject::Instantiate(widgets::VerticalItemGridTemplate())->GetComponent<VerticalItemGrid>();
    VerticalItemGrid* grid = templ->NewInstance();
    ASSERT_NE(grid, nullptr);
    std::vector<bool> seen;
    // Passing true delivers the current value on subscribing, which accounts for the first false
    // in the list. The callback writes into seen by reference; the subscription is declared after
    // it and so goes away first.
    auto subscription =
        grid->GetIsActive().ChangeAsObservable(true).Subscribe([&](const bool& v) { seen.push_back(v); });
    grid->ShowGrid();
    EXPECT_TRUE(grid->wrapperPanel->activeSelf());
    grid->HideGrid();
    EXPECT_FALSE(grid->wrapperPanel->activeSelf());
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    EXPECT_NE(grid->GetGrid(), nullptr);
}

// The holder keeps row templates as prefabs; a row made from one can then copy itself.
TEST_F(SmallWidgetsTest, TheSceneHolderCarriesARowTemplateThatCopiesItself) {
    auto* elements = GameObject::Instantiate(BasicElements::Template())->GetComponent<BasicElements>();
    ASSERT_TRUE(elements->toggleRow.build);
    ASSERT_TRUE(elements->bulletPoint.build);
    EXPECT_FALSE(elements->dump->activeSelf());
    auto* row = GameObject::Instantiate(elements->toggleRow)->GetComponent<ToggleRow>();
    ASSERT_NE(row, nullptr);
    ToggleRow* copy = row->NewInstance();
    ASSERT_NE(copy, nullptr);
    // Clicking the copy must leave the row it came from switched off, which shows that the two
    // share no toggle state.
    copy->toggle->Click();
    EXPECT_TRUE(copy->toggle->isOn());
    EXPECT_FALSE(row->toggle->isOn());
}

class TakeKeyTest : public SmallWidgetsTest {
protected:
    // The collider and the key are added while the object is inactive, and it is switched on when
    // both are there. The closing frame lets the key start before a test drags it.
    TakeKeyTest() {
        GameObject* camera = GameObject::Create("camera");
        camera->transform().localPosition = {0, 0, -10};
        camera->AddComponent<engine::Camera>();
        GameObject* object = GameObject::Create("key");
        object->SetActive(false);
        object->AddComponent<engine::BoxCollider2D>();
        key = object->AddComponent<TakeKey>();
        object->SetActive(true);
        Frame();
    }
    // Presses at one point, moves in the next frame and releases in a third, at half the screen
    // height, where the key lies. Coordinates are pixels.
    void Drag(float fromX, float toX) {
        const float y = engine::Screen::height() / 2.0f;
        Input::MoveMouse({fromX, y});
        Input::PressMouseButton(0);
        Frame();
        Input::MoveMouse({toX, y});
        Frame();
        Input::ReleaseMouseButton(0);
        Frame();
    }
    float X() const { return key->transform().localPosition.x; }

    TakeKey* key;
};

TEST_F(TakeKeyTest, ADragMovesTheKeySidewaysWithinItsRange) {
    const float centre = engine::Screen::width() / 2.0f;
    // The visible world is 10 units high, and its width follows from the aspect ratio: a screen
    // twice as wide as high would give 20.
    EXPECT_NEAR(key->worldWidth, 10.0f * engine::Screen::width() / engine::Screen::height(), 1e-3);
    Drag(centre, centre + 100);
    // A drag of 100 pixels moves the key by the same share of the world width as 100 pixels are of
    // the screen width.
    EXPECT_NEAR(X(), key->worldWidth * 100 / engine::Screen::width(), 1e-4);
    EXPECT_FALSE(key->clicked);
    // Both drags run to the screen's right edge, far enough to hit the upper limit of 2.
    Drag(centre + 10, static_cast<float>(engine::Screen::width()));
    Drag(centre + 20, static_cast<float>(engine::Screen::width()));
    EXPECT_FLOAT_EQ(X(), 2);
    // The key now rests at x = 2, so the press point is that distance converted back to pixels.
    // Dragging to the left edge stops at the lower limit of -0.5.
    Drag(centre + 2 * engine::Screen::width() / key->worldWidth, 0);
    EXPECT_FLOAT_EQ(X(), -0.5f);
}

// The press lands off the key, so the movement that follows must not pick it up.
TEST_F(TakeKeyTest, ADragThatStartsElsewhereDoesNothing) {
    Drag(10, 500);
    EXPECT_FLOAT_EQ(X(), 0);
}

struct ButtonIconCase {
    ButtonType type;
    const char* icon;  // empty: the face shows no icon
};

class SimpleButtonIconTest : public SmallWidgetsTest, public ::testing::WithParamInterface<ButtonIconCase> {};

TEST_P(SimpleButtonIconTest, TheFaceShowsTheIconOfItsTypeAndLetsTapsThrough) {
    GameObject* root = GameObject::Create("Root");
    SimpleButton* button = widgets::BuildSimpleButton(*root, GetParam().type);
    engine::Image* icon = button->icon.get();
    ASSERT_NE(icon, nullptr);
    // The icon lies on the button's face and must not catch the tap meant for the button.
    EXPECT_FALSE(icon->raycastTarget);
    const std::string expected = GetParam().icon;
    EXPECT_EQ(icon->enabled(), !expected.empty());
    // A null sprite reads as an empty string, so the row with the empty path also demands that no
    // sprite is set.
    EXPECT_EQ(icon->sprite ? icon->sprite->resourcePath : std::string(), expected);
}

INSTANTIATE_TEST_SUITE_P(Types, SimpleButtonIconTest,
                         ::testing::Values(ButtonIconCase{ButtonType::FarmStatusButton, "Icons/farm_icon"},
                                           ButtonIconCase{ButtonType::PumpWorkerButton, "Icons/water_icon"},
                                           ButtonIconCase{ButtonType::TransportManagerStatusButton, "Icons/manager_1"},
                                           ButtonIconCase{ButtonType::ProductionManagerBoostButton, "Icons/rocket_icon"},
                                           ButtonIconCase{ButtonType::ImageButton, ""}));

// A type without an icon switches the image off, and the next type with one has to switch it on
// again, not just swap the sprite.
TEST_F(SmallWidgetsTest, AButtonChangesItsIconWhenItsTypeChanges) {
    GameObject* root = GameObject::Create("Root");
    SimpleButton* button = widgets::BuildSimpleButton(*root, ButtonType::ProductionStatusButton);
    EXPECT_EQ(button->icon->sprite->resourcePath, "Icons/factory_icon");
    button->SetButtonType(ButtonType::TransportStatusButton);
    EXPECT_EQ(button->icon->sprite->resourcePath, "Icons/transport_icon");
    button->SetButtonType(ButtonType::ImageButton);
    EXPECT_FALSE(button->icon->enabled());
    button->SetButtonType(ButtonType::FarmStatusButton);
    EXPECT_TRUE(button->icon->enabled());
}

}  // namespace
}  // namespace game
