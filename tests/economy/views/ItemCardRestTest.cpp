/*
 * Runs one script of actions on two identical item cards and demands that their rockets agree
 * exactly. One card is left to sleep when it can, while a probe wakes the other in each frame and
 * so makes it the reference. Script steps are applied before the cards, after them or between
 * frames, and the rockets are compared after each of these points. A count of frames in which the
 * reference rocket moved keeps a script without motion from passing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/views/ItemCardNew.h"
#include "engine/FrameProbe.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

using engine::GameObject;

// Script steps, applied alike to both cards. Off and On switch the card component, whereas Hide
// and Show switch its whole game object, so the two pairs test different ways of being stopped and
// resumed.
enum class CardAct { Boost, Chips, RocketOn, RocketOff, Circle, Still, Count, Off, On, Hide, Show, Destroy };

using test_support::StepBy;
using CardRestCase = test_support::ScriptCase<CardAct>;

// A card that sleeps while its rocket is hidden or holds still must place the rocket, frame by frame,
// where a card looking at it every frame places it.
class ItemCardRestTest : public ::testing::TestWithParam<CardRestCase> {
protected:
    engine::Runtime runtime{1.0 / 60.0};
};

TEST_P(ItemCardRestTest, PlacesTheRocketAsACardLookingEveryFrame) {
    const CardRestCase& c = GetParam();
    engine::MainLoop& loop = runtime.Loop();
    // The order of creation matters: keeper and early come ahead of the two cards and late comes
    // after them. The test relies on this to act on both sides of the cards' own turn within a
    // frame.
    auto* keeper = GameObject::Create("keeper")->AddComponent<test_support::FrameProbe>();
    auto* early = GameObject::Create("early")->AddComponent<test_support::FrameProbe>();
    auto* card = GameObject::Instantiate(ItemCardNew::Template())->GetComponent<ItemCardNew>();
    auto* ref = GameObject::Instantiate(ItemCardNew::Template())->GetComponent<ItemCardNew>();
    auto* late = GameObject::Create("late")->AddComponent<test_support::FrameProbe>();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(ref, nullptr);
    // Waking the reference each frame is the one difference in how the two cards are treated. The
    // lambda captures ref by reference, so it sees the null set by Destroy and stops.
    keeper->each = [&] {
        if (ref) engine::SceneManager::Current().Wake(ref);
    };

    int mismatches = 0;
    int movingFrames = 0;
    engine::Vector2 last{};
    // Positions are compared without a tolerance, since both cards should arrive at the very same
    // numbers. Visibility in the hierarchy counts too. Only the first four mismatches are
    // reported, as one lost wake-up could otherwise fail in each remaining frame.
    auto compare = [&](const char* where) {
        if (!card) return;
        GameObject& a = card->boostRocket->gameObject();
        GameObject& b = ref->boostRocket->gameObject();
        const engine::Vector2 at = engine::RectTransform::Of(a).anchoredPosition();
        const engine::Vector2 refAt = engine::RectTransform::Of(b).anchoredPosition();
        if ((at.x != refAt.x || at.y != refAt.y || a.activeInHierarchy() != b.activeInHierarchy()) &&
            ++mismatches < 5) {
            ADD_FAILURE() << where << " frame " << loop.FrameCount() << ": " << at.x << "," << at.y << " vs "
                          << refAt.x << "," << refAt.y;
        }
    };
    // Rises with each step and doubles as the value for SetCount, so a Count step brings a new
    // number. In RedrawnForSomethingElse the fourth step is Count and sets 4, the sixth sets 6.
    int count = 0;
    auto act = [&](CardAct what) {
        if (!card) return;
        ++count;
        // Both cards get the step before anything is compared; a comparison between the two calls
        // would see them differ.
        for (ItemCardNew* k : {card, ref}) {
            switch (what) {
                case CardAct::Boost: k->SetItemCardType(ItemCard::ItemCardType::BoostItem); break;
                case CardAct::Chips: k->SetItemCardType(ItemCard::ItemCardType::ChipItem); break;
                case CardAct::RocketOn: k->ShowRocket(true); break;
                case CardAct::RocketOff: k->ShowRocket(false); break;
                case CardAct::Circle: k->PlayRocketAnimation(BoostItemContent::CIRCULAR_ANIMATION); break;
                case CardAct::Still: k->PlayRocketAnimation(BoostItemContent::IDLE_ANIMATION); break;
                case CardAct::Count: k->SetCount(count); break;
                case CardAct::Off: k->SetEnabled(false); break;
                case CardAct::On: k->SetEnabled(true); break;
                case CardAct::Hide: k->gameObject().SetActive(false); break;
                case CardAct::Show: k->gameObject().SetActive(true); break;
                case CardAct::Destroy: GameObject::Destroy(&k->gameObject()); break;
            }
        }
        // Cleared once both objects are destroyed. From then on keeper, compare and any later step
        // do nothing, and the remaining frames show that the loop runs on without the cards.
        if (what == CardAct::Destroy) card = ref = nullptr;
    };
    // Steps due at this point run first, so the comparison already includes their immediate effect
    // on the rocket.
    auto run = [&](StepBy who) {
        test_support::RunDue(c, who, loop.FrameCount(), act);
        compare(who == StepBy::Early ? "early" : "late");
    };
    early->each = [&] { run(StepBy::Early); };
    late->each = [&] { run(StepBy::Late); };
    // Steps inside a frame are looked up by the loop's FrameCount, those between frames by this
    // counter, so the two numberings have to stay in line. Between frames is also where the
    // reference's movement is sampled, once per frame.
    for (int frame = 1; frame <= c.frames; ++frame) {
        loop.RunFrame();
        test_support::RunDue(c, StepBy::BetweenFrames, frame, act);
        compare("between frames");
        if (ref) {
            const engine::Vector2 at = engine::RectTransform::Of(ref->boostRocket->gameObject()).anchoredPosition();
            if (at.x != last.x || at.y != last.y) ++movingFrames;
            last = at;
        }
    }
    // The last position starts at zero, so a rocket that merely rests elsewhere counts as one
    // move. More than one therefore means real motion.
    EXPECT_GT(movingFrames, 1);
}

// Each step gives its frame, its moment and its action, and the number at the end is the length of
// the run. The scripts let the rocket rest and start again by different routes: hiding and showing
// it, changing the count while it rests or circles, and changing the animation while the card is
// off or hidden. In the last one the rocket is stilled at 60, the card goes at 90, and 30 more
// frames follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemCardRestTest,
    ::testing::Values(
        CardRestCase{"TheRocketShownHiddenAndSetGoing",
                     {{20, StepBy::Early, CardAct::Boost}, {30, StepBy::Late, CardAct::RocketOn},
                      {40, StepBy::Early, CardAct::Circle}, {100, StepBy::Late, CardAct::Still},
                      {120, StepBy::BetweenFrames, CardAct::Circle}, {150, StepBy::Early, CardAct::RocketOff},
                      {160, StepBy::Late, CardAct::RocketOn}, {170, StepBy::BetweenFrames, CardAct::Still},
                      {180, StepBy::Early, CardAct::Circle}, {200, StepBy::Late, CardAct::Chips},
                      {220, StepBy::BetweenFrames, CardAct::Boost}},
                     260},
        CardRestCase{"RedrawnForSomethingElse",
                     {{20, StepBy::BetweenFrames, CardAct::Boost}, {21, StepBy::BetweenFrames, CardAct::RocketOn},
                      {22, StepBy::BetweenFrames, CardAct::Circle}, {60, StepBy::Early, CardAct::Count},
                      {61, StepBy::Late, CardAct::Still}, {62, StepBy::Early, CardAct::Count},
                      {90, StepBy::Early, CardAct::Circle}, {91, StepBy::Late, CardAct::Count}},
                     130},
        CardRestCase{"SwitchedOffAndOnAndDeactivated",
                     {{20, StepBy::Early, CardAct::Boost}, {21, StepBy::Early, CardAct::RocketOn},
                      {40, StepBy::Early, CardAct::Off}, {45, StepBy::BetweenFrames, CardAct::Circle},
                      {50, StepBy::Late, CardAct::On}, {80, StepBy::Late, CardAct::Hide},
                      {85, StepBy::BetweenFrames, CardAct::Still}, {90, StepBy::Early, CardAct::Show},
                      {100, StepBy::Early, CardAct::Hide}, {105, StepBy::Late, CardAct::Circle},
                      {110, StepBy::BetweenFrames, CardAct::Show}},
                     150},
        CardRestCase{"DestroyedWhileAsleep",
                     {{20, StepBy::Early, CardAct::Boost}, {21, StepBy::Early, CardAct::RocketOn},
                      {22, StepBy::Early, CardAct::Circle}, {60, StepBy::Early, CardAct::Still},
                      {90, StepBy::Late, CardAct::Destroy}},
                     120}),
    [](const ::testing::TestParamInfo<CardRestCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
