/*
 * Checks how a farm floor and its pump cave show the state they are given: build mode, floor
 * number, fruit stock, farmers and badges. The fixture instantiates both views, runs one frame and
 * puts the floor into BuildupBasic, from which the tests start. They then call the setters and
 * read active flags, texts and the calls recorded by the animators. Steps that end or start late
 * are tested by moving the simulated clock. Farmers are plain pointers into the floor's objects,
 * so a list must be fetched again once farmers are added or removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/values/EnumNames.h"
#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "entities/views/FarmingContainerAnimationController.h"
#include "entities/views/QuencholaFarmBackground.h"
#include "entities/views/QuencholaFarmControl.h"
#include "entities/views/QuencholaFarmer.h"
#include "entities/views/QuencholaFarmerAnimation.h"
#include "entities/views/QuencholaFarmerCollection.h"
#include "entities/views/QuencholaPumpControl.h"
#include "ui/views/hud/NotificationBar.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/BaseSortingOrder.h"
#include "ui/views/widgets/PrefabSource.h"

namespace game::testing {
namespace {

using Mode = BuildControl::BuildMode;
using Skin = WorldControlTypes::Skin;
using Event = FarmingContainerAnimationController::AnimationEvent;

// Lets T build its objects on a prefab root and returns the component found on the instantiated
// copy. The pointer does not own anything; it is good for as long as the game object lives.
template <class T>
T* Make(const char* name) {
    engine::GameObject* o = engine::GameObject::Instantiate(PrefabSource::Make(name, [](engine::GameObject& root) { T::Build(root); }));
    return o->GetComponent<T>();
}

// Reads the object's own switch, not whether its parents are on as well.
bool On(const engine::WeakRef<engine::GameObject>& o) { return o->activeSelf(); }

class FloorViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        floor = Make<QuencholaFarmControl>("Floor");
        cave = Make<QuencholaPumpControl>("Cave");
        // One frame runs between making the views and setting the mode, so the mode is applied to
        // views that have been through the loop once.
        Frame();
        floor->SetFloorMode(Mode::BuildupBasic);
    }
    void Frame() { runtime.Loop().RunFrame(); }
    void Advance(double seconds) { runtime.Loop().Advance(seconds); }
    QuencholaFarmerCollection& Farmers() { return *floor->farmerCollection.get(); }
    // The first farmer stands outside the container, the copies are its children in order. So the
    // place in this list equals the farmerIndex, which the tests rely on.
    std::vector<QuencholaFarmer*> AllFarmers() {
        std::vector<QuencholaFarmer*> all{Farmers().initialQuencholaFarmer.get()};
        engine::GameObject* container = Farmers().farmersContainer.get();
        for (size_t i = 0; i < container->ChildCount(); ++i) all.push_back(container->GetChild(i)->GetComponent<QuencholaFarmer>());
        return all;
    }
    static engine::Animator& Path(QuencholaFarmer* f) { return *f->farmerPathAnimator.get(); }

    engine::Runtime runtime;
    QuencholaFarmControl* floor = nullptr;
    QuencholaPumpControl* cave = nullptr;
};

TEST_F(FloorViewTest, EachBuildModeShowsItsFloorAndCaveLook) {
    // The switches of one view in a single value, so that one comparison covers all four and a
    // look with two bodies on at once cannot pass unseen. The panel is the object of the build
    // control.
    struct Look {
        bool add, basic, barrier, panel;
        bool operator==(const Look&) const = default;
    };
    constexpr Look built{false, true, false, true};
    // Floor and cave differ in two modes. OnlyBarrier leaves the cave's last look alone, and
    // Barrier shows the cave's panel without its barrier object, which appears from
    // BarrierInRemovement on.
    const struct {
        Mode mode;
        Look floor, cave;  // the built look where the mode leaves the last one
    } cases[] = {
        {Mode::NotExisting, {false, false, false, false}, {false, false, false, false}},
        {Mode::OnlyLandscape, {true, false, false, false}, {true, false, false, false}},
        {Mode::OnlyBarrier, {false, false, true, false}, built},
        {Mode::Barrier, {false, false, true, true}, {false, false, false, true}},
        {Mode::BarrierInRemovement, {false, false, true, true}, {false, false, true, true}},
        {Mode::BarrierCompleted, {false, false, true, true}, {false, false, true, true}},
        {Mode::ReadyToBuild, {true, false, false, true}, {true, false, false, true}},
        {Mode::ReadyToBuildForFree, {true, false, false, true}, {true, false, false, true}},
        {Mode::BuildupBasic, built, built},
        {Mode::BuildupFurther, built, built},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumToString(c.mode));
        // Going back to the built look first makes the rows independent of their order. It also
        // gives OnlyBarrier a known look to leave in place on the cave.
        floor->SetFloorMode(Mode::BuildupBasic);
        floor->SetFloorMode(c.mode);
        EXPECT_EQ(floor->floorMode, c.mode);
        EXPECT_EQ((Look{On(floor->addFarmObject), On(floor->basicFarmObject), On(floor->barrierFarmObject),
                        floor->buildControl->gameObject().activeSelf()}),
                  c.floor);
        cave->SetCaveMode(Mode::BuildupBasic);
        cave->SetCaveMode(c.mode);
        EXPECT_EQ(cave->caveMode, c.mode);
        EXPECT_EQ((Look{On(cave->addPumpObject), On(cave->basicPumpObject), On(cave->barrierPumpObject),
                        cave->buildControl->gameObject().activeSelf()}),
                  c.cave);
    }
}

TEST_F(FloorViewTest, TheFloorNumberColoursTheBackgroundsAndShowsMoreDecorationsFurtherUp) {
    floor->InitSkin(Skin::QuencholaCherry);
    // Both sizes are asserted because the loops below would pass without a single check on empty
    // lists.
    ASSERT_EQ(floor->glimberrys.size(), 6u);
    ASSERT_EQ(floor->flowers.size(), 4u);
    // The numbers tell how many decorations are on, counted from the front of the list. Floor 3
    // shows glimberrys 0 to 3 and flowers 0 and 1; from floor 7 on all six glimberrys are on and
    // just the flowers still grow in number.
    const struct {
        int32_t number;
        size_t glimberrys, flowers;
    } cases[] = {{1, 2, 1}, {3, 4, 2}, {7, 6, 3}, {12, 6, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.number));
        floor->SetLayerNumber(c.number);
        EXPECT_EQ(floor->layernumberText->TextElement()->text, std::to_string(c.number));
        const engine::Color expected =
            QuencholaFarmBackground::ColorFor(QuencholaFarmBackground::DefaultSkinColors(), c.number, Skin::QuencholaCherry);
        for (const auto* b : {&floor->farmBackgroundRegularMode, &floor->farmBackgroundAddMode, &floor->farmBackgroundBarrierMode}) {
            EXPECT_EQ((*b)->whiteBackground->color, expected);
            // The order rises with the floor, from -249 on floor 1 to -238 on floor 12, so a
            // higher floor's background is drawn over a lower one's.
            EXPECT_EQ((*b)->whiteBackground->sortingOrder, c.number - 250);
        }
        for (size_t i = 0; i < floor->glimberrys.size(); ++i) EXPECT_EQ(On(floor->glimberrys[i]), i < c.glimberrys) << i;
        for (size_t i = 0; i < floor->flowers.size(); ++i) EXPECT_EQ(On(floor->flowers[i]), i < c.flowers) << i;
    }
}

TEST_F(FloorViewTest, TheFruitBoxFollowsTheStockAndEmptiesOverTheLoadingStep) {
    engine::Animator& box = *floor->farmBoxAnimator.get();
    box.ClearCalls();
    // The text shows whole fruits, the flag follows the exact amount: 0.4 reads "0" and still
    // counts as available.
    floor->SetFruitStockText(GigaNumber(0.4));
    EXPECT_EQ(floor->boxText->TextElement()->text, "0");
    EXPECT_EQ(box.Calls(), (std::vector<std::string>{"SetBool fruitsAvailable true"}));
    floor->SetFruitStockText(GigaNumber(5));
    EXPECT_EQ(box.Calls().size(), 1u) << "sent once while positive";

    box.ClearCalls();
    // A step of no length must leave the box alone; its speed would otherwise be a division by
    // zero.
    floor->DoCollectFruitAnimation(0);
    EXPECT_TRUE(box.Calls().empty());
    // The clip is fitted to the step: 1.6667 / 2 = 0.8333. The availability flag is sent again
    // although it was already true, and before collectFruits, so the box is seen full before it
    // empties.
    floor->DoCollectFruitAnimation(2);
    EXPECT_FLOAT_EQ(box.GetFloat("speed"), 1.6667f / 2);
    EXPECT_EQ(box.Calls().size(), 3u);
    EXPECT_EQ(box.Calls()[1], "SetBool fruitsAvailable true");
    EXPECT_EQ(box.Calls()[2], "SetBool collectFruits true");
    // At 1.9 s the two-second step still runs, at 2.1 s the flag has been taken back.
    Advance(1.9);
    EXPECT_TRUE(box.GetBool("collectFruits"));
    Advance(0.2);
    EXPECT_FALSE(box.GetBool("collectFruits"));

    // The floor is destroyed with the reset of a one-second step still pending, and the clock then
    // passes the moment it was due.
    floor->DoCollectFruitAnimation(1);
    engine::GameObject::Destroy(&floor->gameObject());
    Advance(2);  // the reset finds nothing to reset
}

TEST_F(FloorViewTest, FurtherFarmersAreCopiesOfTheFirstOneBehindTheOther) {
    floor->InitSkin(Skin::QuencholaOrange);
    floor->SetFarmerCount(3);
    std::vector<QuencholaFarmer*> farmers = AllFarmers();
    ASSERT_EQ(farmers.size(), 3u);
    // Starts at 1, because the first farmer is the original and not a copy. The sorting orders -30
    // and -60 put each copy behind the one before it.
    for (int32_t i = 1; i < 3; ++i) {
        EXPECT_EQ(farmers[static_cast<size_t>(i)]->farmerIndex, i);
        EXPECT_EQ(farmers[static_cast<size_t>(i)]->sortingOrder->baseSortingOrder, -30 * i);
        EXPECT_TRUE(farmers[static_cast<size_t>(i)]->gameObject().activeSelf());
        // The skin was set before the copies existed, so they must take it over when they are
        // made.
        EXPECT_EQ(farmers[static_cast<size_t>(i)]->animationController->GetSkin(), Skin::QuencholaOrange);
    }
    floor->SetFarmerCount(2);
    ASSERT_EQ(AllFarmers().size(), 2u);
    // Lowering the count to 2 removes the third farmer, so the old farmers[2] must not be used
    // after this. The second one is still the same object, not a new copy.
    EXPECT_EQ(AllFarmers()[1], farmers[1]) << "the last ones go first";
    floor->SetFarmerCount(0);
    EXPECT_EQ(AllFarmers().size(), 1u) << "the first farmer always stays";
    // New copies are numbered by their place again, so the third farmer gets index 2 as before.
    floor->SetFarmerCount(3);
    EXPECT_EQ(AllFarmers()[2]->farmerIndex, 2);
}

TEST_F(FloorViewTest, TheFarmersSetOutOneAfterAnotherWithSpeedsFromTheStepTimes) {
    floor->SetFarmerCount(3);
    // The speeds are reciprocals of the step times: w = 0.5 s gives walking_speed 1 / 0.5 = 2, h =
    // 1 s gives harvest_speed 1, and the two seconds of unloading give unload_speed 0.5.
    floor->DoFarmerHarvestAnimation(4, 2, 2);  // h = 1 s, w = 0.5 s
    std::vector<QuencholaFarmer*> farmers = AllFarmers();
    engine::Animator& first = Path(farmers[0]);
    EXPECT_EQ(first.GetInteger("trees"), 2);
    EXPECT_FLOAT_EQ(first.GetFloat("walking_speed"), 2);
    EXPECT_FLOAT_EQ(first.GetFloat("walk_back_speed"), 1);
    EXPECT_FLOAT_EQ(first.GetFloat("harvest_speed"), 1);
    EXPECT_FLOAT_EQ(first.GetFloat("unload_speed"), 0.5f);
    EXPECT_FLOAT_EQ(farmers[0]->animationController->wakingSpeed, 0.5f);
    EXPECT_FLOAT_EQ(farmers[0]->animationController->unloadSpeed, 2);
    // One row for each moment: at once, after about 0.3 s and after about 0.6 s. The wait is a
    // hair longer than 0.3 s, so the check does not fall exactly on the moment a farmer sets out.
    const bool started[][3] = {{true, false, false}, {true, true, false}, {true, true, true}};
    for (const auto& expected : started) {
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Path(farmers[i]).GetBool("operate"), expected[i]) << i;
        Advance(0.3001);
    }
    EXPECT_FLOAT_EQ(farmers[2]->transform().localPosition.x, 1.0f);
    // A farmer who sets out late still gets the same speeds as the first one.
    EXPECT_FLOAT_EQ(Path(farmers[2]).GetFloat("harvest_speed"), 1);

    floor->StopFarmerHarvestAnimation();
    for (QuencholaFarmer* f : farmers) EXPECT_FALSE(Path(f).GetBool("operate"));
    // Started and stopped in the same moment, while the second and third farmer still wait for
    // their turn. One second is longer than the 0.6 s of the last delay, so a start that was not
    // cancelled would show.
    floor->DoFarmerHarvestAnimation(4, 2, 2);
    floor->StopFarmerHarvestAnimation();
    Advance(1);
    for (QuencholaFarmer* f : farmers) EXPECT_FALSE(Path(f).GetBool("operate")) << "stopped farmers do not set out late";
}

TEST_F(FloorViewTest, AFloorWithoutTreesLeavesItsFarmersWhereTheyAre) {
    floor->SetFarmerCount(2);
    // Cleared first, so that even a repeated or harmless call would show below. With zero trees no
    // speed may be worked out and no parameter sent.
    for (QuencholaFarmer* f : AllFarmers()) Path(f).ClearCalls();
    floor->DoFarmerHarvestAnimation(4, 2, 0);
    Advance(1);
    for (QuencholaFarmer* f : AllFarmers()) EXPECT_TRUE(Path(f).Calls().empty());
}

TEST_F(FloorViewTest, EachFigureEventPlaysItsStateAtItsSpeed) {
    FarmingContainerAnimationController& figure = *AllFarmers()[0]->animationController.get();
    figure.wakingSpeed = 0.25f;
    figure.unloadSpeed = 4;
    // Walking events play at 2, standing and harvesting at 1, and unloading at 0.25 with the two
    // values set above. WALK_TO_NEXT_TREE and WALKING_BACK share one state.
    const struct {
        Event event;
        const char* speed;
        const char* state;
    } cases[] = {
        {Event::IDLE, "1", "FarmerIdle"},
        {Event::START_WALKING, "2", "FarmerWalkEmpty"},
        {Event::START_HARVEST, "1", "FruitFallWheelbarrowEmpty"},
        {Event::WALK_TO_NEXT_TREE, "2", "FarmerWalk"},
        {Event::CONTINUE_HARVEST, "1", "FruitFallWheelbarrow"},
        {Event::WALKING_BACK, "2", "FarmerWalk"},
        {Event::UNLOADING, "0.25", "FarmerUnloading"},
    };
    engine::Animator& animator = *figure.farmerAnimator.get();
    for (const auto& c : cases) {
        animator.ClearCalls();
        figure.TriggerEvent(c.event);
        // The whole list is compared, which also fixes the order: the speed is set before the
        // state is played, and nothing else is sent.
        EXPECT_EQ(animator.Calls(), (std::vector<std::string>{std::string("speed ") + c.speed, std::string("Play ") + c.state}))
            << EnumToString(c.event);
        EXPECT_EQ(animator.CurrentStateName(), c.state);
    }
}

TEST_F(FloorViewTest, TheSkeletalFarmerPlaysTheNamedAnimationAndCarriesTheBoxOnlyToTheUnloading) {
    auto* figure = AllFarmers()[0]->gameObject().GetComponentInChildren<QuencholaFarmerAnimation>();
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->isActivated);
    // The figure needs one more frame after SetUp before it is activated, and its box is hidden
    // from then on until a transport begins.
    Frame();
    ASSERT_TRUE(figure->isActivated);
    EXPECT_FALSE(figure->glimberryBox->activeSelf());
    engine::SkeletonAnimation& skeleton = *figure->skeletonAnimation.get();
    figure->SetAnimationSpeed(2);
    // The rows run in order on one figure, and the box keeps its state between them.
    // TRANSPORT_GLIMBERRYS brings it out, an unknown name changes nothing and leaves it there, and
    // TRANSPORT_GLIMBERRYS_FINISHED hides it without touching the skeleton.
    const struct {
        const char* name;
        const char* call;  // null: nothing played
        bool box;
    } cases[] = {
        {"IDLE", "SetAnimation 0 idle loop", false},
        {"WALK_WITHOUT_GLIMBERRYS", "SetAnimation 0 walk loop", false},
        {"TRANSPORT_GLIMBERRYS", "SetAnimation 0 idle loop", true},
        {"UNKNOWN", nullptr, true},
        {"TRANSPORT_GLIMBERRYS_FINISHED", nullptr, false},
        {"WALK_WITH_GLIMBERRYS", "SetAnimation 0 walk_with_glimberrys loop", false},
        {"STOP_AFTER_WALK", "SetAnimation 0 idle_with_glimberrys loop", false},
        {"STOP_AND_FARM", "SetAnimation 0 glimberrys_with_idle once", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        skeleton.ClearCalls();
        figure->SetFarmerAnimation(c.name);
        EXPECT_EQ(skeleton.Calls(), c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
        EXPECT_EQ(figure->glimberryBox->activeSelf(), c.box);
    }
    // Checks the last row, STOP_AND_FARM: the set speed of 2 times both factors gives 2 * 7.5 *
    // 2.25 = 33.75. The box has a factor of its own, 2 * 7.5 * 1.1 = 16.5.
    EXPECT_FLOAT_EQ(skeleton.GetCurrent(0)->timeScale, 2 * 7.5f * 2.25f);
    figure->SetFarmerAnimation("TRANSPORT_GLIMBERRYS");
    EXPECT_FLOAT_EQ(figure->glimberryBoxAnimator->speed(), 2 * 7.5f * 1.1f);
    EXPECT_EQ(figure->glimberryBoxAnimator->CurrentStateName(), "GlimberryBoxTransport");

    // Switched back by hand to the state before the first frame. The same name that played a loop
    // above must now play nothing.
    figure->isActivated = false;
    skeleton.ClearCalls();
    figure->SetFarmerAnimation("IDLE");
    EXPECT_TRUE(skeleton.Calls().empty()) << "a figure not started plays nothing";
}

// A badge is shown for a count above zero and hidden at zero. The cave goes from 0 to 120, so a
// hidden badge must also come back.
TEST_F(FloorViewTest, TheBadgesShowTheUpgradeStep) {
    floor->SetNotificationCounter(7);
    cave->SetNotificationCounter(0);
    EXPECT_TRUE(floor->updateNotification->gameObject().activeSelf());
    EXPECT_FALSE(cave->updateNotification->gameObject().activeSelf());
    cave->SetNotificationCounter(120);
    EXPECT_TRUE(cave->updateNotification->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
