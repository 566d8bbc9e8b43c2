/*
 * Checks how a SavegameCondition turns a text such as "general.a>1&&general.b>1" into a bool, and
 * how it keeps watching the savegame while that bool is false. The fixture binds savegame values
 * of several kinds to keys; the tests build conditions from text, call SolveCondition and read the
 * result, the log or WatchCount. Some then change or bind a value and expect a new evaluation
 * without another call. Expected results rest on the numbers set in the fixture's constructor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chain/views/BuildControl.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/savegame/SavegameCondition.h"
#include "core/savegame/TestGame.h"
#include "core/savegame/TickerFromSavegame.h"
#include "engine/Log.h"

namespace game {
namespace {

using BuildMode = BuildControl::BuildMode;

class SavegameConditionTest : public testing::TestGame {
protected:
    // The table in the first test depends on these starting values. With a and b at 0 and c at 2,
    // atoms of the form "x>1" hold for c only.
    SavegameConditionTest() {
        Store();
        supercash = std::make_unique<IntNumberFromSavegame>("general.supercash", 10, false);
        spins = std::make_unique<IntNumberFromSavegame>("general.numberOfSlotmachineSpins", 2, false);
        a = std::make_unique<IntNumberFromSavegame>("general.a", 0, false);
        b = std::make_unique<IntNumberFromSavegame>("general.b", 0, false);
        c = std::make_unique<IntNumberFromSavegame>("general.c", 2, false);
        // A text that looks like a number: "10" sorts before "2" as text, so name<2 holds, which a
        // numeric comparison would deny.
        name = std::make_unique<StringTypeFromSavegame>("general.name", "10", false);
        cash = std::make_unique<LargeNumberFromSavegame>("general.cash", 2000.0);
        flag = std::make_unique<BoolFromSavegame>("general.flag", true, false);
        ratio = std::make_unique<DoubleNumberFromSavegame>("general.ratio", 0.5, false);
        floorMode = std::make_unique<EnumFromSavegame<BuildMode>>(FLOOR_KEY, BuildMode::BuildupBasic, false);
        // 60 would satisfy general.ticker>0 if timers were compared, so the false expected there
        // comes from the kind of value, not from its amount.
        ticker = std::make_unique<GameTickerFromSaveGame>("general.ticker", 60, false);
    }

    static constexpr const char* FLOOR_KEY =
        "worlds.WORLD_Quenchola.PC_GlimberryQuenchola.farmHandler.FloorManager.0.SingleFloor.8.model.buildMode";

    // These are destroyed before ~TestGame runs, so the bound values are gone by the time the
    // runtime is reset.
    std::unique_ptr<IntNumberFromSavegame> supercash, spins, a, b, c;
    std::unique_ptr<StringTypeFromSavegame> name;
    std::unique_ptr<LargeNumberFromSavegame> cash;
    std::unique_ptr<BoolFromSavegame> flag;
    std::unique_ptr<DoubleNumberFromSavegame> ratio;
    std::unique_ptr<EnumFromSavegame<BuildMode>> floorMode;
    std::unique_ptr<GameTickerFromSaveGame> ticker;
    engine::LogCapture log;
};

TEST_F(SavegameConditionTest, TextsEvaluateByTheGrammar) {
    struct Case {
        std::string text;
        bool holds;
        bool failureLogged;  // the whole condition was refused
    };
    const std::string f = FLOOR_KEY;
    // The third precedence row is the one that rules out plain left-to-right reading:
    // c>1||a>1&&b>1 would then be (true||false)&&false, which is false, while the expected result
    // is true||(false&&false). The last row is 13 characters over the limit, the length of its
    // prefix.
    const std::vector<Case> cases = {
        // literals and the empty text
        {"", true, false},
        {"true", true, false},
        {"  TRUE \t", true, false},
        {"false", false, false},
        // precedence: && binds more tightly than ||
        {"general.a>1&&general.b>1||general.c>1", true, false},
        {"general.a>1&&(general.b>1||general.c>1)", false, false},
        {"general.c>1||general.a>1&&general.b>1", true, false},
        {"((general.c>1))", true, false},
        // comparators
        {"general.numberOfSlotmachineSpins>=2", true, false},
        {"general.numberOfSlotmachineSpins<=2", true, false},
        {"general.numberOfSlotmachineSpins>2", false, false},
        {"general.numberOfSlotmachineSpins!=3", true, false},
        {"general.a<5>3", false, false},
        {"general.c==2==2", false, false},
        {"general.c=2", false, false},
        // blanks: ignored inside atoms and beside operators, an atom of their own beside a bracket
        {"general.supercash > 5 &&  general.c == 2", true, false},
        {"(general.supercash>5)&&general.numberOfSlotmachineSpins>1", true, false},
        {"(general.supercash>5) &&general.numberOfSlotmachineSpins>1", false, false},
        // refused groups
        {"()", false, true},
        {")(", false, true},
        {"general.c>1)", false, true},
        {"(general.c>1&&)", false, true},
        // the top-level group is read from the top of the stack down: a trailing operator is false
        {"general.c>1&&", false, false},
        // the literal is read as the value's kind
        {"general.supercash==10.5", false, false},
        {"general.supercash==99999999999", false, false},
        {"general.name==10", true, false},
        {"general.name<2", true, false},
        {"general.cash>1.5k", true, false},
        {"general.cash<1k", false, false},
        {"general.flag==TRUE", true, false},
        {"general.flag==yes", false, false},
        {"general.ratio<0.75", true, false},
        {"general.ratio==nan", false, false},
        // enumerations by name
        {f + "==BuildupBasic", true, false},
        {f + "==8", false, false},
        // timers are never compared; unknown and malformed keys are false
        {"general.ticker>0", false, false},
        {"general.unknown>0", false, false},
        {"general.a;x>0", false, false},
        {"general..a>0", false, false},
        // too long to be a condition
        {"general.c>1||" + std::string(SavegameCondition::MAX_CONDITION_LENGTH, ' '), false, true},
    };
    for (const Case& item : cases) {
        // One capture serves the whole table, so a refusal logged for one row would otherwise
        // count for the next. The flag is compared both ways: a row that is merely false must not
        // log a refusal.
        log.Clear();
        SavegameCondition condition(item.text);
        condition.SolveCondition();
        EXPECT_EQ(condition.GetIsConditionSolved().Value(), item.holds) << item.text;
        EXPECT_EQ(log.Contains("could not be evaluated"), item.failureLogged) << item.text;
    }
}

TEST_F(SavegameConditionTest, AtomsThatCannotBeReadAreLoggedWithTheirText) {
    // supercash is bound as an integer and 10.5 cannot be read as one, so the first atom fails; c
    // is 2, so the second still makes the whole true.
    SavegameCondition condition("general.supercash==10.5||general.c>1");
    condition.SolveCondition();
    EXPECT_TRUE(condition.GetIsConditionSolved().Value()) << "the evaluation goes on after a failed atom";
    EXPECT_TRUE(log.Contains("general.supercash==10.5"));
}

TEST_F(SavegameConditionTest, SolvesItselfWhenAWatchedValueChanges) {
    SavegameCondition condition("general.supercash>10");
    std::vector<bool> published;
    // Passing false leaves out the current value. Solves that come out false publish nothing
    // either, so the list stays empty until the threshold is crossed.
    auto subscription = condition.GetIsConditionSolved().ChangeAsObservable(false).Subscribe(
        [&](const bool& v) { published.push_back(v); });
    condition.SolveCondition();
    EXPECT_FALSE(condition.GetIsConditionSolved().Value());
    EXPECT_EQ(condition.WatchCount(), 1u);

    supercash->SetValue(10);  // still not more than 10: evaluated again, still watching
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(condition.WatchCount(), 1u);

    // The new evaluation, the publishing and the end of the watch all happen inside this call; no
    // frame has to run.
    supercash->SetValue(11);
    EXPECT_EQ(published, std::vector<bool>{true});
    EXPECT_EQ(condition.WatchCount(), 0u) << "a solved condition watches nothing";
    supercash->SetValue(5);
    EXPECT_TRUE(condition.GetIsConditionSolved().Value()) << "never set back";
    EXPECT_EQ(published.size(), 1u);

    // Asked again by its owner, it publishes true again.
    supercash->SetValue(12);
    condition.SolveCondition();
    EXPECT_EQ(published.size(), 2u);
}

TEST_F(SavegameConditionTest, WatchesAKeyUntilAValueIsBoundToIt) {
    SavegameCondition condition("general.later>=3&&general.c>1");
    condition.SolveCondition();
    EXPECT_FALSE(condition.GetIsConditionSolved().Value());

    // Bound with 3, which already meets >=3, so the binding itself has to trigger the evaluation:
    // no change of value follows.
    IntNumberFromSavegame later("general.later", 3, false);
    EXPECT_TRUE(condition.GetIsConditionSolved().Value()) << "evaluated again as the key is bound";
}

TEST_F(SavegameConditionTest, EnumerationsAreWatchedByNameAndFalseSetsUpNoWatch) {
    SavegameCondition floor(std::string(FLOOR_KEY) + "==ReadyToBuild");
    floor.SolveCondition();
    EXPECT_FALSE(floor.GetIsConditionSolved().Value());
    floorMode->SetValue(BuildMode::ReadyToBuild);
    EXPECT_TRUE(floor.GetIsConditionSolved().Value());

    // A literal has no key to watch and a timer is never compared, so a watch could not change
    // either result.
    SavegameCondition never("false");
    never.SolveCondition();
    EXPECT_EQ(never.WatchCount(), 0u);
    SavegameCondition timer("general.ticker>0");
    timer.SolveCondition();
    EXPECT_EQ(timer.WatchCount(), 0u);
}

TEST_F(SavegameConditionTest, AConditionDroppedByItsOwnerStopsWatching) {
    auto condition = std::make_unique<SavegameCondition>("general.supercash>100");
    condition->SolveCondition();
    condition.reset();
    supercash->SetValue(200);  // nothing left to call back into

    // An owner may drop the condition from its own solved subscriber.
    auto owned = std::make_unique<SavegameCondition>("general.supercash>300");
    // The callback destroys the condition while it is still publishing, inside
    // supercash->SetValue(301). The code on that call path must not touch the condition's members
    // after the callback returns.
    auto subscription = owned->GetIsConditionSolved().ChangeAsObservable(false).Subscribe(
        [&](const bool&) { owned.reset(); });
    // supercash is 200 here, so this solve is false and leaves a watch; the change to 301 is what
    // solves the condition.
    owned->SolveCondition();
    supercash->SetValue(301);
    EXPECT_EQ(owned, nullptr);
}

}  // namespace
}  // namespace game
