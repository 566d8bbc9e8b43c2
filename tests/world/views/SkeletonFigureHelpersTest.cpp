/*
 * Runs small scenes frame by frame to check two helpers for skeleton figures: one that halts an
 * animation while the camera does not see the figure, and one that raises an event when the figure
 * comes into view. Tests move a figure or its parent along y, run some frames, and then read the
 * track time, the running flag or a counter. The fixture's runtime must exist before objects are
 * created.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Runtime.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SkeletonAnimation.h"
#include "world/views/AnimationPerformanceFix.h"
#include "world/views/SpineAnimationCallback.h"

using engine::GameObject;

namespace {

class SkeletonFigureHelpersTest : public ::testing::Test {
protected:
    SkeletonFigureHelpersTest() {
        cameraObject = GameObject::Create("camera");
        cameraObject->transform().localPosition = {0, 0, -10};
        cameraObject->AddComponent<engine::Camera>();
    }
    // A one-unit figure at the height given; the camera sees from -5 to 5.
    engine::SkeletonAnimation* Figure(float y, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create("figure", parent);
        o->transform().localPosition = {0, y, 0};
        auto* skeleton = o->AddComponent<engine::SkeletonAnimation>();
        // TrackTime reads track 0, so the animation has to be set here before a test asks for its
        // time.
        skeleton->SetAnimation(0, "walk", true);
        return skeleton;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Loop().RunFrame();
    }
    static double TrackTime(engine::SkeletonAnimation* s) { return s->GetCurrent(0)->trackTime; }

    engine::Runtime runtime{0.25};
    GameObject* cameraObject;
};

TEST_F(SkeletonFigureHelpersTest, AFigureAnimatesOnlyWhileTheCameraSeesIt) {
    engine::SkeletonAnimation* seen = Figure(0);
    engine::SkeletonAnimation* away = Figure(20);
    // Reset is called by hand here, whereas the holder test assigns the skeleton itself.
    for (auto* s : {seen, away}) s->gameObject().AddComponent<game::AnimationPerformanceFix>()->Reset();
    Frames(4);
    EXPECT_GT(TrackTime(seen), 0.5);
    EXPECT_EQ(TrackTime(away), 0);

    // Into view, and out again: it goes on from where it stood, and stops once it is gone.
    away->transform().localPosition = {0, 1, 0};
    Frames(4);
    const double shown = TrackTime(away);
    EXPECT_GT(shown, 0.5);
    away->transform().localPosition = {0, -30, 0};
    Frames(4);
    // The frame that notices the move may still advance the animation by one 0.25 step. If it
    // showed 1.0, up to 1.25 is accepted; 1e-9 covers rounding.
    EXPECT_LE(TrackTime(away), shown + 0.25 + 1e-9);
    const double stopped = TrackTime(away);
    Frames(4);
    EXPECT_EQ(TrackTime(away), stopped);
}

TEST_F(SkeletonFigureHelpersTest, AHolderWithoutARendererFollowsItsFirstChildRenderer) {
    // The holder has no renderer of its own. Moving it from 20 to 0 carries the child along, whose
    // local position stays 0.
    GameObject* holder = GameObject::Create("holder");
    holder->transform().localPosition = {0, 20, 0};
    engine::SkeletonAnimation* body = Figure(0, holder);
    auto* fix = holder->AddComponent<game::AnimationPerformanceFix>();
    fix->skeletonAnimation = body;
    Frames(2);
    EXPECT_EQ(fix->gfxRenderer.get(), body);
    EXPECT_FALSE(body->animationRunning());
    holder->transform().localPosition = {0, 0, 0};
    Frames(2);
    EXPECT_TRUE(body->animationRunning());
    EXPECT_GT(TrackTime(body), 0);
}

TEST_F(SkeletonFigureHelpersTest, TheVisibleEventIsRaisedAtStartAndEachTimeTheFigureComesIntoView) {
    engine::SkeletonAnimation* figure = Figure(20);
    auto* callback = figure->gameObject().AddComponent<game::SpineAnimationCallback>();
    ASSERT_NE(callback->visibleEvent, nullptr);
    int raised = 0;
    // Added before the first frame, so the raise at start is counted although the figure stands
    // out of view at 20. Two trips into view then bring the count to 3; leaving adds nothing.
    callback->visibleEvent->AddListener([&raised] { ++raised; });
    Frames(2);
    EXPECT_EQ(raised, 1);
    for (int i = 0; i < 2; ++i) {
        figure->transform().localPosition = {0, 0, 0};
        Frames(2);
        figure->transform().localPosition = {0, 20, 0};
        Frames(2);
    }
    EXPECT_EQ(raised, 3);
    // An event set by the scene is kept.
    auto wired = std::make_shared<engine::UiEvent<>>();
    GameObject* other = GameObject::Create("other");
    // Keeping the object inactive lets the event be assigned before the component starts;
    // activation must then leave that same event in place.
    other->SetActive(false);
    auto* second = other->AddComponent<game::SpineAnimationCallback>();
    second->visibleEvent = wired;
    other->SetActive(true);
    EXPECT_EQ(second->visibleEvent, wired);
}

}  // namespace
