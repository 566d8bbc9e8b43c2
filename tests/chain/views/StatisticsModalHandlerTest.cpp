/*
 * Drives the statistics dialog of a running game through its own buttons and checks the texts,
 * icons and visible rows that result. The fixture sets up the scene objects, builds floor 0 and
 * keeps borrowed pointers to the chain, its statistics and the dialog's handler; the tests then
 * change model values or click, and read the outcome back through small helpers. Value changes are
 * expected in the views at once, while opening, closing and resetting need the game loop to
 * advance before they are checked. Tiles map to fixed areas: factories upper left, transport upper
 * right, farms lower left, pumps lower right.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/views/BuildControl.h"
#include "chain/BottleneckHandler.h"
#include "chain/views/BottleneckModal.h"
#include "chain/views/BottleneckPresenter.h"
#include "chain/views/ChainStatisticsViews.h"
#include "chain/views/DetailStatisticsElement.h"
#include "chain/views/DetailStatisticsElementControl.h"
#include "chain/GenericPCMetrics.h"
#include "chain/PCStatistics.h"
#include "chain/views/ProductionStatisticsElement.h"
#include "chain/StandardProductionChain.h"
#include "chain/views/StatisticsModal.h"
#include "chain/views/StatisticsModalHandler.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/PersistentSavegame.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "services/RunningGameFixture.h"
#include "supervisors/HireSupervisorControl.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/dialogs/AnimationManager.h"
#include "ui/views/dialogs/ConfirmationDialogueManager.h"
#include "ui/views/dialogs/ConfirmationDialogueModal.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/HudDialogs.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/Pointer.h"
#include "world/worlds/WorldHandler.h"

namespace game::testing {
namespace {

using Type = ProductiveEntityModel::ProductiveType;
using Placement = StatisticsModal::Placement;

std::string Shown(TextControl* control) {
    auto* text = dynamic_cast<GenericText*>(control);
    return text && text->TextElement() ? text->TextElement()->text : "<none>";
}

// The first chain of a running game on screen, with the game scene's dialogs, statistics-row
// template and bottleneck pointer, and its floor 0 built.
class StatisticsModalTest : public RunningGameTest {
protected:
    // The lambda goes to the base constructor, which runs before this class's members are
    // initialised, so it captures nothing and reaches the scene through the LoadedGameObject
    // singleton. The body can then use root and ID: the base is complete and the default member
    // initialisers have run by that point.
    StatisticsModalTest()
        : RunningGameTest(true, [] {
              LoadedGameObject* registry = LoadedGameObject::Instance();
              registry->modalCollection =
                  engine::GameObject::Instantiate(ModalCollection::Template())->GetComponent<ModalCollection>();
              registry->detailStatisticsElementTemplate = DetailStatisticsElement::Template();
              registry->bottleneckPointer =
                  engine::GameObject::Instantiate(Pointer::Template())->GetComponent<Pointer>();
          }) {
        // The cast is to a reference, so a chain of another type throws std::bad_cast here rather
        // than leaving a null pointer for the tests to trip over.
        chain = &dynamic_cast<StandardProductionChain&>(*root->worldsHandler->GetPc(ID));
        statistics = chain->metrics->pcStatistics.get();
        handler = ChainStatisticsViews::StatisticsOf(statistics);
        chain->standardOnboarding->SetWithFirstFarm(true);
        chain->standardOnboarding->SetWithBottleneckIndication(true);
        floor = chain->farmHandler->GetFarm(0);
        // Floor 0 has to be built before the tests start: they expect its farm row to be present
        // even before the dialog is first opened.
        floor->AddFreeEntity();
        runtime->Loop().RunFrame();
    }

    // Opens the dialog for the chain under ID, then advances the loop by 1.0 so that the opening
    // has run before a test checks registration or clicks anything.
    void Open() {
        HudDialogs::Call(HudDialogs::Instance().OpenStatisticsModal, "the statistics", ID);
        runtime->Loop().Advance(1.0);
    }
    // Dereferences the handler's modal without a check, which is why the first test asserts that
    // it is not null before going on.
    StatisticsModal& Modal() const { return *handler->GetModal(); }
    MetaStatisticsElement& Tile(Placement placement) const { return *Modal().GetElement(placement); }
    // Hands out the live total, not a copy, so a SetValue on it reaches whatever the dialog has
    // bound to it.
    LargeNumber& Total(Type type) const { return *statistics->GetPerformanceStatistic(type).currentPerformance; }
    // Collects the rows of one type whether they are visible or not, so its size tells which rows
    // exist and activeSelf has to be checked separately. The list is built anew on each call and
    // holds borrowed pointers; call it again after a floor is registered or unregistered.
    std::vector<DetailStatisticsElement*> Rows(Type type) const {
        std::vector<DetailStatisticsElement*> rows;
        for (const auto& row : handler->GetDetailElements()) {
            if (row->GetRelatedStatisticsElement().GetEntityType() == type) rows.push_back(row->GetRelatedElement());
        }
        return rows;
    }
    static bool Selected(const MetaStatisticsElement& tile) { return tile.indicatorOn->activeSelf(); }
    // Checks all four tiles instead of stopping at the first icon, so a second icon lit by mistake
    // makes the comparison fail. The result keeps the fixed order of the loop.
    std::vector<Placement> BottleneckTiles() const {
        std::vector<Placement> shown;
        for (Placement p : {Placement::UpperLeft, Placement::UpperRight, Placement::LowerLeft, Placement::LowerRight}) {
            if (Tile(p).bottleneckIcon->enabled()) shown.push_back(p);
        }
        return shown;
    }
    static std::string Value(const DetailStatisticsElement::StatLine& line) { return Shown(line.value.get()); }

    const PcId ID{GenericWorld::WorldTheme::Quenchola, GenericProductionChain::PcTheme::GlimberryQuenchola};
    StandardProductionChain* chain = nullptr;
    PCStatistics* statistics = nullptr;
    StatisticsModalHandler* handler = nullptr;
    StandardFarmHandler* floor = nullptr;
};

TEST_F(StatisticsModalTest, TheDialogListsTheSelectedAreaFollowsTheTotalsAndSwitchesAreas) {
    ASSERT_NE(handler->GetModal(), nullptr);
    EXPECT_EQ(Shown(Modal().headlineText.get()), "Statistics");
    ASSERT_EQ(Rows(Type::StandardFarm).size(), 1u) << "the built floor registered at once";
    EXPECT_TRUE(Rows(Type::StandardFactory).empty()) << "made when the rows are first listed";
    // One tree is needed for the farm row to be visible later, since a floor with no trees hides
    // its row. It also gives the "1/3" read below.
    floor->GetTreeHandler().GetTreeNumber().SetValue(1);

    Open();
    ASSERT_TRUE(ModalHandler::Instance()->IsRegistered(&Modal()));
    EXPECT_TRUE(Selected(Tile(Placement::LowerLeft))) << "farms by default";
    EXPECT_FALSE(Selected(Tile(Placement::UpperLeft)));
    // The reference is kept through the area switches below: the same row object is hidden, left
    // unbound and bound again, not replaced.
    DetailStatisticsElement& farmRow = *Rows(Type::StandardFarm).at(0);
    ASSERT_EQ(Rows(Type::StandardFactory).size(), 1u);
    ASSERT_EQ(Rows(Type::StandardTransport).size(), 1u);
    EXPECT_TRUE(farmRow.gameObject().activeSelf());
    EXPECT_FALSE(Rows(Type::StandardFactory)[0]->gameObject().activeSelf());
    EXPECT_EQ(Value(farmRow.StatsTreesAmount), "1/3");
    EXPECT_EQ(Shown(farmRow.StatsFarmLevel.key.get()), "Farm Level:");

    // The tiles follow their totals live, and exactly one shows the bottleneck icon.
    Total(Type::StandardFarm).SetValue(GigaNumber(12));
    // The icon belongs to the smallest total. With 12, 20, 30 and 40 that is the farms at lower
    // left; once the farms rise to 50, the pumps' 20 is the smallest and the icon moves to lower
    // right.
    Total(Type::StandardPump).SetValue(GigaNumber(20));
    Total(Type::StandardFactory).SetValue(GigaNumber(30));
    Total(Type::StandardTransport).SetValue(GigaNumber(40));
    EXPECT_EQ(Shown(Tile(Placement::LowerLeft).performanceText.get()), "12/s");
    EXPECT_EQ(Shown(Tile(Placement::UpperRight).performanceText.get()), "40/s");
    EXPECT_EQ(BottleneckTiles(), std::vector<Placement>{Placement::LowerLeft});
    Total(Type::StandardFarm).SetValue(GigaNumber(50));
    EXPECT_EQ(BottleneckTiles(), std::vector<Placement>{Placement::LowerRight});

    // Share, production and level follow the floor while its area is listed; the share is taken
    // at each change of the total.
    floor->GetCurrentOperatingEntityPerformance().SetValue(GigaNumber(12.5));
    EXPECT_EQ(Value(farmRow.StatsProduction), "12.5/s");
    // The total already stands at 50 and is set once more now that the floor produces 12.5, giving
    // a share of 12.5 / 50 = 25%.
    Total(Type::StandardFarm).SetValue(GigaNumber(50));
    EXPECT_EQ(Value(farmRow.StatsEarnings), "25%");
    Total(Type::StandardFarm).SetValue(GigaNumber(0));
    EXPECT_EQ(Value(farmRow.StatsEarnings), "25%") << "a zero total keeps the share";
    // 12.5 / 37.5 is 0.33333..., shown with three decimals as "33.333%", while whole results such
    // as 25% and 100% carry no decimals.
    Total(Type::StandardFarm).SetValue(GigaNumber(37.5));
    EXPECT_EQ(Value(farmRow.StatsEarnings), "33.333%");
    Total(Type::StandardFarm).SetValue(GigaNumber(12.5));
    EXPECT_EQ(Value(farmRow.StatsEarnings), "100%");
    floor->GetEntityLevel().SetValue(7);
    EXPECT_EQ(Value(farmRow.StatsFarmLevel), "7");

    // The selected tile again changes nothing; another tile ends the listed rows' bindings.
    int switches = 0;
    // The subscription is held in a named variable so that it lasts to the end of the test. The
    // counter it captures by reference is declared earlier and is thus destroyed later.
    engine::rx::Subscription counted = Modal().SwitchAreaAsObservable().Subscribe([&](const bool&) { ++switches; });
    Modal().GetFarmDetailButton()->button->Click();
    EXPECT_EQ(switches, 0);
    Modal().GetFactoryDetailButton()->button->Click();
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(Selected(Tile(Placement::UpperLeft)));
    EXPECT_FALSE(Selected(Tile(Placement::LowerLeft)));
    EXPECT_FALSE(farmRow.gameObject().activeSelf());
    DetailStatisticsElement& factoryRow = *Rows(Type::StandardFactory)[0];
    EXPECT_TRUE(factoryRow.gameObject().activeSelf());
    EXPECT_EQ(Shown(factoryRow.StatsFarmLevel.key.get()), "Factory Level:");
    EXPECT_FALSE(factoryRow.StatsTreesAmount.root->activeSelf());
    EXPECT_TRUE(factoryRow.UnassignedManagerCard->activeSelf()) << "no supervisor works there";
    EXPECT_EQ(Shown(factoryRow.UnassignedManagerCard->Find("unassigned_text")->GetComponent<GenericText>()),
              "Not automated by a manager");
    // Both values change while factories are listed. The level text staying at "7" proves that the
    // binding has ended, not merely that the row is hidden.
    floor->GetEntityLevel().SetValue(8);
    floor->GetTreeHandler().GetTreeNumber().SetValue(0);
    EXPECT_EQ(Value(farmRow.StatsFarmLevel), "7") << "the farm row is no longer bound";
    EXPECT_FALSE(farmRow.gameObject().activeSelf());

    // Listed again: bound anew; a floor without trees hides its row.
    Modal().GetFarmDetailButton()->button->Click();
    // Binding again takes over the current level, 8, although the row itself stays hidden because
    // its tree count is still 0.
    EXPECT_EQ(Value(farmRow.StatsFarmLevel), "8");
    EXPECT_FALSE(farmRow.gameObject().activeSelf());
    floor->GetTreeHandler().GetTreeNumber().SetValue(1);
    EXPECT_TRUE(farmRow.gameObject().activeSelf());

    // Closed: nothing follows any more, and the area is kept for the next opening.
    Modal().GetFactoryDetailButton()->button->Click();
    Modal().closeButton->button->Click();
    runtime->Loop().Advance(1.0);
    EXPECT_FALSE(ModalHandler::Instance()->IsRegistered(&Modal()));
    // The total drops from 30 to 1 while the dialog is closed. The tile keeps "30/s" until the
    // next opening, which reads the current value and shows "1/s".
    Total(Type::StandardFactory).SetValue(GigaNumber(1));
    EXPECT_EQ(Shown(Tile(Placement::UpperLeft).performanceText.get()), "30/s");
    Open();
    EXPECT_TRUE(Selected(Tile(Placement::UpperLeft)));
    EXPECT_EQ(Shown(Tile(Placement::UpperLeft).performanceText.get()), "1/s");
}

TEST_F(StatisticsModalTest, TheBottleneckSwitchPublishesOnceAndKeepsWorkingAfterAnAreaSwitch) {
    Open();
    Bool& active = *root->isBottleneckActive;
    ASSERT_TRUE(active.Value());
    engine::Toggle& toggle = *Modal().bottleneckToggleButton.get();
    EXPECT_TRUE(toggle.isOn());
    std::vector<bool> published;
    // The list starts empty: the current value, true, is not delivered on subscribing, so the
    // first click must leave exactly one entry, false.
    engine::rx::Subscription watched = active.ChangeAsObservable(false).Subscribe([&](const bool& v) { published.push_back(v); });
    Pointer* pointer = AnimationManager::Instance()->GetBottleneckPointer();
    ASSERT_NE(pointer, nullptr);

    toggle.Click();
    EXPECT_EQ(published, std::vector<bool>{false});
    EXPECT_FALSE(pointer->IsShown());

    // Switching areas between the two clicks shows that the toggle's binding does not depend on
    // the listed area. A lost binding would leave the list at one entry, and a doubled one would
    // add more than the single true.
    Modal().GetPumpDetailButton()->button->Click();
    toggle.Click();
    EXPECT_EQ(published, (std::vector<bool>{false, true}));
    EXPECT_TRUE(pointer->IsShown());

    // Set elsewhere: the switch follows silently.
    active.SetValue(false);
    // The toggle moves to off without writing back to the flag; an echo would show up as a fourth
    // entry in the list.
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(published, (std::vector<bool>{false, true, false}));
}

TEST_F(StatisticsModalTest, TheBottleneckDialogOpensTheStatisticsOnTheBottleneckArea) {
    // Transport gets the smallest total, 5, because its tile is not the one selected by default.
    // Finding the upper right tile selected later therefore proves that the bottleneck decided the
    // area.
    Total(Type::StandardFarm).SetValue(GigaNumber(50));
    Total(Type::StandardPump).SetValue(GigaNumber(40));
    Total(Type::StandardFactory).SetValue(GigaNumber(30));
    Total(Type::StandardTransport).SetValue(GigaNumber(5));
    BottleneckHandler& bottleneck = *statistics->GetBottleneckHandler();
    ASSERT_EQ(bottleneck.GetBottleNeckType(), Type::StandardTransport);
    BottleneckModal* bottleneckModal = ChainStatisticsViews::BottleneckOf(statistics)->GetModal();
    bottleneck.OpenBottleneckModal();
    runtime->Loop().Advance(1.0);
    bottleneckModal->GetStatisticsButton()->button->Click();
    runtime->Loop().Advance(1.0);
    EXPECT_FALSE(ModalHandler::Instance()->IsRegistered(bottleneckModal));
    ASSERT_TRUE(ModalHandler::Instance()->IsRegistered(&Modal()));
    EXPECT_TRUE(Selected(Tile(Placement::UpperRight)));
    // Uses at(0) so that an empty list throws and fails the test instead of reading past the end.
    EXPECT_TRUE(Rows(Type::StandardTransport).at(0)->gameObject().activeSelf());
    EXPECT_FALSE(Rows(Type::StandardFarm).at(0)->gameObject().activeSelf());
}

TEST_F(StatisticsModalTest, TheGameIsResetOnlyAfterAConfirmation) {
    // Saving first guarantees that a file exists, without which the check for its removal at the
    // end would prove nothing. The path is copied into a string and stays usable after the reset
    // replaces the game state.
    PersistentSavegame::Instance()->Save();
    const std::string file = PersistentSavegame::getSavegamePath();
    ASSERT_TRUE(std::filesystem::exists(file));
    Open();
    ConfirmationDialogueModal& question = *root->ConfirmationDialogueManagement->GetModal();

    Modal().deleteButton->button->Click();
    runtime->Loop().Advance(1.0);
    ASSERT_TRUE(ModalHandler::Instance()->IsRegistered(&question));
    question.GetDismissTemplateButton()->button->Click();
    runtime->Loop().Advance(1.0);
    // Dismissing must leave both the same game-state object and the saved file in place, so the
    // second round starts from the unchanged situation.
    EXPECT_EQ(GameState::InstanceIfExists(), root);
    EXPECT_TRUE(std::filesystem::exists(file));

    Modal().deleteButton->button->Click();
    runtime->Loop().Advance(1.0);
    question.GetConfirmationTemplateButton()->button->Click();
    runtime->Loop().Advance(1.0);
    // Here root still holds the address from before the reset and is only compared, not
    // dereferenced. References taken earlier, such as the question dialog, are not used past this
    // point either.
    EXPECT_NE(GameState::InstanceIfExists(), root) << "a fresh game-state root";
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(StatisticsModalTest, ABuiltFloorGetsItsRecordAndRowAtOnceAndAnUnbuiltOneHasNeither) {
    // The handler for floor 1 can be fetched before the floor is built, so it is the missing
    // record under key 1 that marks the floor as unbuilt.
    StandardFarmHandler* second = chain->farmHandler->GetFarm(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(handler->FarmStatistics.count(1), 0u);
    second->SetBuildMode(BuildControl::BuildMode::BuildupBasic);
    EXPECT_EQ(handler->FarmStatistics.count(1), 1u);
    ASSERT_EQ(Rows(Type::StandardFarm).size(), 2u);
    // Setting the same build mode again must not register the floor twice; the rows stay at two,
    // one for floor 0 and one for floor 1.
    second->SetBuildMode(BuildControl::BuildMode::BuildupBasic);
    EXPECT_EQ(Rows(Type::StandardFarm).size(), 2u) << "registered once";
    handler->UnregisterNewProducingEntity(*second);
    EXPECT_EQ(handler->FarmStatistics.count(1), 0u);
    EXPECT_EQ(Rows(Type::StandardFarm).size(), 1u);
}

TEST_F(StatisticsModalTest, TheSupervisorCardFollowsTheBoostAndTheCooldown) {
    SupervisorCohortControl& cohort = *chain->farmHandler->GetSupervisorCohortControl();
    // The supervisor dialog is opened for floor 0 before hiring, and the new supervisor is then
    // expected in that floor's boost control.
    cohort.OpenSupervisorModal(floor);
    auto hire = cohort.HireSupervisor(
        std::make_unique<SupervisorModel>(SupervisorModel::HIRED_KEY, 0, true, "Ada", SupervisorModel::Gender::Female,
                                          SupervisorModel::ApplicationField::Farm,
                                          SupervisorModel::FunctionSet{SupervisorModel::BoostFunction::MoneyDiscount}, ID),
        HireSupervisorControl::HireMode::WithCash);
    // Hiring finishes over several steps of the loop, so it is polled with a limit of 5.0; the
    // assertion after it catches a hire that is still pending when the limit is reached.
    runtime->Loop().AdvanceUntil([&] { return hire.IsCompleted(); }, 5.0);
    ASSERT_TRUE(hire.IsCompleted());
    SupervisorControl* ada = floor->GetSupervisorBoostControl()->supervisorControl;
    ASSERT_NE(ada, nullptr);
    SupervisorModel& model = *ada->GetSupervisorModel();
    // A boost value of 0.15 is a fraction, which the card turns into "-15%" for a discount.
    model.boostValue.SetValue(0.15f);
    floor->GetTreeHandler().GetTreeNumber().SetValue(1);
    Open();

    DetailStatisticsElement& row = *Rows(Type::StandardFarm).at(0);
    ASSERT_TRUE(row.AssignedManagerCard->activeSelf());
    EXPECT_FALSE(row.UnassignedManagerCard->activeSelf());
    StatisticsSupervisorItemCard& card = *row.GetItemCard();
    EXPECT_EQ(Shown(card.managerName.get()), "Ada");
    EXPECT_EQ(Shown(card.managerFunctionsAdditionalText[0].get()), "-15%") << "a discount reads as a percentage";
    auto& bar = dynamic_cast<ProgressbarController&>(*card.GetProgressBarControl());
    const float boost = static_cast<float>(model.boostDuration.Value());
    const float cooldown = static_cast<float>(model.cooldownDuration.Value());
    // The boost has to last longer than the 10.0 advanced below, or the bar would be checked after
    // the boost had already ended.
    ASSERT_GT(boost, 10.0f);
    EXPECT_EQ(Shown(bar.progressbarHighlightText.get()), "ready");
    EXPECT_TRUE(row.BoostButtonBubbleShadow->activeSelf());
    EXPECT_EQ(row.GetBoostButton()->color, TemplateButton::ButtonColor::COLOR_BLUE);

    // The boost: the bar empties from the boost duration.
    row.GetBoostButton()->button->Click();
    // One click changes the state, the bar's colour and the label at once, without advancing the
    // loop. Only the countdown itself needs time to pass.
    EXPECT_EQ(model.managerState.Value(), SupervisorModel::ManagerState::BoostIsActive);
    EXPECT_EQ(bar.color, ProgressbarControl::Color::BASIC_DARK_ORANGE);
    EXPECT_EQ(Shown(card.boostInfoText.get()), "Boosted for:");
    EXPECT_FALSE(row.BoostButtonBubbleShadow->activeSelf());
    EXPECT_TRUE(card.progressbarContainer->activeSelf());
    EXPECT_FLOAT_EQ(bar.maxValue, boost);
    runtime->Loop().Advance(10.0);
    EXPECT_NEAR(bar.currentValue, boost - 10.0f, 1.0f);

    // The cooldown: the bar fills from 0 to the cooldown duration.
    runtime->Loop().Advance(boost);
    // Together with the earlier 10.0, the loop has now advanced by the boost duration plus 10.
    // With a boost of 60, for example, 70 have passed, so the cooldown is about 10 in, which is
    // why the bar is expected below 11.
    ASSERT_EQ(model.managerState.Value(), SupervisorModel::ManagerState::Cooldown);
    EXPECT_EQ(bar.color, ProgressbarControl::Color::BASIC_BLUE);
    EXPECT_EQ(Shown(card.boostInfoText.get()), "Ready again:");
    EXPECT_FLOAT_EQ(bar.maxValue, cooldown);
    EXPECT_LT(bar.currentValue, 11.0f);
}

}  // namespace
}  // namespace game::testing
