#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "services/RunningGameFixture.h"
#include "services/analytics/LocalReportLog.h"
#include "services/events/RewardedAdEvent.h"

namespace game {
namespace {

std::vector<nlohmann::ordered_json> Lines(const std::string& path) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(path);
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
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["service"], "analytics");
    EXPECT_EQ(lines[0]["event"], "GameIsLoaded");
    EXPECT_EQ(lines[0]["parameters"].begin().key(), "total_playtime");
    EXPECT_TRUE(lines[0]["parameters"]["total_playtime"].is_number_integer());
    EXPECT_EQ(lines[1]["event"], "rewarded_ad_clicked");
    EXPECT_TRUE(lines[1]["parameters"]["total_playtime"].is_number_float());
    EXPECT_EQ(lines[2]["service"], "social");
    EXPECT_EQ(lines[2]["event"], "fb_mobile_content_view");
    EXPECT_EQ(lines[2]["parameters"]["name"], "rewarded_ad_clicked");
}

}  // namespace
}  // namespace game
