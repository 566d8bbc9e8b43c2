/*
 * Checks how BottleneckHandler picks the slowest of a chain's four kinds, and how the pointer and
 * the dialog follow that choice. The tests start with the bare choice, go on to a hand-built
 * PCStatistics whose totals are set directly, then let a real factory write its own total, and end
 * with a chain in a running game. The handler only follows the totals after
 * InitializeAfterEntities and stops once the hidden observable fires. The published kind and the
 * pointer are checked separately, because the kind changes even while the pointer is not allowed
 * to show.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "chain/BottleneckHandler.h"
#include "chain/views/BottleneckModal.h"
#include "chain/views/BottleneckPresenter.h"
#include "chain/views/ChainStatisticsViews.h"
#include "chain/EntityTestKind.h"
#include "chain/PCStatistics.h"
#include "chain/StandardProductionChain.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "services/RunningGameFixture.h"
#include "world/worlds/WorldHandler.h"
#include "engine/Runtime.h"
#include "ui/views/dialogs/AnimationManager.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/Pointer.h"

namespace game {
namespace {

using Type = BottleneckHandler::ProductiveType;

TEST(BottleneckSlowestKindTest, TheSmallestTotalWinsAndTheEarlierKindWinsTies) {
    struct Case {
        std::array<double, 4> totals;  // farms, pumps, factory, transport
        Type slowest;
    };
    // The array order decides ties: with 5, 3, 3, 8 pumps and factory share the smallest total,
    // and the pumps come first. A total of zero takes part like any other.
    const std::vector<Case> cases = {
        {{5, 3, 3, 8}, Type::StandardPump},      {{4, 4, 4, 4}, Type::StandardFarm},
        {{9, 8, 7, 6}, Type::StandardTransport}, {{2, 3, 1, 1}, Type::StandardFactory},
        {{0, 0, 5, 5}, Type::StandardFarm},      {{1e30, 2e30, 1e30, 5e29}, Type::StandardTransport},
    };
    for (const Case& c : cases) {
        std::array<GigaNumber, 4> totals;
        for (size_t i = 0; i < 4; ++i) totals[i] = GigaNumber(c.totals[i]);
        EXPECT_EQ(BottleneckHandler::SlowestKind(totals), c.slowest)
            << c.totals[0] << " " << c.totals[1] << " " << c.totals[2] << " " << c.totals[3];
    }
}

// A fixture chain: the four shared totals of a chain's statistics, set by hand as upgrades would
// set them, with the game scene's pointer and dialog collection.
class BottleneckHandlerTest : public ::testing::Test {
protected:
    BottleneckHandlerTest() {
        // The collection and the pointer have to be in LoadedGameObject before AnimationManager
        // loads, since the pointer is fetched from the manager afterwards.
        engine::GameObject* modals = engine::GameObject::Instantiate(ModalCollection::Template());
        LoadedGameObject::Instance()->modalCollection = modals->GetComponent<ModalCollection>();
        LoadedGameObject::Instance()->bottleneckPointer =
            engine::GameObject::Instantiate(Pointer::Template())->GetComponent<Pointer>();
        AnimationManager::Instance()->OnLoaded().Result();
        pointer = AnimationManager::Instance()->GetBottleneckPointer();
        // The dialog and the pointer are the screen's part of the statistics.
        ChainStatisticsViews::Instance();
        statistics = std::make_unique<PCStatistics>(PcId());
        handler = statistics->GetBottleneckHandler();
        // Replaces the handler's permission check with a member that a test can flip at any time.
        handler->isIndicationAllowed = [this] { return allowed; };
        // Equal totals make the farms, the first kind, the starting bottleneck.
        Set(10, 10, 10, 10);
        runtime.Loop().RunFrame();
    }

    void Set(double farms, double pumps, double factory, double transport) {
        const std::array<double, 4> values = {farms, pumps, factory, transport};
        const std::array<Type, 4> kinds = {Type::StandardFarm, Type::StandardPump, Type::StandardFactory,
                                           Type::StandardTransport};
        for (size_t i = 0; i < 4; ++i) Total(kinds[i]).SetValue(GigaNumber(values[i]));
    }
    // Returns the shared total itself, so setting it reaches the handler in the same way as an
    // upgrade would.
    LargeNumber& Total(Type type) { return *statistics->GetPerformanceStatistic(type).currentPerformance; }
    // Starts the handler as if the chain came on screen. The list is cleared after the
    // initialisation and the subscription skips the present kind, so published holds only the
    // changes that follow.
    void Show(const BottleneckHandler::Positions& spots = {}) {
        handler->InitializeAfterEntities(hidden.AsObservable(), spots);
        published.clear();
        changes = handler->BottleneckChangeAsObservable(false).Subscribe(
            [this](const Type& type) { published.push_back(type); });
    }
    static std::string Shown(TextControl* control) {
        auto* text = dynamic_cast<GenericText*>(control);
        return text && text->TextElement() ? text->TextElement()->text : "<none>";
    }

    // Members are destroyed in reverse order: the subscription ends before the list it writes to,
    // and the runtime goes last, after the statistics.
    engine::Runtime runtime;
    std::unique_ptr<PCStatistics> statistics;
    BottleneckHandler* handler = nullptr;
    Pointer* pointer = nullptr;
    bool allowed = true;
    engine::rx::Subject<bool> hidden;
    std::vector<Type> published;
    engine::rx::Subscription changes;
};

TEST_F(BottleneckHandlerTest, TheBottleneckFollowsEveryChangeOfTheTotalsAndPublishesOnlyNewKinds) {
    Set(5, 3, 3, 8);
    Show({{Type::StandardPump, {1, 2, 0}}, {Type::StandardFactory, {4, 5, 0}}});
    EXPECT_EQ(handler->GetBottleNeckType(), Type::StandardPump);
    EXPECT_TRUE(pointer->IsShown());
    // The pumps' spot has y = 2, and the pointer is placed a quarter below it.
    EXPECT_FLOAT_EQ(pointer->GetPosition().y, 1.75f);

    // Pumps upgraded past the factory: the factory is next, its spot lowered by a quarter.
    Total(Type::StandardPump).SetValue(GigaNumber(6));
    EXPECT_EQ(handler->GetBottleNeckType(), Type::StandardFactory);
    EXPECT_EQ(pointer->GetPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(pointer->GetPosition().y, 4.75f);

    // The factory still smallest: nothing published and the pointer left where it is, even moved away.
    pointer->SetPosition(9, 9, 9);
    Total(Type::StandardFactory).SetValue(GigaNumber(4));
    Total(Type::StandardTransport).SetValue(GigaNumber(4));
    // The totals are now 5, 6, 4, 4. The transport has caught up with the factory, but the earlier
    // kind keeps the tie, so the pointer is not placed again.
    EXPECT_EQ(pointer->GetPosition().x, 9.0f);

    // A tie with an earlier kind goes to the earlier kind.
    Total(Type::StandardFarm).SetValue(GigaNumber(4));
    EXPECT_EQ(handler->GetBottleNeckType(), Type::StandardFarm);
    EXPECT_EQ(published, (std::vector<Type>{Type::StandardFactory, Type::StandardFarm}));

    // Hidden: the totals are no longer followed.
    hidden.OnNext(true);
    // A transport at 1 would be the clear minimum if the totals were still followed.
    Total(Type::StandardTransport).SetValue(GigaNumber(1));
    EXPECT_EQ(handler->GetBottleNeckType(), Type::StandardFarm);
}

TEST_F(BottleneckHandlerTest, ShowingAgainWithTheSameKindHidesThePointerAndDoesNotPlaceItAgain) {
    Set(10, 2, 10, 10);
    Show();
    ASSERT_TRUE(pointer->IsShown());
    hidden.OnNext(true);
    Show();
    // The pointer is placed when the kind changes. The handler still remembers the pumps from the
    // first showing, so the second one brings no change and the pointer stays hidden.
    EXPECT_FALSE(pointer->IsShown());
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(handler->GetBottleNeckType(), Type::StandardPump);
}

TEST_F(BottleneckHandlerTest, WithoutTheSwitchOrTheRevealFlagThePointerHidesButTheKindIsPublished) {
    allowed = false;
    Set(10, 10, 10, 10);
    Show();
    Total(Type::StandardPump).SetValue(GigaNumber(1));
    EXPECT_EQ(published, std::vector<Type>{Type::StandardPump});
    EXPECT_FALSE(pointer->IsShown());
    // Asking for the indication does not override the permission.
    handler->ActivateBottleNeck(true);
    EXPECT_FALSE(pointer->IsShown());

    // Turned on: placed over the current kind; turned off again: hidden.
    allowed = true;
    handler->ActivateBottleNeck(true);
    EXPECT_TRUE(pointer->IsShown());
    // Show was called without spots, so the position starts from zero and only the lowering by a
    // quarter remains.
    EXPECT_FLOAT_EQ(pointer->GetPosition().y, -0.25f);
    handler->ActivateBottleNeck(false);
    EXPECT_FALSE(pointer->IsShown());
}

TEST_F(BottleneckHandlerTest, ThePointerOpensTheDialogWhichFollowsTheBottleneckUntilOk) {
    Set(10, 2, 10, 10);
    Show();
    // The dialog belongs to the views, not to the handler, so it is looked up by the statistics
    // object it was made for.
    BottleneckModal* modal = ChainStatisticsViews::BottleneckOf(statistics.get())->GetModal();
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(Shown(modal->headlineText.get()), "Current Bottleneck");

    pointer->GetPointerButton()->button->Click();
    // The click alone is not enough for the checks: the loop is advanced before the dialog is
    // looked for in ModalHandler, and again after OK.
    runtime.Loop().Advance(1.0);
    ASSERT_TRUE(ModalHandler::Instance()->IsRegistered(modal));
    EXPECT_EQ(Shown(modal->bottleneckText.get()), "Oh no, we are running out of water. Upgrade your pumps ;)");
    EXPECT_EQ(modal->bottleneckIcon->sprite, modal->pumpIcon);

    // At 1 the transport undercuts the pumps at 2, and the open dialog has to change its text and
    // icon without being opened again.
    Total(Type::StandardTransport).SetValue(GigaNumber(1));
    EXPECT_EQ(Shown(modal->bottleneckText.get()), "Oh no, the carrier is at its limit. Level it up ;)");
    EXPECT_EQ(modal->bottleneckIcon->sprite, modal->transportIcon);

    modal->GetOkButton()->button->Click();
    runtime.Loop().Advance(1.0);
    EXPECT_FALSE(ModalHandler::Instance()->IsRegistered(modal));
    // Closed: later changes leave the dialog as it was.
    Total(Type::StandardFactory).SetValue(GigaNumber(0));
    // The factory at 0 is now the slowest kind, so a dialog that still listened would show another
    // text.
    EXPECT_EQ(Shown(modal->bottleneckText.get()), "Oh no, the carrier is at its limit. Level it up ;)");
}

// Level n of the fixture's production table performs 10 n; the other kinds' totals are set.
class BottleneckUpgradeTest : public testing::EntityTest {};

TEST_F(BottleneckUpgradeTest, AnUpgradedFactoryHandsTheBottleneckOnToTheNextSlowestKind) {
    PCStatistics statistics{PcId()};
    BottleneckHandler& handler = *statistics.GetBottleneckHandler();
    // Only the kind is checked here, so the pointer is kept out of it.
    handler.isIndicationAllowed = [] { return false; };
    // The return type must be spelled out: a deduced one would drop the reference and return a
    // copy, and the values set below would not reach the statistics.
    const auto total = [&](Type type) -> LargeNumber& {
        return *statistics.GetPerformanceStatistic(type).currentPerformance;
    };
    total(Type::StandardFarm).SetValue(GigaNumber(25));
    total(Type::StandardPump).SetValue(GigaNumber(20));
    total(Type::StandardTransport).SetValue(GigaNumber(40));
    // The factory gets the same statistics entry that the handler follows, so its performance
    // arrives there without the test setting it.
    testing::TestKind factory("test.bottleneck.factory", 2, statistics.GetPerformanceStatistic(Type::StandardFactory));
    ASSERT_TRUE(factory.Bring(PcLifetimeHook::LifeTimeState::WorkerIsStarted));
    factory.SetEntityLevel(1);
    factory.SetAutomation(true);
    factory.UpdateParameters(true);
    engine::rx::Subject<bool> hidden;
    // The subject never fires in this test, so the handler keeps following the totals.
    handler.InitializeAfterEntities(hidden.AsObservable());
    // Level 1 performs 10, below the pumps' 20. The steps below rest on this start, so the test
    // stops if it does not hold.
    ASSERT_EQ(total(Type::StandardFactory).Value(), GigaNumber(10));
    EXPECT_EQ(handler.GetBottleNeckType(), Type::StandardFactory);

    struct Step {
        int32_t level;
        Type bottleneck;
    };
    // 30 passes the pumps; 20 ties them and the pumps, the earlier kind, stay; 10 is the factory again.
    for (const Step& step : {Step{3, Type::StandardPump}, Step{2, Type::StandardPump}, Step{1, Type::StandardFactory}}) {
        factory.SetEntityLevel(step.level);
        factory.UpdateParameters(true);
        EXPECT_EQ(handler.GetBottleNeckType(), step.bottleneck) << "level " << step.level;
    }
}

// The first chain of a running game, shown, with the game scene's pointer.
class BottleneckInGameTest : public testing::RunningGameTest {};

TEST_F(BottleneckInGameTest, ThePointerShowsOnlyWithTheGameWideSwitchAndTheChainsRevealFlag) {
    // As in the hand-built tests, the pointer has to be set before AnimationManager loads.
    LoadedGameObject::Instance()->bottleneckPointer =
        engine::GameObject::Instantiate(Pointer::Template())->GetComponent<Pointer>();
    AnimationManager::Instance()->OnLoaded().Result();
    Pointer* pointer = AnimationManager::Instance()->GetBottleneckPointer();
    ASSERT_NE(pointer, nullptr);
    // Casting to a reference throws if the chain is of another class, so the test fails here
    // rather than through a null pointer later.
    auto& chain = dynamic_cast<StandardProductionChain&>(
        *root->worldsHandler->GetPc(PcId(GenericWorld::WorldTheme::Quenchola,
                                         GenericProductionChain::PcTheme::GlimberryQuenchola)));
    BottleneckHandler& handler = *chain.metrics->pcStatistics->GetBottleneckHandler();
    struct Case {
        bool switchOn, revealed, shown;
    };
    // Each condition is switched off once while the other stays on, so neither can stand in for
    // the other.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        root->isBottleneckActive->SetValue(c.switchOn);
        chain.standardOnboarding->SetWithBottleneckIndication(c.revealed);
        // Both conditions are set before this call, which evaluates them anew. Its argument is
        // true in every case, so a hidden pointer is due to the conditions alone.
        handler.ActivateBottleNeck(true);
        EXPECT_EQ(pointer->IsShown(), c.shown) << c.switchOn << " " << c.revealed;
    }
}

}  // namespace
}  // namespace game
