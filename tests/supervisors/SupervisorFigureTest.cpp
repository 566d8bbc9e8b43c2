/*
 * Drives a supervisor figure through states, genders, ranks and boost sets and checks which
 * objects show, which skins, colours and icons result, and which calls reach the animator or
 * skeleton. Tests take a figure from a template, and values set before its first frame are held
 * back from the animation until that frame starts it. After the start the setters act at once.
 * Results are read from the figure's own fields and from the call lists that the animator and
 * skeleton record, so a list is cleared when only later calls matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "supervisors/views/QuencholaBoostItem.h"
#include "supervisors/views/QuencholaSupervisor.h"
#include "supervisors/views/SkeletonManagerHandler.h"
#include "ui/views/widgets/IconBubble.h"
#include "ui/views/widgets/PrincipalSkinner.h"
#include "ui/views/widgets/TemplateButton.h"

namespace game {
namespace {

using engine::GameObject;
using ManagerState = SupervisorModel::ManagerState;
using Rank = SupervisorModel::SupervisorRank;
using Gender = SupervisorPersonControl::Gender;
using B = SupervisorModel::BoostFunction;

// GoogleTest builds a new fixture object for every test and every parameter row, so each begins
// with its own runtime and a clock that has not advanced.
class SupervisorFigureTest : public ::testing::Test {
protected:
    // The returned figure has not started yet. A test that needs started behaviour has to call
    // Frame() afterwards.
    QuencholaSupervisor& Figure() {
        GameObject* object = GameObject::Instantiate(QuencholaSupervisor::Template());
        return *object->GetComponent<QuencholaSupervisor>();
    }
    // Runs the frame in which the figure starts.
    void Frame() { runtime.Loop().Advance(0.05); }

    // Reads the object's own flag and ignores its parents, so a part can count as shown while the
    // figure above it is hidden. The reference must be alive, as it is dereferenced unchecked.
    static bool Shown(const engine::WeakRef<GameObject>& object) { return object.get()->activeSelf(); }
    static bool BoostButtonShown(const QuencholaSupervisor& figure) {
        return figure.boostButton.get()->gameObject().activeSelf();
    }
    // Each icon is one child of the list's content, so the child count is the number of icons on
    // display.
    static size_t Icons(const engine::WeakRef<IconList>& list) {
        return list.get()->content.get()->ChildCount();
    }

    engine::Runtime runtime;
};

// One row of the state table: the first two fields are the input, the rest is what must be seen
// after SetManagerState.
struct LookCase {
    ManagerState state;
    bool started;
    bool figure, unassigned, assigned, boostButton, status;
    int flameSkin;      // -1: the flame is not touched
    int animatorState;  // -1: the animator is not touched
};

class FigureLookTest : public SupervisorFigureTest, public ::testing::WithParamInterface<LookCase> {};

// The state is set either on a fresh figure or on a started one. The same state gives different
// results in the two cases, since status, flame and animator are left alone until the start.
TEST_P(FigureLookTest, TheStateChoosesLooksAnimationAndFlame) {
    const LookCase& c = GetParam();
    QuencholaSupervisor& figure = Figure();
    if (c.started) Frame();
    engine::Animator& animator = *figure.newSupervisorAnimator.get();
    // Starting can already drive the animator, so the record is emptied here and the lists
    // compared below hold just the calls made by SetManagerState.
    animator.ClearCalls();
    PrincipalSkinner& flame = *figure.flameSkinner.get();
    // Plants a value that no skin uses. Without it an untouched flame could not be told from one
    // set to skin 0, which is what Cooldown expects.
    flame.currentSkinId = -1;

    figure.SetManagerState(c.state);

    EXPECT_EQ(figure.gameObject().activeSelf(), c.figure);
    // A hidden figure may leave its two looks in either position, so the false entries in the
    // NoShow rows are not compared for them.
    if (c.state != ManagerState::NoShow) {
        EXPECT_EQ(Shown(figure.supervisorUnassigned), c.unassigned);
        EXPECT_EQ(Shown(figure.supervisorAssigned), c.assigned);
    }
    // The button's own flag must be off in NoShow too; it is not enough that its parent is hidden.
    EXPECT_EQ(BoostButtonShown(figure), c.boostButton);
    EXPECT_EQ(Shown(figure.statusContainer), c.status);
    EXPECT_EQ(flame.currentSkinId, c.flameSkin);
    if (c.animatorState < 0) {
        EXPECT_TRUE(animator.Calls().empty());
    } else {
        // The whole list is compared, so order counts and extra calls fail. No gender was set
        // here, and the figure then sends male as true. A started figure in Cooldown gives
        // "SetBool male true" followed by "SetInteger state 2".
        EXPECT_EQ(animator.Calls(),
                  (std::vector<std::string>{"SetBool male true",
                                            "SetInteger state " + std::to_string(c.animatorState)}));
    }
}

// ReadyToBoost shows the effect of starting: before it the status stays hidden and the animator
// silent, after it both are driven. Flame and animator numbers are separate scales: an active
// boost has 1 for both, while Cooldown pairs flame skin 0 with animator state 2.
INSTANTIATE_TEST_SUITE_P(
    States, FigureLookTest,
    ::testing::Values(
        // state, started: figure, unassigned, assigned, boost button, status, flame, animator
        LookCase{ManagerState::NoShow, false, false, false, false, false, false, -1, -1},
        LookCase{ManagerState::Placeholder, false, true, true, false, false, false, -1, -1},
        LookCase{ManagerState::ReadyToBoost, false, true, false, true, false, false, -1, -1},
        LookCase{ManagerState::NoShow, true, false, false, false, false, false, -1, -1},
        LookCase{ManagerState::Placeholder, true, true, true, false, false, false, 0, 0},
        LookCase{ManagerState::ReadyToBoost, true, true, false, true, true, false, 0, 0},
        LookCase{ManagerState::BoostIsActive, true, true, false, true, false, true, 1, 1},
        LookCase{ManagerState::Cooldown, true, true, false, true, false, true, 0, 2}));

TEST_F(SupervisorFigureTest, NoShowHidesTheButtonsAndAnotherStateBringsTheFigureBack) {
    QuencholaSupervisor& figure = Figure();
    Frame();
    std::vector<ManagerState> published;
    // The observable hands over its current value on subscribing, which is why the list expected
    // below begins with Placeholder although the test never sets that state.
    auto subscription = figure.GetManagerState().Subscribe([&](ManagerState s) { published.push_back(s); });

    figure.SetManagerState(ManagerState::ReadyToBoost);
    figure.SetManagerState(ManagerState::NoShow);
    // Here the parents count as well: what matters is whether the button can be seen at all,
    // however it came to be hidden.
    EXPECT_FALSE(figure.GetSupervisorButton()->gameObject().activeInHierarchy());
    EXPECT_FALSE(figure.GetBoostButton()->gameObject().activeInHierarchy());
    figure.SetManagerState(ManagerState::Cooldown);
    EXPECT_TRUE(figure.GetSupervisorButton()->gameObject().activeInHierarchy());
    EXPECT_EQ(published, (std::vector<ManagerState>{ManagerState::Placeholder, ManagerState::ReadyToBoost,
                                                    ManagerState::NoShow, ManagerState::Cooldown}));
}

// Gender, rank and state are given while the figure is not started, and must all arrive together
// in the first frame.
TEST_F(SupervisorFigureTest, StartingReappliesGenderAndRankWithTheFullState) {
    QuencholaSupervisor& figure = Figure();
    EXPECT_EQ(figure.GetBoostButton()->GetButtonType(), ButtonType::ManagerItemActivateBoost);
    figure.SetGender(Gender::Female);
    figure.SetRank(Rank::SeniorManager);
    figure.SetManagerState(ManagerState::BoostIsActive);
    // Nothing may reach the animator this early; the values are just remembered.
    EXPECT_TRUE(figure.newSupervisorAnimator.get()->Calls().empty());

    Frame();
    EXPECT_TRUE(figure.isActivated);
    // A female SeniorManager has skin 1, and an active boost has animator state 1, so the two
    // equal numbers here are unrelated.
    EXPECT_EQ(figure.newSupervisorSkinner.get()->currentSkinId, 1);
    EXPECT_FALSE(figure.newSupervisorAnimator.get()->GetBool("male"));
    EXPECT_EQ(figure.newSupervisorAnimator.get()->GetInteger("state"), 1);
    EXPECT_EQ(figure.flameColor2.get()->color, (engine::Color32{252, 194, 6, 255}.ToColor()));
    EXPECT_TRUE(Shown(figure.statusContainer));
}

// One rank and gender with the skin number of the sprite figure, its flame colour, and the skin
// name the skeleton figure uses for the same person.
struct SkinCase {
    Rank rank;
    Gender gender;
    int skin;
    engine::Color32 flame;
    const char* skeletonSkin;
};

class FigureSkinTest : public SupervisorFigureTest, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(FigureSkinTest, GenderAndRankChooseSkinAndFlame) {
    const SkinCase& c = GetParam();
    QuencholaSupervisor& figure = Figure();
    Frame();
    // The figure has already started, so these setters must change the look directly rather than
    // wait for a frame.
    figure.SetGender(c.gender);
    figure.SetRank(c.rank);
    figure.SetManagerState(ManagerState::BoostIsActive);
    EXPECT_EQ(QuencholaSupervisor::SkinIndex(c.rank, c.gender), c.skin);
    EXPECT_EQ(figure.newSupervisorSkinner.get()->currentSkinId, c.skin);
    // The flame is made of three parts, and all of them must carry the same rank colour.
    for (const auto* part : {&figure.flameColor1, &figure.flameColor2, &figure.flameColor3}) {
        EXPECT_EQ(part->get()->color, c.flame.ToColor());
    }
    EXPECT_EQ(SkeletonManagerHandler::SkinName(c.gender, c.rank), c.skeletonSkin);
}

// Flame colours depend on rank alone; both genders share them.
constexpr engine::Color32 BLUE{167, 228, 255, 255}, GOLD{252, 194, 6, 255}, GREEN{61, 220, 41, 255};

// Ranks fall into three tiers, with CEO sharing that of ExecutiveDirector. The skin number is the
// tier from 0 to 2, plus 3 for a male: a male SeniorManager gets 3 + 1 = 4. Skeleton names count
// tiers from 1, so the same person is "male_2".
INSTANTIATE_TEST_SUITE_P(
    Ranks, FigureSkinTest,
    ::testing::Values(SkinCase{Rank::JuniorManager, Gender::Female, 0, BLUE, "female_1"},
                      SkinCase{Rank::SeniorManager, Gender::Female, 1, GOLD, "female_2"},
                      SkinCase{Rank::ExecutiveDirector, Gender::Female, 2, GREEN, "female_3"},
                      SkinCase{Rank::CEO, Gender::Female, 2, GREEN, "female_3"},
                      SkinCase{Rank::JuniorManager, Gender::Male, 3, BLUE, "male_1"},
                      SkinCase{Rank::SeniorManager, Gender::Male, 4, GOLD, "male_2"},
                      SkinCase{Rank::ExecutiveDirector, Gender::Male, 5, GREEN, "male_3"},
                      SkinCase{Rank::CEO, Gender::Male, 5, GREEN, "male_3"}));

// The width is 45 + 55 for each function: 100 for one, 155 for two, 210 for three. No functions at
// all is a case of its own with 50, which that sum would not give.
TEST_F(SupervisorFigureTest, TheBoostButtonGrowsWithItsFunctionsAndBothListsGetAnIcon) {
    QuencholaSupervisor& figure = Figure();
    Frame();
    auto size = [&] { return engine::RectTransform::Of(figure.GetBoostButton()->gameObject()).sizeDelta(); };

    figure.SetBoosts({B::HarvestVolume, B::WalkingSpeed, B::HarvestSpeed});
    EXPECT_EQ(size().x, 210);
    EXPECT_EQ(size().y, 80);
    // Asserted rather than expected, because the children at 0 and 2 are dereferenced below.
    ASSERT_EQ(Icons(figure.iconList), 3u);
    EXPECT_EQ(Icons(figure.iconListStatus), 3u);
    // In ascending order of the functions.
    GameObject& list = *figure.iconList.get()->content.get();
    // HarvestVolume was passed first yet its icon comes last, so the order of the argument has no
    // influence.
    EXPECT_EQ(list.GetChild(0)->GetComponent<QuencholaBoostItem>()->image.get()->sprite, figure.walkingSpeed);
    EXPECT_EQ(list.GetChild(2)->GetComponent<QuencholaBoostItem>()->image.get()->sprite,
              figure.harvestVolume);

    // A new set replaces the old one: three icons become one instead of four.
    figure.SetBoosts({B::PumpVolume});
    EXPECT_EQ(size().x, 100);
    EXPECT_EQ(Icons(figure.iconList), 1u);
    EXPECT_EQ(Icons(figure.iconListStatus), 1u);

    figure.SetBoosts({});
    EXPECT_EQ(size().x, 50);
    EXPECT_EQ(Icons(figure.iconList), 0u);
}

TEST_F(SupervisorFigureTest, AFunctionWithoutASpriteGetsNoIconButCountsForTheWidth) {
    GameObject* holder = GameObject::Create("holder");
    // The parent is inactive while the figure is created beneath it, which leaves room to change
    // its fields before it is activated and started.
    holder->SetActive(false);
    GameObject* object = GameObject::Instantiate(QuencholaSupervisor::Template(), holder);
    auto& figure = *object->GetComponent<QuencholaSupervisor>();
    figure.batchSize = nullptr;
    holder->SetActive(true);
    Frame();

    // Both functions count for the width, 45 + 2 * 55 = 155, but only MixingTime still has a
    // sprite and gets an icon.
    figure.SetBoosts({B::MixingTime, B::BatchSize});
    EXPECT_EQ(engine::RectTransform::Of(figure.GetBoostButton()->gameObject()).sizeDelta().x, 155);
    EXPECT_EQ(Icons(figure.iconList), 1u);
    figure.ClearBoosts();
    EXPECT_EQ(Icons(figure.iconList), 0u);
    EXPECT_EQ(Icons(figure.iconListStatus), 0u);
}

TEST_F(SupervisorFigureTest, MirroringAndMaskInteractionReachTheFigure) {
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);
    GameObject* object = GameObject::Instantiate(QuencholaSupervisor::Template(), holder);
    auto& figure = *object->GetComponent<QuencholaSupervisor>();
    // Mirroring is set before activation and shows up as a negative x scale on both looks; y keeps
    // its sign.
    figure.flipX = true;
    holder->SetActive(true);
    Frame();
    EXPECT_EQ(figure.supervisorAssigned.get()->transform().localScale.x, -1);
    EXPECT_EQ(figure.supervisorUnassigned.get()->transform().localScale.x, -1);
    EXPECT_EQ(figure.supervisorAssigned.get()->transform().localScale.y, 1);

    figure.SetManagerState(ManagerState::Placeholder);
    figure.SetMaskInteraction(engine::SpriteRenderer::MaskInteraction::VisibleOutsideMask);
    std::vector<engine::SpriteRenderer*> renderers;
    // The true asks for inactive children as well, so renderers on hidden parts are checked too.
    figure.newSupervisorAnimator.get()->gameObject().GetComponentsInChildren(renderers, true);
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(renderers.empty());
    for (auto* renderer : renderers) {
        EXPECT_EQ(renderer->maskInteraction, engine::SpriteRenderer::MaskInteraction::VisibleOutsideMask);
    }
}

TEST_F(SupervisorFigureTest, TheCountdownGoesToTheTimeText) {
    QuencholaSupervisor& figure = Figure();
    std::string shown;
    // Stands in for the real text control and writes the text through a pointer, which must be set
    // before SetTimeText is called.
    struct RecordingText : TextControl {
        std::string* out;
        void SetType(TextControlType) override {}
        void SetText(const std::string& text) override { *out = text; }
        void SetHighlight(bool) override {}
        void IgnoreI18N(bool) override {}
    };
    auto* text = figure.statusContainer.get()->AddComponent<RecordingText>();
    text->out = &shown;
    figure.timeText = text;
    figure.SetTimeText("1m30s");
    EXPECT_EQ(shown, "1m30s");
}

// --- the skeleton-animated figure ---

class SkeletonHandlerTest : public SupervisorFigureTest {
protected:
    // Builds an object with two skeletons, one on the root and one on a child; isInUIMode decides
    // which of them the handler drives. The flag is captured by value because the builder runs
    // after this function has returned.
    static engine::Prefab SkeletonFigure(bool uiMode) {
        return engine::Prefab{"SkeletonFigure", [uiMode](GameObject& root) {
                                  auto* world = root.AddComponent<engine::SkeletonAnimation>();
                                  GameObject* graphicObject = GameObject::Create("Graphic", &root);
                                  auto* graphic = graphicObject->AddComponent<engine::SkeletonAnimation>();
                                  auto* handler = root.AddComponent<SkeletonManagerHandler>();
                                  handler->isInUIMode = uiMode;
                                  handler->skeletonAnimation = world;
                                  handler->skeletonGraphic = graphic;
                              }};
    }
};

TEST_F(SkeletonHandlerTest, AConfiguredHandlerDressesItsSkeletonOnceStarted) {
    // The last two arguments are the horizontal and vertical flips, seen below as scaleX -1 and
    // scaleY 1.
    SkeletonManagerHandler* handler =
        SkeletonManagerHandler::NewInstance(SkeletonFigure(false), Gender::Female, Rank::CEO, true, false);
    ASSERT_NE(handler, nullptr);
    engine::SkeletonAnimation& skeleton = *handler->skeletonAnimation.get();
    EXPECT_TRUE(skeleton.Calls().empty());

    Frame();
    // The order matters: the skin is chosen first, then the slots are reset to show its
    // attachments, then the skeleton is updated.
    EXPECT_EQ(skeleton.Calls(),
              (std::vector<std::string>{"SetSkin female_3", "SetSlotsToSetupPose", "ForceUpdate"}));
    EXPECT_EQ(skeleton.scaleX, -1);
    EXPECT_EQ(skeleton.scaleY, 1);
    EXPECT_TRUE(handler->skeletonGraphic.get()->Calls().empty());

    skeleton.ClearCalls();
    // Once started, a new configuration is applied at once, without another frame.
    handler->setConfig(Gender::Male, Rank::SeniorManager, false, true);
    EXPECT_EQ(skeleton.skinName(), "male_2");
    EXPECT_EQ(skeleton.scaleX, 1);
    EXPECT_EQ(skeleton.scaleY, -1);

    skeleton.ClearCalls();
    // A skeleton that becomes visible must be dressed again. The record was cleared just before,
    // so the first call in it comes from this change.
    skeleton.SetVisible(true);
    EXPECT_EQ(skeleton.Calls().front(), "SetSkin male_2");
}

TEST_F(SkeletonHandlerTest, UnconfiguredOrDestroyedHandlersLeaveTheSkeletonAlone) {
    GameObject* object = GameObject::Instantiate(SkeletonFigure(true));
    auto* handler = object->GetComponent<SkeletonManagerHandler>();
    Frame();
    // Starting without a configuration is allowed and touches no skeleton; the first setConfig
    // then does the work.
    EXPECT_TRUE(handler->isStarted);
    EXPECT_TRUE(handler->skeletonGraphic.get()->Calls().empty());

    handler->setConfig(Gender::Male, Rank::JuniorManager, false, false);
    EXPECT_EQ(handler->skeletonGraphic.get()->skinName(), "male_1");
    EXPECT_TRUE(handler->skeletonAnimation.get()->Calls().empty());

    // The pointer is taken while the handler is alive, so the skeleton can be inspected without
    // going through a destroyed handler.
    engine::SkeletonAnimation* graphic = handler->skeletonGraphic.get();
    graphic->ClearCalls();
    GameObject::Destroy(handler);
    EXPECT_TRUE(handler->destroyed);
    // A configuration arriving after destruction must be dropped silently.
    handler->setConfig(Gender::Female, Rank::JuniorManager, false, false);
    EXPECT_TRUE(graphic->Calls().empty());
}

}  // namespace
}  // namespace game
