/*
 * Checks that a released drag leaves a strip of three pages resting on a whole page. Each case
 * builds its own runtime, camera and pages, measures how wide a page is on screen, and plays one
 * drag through the begin, drag and end calls in that order. Once time has been advanced for the
 * snap, the content's position and the reported page number must agree.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/ui/Camera.h"
#include "ui/views/hud/SceneScrolling.h"

namespace game {
namespace {

// Three pages two world units apart; a drag of `dragPages` page widths to the left, then release.
TEST(ScrollSnapTest, AReleaseSnapsToTheNearestPageWithinItsPages) {
    struct Case {
        const char* name;
        float dragPages;
        int32_t page;
    };
    // Pages count from 1 and the strip starts at page 1: 1 + 1.2 = 2.2 snaps to 2, 1 + 3.5 = 4.5
    // is held at 3, and 1 - 0.8 = 0.2 is held at 1.
    const Case cases[] = {{"a little past the middle page", 1.2f, 2}, {"beyond the last page", 3.5f, 3},
                          {"back past the first page", -0.8f, 1}};
    for (const Case& c : cases) {
        engine::Runtime runtime;
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform().SetPosition({0, 0, -100});
        engine::GameObject* content = engine::GameObject::Create("Pages");
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* page = engine::GameObject::Create("Page");
            page->SetParent(content, false);
            page->transform().SetPosition({2.0f * static_cast<float>(i), 0, 0});
        }
        auto* snap = content->AddComponent<ScrollSnap>();
        snap->content = content;
        runtime.Loop().RunFrame();
        // Pointer positions are in screen units but the pages lie in world units, so one page step
        // is projected to get the scale.
        const float pageWidth = camera->WorldToScreenPoint({2, 0, 0}).x - camera->WorldToScreenPoint({0, 0, 0}).x;

        engine::PointerEventData data;
        data.pressPosition = {500, 500};
        data.position = data.pressPosition;
        snap->OnBeginDrag(data);
        data.position = {500 - c.dragPages * pageWidth, 500};
        snap->OnDrag(data);
        snap->OnEndDrag(data);
        runtime.Loop().Advance(0.6);
        EXPECT_NEAR(content->transform().Position().x, -2.0f * static_cast<float>(c.page - 1), 1e-3f) << c.name;
        EXPECT_EQ(snap->getPageNumber(), c.page) << c.name;
    }
}

}  // namespace
}  // namespace game
