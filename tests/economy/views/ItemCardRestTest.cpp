#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/views/ItemCardNew.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

using engine::GameObject;

class CardRestProbe : public engine::Component {
public:
    std::function<void()> each;

protected:
    void Update() override {
        if (each) each();
    }
};

enum class CardWho { Early, Late, BetweenFrames };
enum class CardAct { Boost, Chips, RocketOn, RocketOff, Circle, Still, Count, Off, On, Hide, Show, Destroy };

struct CardStep {
    int frame;
    CardWho who;
    CardAct act;
};

struct CardRestCase {
    const char* name;
    std::vector<CardStep> steps;
    int frames;
};

// A card that sleeps while its rocket is hidden or holds still must place the rocket, frame by frame,
// where a card looking at it every frame places it.
class ItemCardRestTest : public ::testing::TestWithParam<CardRestCase> {
protected:
    engine::Runtime runtime{1.0 / 60.0};
};

TEST_P(ItemCardRestTest, PlacesTheRocketAsACardLookingEveryFrame) {
    const CardRestCase& c = GetParam();
    engine::MainLoop& loop = runtime.Loop();
    auto* keeper = GameObject::Create("keeper")->AddComponent<CardRestProbe>();
    auto* early = GameObject::Create("early")->AddComponent<CardRestProbe>();
    auto* card = GameObject::Instantiate(ItemCardNew::Template())->GetComponent<ItemCardNew>();
    auto* ref = GameObject::Instantiate(ItemCardNew::Template())->GetComponent<ItemCardNew>();
    auto* late = GameObject::Create("late")->AddComponent<CardRestProbe>();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(ref, nullptr);
    keeper->each = [&] {
        if (ref) engine::SceneManager::Current().Wake(ref);
    };

    int mismatches = 0;
    int movingFrames = 0;
    engine::Vector2 last{};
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
    int count = 0;
    auto act = [&](CardAct what) {
        if (!card) return;
        ++count;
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
        if (what == CardAct::Destroy) card = ref = nullptr;
    };
    auto run = [&](CardWho who) {
        for (const CardStep& s : c.steps) {
            if (s.who == who && s.frame == loop.FrameCount()) act(s.act);
        }
        compare(who == CardWho::Early ? "early" : "late");
    };
    early->each = [&] { run(CardWho::Early); };
    late->each = [&] { run(CardWho::Late); };
    for (int frame = 1; frame <= c.frames; ++frame) {
        loop.RunFrame();
        for (const CardStep& s : c.steps) {
            if (s.who == CardWho::BetweenFrames && s.frame == frame) act(s.act);
        }
        compare("between frames");
        if (ref) {
            const engine::Vector2 at = engine::RectTransform::Of(ref->boostRocket->gameObject()).anchoredPosition();
            if (at.x != last.x || at.y != last.y) ++movingFrames;
            last = at;
        }
    }
    EXPECT_GT(movingFrames, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemCardRestTest,
    ::testing::Values(
        CardRestCase{"TheRocketShownHiddenAndSetGoing",
                     {{20, CardWho::Early, CardAct::Boost}, {30, CardWho::Late, CardAct::RocketOn},
                      {40, CardWho::Early, CardAct::Circle}, {100, CardWho::Late, CardAct::Still},
                      {120, CardWho::BetweenFrames, CardAct::Circle}, {150, CardWho::Early, CardAct::RocketOff},
                      {160, CardWho::Late, CardAct::RocketOn}, {170, CardWho::BetweenFrames, CardAct::Still},
                      {180, CardWho::Early, CardAct::Circle}, {200, CardWho::Late, CardAct::Chips},
                      {220, CardWho::BetweenFrames, CardAct::Boost}},
                     260},
        CardRestCase{"RedrawnForSomethingElse",
                     {{20, CardWho::BetweenFrames, CardAct::Boost}, {21, CardWho::BetweenFrames, CardAct::RocketOn},
                      {22, CardWho::BetweenFrames, CardAct::Circle}, {60, CardWho::Early, CardAct::Count},
                      {61, CardWho::Late, CardAct::Still}, {62, CardWho::Early, CardAct::Count},
                      {90, CardWho::Early, CardAct::Circle}, {91, CardWho::Late, CardAct::Count}},
                     130},
        CardRestCase{"SwitchedOffAndOnAndDeactivated",
                     {{20, CardWho::Early, CardAct::Boost}, {21, CardWho::Early, CardAct::RocketOn},
                      {40, CardWho::Early, CardAct::Off}, {45, CardWho::BetweenFrames, CardAct::Circle},
                      {50, CardWho::Late, CardAct::On}, {80, CardWho::Late, CardAct::Hide},
                      {85, CardWho::BetweenFrames, CardAct::Still}, {90, CardWho::Early, CardAct::Show},
                      {100, CardWho::Early, CardAct::Hide}, {105, CardWho::Late, CardAct::Circle},
                      {110, CardWho::BetweenFrames, CardAct::Show}},
                     150},
        CardRestCase{"DestroyedWhileAsleep",
                     {{20, CardWho::Early, CardAct::Boost}, {21, CardWho::Early, CardAct::RocketOn},
                      {22, CardWho::Early, CardAct::Circle}, {60, CardWho::Early, CardAct::Still},
                      {90, CardWho::Late, CardAct::Destroy}},
                     120}),
    [](const ::testing::TestParamInfo<CardRestCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
