/*
 * Provides the common ground for entity tests: a small productive entity, fake wallets and tables
 * with easily computed numbers. EntityTest writes the tables, starts the balancing fixture,
 * creates the wallets and registers one FakeEntityEnvironment as both entity and wallet
 * environment. A TestKind builds its TestKindModel in load, so its parameters need that setup to
 * be complete. Its work steps are recorded in steps, and events raised through the environment end
 * up as text in the journal.
 */
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BalancingTablesFixture.h"
#include "chain/EntityEnvironment.h"
#include "chain/views/BuildControl.h"
#include "chain/GenericParameter.h"
#include "chain/ProductiveEntityControl.h"
#include "chain/views/BuildControl.h"
#include "chain/views/UpgradeModalHandler.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "economy/wallets/WalletEnvironment.h"
#include "engine/Log.h"
#include "services/events/ChipsEvent.h"
#include "services/events/MoneyEvent.h"
#include "services/events/SupercashEvent.h"

namespace game::testing {

using Type = ProductiveEntityModel::ProductiveType;
using Factor = UpgradeModalControl::UpgradeFactor;

// A factory-typed test kind: performance, mixing and filling rows, a work cycle of a 2 s work
// step (5) followed by IDLE 1 s later.
class TestKindModel : public ProductiveEntityModel {
public:
    // The rows argument says how many of the three parameters the upgrade modal lists and must lie
    // between 0 and 3, as Load uses it as an array bound.
    TestKindModel(const std::string& key, const PcId& pc, int32_t rows)
        : ProductiveEntityModel(key, BuildControl::BuildMode::BuildupBasic, 0), rows(rows) {
        baseKey = key;
        pcId = pc;
        productiveType = Type::StandardFactory;
    }
    void Load() override {
        using P = ParameterLookup::ParameterType;
        upgradeCosts = std::make_unique<GigaCostParameter>(*this, true);
        initializeUpgradeStep();
        performance = std::make_unique<GigaUpgradableParameter>(P::TotalPerformance, *this, true);
        mixing = std::make_unique<FloatUpgradableParameter>(P::MixingSpeed, *this, true);
        filling = std::make_unique<FloatUpgradableParameter>(P::FillingSpeed, *this, true);
        // The modal list gets plain pointers to objects the unique_ptrs own, so these must not be
        // replaced while the list is in use. With the default of 2 rows, performance and mixing
        // are listed; filling exists but stays out.
        ParameterFunctions* all[] = {performance.get(), mixing.get(), filling.get()};
        modalParameters.assign(all, all + rows);
    }
    void StartWorker() override {
        // The cancel signal goes out first; sent later, it could also reach the subscriptions made
        // by the calls below.
        cancelSubscriptionsSubject.OnNext(true);
        startUpgradeStepCalculation();
        UpdatePerformance();
        updateNextBoostParameters();
    }
    void UpdateBoostedPerformance() override { performance->UpdateParameter(1.0f); }
    // Updates filling even when it is not listed. The factor 1.0 leaves the table values unscaled.
    void UpdateUpgradableParameters() override {
        upgradeCosts->UpdateParameter(1.0f);
        mixing->UpdateParameter(1.0f);
        filling->UpdateParameter(1.0f);
        UpdatePerformance();
        updateNextBoostParameters();
    }

    int32_t rows;
    std::unique_ptr<FloatUpgradableParameter> mixing, filling;
};

class TestKind : public ProductiveEntityControl {
public:
    static constexpr int32_t WORK = 5;

    // The totals are only kept here; load hands them to the model.
    TestKind(std::string key, int32_t rows = 2,
             std::optional<PerformanceStatisticRecord> totals = std::nullopt)
        : ProductiveEntityControl(Type::StandardFactory, 0, PcId(), std::move(key)),
          rows(rows),
          totals(totals) {}

    // Valid only once load has run, since the model does not exist before.
    TestKindModel& Model() { return static_cast<TestKindModel&>(*entityModel); }
    // Does not turn the loop: true means that the whole walk to the state finished within the
    // call.
    bool Bring(LifeTimeState state) {
        auto walk = BringToLifeTimeState(state, nullptr);
        return walk.IsCompleted();
    }

    // Each step as previous and current state, in the order they happened.
    std::vector<std::pair<int32_t, int32_t>> steps;

protected:
    engine::Task<void> load() override {
        entityModel = std::make_unique<TestKindModel>(baseKey, pcId, rows);
        // Set before Load, so the totals are already there when the parameters are built.
        entityModel->performanceStatistic = totals;
        entityModel->Load();
        return engine::Task<void>::CompletedTask();
    }
    engine::Task<void> startWorker() override {
        entityModel->StartWorker();
        return engine::Task<void>::CompletedTask();
    }
    engine::Task<void> stopWorker() override {
        entityModel->StopWorker();
        return engine::Task<void>::CompletedTask();
    }
    void handleWorkStateMachineStep(int32_t previous, int32_t current) override {
        // Recorded before the base class acts, so the list keeps its order even if that call
        // causes a further step. A full cycle then takes 3 s: START, after 2 s WORK, after 1 s
        // more IDLE.
        steps.emplace_back(previous, current);
        ProductiveEntityControl::handleWorkStateMachineStep(previous, current);
        if (current == START) triggerNextWorkStep(WORK, 2.0);
        if (current == WORK) triggerNextWorkStep(IDLE, 1.0);
    }
    void handleSubscriptionsOnUpgradeModalOpen() override { bindUpgradeModal(); }
    // Work never runs out, so the cycle depends on time alone.
    bool IsWorkAvailable() override { return true; }

private:
    int32_t rows;
    std::optional<PerformanceStatisticRecord> totals;
};

// The wallets and reveal flags of one world, and every event the wallets raised, as text.
class FakeEntityEnvironment : public EntityEnvironment, public WalletEnvironment {
public:
    // Ignores the id: all chains pay from the same wallet. The pointer is null until SetUp fills
    // it.
    MoneyCounter* WorldCash(const PcId&) override { return cash; }
    SupercashCounter* Supercash() override { return caps; }
    ChipsCounter* Chips() override { return chips; }
    std::optional<PCStatistics::PerformanceStatistic> PerformanceStatisticOf(const PcId&,
                                                                             ProductiveType) override {
        return std::nullopt;
    }
    bool IsRevealed(const PcId&, RevealFlag flag) override { return revealed.count(flag) > 0; }
    std::string LongEntityName(const PcId&, ProductiveType, int32_t) override { return "Bottling Plant"; }
    WorldControl* SceneOf(const PcId&) override { return nullptr; }

    bool InternetAvailable() const override { return true; }
    // The default id is also the one TestKind uses, so its chain counts as the one on screen.
    std::optional<PcId> ChainOnScreen() const override { return PcId(); }
    // Writes the event's name, a space and the amount. An event of another kind leaves the amount
    // empty but keeps the space. The journal pointer must be set before the first event.
    void RaiseEvent(const GameEvent& e) override {
        std::string amount;
        if (const auto* s = dynamic_cast<const SupercashEvent*>(&e))
            amount = std::to_string(s->supercashValue);
        if (const auto* c = dynamic_cast<const ChipsEvent*>(&e)) amount = std::to_string(c->chipsValue);
        if (const auto* m = dynamic_cast<const MoneyEvent*>(&e)) amount = m->moneyValue.ToString();
        journal->push_back(EnumToString(e.eventType) + " " + amount);
    }

    // The environment owns neither the wallets nor the journal; the fixture does.
    MoneyCounter* cash = nullptr;
    SupercashCounter* caps = nullptr;
    ChipsCounter* chips = nullptr;
    std::set<RevealFlag> revealed;
    std::vector<std::string>* journal = nullptr;
};

// Factory levels 0 to 25: performance 10 per level, each level costs 10 (cumulated 10 × level),
// bottle caps equal to the level, 3 chips at every fifth level, boost levels every five levels.
class EntityTest : public BalancingTablesTest {
protected:
    static constexpr int32_t MAX_LEVEL = 25;

    void SetUp() override {
        // Path and tables come before Start, because the fixture must find them when it starts.
        engine::Settings::Current().persistentDataPath = (dir / "save").string();
        Write("farminputdata", "farm",
              "h\n0;0;0;0;0;0;0;0;0;1;1;2;3;10;0\n1;100;0;10;0;0;0;1;1;10;3;2;3;10;0\n");
        Write("farminputdata", "farm_number", farmDepths);
        Write("pumpinputdata", "pump", pumpLevels);
        Write("pumpinputdata", "cave_number", caveDepths);
        Write("elevatorinputdata", "transport",
              "h\n0;3;0;0;0;0;0;0;0;2;2;100;0;10;0\n1;3;0;7;0;7;0;0;0;2;2;100;0;10;0\n");
        std::string production = "h\n";
        for (int32_t level = 0; level <= MAX_LEVEL; ++level) {
            // The next multiple of five above the level, limited to the last level: 7 gives 10, 5
            // gives 10 as well, and 25 gives 25, not 30.
            const int32_t nextBoost = std::min((level / 5 + 1) * 5, MAX_LEVEL);
            const std::string l = std::to_string(level);
            // Level 7 becomes 7;70;0;10;0;70;0;7;0;10;1;0;1;0;9;3;100;0. Level 0 also counts as a
            // fifth level and carries 3 chips.
            production += l + ";" + std::to_string(10 * level) + ";0;10;0;" + std::to_string(10 * level) +
                          ";0;" + l + ";" + (level % 5 == 0 ? "3" : "0") + ";" + std::to_string(nextBoost) +
                          ";1;0;1;0;" + std::to_string(2 + level) + ";3;100;0\n";
        }
        Write("productioninputdata", "production", production);
        ASSERT_TRUE(Start());
        chips = true;
        // All wallets start empty; a test gives itself what it needs, for instance through
        // SetCash.
        cashCounter = std::make_unique<MoneyCounter>("worlds.test.cash", 0.0);
        capsCounter = std::make_unique<SupercashCounter>("general.supercash", 0);
        chipsCounter = std::make_unique<ChipsCounter>("general.chips", 0);
        env->cash = cashCounter.get();
        env->caps = capsCounter.get();
        env->chips = chipsCounter.get();
        env->journal = &journal;
        EntityEnvironments::SetCurrent(env);
        WalletEnvironments::SetCurrent(env);
        tables->cashOf = [this](const PcId&) { return cashCounter->Value(); };
    }
    void TearDown() override {
        // Unregistered while the wallets still exist, since the environment holds plain pointers
        // to them.
        EntityEnvironments::SetCurrent(nullptr);
        WalletEnvironments::SetCurrent(nullptr);
    }

    void SetCash(double value) { cashCounter->SetValue(GigaNumber(value)); }
    void Frame() { runtime->Loop().RunFrame(); }
    void Advance(double seconds) { runtime->Loop().Advance(seconds); }

    // The caves' level rows; a fixture may set its own before SetUp.
    std::string pumpLevels = "h\n0;5;0;0;0;0;0;0;0;2;4;20;0\n1;5;0;0;0;0;0;0;0;2;4;20;0\n";
    // The floors' and caves' depth rows; a fixture may set its own before SetUp.
    std::string farmDepths = "h\n0;1;0;1;0;0;0;0;;0;0;0;0;0\n";
    std::string caveDepths = "h\n0;1;0;1;0;0;0;0;;0;0;0;0;0\n";
    std::shared_ptr<FakeEntityEnvironment> env = std::make_shared<FakeEntityEnvironment>();
    std::unique_ptr<MoneyCounter> cashCounter;
    std::unique_ptr<SupercashCounter> capsCounter;
    std::unique_ptr<ChipsCounter> chipsCounter;
    std::vector<std::string> journal;
    engine::LogCapture log;
};

}  // namespace game::testing
