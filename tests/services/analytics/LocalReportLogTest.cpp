/*
 * Covers the local log that writes analytics and social reports to a file as JSON lines, driven
 * through the tracker of a started game that uses the offline services. A setting decides whether
 * anything is written, and the fixtures differ in when it is set: inside a test, or before the
 * game starts so that start-up reports count too. Lines() reads the file back for the checks on
 * its content and on the change of files at the size limit.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "services/RunningGameFixture.h"
#include "services/analytics/LocalReportLog.h"
#include "services/events/RewardedAdEvent.h"

namespace game {
namespace {

std::vector<nlohmann::ordered_json> Lines(const std::string& path) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(path);
    // parse throws on a line that is not whole JSON, so a torn line fails the test; a file that
    // cannot be opened gives an empty list.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

class LocalReportLogTest : public testing::RunningGameTest {
protected:
    LocalReportLogTest() : RunningGameTest(false) {}
};

// The setting is there before the game starts, as on a device that has it.
struct LocalLogSwitchedOn {
    LocalLogSwitchedOn() { engine::Settings::Current().values[LocalReportLog::SETTING] = "true"; }
};
// Bases are constructed in the order listed, so the setting is stored before RunningGameTest
// starts the game. Swapped, the start-up reports would come too early for it.
class LocalReportLogOnTest : public LocalLogSwitchedOn, public testing::RunningGameTest {
protected:
    LocalReportLogOnTest() : RunningGameTest(false) {}
};

TEST_F(LocalReportLogOnTest, TheStartUpsReportsReachTheFile) {
    const auto lines = Lines(LocalReportLog::FilePath());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["event"], "GameIsLoaded");
    EXPECT_EQ(lines.back()["parameters"].size(), 3u);
}

TEST_F(LocalReportLogTest, OffByDefaultNothingIsWritten) {
    tracking->LogText("OpenWorldModal");
    EXPECT_FALSE(std::filesystem::exists(LocalReportLog::FilePath()));
}

TEST_F(LocalReportLogTest, WithTheSettingEachReportOfBothServicesIsOneJsonLineInOrder) {
    engine::Settings::Current().values[LocalReportLog::SETTING] = "true";
    tracking->LogGameIsLoaded();
    tracking->LogRewardedAdClick(RewardedAdEvent(GameEvent::EventType::AdMobAdClick, AdManager::AdContext::AdFreeChips, 0.5));
    const auto lines = Lines(LocalReportLog::FilePath());
    // The loaded report goes to analytics alone, the ad click to both services: 1 + 2 = 3 lines.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["service"], "analytics");
    EXPECT_EQ(lines[0]["event"], "GameIsLoaded");
    // ordered_json keeps the order of the file, so begin() is the parameter written first.
    EXPECT_EQ(lines[0]["parameters"].begin().key(), "total_playtime");
    EXPECT_TRUE(lines[0]["parameters"]["total_playtime"].is_number_integer());
    EXPECT_EQ(lines[1]["event"], "rewarded_ad_clicked");
    EXPECT_TRUE(lines[1]["parameters"]["total_playtime"].is_number_float());
    EXPECT_EQ(lines[2]["service"], "social");
    EXPECT_EQ(lines[2]["event"], "fb_mobile_content_view");
    EXPECT_EQ(lines[2]["parameters"]["name"], "rewarded_ad_clicked");
}

// With a pipe where the file belongs the start and every report go on at once; one log line tells.
struct CapturedLog {
    engine::LogCapture log;
};
// The log capture also comes before the game fixture, so a line logged during the start is
// counted.
class LocalReportLogPipeTest : public LocalLogSwitchedOn, public CapturedLog, public testing::RunningGameTest {
protected:
    LocalReportLogPipeTest()
        : RunningGameTest(false, [] { EXPECT_EQ(::mkfifo(LocalReportLog::FilePath().c_str(), 0600), 0); }) {}
};

TEST_F(LocalReportLogPipeTest, APipeInPlaceOfTheFileNeitherBlocksTheStartNorAnyReport) {
    // Opening a pipe for writing normally waits for a reader; getting here shows that the start
    // did not.
    EXPECT_TRUE(root->IsLoaded());
    tracking->LogText("OpenWorldModal");
    tracking->LogText("OpenWorldModal");
    EXPECT_EQ(log.Count("Could not write the local report log"), 1) << "once per run";
    struct stat info {};
    ASSERT_EQ(::stat(LocalReportLog::FilePath().c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(LocalReportLogTest, PastItsSizeLimitTheFileBecomesTheOlderOneAndEveryLineStaysWhole) {
    engine::Settings::Current().values[LocalReportLog::SETTING] = "true";
    engine::Settings::Current().values[LocalReportLog::MAX_BYTES_SETTING] = "1000";
    const std::string path = LocalReportLog::FilePath();
    for (int i = 0; i < 40; ++i) tracking->LogText("OpenWorldModal" + std::to_string(i));
    for (const std::string& file : {path, path + LocalReportLog::OLDER_SUFFIX}) {
        SCOPED_TRACE(file);
        EXPECT_LE(std::filesystem::file_size(file), 1000u);
        EXPECT_FALSE(Lines(file).empty());
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".2"));
    const auto newest = Lines(path);
    EXPECT_EQ(newest.back()["event"], "OpenWorldModal39");
    const auto older = Lines(path + LocalReportLog::OLDER_SUFFIX);
    // The older file ends where the newer one begins.
    const std::string lastOlder = older.back()["event"];
    const std::string firstNewer = newest.front()["event"];
    // The number starts after the 14 letters of OpenWorldModal: if the older file ends with 36,
    // the newer one must begin with 37, so no report is lost between them.
    EXPECT_EQ(std::stoi(lastOlder.substr(14)) + 1, std::stoi(firstNewer.substr(14)));
}

}  // namespace
}  // namespace game
