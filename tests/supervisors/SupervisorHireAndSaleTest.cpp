/*
 * Runs hiring, selling and card display against a real cohort and its hire control, with fakes
 * answering for wallets, questions, ads and banners. Each run is prepared by StartRun; BuildFarm
 * then raises the cohort, renders two floors and shows it, after which hiring candidates exist.
 * Tests lay cards over records and press their buttons, then read wallets, recorded events and the
 * savegame. A restart within a test drops cohort, floors and wallets before StartAgain, then
 * repeats StartRun and BuildFarm, so whatever returns must come from saved data.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "chain/EntityEnvironment.h"
#include "chain/GenericParameter.h"
#include "chain/ProductiveEntityControl.h"
#include "chain/views/BuildControl.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/TestGame.h"
#include "core/values/Calculations.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "engine/Random.h"
#include "entities/farm/FarmSupervisorBoostControl.h"
#include "services/events/BoostManagerEvent.h"
#include "services/events/EventHandler.h"
#include "supervisors/BoostManagerUpgradeManager.h"
#include "supervisors/HireSupervisorControl.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"
#include "supervisors/SupervisorEnvironment.h"
#include "supervisors/SupervisorItemControl.h"
#include "supervisors/views/QuencholaSupervisor.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconBubble.h"

namespace game {
namespace {

using Type = ProductiveEntityModel::ProductiveType;
using P = ParameterLookup::ParameterType;
using F = SupervisorModel::BoostFunction;
using ManagerState = SupervisorModel::ManagerState;
using Stage = PcLifetimeHook::LifeTimeState;
using Mode = HireSupervisorControl::HireMode;
using EventType = GameEvent::EventType;
using CardState = SupervisorItemModel::SupervisorCardState;
using Kind = SupervisorItemCard::ButtonKind;
using Area = SupervisorModel::ApplicationField;

// The value ignores the level passed in and is ten times the boost, so a boost of 2.5 gives 25.
class FixtureParameter final : public GenericParameter<float> {
public:
    FixtureParameter(P type, ProductiveEntityModel& model) : GenericParameter<float>(type, model, nullptr) {}
    void UpdateParameter(float) override { SetParameter(10.0f * boostValue, 0.0f); }
};

// Gets its parameters from the boost table's rows for a standard farm, so it follows the table
// when rows change.
class FixtureModel final : public ProductiveEntityModel {
public:
    FixtureModel(const std::string& key, int32_t number)
        : ProductiveEntityModel(key, BuildControl::BuildMode::BuildupBasic, number) {
        productiveType = Type::StandardFarm;
        for (const auto& row : SupervisorBoostTable::RowsFor(Type::StandardFarm)) {
            // Upgrade costs get no parameter here, so a lookup of that type in the map finds
            // nothing.
            if (row.parameter == P::UpgradeCosts) continue;
            parameters[row.parameter] = std::make_unique<FixtureParameter>(row.parameter, *this);
            // The list holds plain pointers; ownership stays with the map below.
            modalParameters.push_back(parameters[row.parameter].get());
        }
    }
    void UpdateUpgradableParameters() override {}
    std::map<P, std::unique_ptr<FixtureParameter>> parameters;
};

// A floor with its figure, rendered the way its handler does it.
class FixtureFloor final : public ProductiveEntityControl {
public:
    explicit FixtureFloor(int32_t number)
        : ProductiveEntityControl(Type::StandardFarm, number, PcId(), "test.floor_" + std::to_string(number)) {
        // Model and boost data hang under the floor's own key, such as test.floor_0, which keeps
        // the two floors apart.
        entityModel = std::make_unique<FixtureModel>(baseKey, number);
        figure = engine::GameObject::Instantiate(QuencholaSupervisor::Template())->GetComponent<QuencholaSupervisor>();
    }
    // Needs a cohort that has reached WorkerIsStarted; BuildFarm keeps to that order.
    void StartRendering(SupervisorCohortControl& cohort) {
        supervisorBoostControl = std::make_unique<FarmSupervisorBoostControl>(*this, &cohort, figure, true);
    }
    // Belongs to the engine object it sits on, not to the floor, which does not delete it.
    QuencholaSupervisor* figure;
};

// Hands out the same two wallets whichever world is asked for. There are no chips, statistics or
// scene, and everything counts as revealed.
class FakeEntityEnvironment final : public EntityEnvironment {
public:
    MoneyCounter* WorldCash(const PcId&) override { return cash; }
    SupercashCounter* Supercash() override { return caps; }
    ChipsCounter* Chips() override { return nullptr; }
    std::optional<PCStatistics::PerformanceStatistic> PerformanceStatisticOf(const PcId&, ProductiveType) override {
        return std::nullopt;
    }
    bool IsRevealed(const PcId&, RevealFlag) override { return true; }
    std::string LongEntityName(const PcId&, ProductiveType, int32_t) override { return ""; }
    WorldControl* SceneOf(const PcId&) override { return nullptr; }

    // Not owned. Both stay null until StartRun points them at its wallets, and have to be set
    // again whenever those are replaced.
    MoneyCounter* cash = nullptr;
    SupercashCounter* caps = nullptr;
};

// Records the sale's questions, ads and banners; the test answers them.
class FakeSupervisorEnvironment final : public SupervisorEnvironment {
public:
    bool HasPermanentVip() override { return vip; }
    // The answer is only stored, so the sale stays pending until the test calls it. This lets a
    // test look at the state in between, or answer twice.
    void ConfirmSale(const GigaNumber& salesPrice, int32_t multiplicator, SaleAnswer answer) override {
        questions.push_back({salesPrice, multiplicator, std::move(answer)});
    }
    // As with the question, the result arrives when the test calls the stored callback.
    void WatchAd(AdManager::AdIsFinishedEvent callback) override { ads.push_back(std::move(callback)); }
    void ShowInfoBanner(const std::string& message, float seconds) override {
        banners.push_back(message);
        // Only the latest duration is kept, whereas all messages are.
        bannerSeconds = seconds;
    }

    bool vip = false;
    std::vector<SaleQuestion> questions;
    std::vector<AdManager::AdIsFinishedEvent> ads;
    std::vector<std::string> banners;
    float bannerSeconds = 0;
};

// The cohort is built under the same key in every run, which is how a second BuildFarm finds the
// records saved by the first.
const std::string CHAIN_KEY = "worlds.WORLD_Quenchola.PC_GlimberryQuenchola";

// What a candidate is: a roll changes at least one of these.
using Look = std::tuple<std::string, SupervisorModel::Gender, int32_t, SupervisorModel::FunctionSet>;
// Copies the values, so a look can still be compared after its candidate has been rolled anew or
// destroyed. The candidate must not be null.
Look LookOf(const SupervisorControl* candidate) {
    const SupervisorModel& m = *candidate->supervisorModel;
    return {m.name.Value(), m.gender.Value(), m.managerLevel.Value(), m.Functions()};
}

class SupervisorHireAndSaleTest : public testing::TestGame {
protected:
    void SetUp() override {
        StartRun();
    }
    void TearDown() override {
        // Cards were built on models and on the cohort, so they are released before both.
        // Subscriptions go first, so nothing is recorded during the teardown.
        listening.clear();
        cards.clear();
        models.clear();
        floors.clear();
        cohort.reset();
        EntityEnvironments::SetCurrent(nullptr);
        SupervisorEnvironments::SetCurrent(nullptr);
    }
    // What each run of the game needs again: wallets, listeners, environments and prices.
    void StartRun() {
        // A fixed seed makes the rolled names, levels and functions the same from one execution to
        // the next.
        engine::Random::SetCurrent(std::make_unique<engine::Random>(4242));
        cash = std::make_unique<MoneyCounter>("test.cash", 1e12);
        caps = std::make_unique<SupercashCounter>("test.caps", 1000);
        // The fake outlives a restart but the wallets do not, so its pointers are renewed together
        // with them.
        entities->cash = cash.get();
        entities->caps = caps.get();
        // Old subscriptions go before new ones are made; otherwise an event could be recorded
        // twice after a restart.
        listening.clear();
        for (auto type : {EventType::UnassignManager, EventType::SellManager, EventType::HireManagerWithCash,
                          EventType::HireManagerWithSupercash}) {
            listening.push_back(EventHandler::Instance()->ObserveEvent(type).Subscribe([this](const GameEvent& e) {
                // The cast gives null for an event of another class, and the entry then ends in a
                // question mark instead of a name.
                const auto* event = dynamic_cast<const BoostManagerEvent*>(&e);
                // The text is built while the event is being raised, so the name is kept even when
                // the record disappears right after, as it does in a sale.
                events.push_back(EnumToString(e.eventType) + " " +
                                 (event && event->supervisorModel ? event->supervisorModel->name.Value() : "?"));
            }));
        }
        // A restart forgets the installed environments with the rest of the static state.
        EntityEnvironments::SetCurrent(entities);
        SupervisorEnvironments::SetCurrent(supervisors);
        // Every cohort has made seven cash hires: prices well above the wallet's rounding of small sums.
        BoostManagerUpgradeManager::Instance()->SetCashHireCounter(
            [](const PcId&, Area) -> std::optional<int32_t> { return 7; });
    }

    // The farm cohort with two floors, rendered and shown.
    void BuildFarm() {
        cohort = std::make_unique<SupervisorCohortControl>(CHAIN_KEY + ".farmHandler.FloorManager.0", Type::StandardFarm,
                                                           PcId());
        floors.clear();
        // Floors are numbered from 0, and the number is also the index into the vector that the
        // lookup below relies on.
        for (int32_t n = 0; n < 2; ++n) floors.push_back(std::make_unique<FixtureFloor>(n));
        // Looks into the vector at the time of the call, and answers null for a number outside 0
        // and 1.
        cohort->SetEntityLookup([this](int32_t n) -> ProductiveEntityControl* {
            return n >= 0 && n < 2 ? floors[static_cast<size_t>(n)].get() : nullptr;
        });
        // The cohort has to be started before floors render with it, and they must render before
        // it is shown. Each step must finish at once, since nothing here waits for it. A failed
        // assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(cohort->BringToLifeTimeState(Stage::WorkerIsStarted, nullptr).IsCompleted());
        for (auto& floor : floors) floor->StartRendering(*cohort);
        ASSERT_TRUE(cohort->BringToLifeTimeState(Stage::IsShown, nullptr).IsCompleted());
        // The hire control must exist once the cohort is shown; later helpers dereference it
        // unchecked.
        ASSERT_NE(Hiring(), nullptr);
    }
    HireSupervisorControl* Hiring() const { return cohort->GetHireSupervisorControl(); }

    // A card over a record, loaded and shown as the screen does it.
    SupervisorItemControl& CardOver(SupervisorModel* record, CardState state) {
        // Model and card are held by pointers in vectors, so the returned reference stays valid
        // when more cards are added. The newest model is always the last one, which other code
        // here uses to read a card's price.
        models.push_back(std::make_unique<SupervisorItemModel>("card", false, record, state));
        cards.push_back(std::make_unique<SupervisorItemControl>(*models.back(), cohort.get()));
        cards.back()->OnLoaded();
        cards.back()->OnItemIsShown();
        return *cards.back();
    }
    SupervisorItemControl& CashCard() {
        // The card sits on the candidate's own record, so it has to be made anew to show a
        // candidate rolled later.
        return CardOver(Hiring()->GetCashCandidate()->supervisorModel.get(), CardState::HireWithCash);
    }
    SupervisorItemControl& CapsCard() {
        return CardOver(Hiring()->GetBottleCapsCandidate()->supervisorModel.get(), CardState::HireWithBottleCaps);
    }
    // Hires the cash candidate onto floor n by the hire card; returns the hired id.
    std::string HireOnto(int32_t n) {
        // Opening the floor's dialog is what tells the cohort where the next hire is to be
        // assigned.
        cohort->OpenSupervisorModal(floors[static_cast<size_t>(n)].get());
        SupervisorItemCard& card = *CashCard().Card();
        // Without this check a disabled button would surface only as a missing assignment below,
        // with no hint that money was the reason.
        EXPECT_TRUE(card.buyButton.enabled) << "price " << models.back()->price->ToValueString() << " cash "
                                            << cash->Value().ToString();
        card.Press(Kind::Buy);
        // Throws if the floor has no entry, which fails the test. The returned id is that of the
        // hired supervisor, looked up after the press.
        return cohort->assignedSupervisors->Dictionary().at(n);
    }
    double Cash() const { return cash->Value().ToDouble(); }

    // Both fakes live as long as the fixture, so StartRun can install the same objects again after
    // a restart and their records carry on.
    std::shared_ptr<FakeEntityEnvironment> entities = std::make_shared<FakeEntityEnvironment>();
    std::shared_ptr<FakeSupervisorEnvironment> supervisors = std::make_shared<FakeSupervisorEnvironment>();
    std::unique_ptr<MoneyCounter> cash;
    std::unique_ptr<SupercashCounter> caps;
    std::unique_ptr<SupervisorCohortControl> cohort;
    std::vector<std::unique_ptr<FixtureFloor>> floors;
    std::vector<std::unique_ptr<SupervisorItemModel>> models;
    std::vector<std::unique_ptr<SupervisorItemControl>> cards;
    std::vector<engine::rx::Subscription> listening;
    std::vector<std::string> events;
};

// A money discount is written as a negative percentage, and the speed and volume boosts as a
// factor without trailing zeros, so 11.0 becomes "11x".
TEST_F(SupervisorHireAndSaleTest, BoostValueTextsAndRankColours) {
    struct Case {
        SupervisorModel::FunctionSet functions;
        float value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {{F::MoneyDiscount}, 0.15f, "-15%"},
        {{F::HarvestSpeed}, 2.5f, "2.5x"},
        {{F::HarvestSpeed, F::HarvestVolume}, 11.0f, "11x"},
        {{F::MoneyDiscount}, 0.125f, "-12%"},  // a half goes to the even neighbour
        {{F::MoneyDiscount}, 0.9f, "-90%"},
    };
    for (const Case& c : cases) {
        SupervisorModel record(SupervisorModel::HIRED_KEY, 0, true, "Ann", SupervisorModel::Gender::Female,
                               Area::Farm, c.functions, PcId());
        // Overwrites the value so that the text depends on the chosen number alone. For 0.125 the
        // percentage is 12.5, which rounds to 12.
        record.boostValue.SetValue(c.value);
        EXPECT_EQ(SupervisorItemControl::BoostText(record), c.text) << c.value;
    }
    using R = SupervisorModel::SupervisorRank;
    // The two top ranks share one colour. The card's green is 61, 251, 41, not quite the 61, 220,
    // 41 of the figure's flame, while gold and blue match it exactly.
    EXPECT_EQ(SupervisorItemControl::RankColor(R::CEO), SupervisorItemControl::RankColor(R::ExecutiveDirector));
    EXPECT_EQ(SupervisorItemControl::RankColor(R::CEO), (engine::Color32{61, 251, 41, 255}));
    EXPECT_EQ(SupervisorItemControl::RankColor(R::SeniorManager), (engine::Color32{252, 194, 6, 255}));
    EXPECT_EQ(SupervisorItemControl::RankColor(R::JuniorManager), (engine::Color32{167, 228, 255, 255}));
}

// The same three times are used for every state, so the differences come from the state alone.
TEST(SupervisorCardTexts, TheBarByState) {
    struct Case {
        ManagerState state;
        int64_t maximum, value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {ManagerState::Cooldown, 300, 180, Calculations::ToTimeString(120)},
        {ManagerState::BoostIsActive, 60, 120, Calculations::ToTimeString(120)},
        {ManagerState::ReadyToBoost, 60, 120, "ready"},
        {ManagerState::NoShow, 0, 0, Calculations::ToTimeString(120)},
    };
    for (const Case& c : cases) {
        // The arguments are 120 seconds left, a boost of 60 and a cooldown of 300. A cooldown
        // fills up, so its value is 300 - 120 = 180. An active boost shows the time left itself,
        // 120, which is not cut down to the maximum of 60. NoShow empties the bar but keeps the
        // time text.
        const SupervisorItemCard::Bar bar = SupervisorItemControl::ProgressOf(c.state, 120, 60, 300);
        EXPECT_EQ(bar.minimum, 0);
        EXPECT_EQ(bar.maximum, c.maximum) << EnumToString(c.state);
        EXPECT_EQ(bar.value, c.value) << EnumToString(c.state);
        EXPECT_EQ(bar.text, c.text) << EnumToString(c.state);
    }
}

TEST_F(SupervisorHireAndSaleTest, ACardFollowsItsRecordAndDrawsTheButtonsOfItsState) {
    BuildFarm();
    const std::string id = HireOnto(0);
    SupervisorControl& hired = *cohort->GetSupervisor(id);
    SupervisorModel& record = *hired.supervisorModel;
    // Laid over the record of a supervisor already at work, so every later change to that record
    // has to appear on this card without reloading it.
    SupervisorItemControl& control = CardOver(&record, CardState::Assigned);
    SupervisorItemCard& card = *control.Card();
    EXPECT_EQ(card.managerName, record.name.Value());
    EXPECT_EQ(card.rankColor, SupervisorItemControl::RankColor(record.supervisorRank.Value()));
    ASSERT_EQ(card.functions.size(), record.Functions().size());
    EXPECT_EQ(card.functions[0].boostText, SupervisorItemControl::BoostText(record));
    EXPECT_EQ(card.bar.text, "ready");
    EXPECT_FALSE(card.progressbarShown);

    // The boost runs out into its cooldown: the bar fills as the cooldown runs.
    hired.Activate();
    // Activating the supervisor, not the card, is what makes the progress bar appear.
    EXPECT_TRUE(card.progressbarShown);
    EXPECT_EQ(card.boostInfoText, "Boosted for:");
    // One second more than the boost lasts, so the clock is surely past the change into cooldown.
    Advance(static_cast<double>(record.boostDuration.Value()) + 1.0);
    ASSERT_EQ(record.managerState.Value(), ManagerState::Cooldown);
    const int64_t cooldown = record.cooldownDuration.Value();
    // About a second of the cooldown has already gone, and it is subtracted here. With a cooldown
    // of 300 this advances 179, making 180 passed and 120 left.
    Advance(static_cast<double>(cooldown - 120) - 1.0);
    // The ticker may be a tick off the planned 120, so the exact checks below use the value it
    // really has.
    const int64_t left = record.workingTicker.Value();
    EXPECT_NEAR(static_cast<double>(left), 120.0, 2.0);
    EXPECT_EQ(card.bar.maximum, cooldown);
    EXPECT_EQ(card.bar.value, cooldown - left);
    EXPECT_EQ(card.bar.text, Calculations::ToTimeString(left));
    EXPECT_EQ(card.bar.color, SupervisorItemCard::BarColor::BASIC_BLUE);
    EXPECT_EQ(card.boostInfoText, "Ready again:");

    // Buttons by card state.
    EXPECT_TRUE(card.sellButton.shown);
    EXPECT_EQ(card.sellButton.text, "Unassign");
    EXPECT_FALSE(card.assignButton.shown);
    EXPECT_FALSE(card.buyButton.shown);
    // Changing the assign state redraws the same card: the sell button stays but turns from
    // unassigning to selling, and the assign button joins it.
    control.SetAssignState(SupervisorModel::AssignState::Unassigned);
    EXPECT_TRUE(card.assignButton.shown);
    EXPECT_EQ(card.sellButton.text, "Sell for " + record.salesPrice.Value().ToString());
    EXPECT_EQ(card.sellButton.color, SupervisorItemCard::ButtonColor::COLOR_BLUE);
    control.SetAssignState(SupervisorModel::AssignState::Sold);
    // Nothing can be done with a sold supervisor, so all three buttons go.
    EXPECT_FALSE(card.assignButton.shown || card.sellButton.shown || card.buyButton.shown);
    control.SetCardState(CardState::NoShow);
    EXPECT_FALSE(card.assignButton.shown || card.sellButton.shown || card.buyButton.shown);
    // Pressing goes past what is drawn, so the card itself has to refuse a button that is not
    // shown.
    card.Press(Kind::Sell);
    EXPECT_TRUE(supervisors->questions.empty()) << "a hidden button sells nothing";
}

TEST_F(SupervisorHireAndSaleTest, TheCashCardNeedsMoreCashThanItsPrice) {
    BuildFarm();
    SupervisorItemCard& card = *CashCard().Card();
    const GigaNumber price = Hiring()->GetCashCandidate()->supervisorModel->purchasePrice.Value();
    ASSERT_GT(price.ToDouble(), 0.0);
    // The cash card was the last one made, so the last model is the one behind it.
    EXPECT_EQ(card.buyButton.text, models.back()->price->ToValueString());
    // Owning exactly the price is not enough; the button needs strictly more. The card reacts to
    // the wallet without being reloaded.
    cash->SetValue(price);
    EXPECT_FALSE(card.buyButton.enabled);
    // A disabled button must ignore the press as well, so no supervisor is hired.
    card.Press(Kind::Buy);
    EXPECT_TRUE(cohort->supervisorsDict.empty());
    cash->SetValue(price + GigaNumber(1.0));
    EXPECT_TRUE(card.buyButton.enabled);
}

TEST_F(SupervisorHireAndSaleTest, CandidatesAreSavedRolledByModeAndShuffledForFifteenCaps) {
    BuildFarm();
    // The first cash candidate is not rolled: its functions and level are fixed by the area.
    const auto [fixedFunctions, fixedLevel] = BoostManagerUpgradeManager::FirstCashCandidate(Area::Farm);
    EXPECT_EQ(Hiring()->GetCashCandidate()->supervisorModel->Functions(), fixedFunctions);
    EXPECT_EQ(Hiring()->GetCashCandidate()->supervisorModel->managerLevel.Value(), fixedLevel);
    const Look cashLook = LookOf(Hiring()->GetCashCandidate());
    const Look capsLook = LookOf(Hiring()->GetBottleCapsCandidate());

    // Both back after a restart.
    Quit();
    // Everything of the old run is released before the restart, so the looks compared afterwards
    // cannot come from objects still in memory.
    cohort.reset();
    floors.clear();
    cash.reset();
    caps.reset();
    StartAgain(10);
    StartRun();
    BuildFarm();
    // The looks were copied before the restart, and both candidates must match them in name,
    // gender, level and functions.
    EXPECT_EQ(LookOf(Hiring()->GetCashCandidate()), cashLook);
    EXPECT_EQ(LookOf(Hiring()->GetBottleCapsCandidate()), capsLook);
    EXPECT_EQ(Hiring()->GetCashCandidate()->GetManagerState(), ManagerState::ReadyToBoost);

    // A cash hire rolls the cash candidate only, and the hire keeps what was shown.
    const double before = Cash();
    // Read before hiring, because the hire rolls a new candidate with a price of its own.
    const double price = Hiring()->GetCashCandidate()->supervisorModel->purchasePrice.Value().ToDouble();
    const std::string id = HireOnto(0);
    // The tolerance grows with the wallet, since small sums are rounded away beside large ones: at
    // 1e12 it allows a difference of 1000.
    EXPECT_NEAR(Cash(), before - price, before * 1e-9);
    EXPECT_EQ(LookOf(cohort->GetSupervisor(id)), cashLook);
    // The hired supervisor has taken over the old look, so the candidate now on offer must differ
    // in at least one part of it.
    EXPECT_NE(LookOf(Hiring()->GetCashCandidate()), cashLook);
    EXPECT_EQ(LookOf(Hiring()->GetBottleCapsCandidate()), capsLook);
    EXPECT_EQ(events, (std::vector<std::string>{"HireManagerWithCash " + std::get<0>(cashLook)}));
    // This is the cohort's own count, and it starts from nothing; the seven that StartRun reports
    // for prices do not enter into it.
    EXPECT_EQ(cohort->GetNumberOfTotalHiredSupervisorsWithCash(), 1);

    // A bottle-cap hire the caps candidate only.
    const Look nextCash = LookOf(Hiring()->GetCashCandidate());
    // Also read in advance, as the caps candidate is replaced by the hire.
    const int64_t capsPrice = Hiring()->GetBottleCapsCandidate()->supervisorModel->supercashPurchasePrice.Value();
    CapsCard().Card()->Press(Kind::Buy);
    EXPECT_EQ(caps->Value(), 1000 - capsPrice);
    // The dictionary holds every hired supervisor, whichever currency paid for it.
    EXPECT_EQ(cohort->supervisorsDict.size(), 2u);
    EXPECT_NE(LookOf(Hiring()->GetBottleCapsCandidate()), capsLook);
    EXPECT_EQ(LookOf(Hiring()->GetCashCandidate()), nextCash);

    // The shuffle: 15 caps and both rolled; with 14 nothing changes.
    caps->SetValue(15);
    // Exactly 15 caps are enough for a shuffle, unlike the cash card, which needs more than its
    // price.
    const Look shuffledCash = LookOf(Hiring()->GetCashCandidate());
    const Look shuffledCaps = LookOf(Hiring()->GetBottleCapsCandidate());
    EXPECT_TRUE(Hiring()->ResetManagers().Ok());
    EXPECT_EQ(caps->Value(), 0u);
    EXPECT_NE(LookOf(Hiring()->GetCashCandidate()), shuffledCash);
    EXPECT_NE(LookOf(Hiring()->GetBottleCapsCandidate()), shuffledCaps);
    caps->SetValue(14);
    const Look poorCash = LookOf(Hiring()->GetCashCandidate());
    const Look poorCaps = LookOf(Hiring()->GetBottleCapsCandidate());
    // The refusal comes before anything is changed, so neither the 14 caps nor the two candidates
    // may be touched.
    EXPECT_EQ(Hiring()->ResetManagers().refusal, ActionResult::Refusal::TooPoor);
    EXPECT_EQ(caps->Value(), 14u);
    EXPECT_EQ(LookOf(Hiring()->GetCashCandidate()), poorCash);
    EXPECT_EQ(LookOf(Hiring()->GetBottleCapsCandidate()), poorCaps);
}

TEST_F(SupervisorHireAndSaleTest, ACandidateWhoseRecordIsGoneIsRolledAgain) {
    BuildFarm();
    // The saved reference holds the base key of the candidate's record, and that key is the prefix
    // of all its fields.
    const std::string lostKey = Hiring()->boostManagerCashSavegameReference->Value();
    const Look capsLook = LookOf(Hiring()->GetBottleCapsCandidate());
    Quit();
    cohort.reset();
    floors.clear();
    cash.reset();
    caps.reset();
    StartAgain(10);
    // Removes only the id, so the record is left half there. This has to happen before BuildFarm,
    // which loads the candidates.
    Store().DeleteValue(lostKey + ".id");
    StartRun();
    BuildFarm();
    SupervisorModel& fresh = *Hiring()->GetCashCandidate()->supervisorModel;
    EXPECT_FALSE(fresh.id.Value().empty());
    // The replacement gets a key of its own instead of reusing the broken one, and the saved
    // reference has to follow it.
    EXPECT_NE(fresh.baseKey, lostKey);
    EXPECT_EQ(Hiring()->boostManagerCashSavegameReference->Value(), fresh.baseKey);
    // The replacement is again the fixed first candidate of the area, not a random one.
    EXPECT_EQ(fresh.managerLevel.Value(), BoostManagerUpgradeManager::FirstCashCandidate(Area::Farm).second);
    // Losing one candidate's record must not cause the other to be rolled.
    EXPECT_EQ(LookOf(Hiring()->GetBottleCapsCandidate()), capsLook);
    Store().Save();
    EXPECT_FALSE(Store().Item(lostKey + ".name").Exists()) << "the rest of the broken record is gone";
}

TEST_F(SupervisorHireAndSaleTest, AFreeHireRaisesItsEventAndPaysNothing) {
    BuildFarm();
    // The hire replaces the candidate, so the name expected in the event has to be taken first.
    const std::string name = Hiring()->GetBottleCapsCandidate()->supervisorModel->name.Value();
    // This route skips the press and the payment but otherwise hires as usual: the event is raised
    // and the supervisor is added.
    EXPECT_TRUE(CapsCard().OnAcquireForFree(Mode::WithSupercash, EventType::HireManagerWithSupercash).IsCompleted());
    EXPECT_EQ(caps->Value(), 1000u);
    EXPECT_EQ(events, (std::vector<std::string>{"HireManagerWithSupercash " + name}));
    EXPECT_EQ(cohort->supervisorsDict.size(), 1u);
}

// Every way of answering the sale ends in the same clean-up; only the sum paid differs. A failed
// ad still sells, at the same reduced price as a sale without an ad.
TEST_F(SupervisorHireAndSaleTest, SalesPayByTheAnswerAndLeaveNothingSaved) {
    struct Case {
        std::string name;
        bool withAd;
        std::optional<bool> adWatched;  // none: no ad asked
        bool vip;
        bool fullPrice;
    };
    const std::vector<Case> cases = {
        {"plain", false, std::nullopt, false, false},
        {"completed ad", true, true, false, true},
        {"failed ad", true, false, false, false},
        {"vip", false, std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new farm, but the fakes and wallets are shared by the whole loop, so
        // their contents are reset by hand.
        BuildFarm();
        supervisors->vip = c.vip;
        // The previous case emptied the wallet, and hiring needs cash again.
        cash->SetValue(GigaNumber(1e12));
        supervisors->questions.clear();
        supervisors->ads.clear();
        supervisors->banners.clear();
        const std::string id = HireOnto(0);
        SupervisorModel& record = *cohort->GetSupervisor(id)->supervisorModel;
        // Key, name and price are copied now because the sale removes the record they come from.
        const std::string recordKey = record.baseKey;
        const std::string name = record.name.Value();
        const GigaNumber full = record.salesPrice.Value();
        ASSERT_GT(full.ToDouble(), 0.0);
        // The reduced price is a twentieth of the full one, matching the multiplier of 20 offered
        // in the question: 1000 in full would pay 50.
        const GigaNumber paid = c.fullPrice ? full : full / GigaNumber(20.0);
        // An unassigned supervisor's card offers the sale; the floor's dialog is open on another floor.
        cohort->UnassignSupervisor(id);
        // Forgets the hire and the unassigning above, so the UnassignManager expected further down
        // is one that the sale itself raises.
        events.clear();
        SupervisorItemControl& card = CardOver(&record, CardState::Unassigned);
        card.Card()->Press(Kind::Sell);
        ASSERT_EQ(supervisors->questions.size(), 1u);
        EXPECT_EQ(supervisors->questions[0].salesPrice, full);
        EXPECT_EQ(supervisors->questions[0].multiplicator, 20);
        // Starting from zero keeps the sum exact. Added to 1e12, a small payment could vanish in
        // rounding and the tight tolerance below would mean nothing.
        cash->SetValue(GigaNumber());
        const double before = Cash();
        supervisors->questions[0].answer(c.withAd);
        // Asks whether an ad was expected at all, not how it ended; a failed ad holds false and
        // still enters this branch.
        if (c.adWatched) {
            ASSERT_EQ(supervisors->ads.size(), 1u);
            EXPECT_NE(cohort->GetSupervisor(id), nullptr) << "hired while the ad runs";
            supervisors->ads[0](*c.adWatched);
        } else {
            EXPECT_TRUE(supervisors->ads.empty());
        }
        // From here on the record is gone, so the checks use the copies made earlier.
        EXPECT_EQ(cohort->GetSupervisor(id), nullptr);
        // The control itself is still alive in the vector; it has merely let go of its card.
        EXPECT_EQ(card.Card(), nullptr) << "the sold supervisor's card goes with it";
        EXPECT_NEAR(Cash(), before + paid.ToDouble(), 1e-9);
        EXPECT_EQ(supervisors->banners, (std::vector<std::string>{"Manager sold for " + paid.ToString()}));
        EXPECT_FLOAT_EQ(supervisors->bannerSeconds, 1.5f);
        EXPECT_EQ(events, (std::vector<std::string>{"UnassignManager " + name, "SellManager " + name}));
        Store().Save();
        // The deletion has to reach the savegame, otherwise the supervisor would be back after a
        // restart.
        EXPECT_FALSE(Store().Item(recordKey + ".id").Exists());
        EXPECT_FALSE(Store().Item(recordKey + ".name").Exists());
        const auto references = cohort->supervisorSavegameReferences->Dictionary();
        EXPECT_EQ(references.count(id), 0u);
        for (const std::string& available : cohort->availableSupervisors->List()) EXPECT_NE(available, id);
        // A late second answer sells nothing more.
        supervisors->questions[0].answer(false);
        EXPECT_NEAR(Cash(), before + paid.ToDouble(), 1e-9);
        // Cards go first here too, since they were built on the models and on this cohort.
        cards.clear();
        models.clear();
        cohort.reset();
        floors.clear();
    }
}

TEST_F(SupervisorHireAndSaleTest, SellingTheOpenFloorsSupervisorUnassignsTwiceThenSells) {
    BuildFarm();
    const std::string id = HireOnto(0);
    const std::string name = cohort->GetSupervisor(id)->supervisorModel->name.Value();
    // The boost is running when the sale begins, so the floor has to be freed from an active
    // supervisor.
    cohort->GetSupervisor(id)->Activate();
    events.clear();
    cohort->SellSupervisor(id);
    // This supervisor is still assigned to floor 0, whose dialog the hire opened. That gives two
    // unassign events, where the sale of an unassigned one raises a single event.
    supervisors->questions.at(0).answer(false);
    EXPECT_EQ(events, (std::vector<std::string>{"UnassignManager " + name, "UnassignManager " + name,
                                                "SellManager " + name}));
    EXPECT_FALSE(floors[0]->entityModel->isAutomated);
    EXPECT_EQ(floors[0]->GetSupervisorBoostControl()->supervisorControl, nullptr);
    // The floor keeps its entry in the dictionary with an empty id; the entry is not removed.
    EXPECT_EQ(cohort->assignedSupervisors->Dictionary().at(0), "");
    EXPECT_TRUE(cohort->availableSupervisors->List().empty()) << "the sold supervisor is not listed";

    // An ad result after the cohort has gone finds nothing.
    const std::string other = HireOnto(1);
    cohort->SellSupervisor(other);
    // The first question is still in the list, so this sale's question has index 1. Answering true
    // defers the sale until the ad reports back.
    supervisors->questions.at(1).answer(true);
    ASSERT_EQ(supervisors->ads.size(), 1u);
    cohort.reset();
    // There is no expectation after this: the callback passes by returning normally although its
    // cohort no longer exists.
    supervisors->ads[0](true);
}

}  // namespace
}  // namespace game
