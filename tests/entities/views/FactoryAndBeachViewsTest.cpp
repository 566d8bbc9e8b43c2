/*
 * Drives the factory and beach views, the collision hook and the looping decorations, and reads
 * the calls their animators recorded. The factory tests share a fixture that builds one view and
 * moves a simulated clock by hand, so a delayed step is checked just before and just after it is
 * due. The other tests set up a runtime of their own where they need game objects. Recorded calls
 * pile up, so a test that counts them clears them first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Physics2D.h"
#include "engine/ui/SkeletonAnimation.h"
#include "entities/views/QuencholaBeachControl.h"
#include "entities/views/GlimberryFunnelControl.h"
#include "entities/views/QuencholaBlender.h"
#include "entities/views/QuencholaFactoryControl.h"
#include "entities/views/QuencholaWaterControl.h"
#include "entities/views/ShipProducts.h"
#include "entities/views/CashLauncher.h"
#include "entities/views/TargetCollision.h"
#include "ui/views/localisation/DynamicText.h"
#include "ui/views/widgets/PrincipalSkinner.h"

namespace game::testing {
namespace {

using engine::Animator;
using Skin = WorldControlTypes::Skin;

// The factory view as the chain scene's builder makes it, on its own.
class FactoryViewsTest : public ::testing::Test {
protected:
    // The view is built on a bare root object, and the clock then moves a little so that the loop
    // has run once before a test looks at the parts.
    void SetUp() override {
        engine::GameObject* root = engine::GameObject::Create("Factory");
        view = QuencholaFactoryControl::Build(*root);
        Advance(0.05);
    }
    void Advance(double seconds) { runtime.Loop().Advance(seconds); }
    // Maps 0, 1 and 2 to the three separately named streams so that tests can loop over them. The
    // index is not checked, so it must stay in that range.
    Animator& Stream(int i) const {
        GlimberryStreamControl& s = *view->funnel->streamControl.get();
        const engine::WeakRef<engine::GameObject>* streams[] = {&s.stream1, &s.stream2, &s.stream3};
        return *(*streams[i])->GetComponent<Animator>();
    }
    Animator& Blender() const { return *view->blender->blenderAnimator.get(); }
    Animator& Output() const { return *view->blender->quencholaOutAnimator.get(); }

    engine::Runtime runtime;
    QuencholaFactoryControl* view = nullptr;
};

TEST_F(FactoryViewsTest, TheMixingSequenceFeedsThenMixesThenPoursOnTheClock) {
    struct Case {
        float d;
    };
    // Two durations show that the steps scale with D. At D = 2 the feeds run from 0 to 0.6 s, the
    // blender starts at 0.6 s and the pour at 1.6 s.
    for (const Case c : {Case{2.0f}, Case{3.0f}}) {
        SCOPED_TRACE(c.d);
        // The second round runs on the same view, so calls left from the first would spoil the
        // exact counts below.
        for (int i = 0; i < 3; ++i) Stream(i).ClearCalls();
        Blender().ClearCalls();
        Output().ClearCalls();
        view->water->waterOutAnimator->ClearCalls();
        view->DoMixingAnimation(c.d);
        // The feeds at once, for 0.3 D; the streams a sixth of their clip apart.
        const char* starts[] = {"Play glimberry_stream 0 0", "Play glimberry_stream 0 -0.16666667",
                                "Play glimberry_stream 0 -0.33333334"};
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(Stream(i).Calls().size(), 2u);
            EXPECT_EQ(Stream(i).Calls()[1], starts[i]);
            // A speed of 1 / (0.3 * 2) = 1.6667 squeezes one second of clip into the 0.6 s of the
            // feed.
            EXPECT_NEAR(Stream(i).speed(), 1.0f / (0.3f * c.d), 1e-4);
        }
        EXPECT_EQ(view->water->waterOutAnimator->Calls().back(), "Play FloatingAnimation");
        EXPECT_NEAR(view->water->waterOutAnimator->speed(), 1.0f / (0.3f * c.d), 1e-4);
        EXPECT_TRUE(Blender().Calls().empty());

        // The checks stand 0.02 s on either side of the due time: at D = 2 nothing has happened at
        // 0.58 s, and the blender runs at 0.62 s.
        Advance(0.3 * c.d - 0.02);
        EXPECT_TRUE(Blender().Calls().empty()) << "the blender waits for the feeds";
        Advance(0.04);
        // Of the three calls the trigger is the last, so the parameters are in place when the
        // mixing state begins. At D = 2 the speed is 4.6667 / 1.4 = 3.3334.
        ASSERT_EQ(Blender().Calls().size(), 3u);
        EXPECT_EQ(Blender().Calls()[2], "SetTrigger startMixing");
        EXPECT_NEAR(Blender().GetFloat("speed"), 4.6667f / (0.7f * c.d), 1e-4);
        EXPECT_EQ(Blender().CurrentStateName(), "mixing");

        // The clock stands at 0.3 D + 0.02, so this step reaches 0.8 D - 0.02, just before the
        // pour is due, and the next one passes it.
        Advance(0.5 * c.d - 0.04);
        EXPECT_TRUE(Output().Calls().empty());
        Advance(0.04);
        EXPECT_EQ(Output().Calls().back(), "Play QuencholaOut");
        EXPECT_NEAR(Output().speed(), 1.0f / (0.3f * c.d), 1e-4);
        // Lets the pour run out before the next round. It starts at 0.8 D and lasts 0.3 D, while
        // the clock now reaches 1.3 D.
        Advance(0.5 * c.d);
    }
}

TEST_F(FactoryViewsTest, ASequenceInFlightEndsQuietlyWithTheView) {
    engine::WeakRef<QuencholaFactoryControl> ref = view;
    view->DoMixingAnimation(2.0f);
    ASSERT_EQ(view->RunningCoroutines(), 1);
    // The view goes while its coroutine still waits. Three seconds are longer than the whole
    // two-second sequence, so a step that outlived the view would come due here and touch a
    // destroyed object.
    engine::GameObject::Destroy(&view->gameObject());
    Advance(3.0);
    EXPECT_FALSE(ref);
}

TEST_F(FactoryViewsTest, TheConveyorAndTheTruckLastTheirStepsAndZeroStepsPlayAtClipSpeed) {
    struct Case {
        float seconds, conveyor, truck;
    };
    // Both speeds are a fixed length divided by the step time: for 1.9 s the belt gets 7.3333 /
    // 1.9 = 3.8596 and the truck 3 / 1.9 = 1.5789. Zero seconds would divide by zero, so speed 1
    // is expected instead.
    for (const Case c : {Case{3.0f, 7.333333f / 3.0f, 1.0f}, Case{1.9f, 7.333333f / 1.9f, 3.0f / 1.9f},
                         Case{0.0f, 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.seconds);
        view->DoFillingAnimation(c.seconds);
        view->DoTruckAnimation(c.seconds);
        ShipProducts& s = *view->shipping.get();
        EXPECT_NEAR(s.conveyorBeltAnimation->speed(), c.conveyor, 1e-4);
        EXPECT_EQ(s.conveyorBeltAnimation->Calls().back(), "Play ConveyorAnimation 0 0");
        EXPECT_NEAR(s.truckAnimator->speed(), c.truck, 1e-4);
        EXPECT_EQ(s.truckAnimator->Calls().back(), "Play truck_driving 0 0");
        // Every batch and every trip runs its clip from the start, not just the first one.
        EXPECT_EQ(s.conveyorBeltAnimation->GetCurrentAnimatorStateInfo().normalizedTime, 0);
        EXPECT_EQ(s.truckAnimator->GetCurrentAnimatorStateInfo().normalizedTime, 0);
        // Moves both clips on, so that the zero time checked in the next round proves a restart.
        Advance(5);
    }
}

TEST_F(FactoryViewsTest, EachSaleRaisesACashPopUpThatGoesAwayAfterItsAnimation) {
    CollectingContainer& collecting = *view->shipping->collectingContainer.get();
    // Switched off beforehand to show that a sale switches the container on by itself.
    collecting.gameObject().SetActive(false);
    view->DoCollectingAnimation("+30");
    Advance(0.5);
    view->DoCollectingAnimation("+1.2K");
    EXPECT_TRUE(collecting.gameObject().activeSelf());
    engine::GameObject& popUps = *collecting.container.get();
    ASSERT_EQ(popUps.ChildCount(), 2u);
    const char* texts[] = {"+30", "+1.2K"};
    for (size_t i = 0; i < 2; ++i) {
        auto* popUp = popUps.GetChild(i)->GetComponent<CollectingAnimationControl>();
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->collectingText->text, texts[i]);
        EXPECT_NEAR(popUp->transform().Position().y, collecting.transform().Position().y, 1e-5);
    }
    // Its animation's second and half a second more.
    Advance(1.1);
    // The first pop-up rose at 0 s and is due to go at 1.5 s, the second at 0.5 s and 2.0 s. The
    // clock is at 1.6 s here, so one is left, and at 2.1 s there is none.
    EXPECT_EQ(popUps.ChildCount(), 1u);
    Advance(0.5);
    EXPECT_EQ(popUps.ChildCount(), 0u);
}

TEST_F(FactoryViewsTest, TheSkinReachesEverySkinnerAndTheBlender) {
    view->InitSkin(Skin::QuencholaOrange);
    EXPECT_EQ(view->GetSkin(), Skin::QuencholaOrange);
    std::vector<PrincipalSkinnerBase*> skinners = {view->outputIconSkinner.get(), view->conveyorSkinner.get(),
                                                   view->graffitiSkinner.get(), view->blender->pipeSkinner.get()};
    for (const auto& s : view->funnel->streamControl->streamSkinners) skinners.push_back(s.get());
    // Four single skinners and three from the streams. The count also guards against an empty
    // stream list, which the loop would pass without checking.
    ASSERT_EQ(skinners.size(), 7u);
    for (PrincipalSkinnerBase* s : skinners) {
        ASSERT_NE(s, nullptr);
        // The static_cast has no check at run time, so it holds only while each of these skinners
        // is a PrincipalSkinner. QuencholaOrange is expected as id 3.
        EXPECT_EQ(static_cast<PrincipalSkinner*>(s)->currentSkinId, 3) << s->gameObject().name();
    }
    EXPECT_EQ(view->inputCountSkinner->currentSkinId, 3);
    EXPECT_EQ(Blender().GetInteger("glimberryFruitId"), 3);
    view->DoMixingAnimation(1.0f);
    Advance(0.35);
    // With D = 1 the feeds end at 0.3 s, so at 0.35 s the blender has just made its three calls.
    // Third from the end is the first of them: the fruit id is sent again with each mix.
    EXPECT_EQ(Blender().Calls()[Blender().Calls().size() - 3], "SetInteger glimberryFruitId 3");
}

// The pointer positions lie 0.5 above the origin of their part, and the mixer's x is unchanged.
TEST_F(FactoryViewsTest, ThePointerPositionsAreThePartsTopsAndThePumpPlaysItsFigureOnce) {
    const engine::Vector3 mixer = view->blender->transform().Position();
    EXPECT_NEAR(view->GetMixerPosition().y, mixer.y + 0.5f, 1e-5);
    EXPECT_NEAR(view->GetMixerPosition().x, mixer.x, 1e-5);
    EXPECT_NEAR(view->GetFruitFeederPosition().y, view->funnel->transform().Position().y + 0.5f, 1e-5);
    EXPECT_NEAR(view->GetWaterFeederPosition().y, view->water->waterFeeder->transform().Position().y + 0.5f, 1e-5);
    view->DoPumpAnimation();
    EXPECT_EQ(view->water->pumpInSkeletonAnimation->Calls().back(), "SetAnimation 0 animation once");
}

// A missing animator must end in a log line instead of a null access.
TEST_F(FactoryViewsTest, APourWithoutItsAnimatorOnlyLogs) {
    engine::LogCapture log;
    view->blender->quencholaOutAnimator = nullptr;
    view->blender->DoQuencholaOutAnimation(1.0f);
    EXPECT_TRUE(log.Contains("POTENTIAL ERROR"));
}

TEST(BeachViewsTest, TheChipCounterShowsAtLeastThreeDigits) {
    struct Case {
        int64_t chips;
        const char* shown;
    };
    // Padding fills up to three digits and longer numbers are not cut: 7 gives "007", 1234 stays
    // as it is. The last case does not fit into 32 bits, so a narrower counter would fail.
    for (const Case c : {Case{0, "000"}, Case{7, "007"}, Case{42, "042"}, Case{999, "999"}, Case{1234, "1234"},
                         Case{10000000000, "10000000000"}}) {
        EXPECT_EQ(QuencholaBeachControl::ChipCounterText(c.chips), c.shown);
    }
}

TEST(BeachViewsTest, TheSkinDressesTheBeachPeopleAndTheTable) {
    engine::Runtime runtime;
    auto* beach = QuencholaBeachControl::Build(*engine::GameObject::Create("Beach"));
    beach->InitSkin(Skin::QuencholaCherry);
    for (const auto* s : {&beach->beachBoySkinner, &beach->beachGirlSkinner, &beach->beachTableSkinner}) {
        // Checked before the dereference, so a skinner that Build left unset fails the test
        // instead of crashing it.
        ASSERT_TRUE(*s);
        EXPECT_EQ((*s)->currentSkinId, 1);
    }
}

TEST(CollisionHooksTest, TheThirdFruitOnATargetShowsTheFinishAndEverythingThatHitsDisappears) {
    engine::Runtime runtime;
    engine::LogCapture log;
    engine::GameObject* target = engine::GameObject::Create("Target");
    auto* targetCollider = target->AddComponent<engine::BoxCollider2D>();
    auto* hook = target->AddComponent<TargetCollision>();
    engine::GameObject* finish = engine::GameObject::Create("Finish");
    finish->SetActive(false);
    hook->FinishStuff = finish;
    // Makes an object and reports its contact with the target directly, without simulating
    // movement. The GlimberryCollision component is what makes it a fruit; the name plays no part
    // in the checks.
    auto thrown = [&](bool fruit) {
        engine::GameObject* o = engine::GameObject::Create(fruit ? "Glimberry" : "Stone");
        auto* collider = o->AddComponent<engine::BoxCollider2D>();
        if (fruit) o->AddComponent<GlimberryCollision>();
        engine::Physics2D::NotifyContact(*collider, *targetCollider);
        return o;
    };
    struct Case {
        bool fruit;
        int32_t hits;
        bool finished;
    };
    // The rows build on each other, because the hook keeps its count. The stone in the second row
    // disappears too but leaves the count at 1, so the finish comes with the fourth object, which
    // is the third fruit.
    for (const Case c : {Case{true, 1, false}, Case{false, 1, false}, Case{true, 2, false}, Case{true, 3, true}}) {
        engine::GameObject* o = thrown(c.fruit);
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(hook->glimberrys, c.hits);
        EXPECT_EQ(finish->activeSelf(), c.finished);
    }
    // Three fruits, three log lines: the stone writes none.
    EXPECT_EQ(log.Count("GLIMBERRY COLLISION"), 3);
    EXPECT_TRUE(target->activeSelf());
}

TEST(LoopingDecorationsTest, EachCopyStartsAtARandomPointOfItsLoop) {
    engine::Runtime runtime;
    // A fixed seed gives the same start points on each run, so the comparison at the end cannot
    // fail by chance.
    engine::Random::SetCurrent(std::make_unique<engine::Random>(7));
    // The tag carries just the type of the component to add. It is a null pointer and is not
    // dereferenced.
    auto make = [](auto* tag, const char* state) {
        using T = std::remove_pointer_t<decltype(tag)>;
        engine::GameObject* o = engine::GameObject::Create(state);
        // The object stays off until the animator has its state and the component its animator. No
        // frame runs in this test, so the Play read below comes from switching it on.
        o->SetActive(false);
        auto* animator = o->AddComponent<Animator>();
        animator->AddState(state, 2.0f, 0, true);
        o->AddComponent<T>()->animator = animator;
        o->SetActive(true);
        return animator;
    };
    std::vector<float> starts;
    for (Animator* a : {make(static_cast<CashLauncher*>(nullptr), CashLauncher::STATE),
                        make(static_cast<CashLauncher*>(nullptr), CashLauncher::STATE),
                        make(static_cast<RocketLauncher*>(nullptr), RocketLauncher::STATE)}) {
        const std::string& play = a->Calls().back();
        const std::string prefix = "Play " + a->CurrentStateName() + " 0 ";
        // The call must begin with the prefix, and what follows is the start point: "Play X 0
        // 0.25" would give 0.25.
        ASSERT_EQ(play.rfind(prefix, 0), 0u) << play;
        starts.push_back(std::stof(play.substr(prefix.size())));
        EXPECT_GE(starts.back(), 0.0f);
        EXPECT_LE(starts.back(), 10.0f);
    }
    EXPECT_NE(starts[0], starts[1]) << "copies run out of phase";
    engine::Random::SetCurrent(nullptr);
}

}  // namespace
}  // namespace game::testing
