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
        return Image(name, parent, {100, 100}, at)->gameObject().AddComponent<engine::Button>();
    }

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
        nested = nestedBack->gameObject().AddComponent<engine::Canvas>();
        Image("n1", &nestedBack->gameObject(), {100, 100}, {0, 0});
        b1 = Image("b1", &b->gameObject(), {100, 100}, {-30, 0});
        engine::Image* view = Image("view", &b->gameObject(), {120, 120}, {-100, 0});
        scroll = view->gameObject().AddComponent<engine::ScrollRect>();
        content = GameObject::Create("content", &view->gameObject());
        item = Image("item", content, {300, 100}, {0, 0});
        scroll->content = &engine::RectTransform::Of(*content);
    }
};

// What every hit test over a row of points finds, topmost first.
std::vector<std::vector<std::string>> HitsAcross() {
    std::vector<std::vector<std::string>> rows;
    for (float dx = -240; dx <= 240; dx += 30) {
        std::vector<std::string> row;
        for (const engine::RaycastResult& hit : EventSystem::RaycastAll({540 + dx, 960})) {
            row.push_back(hit.gameObject->name());
        }
        const engine::RaycastResult top = EventSystem::Raycast({540 + dx, 960});
        row.push_back("top:" + (top.isValid() ? top.gameObject->name() : std::string("-")));
        rows.push_back(std::move(row));
    }
    return rows;
}

struct Change {
    const char* what;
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
             s.nested->overrideSorting = true;
             s.nested->sortingOrder = 5;
         }}},
        {"nested canvas disabled and enabled again",
         {[](HitScene& s) { s.nested->SetEnabled(false); }, [](HitScene& s) { s.nested->SetEnabled(true); }}},
        {"canvas that sorts on its own added on a button",
         {[](HitScene& s) {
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
        engine::Runtime runtime;
        HitScene scene;
        std::vector<std::vector<std::string>> before = HitsAcross();
        for (size_t step = 0; step < change.steps.size(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            change.steps[step](scene);
            const std::vector<std::vector<std::string>> kept = HitsAcross();
            EventSystem::ForgetHitTargets();
            EXPECT_EQ(kept, HitsAcross());
            // Each change but the group's interactable flag moves some hit; the ones undone come back.
            if (std::string(change.what) != "group made non-interactable") {
                EXPECT_NE(kept, before);
            }
            before = kept;
        }
    }
}

// Gives way under the finger: the press hides it.
class GivesWay : public engine::Component, public engine::PointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override { gameObject().SetActive(false); }
};

TEST(HitTargetsTest, SameHitsLastUntilAHandlerRuns) {
    engine::Runtime runtime;
    HitScene scene;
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
        EXPECT_EQ(topName(), "b1");
        scene.b1->raycastTarget = false;
        EXPECT_EQ(topName(), "b1");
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
        EventSystem::PointerDown(point);
        EXPECT_EQ(topName(), "a1");
        EventSystem::PointerUp(point);
    }
    EXPECT_EQ(topName(), "a1");
}

}  // namespace
