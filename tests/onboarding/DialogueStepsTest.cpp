/*
 * Plays the onboarding steps in which a character speaks or the rating prompt opens, inside a
 * running game with its first chain on screen. Steps are taken from the show's own graph or
 * started on their own with the same calls as the walk. The tests then change counters such as
 * floors, bottle caps or idle income, move the loop's clock and tap what is on screen. Most time
 * checks come in pairs, just short of a delay and just past it, so changing a delay in a step
 * means changing the seconds here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chain/StandardProductionChain.h"
#include "core/savegame/PersistentSavegame.h"
#include "economy/wallets/SupercashCounter.h"
#include "entities/farm/FloorManager.h"
#include "onboarding/views/OnboardingPersonControl.h"
#include "onboarding/steps/FarmExplorationSteps.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "onboarding/steps/GroupingSteps.h"
#include "onboarding/steps/IntroductionSteps.h"
#include "onboarding/steps/RatingRequestSteps.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "onboarding/steps/WorldOnboarding.h"
#include "services/RunningGameFixture.h"
#include "services/player/LinkManager.h"
#include "services/player/RatingManager.h"
#include "services/views/RatingModal.h"
#include "services/views/StarRatingBar.h"
#include "services/views/ScriptedPlayer.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/scene/WorldControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"
#include "services/views/RatingPresenter.h"

namespace game::testing {
namespace {

using Person = QuencholaOnboardingPersonControl;
using PcTheme = GenericProductionChain::PcTheme;

// The English text is also the lookup key in the locale file that the fixture writes.
const std::string FIRST_GLIMBERRY_TEXT = "When life gives you glimberrys, make quenchola.";
const std::string GERMAN_FIRST_TEXT = "Wenn das Leben dir Glimbeeren gibt, mach Quenchola.";
const std::string GERMAN_CONGRATULATION = "Gut gemacht!";

// The first chain of a running game on screen in German, with the game scene's dialogs and every
// chain theme of the drink world.
class DialogueStepsTest : public RunningGameTest {
protected:
    // The hook is handed to the base constructor before this class's own members exist, so it may
    // use the base's members, such as dir, and constants, but not ID or urls.
    DialogueStepsTest()
        : RunningGameTest(true, [this] {
              // The table lists all five themes, although just the first is on screen, so that the
              // test of the other themes can load their scenes.
              WriteTable(std::string(HEADER) + Row("Quenchola", "GlimberryQuenchola", "1") + "\n" +
                         Row("Quenchola", "CherryQuenchola", "2") + "\n" + Row("Quenchola", "RaspberryQuenchola", "3") +
                         "\n" + Row("Quenchola", "OrangeQuenchola", "4") + "\n" +
                         Row("Quenchola", "DragonfruitQuenchola", "5") + "\n");
              engine::Settings::Current().deviceLanguage = "German";
              // Only two texts get a German version. The others have to come out in English, which
              // shows in one run both the translation and the fallback to the key.
              std::ofstream(dir / "Locales" / "de-DE.json")
                  << "{\"" << FIRST_GLIMBERRY_TEXT << "\": \"" << GERMAN_FIRST_TEXT << "\", \""
                  << IdleCashIntroductionStep::CONGRATULATION << "\": \"" << GERMAN_CONGRATULATION << "\"}";
              LoadedGameObject::Instance()->modalCollection =
                  engine::GameObject::Instantiate(ModalCollection::Template())->GetComponent<ModalCollection>();
          }) {
        // A cast to a reference throws when the chain is of another kind, so a wrong setup stops
        // here and not at a null pointer later.
        chain = &dynamic_cast<StandardProductionChain&>(*root->worldsHandler->GetPc(ID));
        world = &root->worldsHandler->GetWorld(ID);
        UrlOpeners::SetCurrent(urls);
        engine::Settings::Current().values[LinkManager::PLAYSTORE_SETTING] = "https://store.example/quenchola";
        engine::Settings::Current().values[LinkManager::SUPPORT_MAIL_SETTING] = "help@example.com";
    }
    // The opener is shared beyond this fixture, so it is taken out again before the next test
    // builds its own.
    ~DialogueStepsTest() override { UrlOpeners::SetCurrent(nullptr); }

    void Advance(double seconds) { runtime->Loop().Advance(seconds); }
    // Gives null when the chain's scene is not loaded or its person is of another class.
    // Character() dereferences the result unchecked, so it is meant for the first chain, whose
    // scene is up from the start.
    Person* PersonOf(const PcId& id) const {
        WorldControl* scene = WorldAssetHandler::Instance()->GetWorldControl(id);
        return scene ? dynamic_cast<Person*>(scene->GetOnboardingPersonControl()) : nullptr;
    }
    Person& Character() const { return *PersonOf(ID); }
    // The step of that name in the show's graph.
    template <class S>
    S* Find() const {
        // Searches depth first, sub-steps before next steps, and stops at the first step with the
        // name. It is a std::function because a lambda held in auto cannot name itself to recurse.
        std::function<GenericOnBoardingStep*(GenericOnBoardingStep&)> walk = [&](GenericOnBoardingStep& s) -> GenericOnBoardingStep* {
            if (s.GetName() == S::STEP_NAME) return &s;
            for (auto* list : {&s.subSteps, &s.nextSteps}) {
                for (auto& child : *list) {
                    if (auto* found = walk(*child)) return found;
                }
            }
            return nullptr;
        };
        for (auto& rootStep : chain->standardOnboarding->GetRootSteps()) {
            // The match is made by name and the type is checked afterwards, so a step with the
            // right name but another class gives null.
            if (auto* found = walk(*rootStep)) return dynamic_cast<S*>(found);
        }
        return nullptr;
    }
    // A step outside the graph, reporting to the chain's current show, started as the walk would.
    template <class S>
    std::unique_ptr<S> Start(const PcId& id, GenericPCOnboarding* onboarding, const std::string& key = "test") {
        // The caller owns the step and must keep it alive while it waits for its moment. Tests
        // that start the same class more than once pass a different key each time.
        auto step = std::make_unique<S>(key, id, 0);
        // Attaching comes before loading and starting, so the step knows its show when it begins
        // to wait. Without an onboarding the show number is 0.
        step->AttachTo(onboarding, onboarding ? onboarding->CurrentShow() : 0);
        step->OnLoaded();
        step->CheckAndStartStep();
        return step;
    }
    // Each text the character completes, tapped away, until it stays hidden.
    std::vector<std::string> TapThrough(Person& person) {
        std::vector<std::string> texts;
        // The limit of ten ends the loop when the character refuses to hide; the caller's
        // comparison of the texts then fails instead of the test hanging.
        for (int i = 0; i < 10 && person.IsShown(); ++i) {
            // Clicks are allowed once the text is complete, so reading it earlier could catch half
            // a sentence.
            runtime->Loop().AdvanceUntil([&] { return person.allowClick; }, 10.0);
            texts.push_back(person.GetShownText());
            EXPECT_TRUE(ScriptedPlayer::Click(person.personClickButton.get()));
            // Gives the tap time to bring the next text or hide the character before IsShown is
            // asked again.
            Advance(0.1);
        }
        return texts;
    }
    void TapThroughFirstInfo() {
        // Longer than the 1.5 s after which the character appears; without that wait the loop
        // would find it hidden and tap nothing.
        Advance(2.0);
        TapThrough(Character());
        ASSERT_TRUE(Find<ShowFirstInfo>()->CheckWasExecuted());
    }
    // This is the live counter of the chain, so SetValue on it reaches the waiting steps as a
    // change in floors without a purchase.
    IntNumber& Floors() const { return chain->farmHandler->GetFarmCount(); }
    bool RatingOpen() const { return RatingPresenter::Instance()->GetModal()->IsOpen(); }
    bool Rated() const { return root->globalOnboarding->ratedAlready->Value(); }

    const PcId ID{GenericWorld::WorldTheme::Quenchola, PcTheme::GlimberryQuenchola};
    StandardProductionChain* chain = nullptr;
    GenericWorld* world = nullptr;
    std::shared_ptr<FakeUrlOpener> urls = std::make_shared<FakeUrlOpener>();
};

TEST_F(DialogueStepsTest, TheFirstInfoSpeaksTheChainsTranslatedTextsAndTheLastTapBeginsTheFirstFarm) {
    ASSERT_NE(PersonOf(ID), nullptr) << "the chain scene has its character";
    ShowFirstInfo* step = Find<ShowFirstInfo>();
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(Character().IsShown());
    // The character comes 1.5 s after the show, and the extra tenth puts the check just past that
    // moment.
    Advance(1.6);
    ASSERT_TRUE(Character().IsShown()) << "1.5 s after the show";
    const std::vector<std::string> texts = TapThrough(Character());
    // The first text has an entry in the German file; the other two have none and stay English.
    EXPECT_EQ(texts, (std::vector<std::string>{GERMAN_FIRST_TEXT, "Let\u2019s start your quenchola business and get rich!",
                                               "Buy land, hire workers and let them farm glimberrys for your quenchola."}));
    EXPECT_FALSE(Character().IsShown());
    EXPECT_TRUE(step->CheckWasExecuted());
    EXPECT_TRUE(Find<IntroDialogue>()->CheckWasFullyExecuted()) << "the walk goes on to the first farm";
}

TEST_F(DialogueStepsTest, EveryOtherChainThemeSpeaksItsOwnTextsOneTapEach) {
    struct Case {
        PcTheme theme;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {PcTheme::CherryQuenchola,
         {"Great job! Cherry quenchola is the next big thing!", "I'm convinced this will be great!",
          "Buy land, hire workers and let them farm cherries for your quenchola."}},
        {PcTheme::RaspberryQuenchola,
         {"Very nice! Let's make raspberry quenchola!",
          "Buy land, hire workers and let them farm raspberries for your quenchola."}},
        {PcTheme::OrangeQuenchola,
         {"I love orange quenchola!", "Buy land, hire workers and let them farm oranges for your quenchola."}},
        {PcTheme::DragonfruitQuenchola,
         {"Let\u2019s try out something exotic: Dragonfruit quenchola!",
          "Buy land, hire workers and let them farm dragonfruits for your quenchola."}},
    };
    for (const Case& c : cases) {
        const PcId id(GenericWorld::WorldTheme::Quenchola, c.theme);
        auto load = WorldAssetHandler::Instance()->LoadAssets(id);
        // The scene loads over several frames, and PersonOf finds no character until it is there.
        runtime->Loop().AdvanceUntil([&] { return load.IsCompleted(); }, 10.0);
        ASSERT_NE(PersonOf(id), nullptr) << EnumToString(c.theme);
        // These chains are not on show, so the step runs without an onboarding, and its texts
        // depend on the chain id alone.
        auto step = Start<ShowFirstInfo>(id, nullptr);
        Advance(1.6);
        EXPECT_EQ(TapThrough(*PersonOf(id)), c.texts) << EnumToString(c.theme);
        EXPECT_TRUE(step->CheckWasExecuted()) << EnumToString(c.theme);
    }
}

TEST_F(DialogueStepsTest, AHideInTheMiddleOfTheTextsStartsThemAgainAtTheNextShow) {
    Advance(1.6);
    runtime->Loop().AdvanceUntil([&] { return Character().allowClick; }, 10.0);
    // One tap takes the character past the first text, so the hide falls in the middle of the
    // sequence.
    ASSERT_TRUE(ScriptedPlayer::Click(Character().personClickButton.get()));
    auto hide = chain->Hide();
    runtime->Loop().AdvanceUntil([&] { return hide.IsCompleted(); }, 10.0);
    Advance(5.0);
    auto show = chain->Show();
    runtime->Loop().AdvanceUntil([&] { return show.IsCompleted(); }, 10.0);
    ASSERT_FALSE(Find<ShowFirstInfo>()->CheckWasExecuted());
    Advance(1.6);
    ASSERT_TRUE(Character().IsShown());
    runtime->Loop().AdvanceUntil([&] { return Character().allowClick; }, 10.0);
    // Progress within the texts is not kept: the new show begins with the first text again and not
    // with the second, which was next before the hide.
    EXPECT_EQ(Character().GetShownText(), GERMAN_FIRST_TEXT);
}

TEST_F(DialogueStepsTest, AHideCancelsAStepWaitingForItsMoment) {
    root->SuperCashCounter->SetValue(0);
    auto rating = Start<AskForRating>(ID, chain->standardOnboarding);
    auto explore = Start<ExploreAllFarms>(ID, chain->standardOnboarding);
    // Six floors satisfy both steps, the rating from five and the exploration at six, so each is
    // now inside its delay when the hide comes.
    Floors().SetValue(6);
    auto hide = chain->Hide();
    runtime->Loop().AdvanceUntil([&] { return hide.IsCompleted(); }, 10.0);
    // Outlasts both delays, 3 s for the prompt and 1.5 s for the character, so a wait that
    // survived the hide would show up in the checks below.
    Advance(5.0);
    EXPECT_FALSE(RatingOpen()) << "the wait ended after the hide";
    EXPECT_FALSE(rating->CheckWasExecuted());
    EXPECT_FALSE(explore->CheckWasExecuted());
    EXPECT_FALSE(world->worldOnboarding->firstPcOnboardingCompleted->Value());
}

TEST_F(DialogueStepsTest, OwningBottleCapsRevealsTheirCounter) {
    root->SuperCashCounter->SetValue(0);
    world->worldOnboarding->SetShowSupercash(false);
    auto step = Start<SupercashIntroductionStep>(ID, chain->standardOnboarding);
    EXPECT_FALSE(step->CheckWasExecuted()) << "no caps";
    // A negative balance does not count as owning caps; the counter has to be above zero.
    root->SuperCashCounter->SetValue(-3);
    EXPECT_FALSE(step->CheckWasExecuted());
    root->SuperCashCounter->SetValue(5);
    // No frame is run in between: the step resolves within the change of the counter itself.
    EXPECT_TRUE(step->CheckWasExecuted());
    EXPECT_TRUE(world->worldOnboarding->showSupercash->Value());
}

TEST_F(DialogueStepsTest, IdleIncomeRevealsItsDisplayAndIsCongratulatedOnlyAtAQuietMoment) {
    // The first info has to be out of the way, or the character on screen could be speaking its
    // texts instead of the congratulation.
    TapThroughFirstInfo();
    for (const bool dialogOpen : {false, true}) {
        world->worldOnboarding->SetShowIdleCash(false);
        world->worldMetrics->idleIncome.SetValue(GigaNumber());
        auto step = Start<IdleCashIntroductionStep>(ID, chain->standardOnboarding, dialogOpen ? "open" : "quiet");
        EXPECT_FALSE(step->CheckWasExecuted());
        // The dialog must be open before the income arrives, because that is when the step decides
        // whether the moment is quiet.
        if (dialogOpen) RatingManager::Instance()->OpenRatingModal();
        world->worldMetrics->idleIncome.SetValue(GigaNumber(12.0));
        EXPECT_TRUE(world->worldOnboarding->showIdleCash->Value()) << dialogOpen;
        // The step resolves and the display appears in both runs; an open dialog costs the player
        // just the spoken congratulation.
        EXPECT_TRUE(step->CheckWasExecuted()) << dialogOpen;
        if (dialogOpen) {
            // Called directly and not tapped, because no frame has shown the dialog yet and it
            // would not take a tap.
            RatingPresenter::Instance()->GetModal()->closeButton->OnButtonClick();
            Advance(3.0);
            EXPECT_FALSE(Character().IsShown()) << "a congratulation missed is not made up";
        } else {
            // 1.4 s is short of the 1.5 s delay and the 0.2 s that follow go past it, to 1.6 s.
            Advance(1.4);
            EXPECT_FALSE(Character().IsShown());
            Advance(0.2);
            ASSERT_TRUE(Character().IsShown());
            EXPECT_EQ(TapThrough(Character()), std::vector<std::string>{GERMAN_CONGRATULATION});
        }
    }
}

TEST_F(DialogueStepsTest, TheRatingIsAskedForAtTheFifthFloorAtAQuietMomentAndNotAgainOnceRated) {
    Floors().SetValue(4);
    auto step = Start<AskForRating>(ID, chain->standardOnboarding);
    // Far longer than the delay of the prompt, so it is the fourth floor and not the time that
    // keeps it closed.
    Advance(5.0);
    EXPECT_FALSE(RatingOpen()) << "four floors";
    Floors().SetValue(5);
    // Brackets a delay of 3 s counted from the fifth floor: still closed after 2.9 s, open after
    // 3.1 s.
    Advance(2.9);
    EXPECT_FALSE(RatingOpen());
    Advance(0.2);
    EXPECT_TRUE(RatingOpen());
    EXPECT_TRUE(step->CheckWasExecuted()) << "resolved as the prompt opens";

    // Five stars and the button: the store page, and the gift when the player comes back.
    RatingModal& modal = *RatingPresenter::Instance()->GetModal();
    const int64_t caps = root->SuperCashCounter->Value();
    // The star buttons count from zero, so index 4 is the fifth star.
    ASSERT_TRUE(ScriptedPlayer::Click(modal.GetStarRatingBar()->starButtons[4]->GetTemplateButton()));
    ASSERT_TRUE(ScriptedPlayer::Click(modal.GetRatingButton()->GetTemplateButton()));
    Advance(1.0);
    EXPECT_FALSE(RatingOpen());
    EXPECT_TRUE(Rated());
    EXPECT_EQ(urls->opened, std::vector<std::string>{"https://store.example/quenchola"});
    // After a visit to the store the gift is held back until the game resumes, so the balance is
    // still unchanged here.
    EXPECT_EQ(root->SuperCashCounter->Value(), caps);
    PersistentSavegame::Instance()->OnResume();
    // The second resume must not pay again; the gift is used up by the first.
    PersistentSavegame::Instance()->OnResume();
    EXPECT_EQ(root->SuperCashCounter->Value(), caps + RatingManager::REWARD_VALUE) << "once";

    // Rated already: a later chain's step resolves at once without the prompt.
    auto later = Start<AskForRating>(ID, chain->standardOnboarding, "later");
    EXPECT_TRUE(later->CheckWasExecuted());
    Advance(5.0);
    EXPECT_FALSE(RatingOpen());
}

TEST_F(DialogueStepsTest, ClosingThePromptGivesTheGiftAtOnceAndTheStarsDecideStoreOrMail) {
    RatingManager& rating = *RatingManager::Instance();
    RatingModal& modal = *RatingPresenter::Instance()->GetModal();
    const int64_t caps = root->SuperCashCounter->Value();
    rating.OpenRatingModal();
    Advance(0.1);  // a dialog takes taps once a frame has shown it
    EXPECT_FALSE(modal.GetRatingButton()->GetTemplateButton()->gameObject().activeSelf()) << "no star yet";
    // Index 1 is the second star, which is why the analytics event below ends in 2.
    ASSERT_TRUE(ScriptedPlayer::Click(modal.GetStarRatingBar()->starButtons[1]->GetTemplateButton()));
    ASSERT_TRUE(ScriptedPlayer::Click(modal.closeButton.get()));
    Advance(1.0);
    // Closing without the rating button pays the gift at once, with no resume needed, yet leaves
    // the player unrated, so the prompt may come again.
    EXPECT_EQ(root->SuperCashCounter->Value(), caps + RatingManager::REWARD_VALUE);
    EXPECT_FALSE(Rated());
    EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(), "rating_event_StarRating2"), 1);

    // Two stars fixed the label; two stars lead to the review mail with the player id. The gift's
    // pop-up covers the screen for its two seconds first.
    Advance(2.5);
    rating.OpenRatingModal();
    Advance(0.1);
    // No star is tapped this time: the two stars from the first opening still stand, and so the
    // button is there to be tapped.
    ASSERT_TRUE(ScriptedPlayer::Click(modal.GetRatingButton()->GetTemplateButton()));
    EXPECT_TRUE(Rated());
    ASSERT_EQ(urls->opened.size(), 1u);
    // Two stars lead to a mail instead of the store. Subject and body are percent-encoded: %20 is
    // a space and each %0D%0A a line break, so three line breaks leave room for the player's words
    // above the id.
    EXPECT_EQ(urls->opened[0], "mailto:help@example.com?subject=My%20Feedback&body=%0D%0A%0D%0A%0D%0APlayer%20ID:%20abcde");
}

TEST_F(DialogueStepsTest, SixFloorsBringTheExplorationTextsAndTheLastTapCompletesTheWorldsFirstTour) {
    TapThroughFirstInfo();
    Floors().SetValue(5);
    auto step = Start<ExploreAllFarms>(ID, chain->standardOnboarding);
    // Twice the delay of the character, so five floors are shown to be too few and not merely too
    // early.
    Advance(3.0);
    EXPECT_FALSE(Character().IsShown());
    Floors().SetValue(6);
    Advance(1.4);
    EXPECT_FALSE(Character().IsShown());
    Advance(0.2);
    ASSERT_TRUE(Character().IsShown());
    // The middle texts do not resolve the tour; the world's flag is read after the last one has
    // been tapped away.
    EXPECT_EQ(TapThrough(Character()), (std::vector<std::string>{
                                           "Great news! We discovered more fertile land right behind the wasteland.",
                                           "Our explorers say the land gets more productive the farther you get!",
                                           "Let\u2019s open up the land for further glimberry farms!"}));
    EXPECT_TRUE(step->CheckWasExecuted());
    EXPECT_TRUE(world->worldOnboarding->firstPcOnboardingCompleted->Value());
}

TEST_F(DialogueStepsTest, MoreThanSixFloorsCompleteTheTourAtOnceWithoutTexts) {
    TapThroughFirstInfo();
    // Seven is past the floor count at which the texts make sense, so the step resolves inside
    // Start, with no delay and no character. The wait of 3 s below shows that none comes later
    // either.
    Floors().SetValue(7);
    auto step = Start<ExploreAllFarms>(ID, chain->standardOnboarding);
    EXPECT_TRUE(step->CheckWasExecuted());
    EXPECT_TRUE(world->worldOnboarding->firstPcOnboardingCompleted->Value());
    Advance(3.0);
    EXPECT_FALSE(Character().IsShown());
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The unnamed namespace is reopened here, and within one source file it is the same one, so the
// fixture above can be used.
TEST_F(DialogueStepsTest, TheScriptedPlayerTapsThroughTheCharacterAndAnswersThePromptByItsButtons) {
    ScriptedPlayer player(*root);
    Advance(1.6);
    ASSERT_TRUE(Character().IsShown());
    // Each look hands the player the next second and then lets one second pass. The limit of
    // twelve looks ends the loop if the texts do not get finished.
    for (int look = 0; look < 12 && !Find<ShowFirstInfo>()->CheckWasExecuted(); ++look) {
        player.Play(static_cast<double>(look));
        Advance(1.0);
    }
    EXPECT_TRUE(Find<ShowFirstInfo>()->CheckWasExecuted());
    EXPECT_FALSE(Character().IsShown());

    RatingManager::Instance()->OpenRatingModal();
    // The time handed in goes on from the looks above, which reach 11 at most, so the player's
    // clock does not run backwards.
    player.Play(20.0);
    Advance(1.0);
    EXPECT_FALSE(RatingOpen());
    EXPECT_TRUE(Rated()) << "five stars and the rating button";
    EXPECT_EQ(urls->opened, std::vector<std::string>{"https://store.example/quenchola"});
}

}  // namespace
}  // namespace game::testing
