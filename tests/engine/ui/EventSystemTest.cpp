/*
 * Drives the UI event system with simulated pointer input and checks which handlers run and how a
 * scroll view moves. The first fixture owns the runtime and builds canvases, images and buttons
 * around the screen's centre; the second adds a scroll view and records the vertical position it
 * reports. Clicks and drags act at once, while gliding and springing back need the loop to run, so
 * the scroll tests alternate pointer calls with frames.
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
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

using engine::EventSystem;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Records which object a click's ray cast hit, as a dialog backdrop needs to.
class ClickProbe : public engine::Component, public engine::PointerClickHandler {
public:
    std::vector<std::string> hits;
    void OnPointerClick(engine::PointerEventData& data) override {
        // The object hit can be a descendant of the one holding the probe, because a click climbs
        // from the object hit to a handler above it. The name tells a click on the backdrop itself
        // from one on something lying on it.
        hits.push_back(data.pointerCurrentRaycast.gameObject->name());
    }
};

class EventSystemTest : public ::testing::Test {
protected:
    // An overlay canvas: canvas units are screen pixels, the origin at the screen's centre (540, 960).
    engine::Canvas* NewCanvas(const char* name, int order) {
        auto* canvas = GameObject::Create(name)->AddComponent<engine::Canvas>();
        canvas->sortingOrder = order;
        return canvas;
    }
    static engine::Image* NewImage(const char* name, GameObject* parent, Vector2 size, Vector2 at = {}) {
        auto* image = GameObject::Create(name, parent)->AddComponent<engine::Image>();
        image->rectTransform().SetSizeDelta(size);
        image->rectTransform().SetAnchoredPosition(at);
        return image;
    }
    // The image gives the button its area, 100 x 100 about its anchored position, so by default a
    // click at the centre lands on it. The counter is held by pointer and must stay alive as long
    // as clicks can arrive.
    static engine::Button* NewButton(const char* name, GameObject* parent, int* clicks) {
        engine::Image* face = NewImage(name, parent, {100, 100});
        auto* button = face->gameObject().AddComponent<engine::Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    const Vector2 centre{540, 960};
    engine::Runtime runtime;
};

TEST_F(EventSystemTest, ClickGoesToTheTopmostTarget) {
    engine::Canvas* low = NewCanvas("low", 0);
    engine::Canvas* high = NewCanvas("high", 5);
    int lowClicks = 0;
    int highClicks = 0;
    int laterClicks = 0;
    NewButton("lowButton", &low->gameObject(), &lowClicks);
    engine::Button* highButton = NewButton("highButton", &high->gameObject(), &highClicks);

    EventSystem::Click(centre);
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);

    // Later in the hierarchy draws on top within a canvas.
    NewButton("laterButton", &high->gameObject(), &laterClicks);
    EventSystem::Click(centre);
    EXPECT_EQ(laterClicks, 1);
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(EventSystem::Raycast(centre).gameObject->name(), "laterButton");

    // Targets that let clicks through: not a ray-cast target, a group that does not block, a hidden canvas.
    high->gameObject().Find("laterButton")->GetComponent<engine::Image>()->raycastTarget = false;
    // With the top image out of the ray cast, the click falls to highButton just below it.
    EventSystem::Click(centre);
    EXPECT_EQ(highClicks, 2);
    highButton->gameObject().AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    // The group sits on highButton itself and nothing else is left to hit on the high canvas, so
    // the click reaches the lower one.
    EventSystem::Click(centre);
    EXPECT_EQ(lowClicks, 1);
    high->SetEnabled(false);
    low->sortingOrder = -1;
    EventSystem::Click(centre);
    EXPECT_EQ(lowClicks, 2);
    // Nothing under the point.
    EventSystem::Click({0, 0});
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    // Low 2, high 2 and later 1 make 5, so the click in the empty corner reached no button.
    EXPECT_EQ(lowClicks + highClicks + laterClicks, 5);
}

TEST_F(EventSystemTest, ClickHandlerLearnsWhichObjectWasHit) {
    engine::Canvas* canvas = NewCanvas("canvas", 0);
    engine::Image* backdrop = NewImage("backdrop", &canvas->gameObject(), {1080, 1920});
    auto* probe = backdrop->gameObject().AddComponent<ClickProbe>();
    // A panel on the backdrop without a click handler of its own passes the click up.
    NewImage("panel", &backdrop->gameObject(), {200, 200});
    int clicks = 0;
    engine::Button* button = NewButton("button", &backdrop->gameObject(), &clicks);
    button->rectTransform().SetAnchoredPosition({300, 0});

    // 500 up is beyond the panel's half height of 100, so the backdrop is hit; the centre hits the
    // panel; 300 to the right hits the button, which takes the click itself, so the probe records
    // nothing for it.
    EventSystem::Click(centre + Vector2{0, 500});
    EventSystem::Click(centre);
    EventSystem::Click(centre + Vector2{300, 0});
    EXPECT_EQ(probe->hits, (std::vector<std::string>{"backdrop", "panel"}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ReleaseElsewhereOrDraggingIsNoClick) {
    engine::Canvas* canvas = NewCanvas("canvas", 0);
    int clicks = 0;
    NewButton("button", &canvas->gameObject(), &clicks);
    EventSystem::PointerDown(centre);
    // 300 to the right is outside the button's half width of 50, so the release no longer finds
    // the button that was pressed.
    EventSystem::PointerUp(centre + Vector2{300, 0});
    EXPECT_EQ(clicks, 0);

    // A button inside a scroll view: moving beyond the threshold starts a drag and cancels the click.
    auto* scroll = canvas->gameObject().AddComponent<engine::ScrollRect>();
    (void)scroll;
    EventSystem::Drag(centre, centre + Vector2{0, 30});
    EXPECT_EQ(clicks, 0);
    // 5 units stay below the threshold and on the button, so this still counts as a click; the 30
    // above were enough to start a drag.
    EventSystem::Drag(centre, centre + Vector2{0, 5});
    EXPECT_EQ(clicks, 1);
}

class ScrollRectTest : public EventSystemTest {
protected:
    // The base fixture's runtime is constructed before this body runs, so objects can already be
    // created here.
    ScrollRectTest() {
        engine::Canvas* canvas = NewCanvas("canvas", 0);
        // A 400 x 400 viewport with 400 x 1000 content anchored at its top.
        engine::Image* view = NewImage("view", &canvas->gameObject(), {400, 400});
        scroll = view->gameObject().AddComponent<engine::ScrollRect>();
        content = &RectTransform::Of(*GameObject::Create("content", &view->gameObject()));
        // Stretched along the view's top edge with its pivot there, the content is as wide as the
        // view, and its anchored y is the distance scrolled: 0 at the top, 1000 - 400 = 600 at the
        // bottom.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](Vector2 p) { reported.push_back(p.y); });
    }
    engine::ScrollRect* scroll;
    RectTransform* content;
    std::vector<float> reported;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaCarriesItOn) {
    runtime.Loop().RunFrame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    EventSystem::PointerDown(centre);
    // The drag starts where the pointer passes the threshold, as in the engine.
    EventSystem::PointerMove(centre + Vector2{0, 50});
    EXPECT_TRUE(scroll->IsDragging());
    runtime.Loop().RunFrame();
    // The first 50 only start the drag; the content follows from there, by 150 - 50 = 100.
    EventSystem::PointerMove(centre + Vector2{0, 150});
    runtime.Loop().RunFrame();
    EXPECT_EQ(content->anchoredPosition(), (Vector2{0, 100}));
    EXPECT_GT(scroll->velocity.y, 0);
    EventSystem::PointerUp(centre + Vector2{0, 150});

    runtime.Loop().RunFrame();
    float glided = content->anchoredPosition().y;
    EXPECT_GT(glided, 100);
    // 600 units are hidden; 100 scrolled from the top reads as 1 - 100 / 600.
    EXPECT_NEAR(reported.front(), 1 - 100.0f / 600, 1e-4);
    // The normalised position runs from 1 at the top to 0 at the bottom, so gliding further lowers
    // it.
    EXPECT_LT(reported.back(), reported.front());

    scroll->inertia = false;
    runtime.Loop().RunFrame();
    EXPECT_EQ(content->anchoredPosition().y, glided);
    EXPECT_EQ(scroll->velocity.y, 0);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAndPositionsAreNormalised) {
    // Pulled down past the top by 100 units: the drag gives way (rubber band), the release springs back.
    EventSystem::Drag(centre, centre + Vector2{0, -100});
    float pulled = content->anchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -100);
    runtime.Loop().Advance(2);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);

    // The anchored y is (1 - position) * 600, so 0 gives the bottom at 600 and 0.5 gives 300.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5);
}

// A view at rest skips its step while nothing it places from changed; each change must still wake it.
TEST_F(ScrollRectTest, ARestingViewFollowsEveryChangeItPlacesFrom) {
    RectTransform& view = scroll->gameObject().GetComponent<engine::Image>()->rectTransform();
    struct Case {
        const char* name;
        std::function<void()> change;
        float settlesAt;
    };
    const Case cases[] = {
        {"content moved through its transform past the top",
         [&] { content->transform().localPosition = content->transform().localPosition - engine::Vector3{0, 80, 0}; },
         0},
        {"content set past the bottom", [&] { content->SetAnchoredPosition({0, 700}); }, 600},
        {"content shrunk below the view's height",
         [&] {
             // At height 200 the content no longer fills the view of 400 and has nowhere to
             // scroll, so it must return from 300 to the top. Clearing the reports leaves only the
             // shrinking to fill the list.
             content->SetAnchoredPosition({0, 300});
             runtime.Loop().Advance(1);
             reported.clear();
             content->SetSizeDelta({0, 200});
         },
         0},
        {"viewport made taller",
         [&] {
             // 600 is the bottom for a view of 400. With a view of 800 only 1000 - 800 = 200 units
             // stay hidden, so the content has to come back to 200.
             content->SetAnchoredPosition({0, 600});
             runtime.Loop().Advance(1);
             reported.clear();
             view.SetSizeDelta({400, 800});
         },
         200},
        {"unrestricted content out of bounds made elastic",
         [&] {
             // Unrestricted movement lets the content rest at -100, so only the change of movement
             // type is left to wake the view.
             scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
             content->SetAnchoredPosition({0, -100});
             runtime.Loop().Advance(1);
             reported.clear();
             scroll->movementType = engine::ScrollRect::MovementType::Elastic;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the previous case left. The loop then runs so that the view comes to rest,
        // and the reports are cleared last, so that neither the reset nor its settling passes for
        // an answer to the change.
        scroll->movementType = engine::ScrollRect::MovementType::Elastic;
        view.SetSizeDelta({400, 400});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        runtime.Loop().Advance(1);
        reported.clear();
        c.change();
        runtime.Loop().Advance(3);
        EXPECT_NEAR(content->anchoredPosition().y, c.settlesAt, 0.5f);
        EXPECT_FALSE(reported.empty());
    }

    // Given a velocity while resting, it glides.
    content->SetAnchoredPosition({0, 300});
    runtime.Loop().Advance(1);
    // 300 lies within 0..600, so no spring pulls at the content and only this velocity can move
    // it.
    scroll->velocity = {0, 200};
    runtime.Loop().RunFrame();
    EXPECT_GT(content->anchoredPosition().y, 300);
}

}  // namespace
