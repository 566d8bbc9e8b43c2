/*
 * Covers unattended runs made of several plays, from the real start-up down to the bookkeeping.
 * HeadlessPlays starts, plays and closes the game repeatedly, and its hooks let a test step into
 * the start or the close. ReachedState compares what stood before a restart with what came back,
 * and AddPlay merges the report of each play into one for the whole run. The first tests go
 * through the full game in a temporary data folder; the last two check the comparison and the
 * merging on hand-made values, without a runtime.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "chain/views/BuildControl.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "services/views/HeadlessPlays.h"
#include "services/views/ReachedState.h"
#include "world/views/GameScenes.h"
#include "world/startup/Loading.h"

namespace game {
namespace {

using Mode = BuildControl::BuildMode;

// The real start on the shipped data, in a data folder of its own, the consent given.
class HeadlessPlaysTest : public ::testing::Test {
protected:
    // The random suffix keeps runs going on at the same time out of each other's savegames. The
    // settings must be in place before Run starts the game, which happens inside the tests.
    HeadlessPlaysTest() {
        dir = std::filesystem::temp_directory_path() / ("quenchola-plays-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
        engine::Settings::Current().values[Loading::AUTO_ACCEPT_SETTING] = "true";
    }
    ~HeadlessPlaysTest() override {
        engine::Settings::Reset();
        // The overload with an error code does not throw on a failed delete. An exception leaving
        // this destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Three plays of 180 seconds with 1800 seconds away between them. The expected times in the
    // tests are worked out from these numbers, so a change here has to be carried over there.
    static HeadlessPlays ThreePlays() {
        HeadlessPlays plays;
        plays.plays = 3;
        plays.playSeconds = 180;
        plays.awaySeconds = 1800;
        plays.autoplay = true;
        return plays;
    }

    std::filesystem::path dir;
};

// Three plays with the game closed in between: what the player reached comes back at each restart,
// and the report covers the whole run in game time played and in total time.
TEST_F(HeadlessPlaysTest, ThreePlaysWithTheGameClosedKeepWhatWasReachedAndReportTheWholeRun) {
    int32_t closes = 0;
    HeadlessPlays::Hooks hooks;
    // The hook receives the play's index counted from zero, and closes counts along to check that
    // order. It also has to quit the loop itself.
    hooks.close = [&](engine::Runtime& runtime, int32_t play) {
        EXPECT_EQ(play, closes++);
        runtime.Loop().Quit();
    };
    const HeadlessPlays::Result result = ThreePlays().Run(hooks);

    EXPECT_EQ(result.playsDone, 3);
    // The game is closed after the last play too, which gives three closes, but only two restarts
    // lie between three plays.
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(result.restartsChecked, 2);
    EXPECT_TRUE(result.restartFaults.empty()) << ::testing::PrintToString(result.restartFaults);
    ASSERT_TRUE(result.report);
    const ScriptedPlayerReport& report = *result.report;
    EXPECT_DOUBLE_EQ(report.gameTime, 540);
    // Time away counts only between plays: 540 + 2 * 1800 = 4140 seconds, with nothing added after
    // the last one.
    EXPECT_DOUBLE_EQ(report.totalTime, 540 + 2 * 1800);
    ASSERT_EQ(report.plays.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The entries are running totals at the end of each play, not lengths. The second one (i =
        // 1) stands at 360 seconds of game time and 360 + 1800 = 2160 in total.
        EXPECT_DOUBLE_EQ(report.plays[i].gameTime, 180.0 * static_cast<double>(i + 1));
        EXPECT_DOUBLE_EQ(report.plays[i].totalTime, 180.0 * static_cast<double>(i + 1) + 1800.0 * static_cast<double>(i));
        ASSERT_FALSE(report.plays[i].lands.empty()) << "the first land is bought from the start";
        EXPECT_EQ(report.plays[i].lands[0].chain, "GlimberryQuenchola");
    }
    // Every first once, on the whole run's clocks; the restarted player meets the built floor again.
    ASSERT_TRUE(report.TimeOf("GlimberryQuenchola: floors 1"));
    // Less than 180 places the first floor in the first play, so both restarts had a built floor
    // to bring back.
    EXPECT_LT(*report.TimeOf("GlimberryQuenchola: floors 1"), 180);
    for (const ScriptedPlayerReport::Milestone& m : report.milestones) {
        SCOPED_TRACE(m.name);
        int32_t same = 0;
        // The inner loop also meets the milestone itself, so a sum of 1 means that its name is
        // unique.
        for (const ScriptedPlayerReport::Milestone& other : report.milestones) same += other.name == m.name ? 1 : 0;
        EXPECT_EQ(same, 1);
        // The play a milestone falls in decides how much time away lies before it. One at 200
        // seconds of game time belongs to the second play and must show 2000 in total.
        const double away = m.gameTime < 180 ? 0 : (m.gameTime < 360 ? 1800 : 3600);
        EXPECT_DOUBLE_EQ(m.totalTime, m.gameTime + away);
    }
    ASSERT_FALSE(report.worlds.empty());
    EXPECT_EQ(report.worlds[0].landsBought, 1);
    EXPECT_GT(report.upgrades, 0);

    const nlohmann::json json = nlohmann::json::parse(report.ToJson());
    EXPECT_EQ(json["plays"].size(), 3u);
    EXPECT_DOUBLE_EQ(json["totalTime"].get<double>(), report.totalTime);
    EXPECT_DOUBLE_EQ(json["milestones"][0]["totalTime"].get<double>(), report.milestones[0].totalTime);
    EXPECT_EQ(json["worlds"][0]["chains"][0]["buildMode"].get<std::string>(), "Bought");
}

// A savegame lost while the game was closed starts a new game: the check names what did not come back.
TEST_F(HeadlessPlaysTest, ALostSavegameIsARestartFault) {
    HeadlessPlays plays = ThreePlays();
    plays.plays = 2;
    int32_t starts = 0;
    HeadlessPlays::Hooks hooks;
    hooks.start = [&](engine::Runtime& runtime) {
        // Acts on the second start only: the data folder is emptied before the scenes start, so
        // the game finds no savegame to load. The folder itself stays, as the new run still uses
        // it.
        if (starts++ == 1) {
            for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
        }
        // Needed on both passes, because a start hook has to start the game itself.
        GameScenes::StartGame(runtime.Scenes());
    };
    const HeadlessPlays::Result result = plays.Run(hooks);
    EXPECT_EQ(result.restartsChecked, 1);
    ASSERT_FALSE(result.restartFaults.empty());
    bool floorLevel = false;
    for (const std::string& line : result.restartFaults) {
        // rfind with position 0 can match only at the very beginning, so this tests for a prefix.
        // The play number in the text counts from one, unlike the index given to the close hook.
        EXPECT_EQ(line.rfind("play 2: ", 0), 0u) << line;
        // Other differences may be listed as well and in any order; one line about the first
        // floor's level is enough.
        floorLevel = floorLevel || line.find("GlimberryQuenchola floor 0: level") != std::string::npos;
    }
    EXPECT_TRUE(floorLevel) << ::testing::PrintToString(result.restartFaults);
}

// The comparison's rules on made-up states: what was reached comes back as it was; a barrier that
// came off meanwhile is progress; a chain not loaded on one side is compared without its parts.
TEST(ReachedStateTest, DifferencesNameWhatDidNotComeBack) {
    // Builds a state with one world and one chain, at build mode 2 (Bought) and prestige level 3.
    // With loaded set to false the chain gets no parts, and the floor arguments are ignored.
    auto state = [](Mode floorMode, int32_t level, int32_t trees, bool loaded = true) {
        ReachedState s;
        s.worlds = {"Quenchola"};
        ReachedState::Chain chain{"Quenchola GlimberryQuenchola", 2, 3, loaded, {}};
        if (loaded) chain.parts = {{"floor 0", static_cast<int32_t>(floorMode), level, trees}};
        s.chains = {chain};
        return s;
    };
    struct Case {
        const char* what;
        ReachedState before;
        ReachedState after;
        const char* line;  // none when nothing differs
    };
    const ReachedState built = state(Mode::BuildupBasic, 12, 2);
    // The chains go together with the world, as they would in a new game. The world's line must
    // still come first, because only the first line is compared.
    ReachedState noWorld = built;
    noWorld.worlds.clear();
    noWorld.chains.clear();
    ReachedState lowerPrestige = built;
    lowerPrestige.chains[0].prestigeLevel = 2;
    ReachedState notBought = built;
    // Build mode 1 is ReadyToBuy, one step before the Bought that state() sets.
    notBought.chains[0].buildMode = 1;
    // Each changed state differs from its counterpart in one respect, so the first line can be
    // predicted exactly. The two barrier rows show that direction matters: moving on to
    // BarrierCompleted is silent, falling back from it is reported.
    const Case cases[] = {
        {"the same", built, built, nullptr},
        {"barrier came off", state(Mode::BarrierInRemovement, 1, 0), state(Mode::BarrierCompleted, 1, 0), nullptr},
        {"not loaded after", built, state(Mode::BuildupBasic, 0, 0, false), nullptr},
        {"level lost", built, state(Mode::BuildupBasic, 1, 2), "chain Quenchola GlimberryQuenchola floor 0: level 12 before the restart, 1 after"},
        {"trees lost", built, state(Mode::BuildupBasic, 12, 1), "chain Quenchola GlimberryQuenchola floor 0: trees 2 before the restart, 1 after"},
        {"floor lost", built, state(Mode::ReadyToBuild, 12, 2), "chain Quenchola GlimberryQuenchola floor 0: build mode BuildupBasic before the restart, ReadyToBuild after"},
        {"barrier back", state(Mode::BarrierCompleted, 1, 0), state(Mode::Barrier, 1, 0), "chain Quenchola GlimberryQuenchola floor 0: build mode BarrierCompleted before the restart, Barrier after"},
        {"prestige lost", built, lowerPrestige, "chain Quenchola GlimberryQuenchola: prestige level 3 before the restart, 2 after"},
        {"land lost", built, notBought, "chain Quenchola GlimberryQuenchola: build mode Bought before the restart, ReadyToBuy after"},
        {"world lost", built, noWorld, "world Quenchola did not come back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> lines = ReachedState::Differences(c.before, c.after);
        if (!c.line) {
            EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
        } else {
            // An assertion rather than an expectation, since lines[0] must not be read from an
            // empty list. A failure here also skips the remaining cases.
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines[0], c.line);
        }
    }
}

// A later play adds its counts and its lands; a milestone met again keeps its first time.
TEST(HeadlessPlaysReportTest, AddPlaySumsCountsAndKeepsFirstMilestones) {
    ScriptedPlayerReport first;
    first.upgrades = 5;
    first.taps = 2;
    first.bottleCaps = 10;
    first.milestones = {{"floors 1", 1, 1}};
    first.worlds = {{"Quenchola", "100", 1, {{"GlimberryQuenchola", "Bought", 1, 0, 1, 1, "500k"}, {"RaspberryQuenchola", "ReadyToBuy", 0, 0, 0, 1, "5B"}}}};
    // Starting from a copy leaves the values not set below equal in both plays. The 2 taps
    // therefore occur twice and add up to 4.
    ScriptedPlayerReport second = first;
    second.upgrades = 7;
    second.bottleCaps = 25;
    // Times are already on the run's game clock, in which the first play ended at 100. "floors 1"
    // at 101 is the repeat that must be dropped.
    second.milestones = {{"floors 1", 101, 101}, {"floors 2", 150, 150}};
    second.worlds[0].cash = "2k";

    ScriptedPlayerReport run;
    AddPlay(run, first, 100, 0);
    // The last two arguments are totals for the run so far, game time played and time away. That
    // is why run.gameTime ends at 200 and not 300, and run.totalTime at 200 + 3600 = 3800.
    AddPlay(run, second, 200, 3600);
    EXPECT_EQ(run.upgrades, 12);
    EXPECT_EQ(run.taps, 4);
    // Upgrades add up (5 + 7 = 12), but a balance is a current value: the later 25 replaces the 10
    // instead of making 35. The world's cash follows the same rule.
    EXPECT_EQ(run.bottleCaps, 25);
    EXPECT_EQ(run.worlds[0].cash, "2k");
    ASSERT_EQ(run.milestones.size(), 2u);
    EXPECT_DOUBLE_EQ(run.milestones[0].gameTime, 1);
    EXPECT_DOUBLE_EQ(run.milestones[0].totalTime, 1);
    EXPECT_DOUBLE_EQ(run.milestones[1].gameTime, 150);
    // A new milestone gets the time away added to its game time: 150 + 3600 = 3750. The one kept
    // from the first play had no time away before it and stays at 1.
    EXPECT_DOUBLE_EQ(run.milestones[1].totalTime, 3750);
    EXPECT_DOUBLE_EQ(run.gameTime, 200);
    EXPECT_DOUBLE_EQ(run.totalTime, 3800);
    ASSERT_EQ(run.plays.size(), 2u);
    ASSERT_EQ(run.plays[1].lands.size(), 1u) << "only bought chains are lands";
    EXPECT_EQ(run.plays[1].lands[0].chain, "GlimberryQuenchola");
    EXPECT_DOUBLE_EQ(run.plays[1].totalTime, 3800);
}

}  // namespace
}  // namespace game
