/*
 * Tests one speaking character without a game around it: the typewriter that reveals its text, the
 * taps that complete and dismiss it, the scrolling it blocks meanwhile, and the remote setting
 * that picks its figure. Make creates the character, a test gives it a text or a configuration,
 * and time then passes only through Advance, which lets the expected state be pinned to hundredths
 * of a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "liveops/remoteconfig/RemoteConfigService.h"
#include "onboarding/views/OnboardingPersonControl.h"
#include "services/views/ScriptedPlayer.h"
#include "ui/hud/ScrollingHandler.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/PrefabSource.h"

namespace game {
namespace {

using Person = QuencholaOnboardingPersonControl;

// One character on its own, with a remote configuration that the test answers.
class OnboardingPersonTest : public ::testing::Test {
protected:
    // The default member initializers have already run here, so both the runtime and the fake
    // service exist when the service is installed.
    OnboardingPersonTest() { RemoteConfig::SetCurrent(remote); }
    ~OnboardingPersonTest() override {
        // The scene goes before the configuration is taken away, so no character is left that
        // could still ask for it.
        runtime.reset();
        RemoteConfig::SetCurrent(nullptr);
    }

    // Built inactive so the test can change the scene's set-up before the character is created.
    Person& Make(const std::function<void(Person&)>& sceneSetUp = {}) {
        engine::GameObject* holder = engine::GameObject::Create("Holder");
        holder->SetActive(false);
        engine::GameObject* object = engine::GameObject::Instantiate(
            PrefabSource::Make("OnboardingPerson", [](engine::GameObject& o) { Person::Build(o); }), holder);
        Person& person = *object->GetComponent<Person>();
        // Tested because the default argument is an empty function, and calling one throws
        // std::bad_function_call.
        if (sceneSetUp) sceneSetUp(person);
        holder->SetActive(true);
        return person;
    }
    void Advance(double seconds) { runtime->Loop().Advance(seconds); }
    static bool Tap(Person& person) { return ScriptedPlayer::Click(person.personClickButton.get()); }
    // An expired reference counts as inactive. activeSelf is the object's own switch, so an
    // inactive parent makes no difference here.
    static bool Active(const engine::WeakRef<engine::GameObject>& object) { return object && object->activeSelf(); }

    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    std::shared_ptr<FakeRemoteConfigService> remote = std::make_shared<FakeRemoteConfigService>();
};

TEST_F(OnboardingPersonTest, TypesWholeCharactersWithALongPauseAfterEachSentenceEnd) {
    Person& person = Make();
    EXPECT_FALSE(person.IsShown()) << "hidden when created";
    // The apostrophe is three bytes: it appears whole, in one step.
    person.ShowAndSetSpeechText("A\u2019b. Yo!");
    EXPECT_TRUE(person.IsShown());
    struct Moment {
        // Seconds since the text was set, not since the previous moment.
        double at;
        std::string shown;
        bool complete;
    };
    // Each character 20 ms, "." and "!" 700 ms.
    const std::vector<Moment> moments = {
        {0.01, "A", false},          {0.03, "A\u2019", false},       {0.05, "A\u2019b", false},
        {0.07, "A\u2019b.", false},  {0.75, "A\u2019b.", false},      {0.77, "A\u2019b. ", false},
        {0.81, "A\u2019b. Yo", false}, {0.83, "A\u2019b. Yo!", false}, {1.51, "A\u2019b. Yo!", false},
        {1.54, "A\u2019b. Yo!", true},
    };
    // Traced by hand: A at 0, the apostrophe at 0.02, b at 0.04 and the full stop at 0.06. Its 0.7
    // s pause puts the space at 0.76, Y at 0.78, o at 0.80 and "!" at 0.82, and the last pause
    // ends at 1.52.
    double now = 0;
    for (const Moment& m : moments) {
        Advance(m.at - now);
        now = m.at;
        EXPECT_EQ(person.GetShownText(), m.shown) << "at " << m.at << " s";
        // The click is allowed only after the pause behind the last character, not as soon as the
        // whole text is visible: at 1.51 the text is complete but the flag is still false.
        EXPECT_EQ(person.allowClick, m.complete) << "at " << m.at << " s";
    }
}

TEST_F(OnboardingPersonTest, TheFirstTapCompletesTheTextTheNextHidesAndReportsOnce) {
    Person& person = Make();
    ScrollingHandler& scrolling = *ScrollingHandler::Instance();
    int clicks = 0;
    auto subscription = person.ClickAsObservable().Subscribe([&](const ButtonType& type) {
        EXPECT_EQ(type, ButtonType::NotDefined);
        ++clicks;
    });
    person.ShowAndSetSpeechText("Hello there, how are you today");
    EXPECT_FALSE(scrolling.ScrollingIsActive()) << "no scrolling while the character speaks";
    Advance(0.05);
    ASSERT_TRUE(Tap(person));
    EXPECT_NE(person.GetShownText(), "Hello there, how are you today") << "completed at the end of the wait";
    // The tap came at 0.05 s, in the middle of the wait that ends at 0.06, so 0.02 s is enough to
    // pass it.
    Advance(0.02);
    EXPECT_EQ(person.GetShownText(), "Hello there, how are you today");
    EXPECT_TRUE(person.allowClick);
    EXPECT_TRUE(person.IsShown());
    EXPECT_EQ(clicks, 0) << "the completing tap is not reported";

    ASSERT_TRUE(Tap(person));
    EXPECT_FALSE(person.IsShown());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(scrolling.ScrollingIsActive());
    EXPECT_FALSE(Tap(person)) << "a hidden character takes no tap";
    EXPECT_EQ(clicks, 1);

    // A scene that goes away while the character speaks leaves the world scrollable.
    person.ShowAndSetSpeechText("Bye");
    EXPECT_FALSE(scrolling.ScrollingIsActive());
    // Switches off the holder and not the character itself, with no tap before it, so the
    // scrolling lock must be released by the deactivation alone.
    person.gameObject().Parent()->SetActive(false);
    EXPECT_TRUE(scrolling.ScrollingIsActive());
}

TEST_F(OnboardingPersonTest, ANewTextStopsTheTypewriterOfTheOldOne) {
    Person& person = Make();
    person.ShowAndSetSpeechText("First line that is long");
    Advance(0.1);
    person.ShowAndSetSpeechText("Hi");
    // The old text has 23 characters and would need about 0.46 s, so a typewriter left running
    // would have written over the new text well within this time.
    Advance(2.0);
    EXPECT_EQ(person.GetShownText(), "Hi");
}

TEST_F(OnboardingPersonTest, TheRemoteChoiceOfFigureFallsBackToTheSceneOnUnreadableValues) {
    struct Case {
        std::string config;
        bool granny;
        bool farmer;
    };
    // The scene shows both figures before the choice, so a fallback is told from a choice.
    const std::vector<Case> cases = {
        {R"({"is_granny": true})", true, false},
        {R"({"is_granny": false})", false, true},
        {"not json", true, true},
        {R"({"is_granny": 1})", true, true},
        {R"(["is_granny"])", true, true},
    };
    for (const Case& c : cases) {
        // Set before the character is created, so its first look already finds the value.
        remote->remote["ON_BOARDING_CONFIG"] = c.config;
        // Switches on the second figure before creation, so that both still being active
        // afterwards means no choice was made.
        Person& person = Make([](Person& p) { p.farmerObject->SetActive(true); });
        Advance(0.1);
        EXPECT_EQ(Active(person.grannyObject), c.granny) << c.config;
        EXPECT_EQ(Active(person.farmerObject), c.farmer) << c.config;
        // A value that is present but unreadable ends the search as well; only a missing one is
        // looked up again, as the next test shows.
        EXPECT_EQ(person.RunningCoroutines(), 0) << c.config << ": the choice is over either way";
    }
}

TEST_F(OnboardingPersonTest, AnUnsetChoiceIsLookedAtAgainEveryTwoSeconds) {
    Person& person = Make();
    // The looks at 0 s and 2 s find nothing. The value is set at 3.0 s, is still unnoticed at 3.9
    // s, and has taken effect by 4.1 s.
    Advance(3.0);
    EXPECT_EQ(remote->fetchCalls, 0) << "without a game there is no internet to fetch from";
    remote->remote["ON_BOARDING_CONFIG"] = R"({"is_granny": false})";
    Advance(0.9);
    EXPECT_TRUE(Active(person.grannyObject)) << "the next look is at 4 s";
    Advance(0.2);
    EXPECT_FALSE(Active(person.grannyObject));
    EXPECT_TRUE(Active(person.farmerObject));
}

}  // namespace
}  // namespace game
