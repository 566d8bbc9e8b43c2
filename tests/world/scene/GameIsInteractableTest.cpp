/*
 * Steps a gate through six simulated seconds and checks when it opens: on the animation signal, or
 * after about three seconds when the signal is missing or later. It must emit once and let go of
 * its animator.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "world/scene/GameIsInteractable.h"

namespace game {
namespace {

struct GateCase {
    const char* name;
    double signalAfter;  // < 0: the intro never signals
    double interactableAfter;
};

TEST(GameIsInteractableTest, OpensOnceOnTheIntroSignalOrAfterThreeSeconds) {
    const GateCase cases[] = {{"signal first", 1.0, 1.0}, {"never signals", -1.0, 3.0}, {"signal too late", 4.0, 3.0}};
    for (const GateCase& c : cases) {
        engine::Runtime runtime;
        engine::GameObject* object = engine::GameObject::Create("Intro");
        auto* animator = object->AddComponent<engine::Animator>();
        auto* gate = object->AddComponent<GameIsInteractable>();
        gate->animator = animator;
        int opened = 0;
        double openedAt = -1;
        double now = 0;
        auto sub = gate->IsInteractableAsObservable().Subscribe([&](const bool&) {
            ++opened;
            openedAt = now;
        });
        gate->TriggerAnimatorStateChange();
        for (int step = 0; step < 60; ++step) {
            // The small slack absorbs rounding in the summed clock, so a signal due at 1.0 is not
            // a step late.
            if (c.signalAfter >= 0 && now >= c.signalAfter - 1e-9 && !gate->animationTrigger.IsCompleted())
                gate->TriggerAnimationStart();
            runtime.Loop().Advance(0.1);
            now += 0.1;
        }
        EXPECT_EQ(opened, 1) << c.name;
        // The clock is raised after Advance, so an opening between 2.9 and 3.0 is recorded as 2.9;
        // the tolerance covers that step.
        EXPECT_NEAR(openedAt, c.interactableAfter, 0.15) << c.name;
        EXPECT_EQ(gate->animator, nullptr) << c.name;
        // A late subscriber hears at once.
        int late = 0;
        auto lateSub = gate->IsInteractableAsObservable().Subscribe([&](const bool&) { ++late; });
        EXPECT_EQ(late, 1) << c.name;
    }
}

}  // namespace
}  // namespace game
