/*
 * Checks that a bundle is a folder below the assets path and that an asset is a file in it,
 * returned byte for byte. The fixture builds such a folder on disk and points the process-wide
 * settings at it, so the static DataBundles calls find it without being given a path. Failures are
 * told apart by status, and each must carry a message and no text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/DataBundles.h"
#include "engine/FaultInjectingFileSystem.h"
#include "engine/Settings.h"

namespace engine {
namespace {

class DataBundlesTest : public ::testing::Test {
protected:
    DataBundlesTest() {
        // The test's own name is part of the path, so tests running side by side do not share a
        // folder.
        dir =
            std::filesystem::temp_directory_path() /
            ("data-bundles-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir / "farminputdata");
        std::ofstream(dir / "farminputdata" / "levels", std::ios::binary) << "a;b\r\n1;2\n";
        // A plain file where a bundle folder would be: asking for it as a bundle must give
        // BundleMissing.
        std::ofstream(dir / "loose") << "not a bundle";
        Settings::Current().assetsPath = dir.string();
    }
    ~DataBundlesTest() override {
        Settings::Reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(DataBundlesTest, ReadsTextAssetsAsTheyStand) {
    auto bundle = DataBundles::Open("farminputdata");
    ASSERT_TRUE(bundle.Ok()) << bundle.message;
    EXPECT_EQ(bundle.bundle->Name(), "farminputdata");
    auto asset = bundle.bundle->LoadTextAsset("levels");
    ASSERT_TRUE(asset.Ok()) << asset.message;
    // The mixed line ends, \r\n and then \n, must both come back unchanged.
    EXPECT_EQ(asset.text, "a;b\r\n1;2\n");
    EXPECT_EQ(DataBundles::ReadTextAsset("farminputdata", "levels").text, asset.text);
}

TEST_F(DataBundlesTest, MissingInvalidOrUnreadableGiveTheirStatus) {
    struct Case {
        const char* bundle;
        const char* asset;
        DataBundleStatus status;
    };
    for (const Case& c : {Case{"pumpinputdata", "levels", DataBundleStatus::BundleMissing},
                          Case{"loose", "levels", DataBundleStatus::BundleMissing},
                          Case{"farminputdata", "depths", DataBundleStatus::AssetMissing},
                          Case{"..", "levels", DataBundleStatus::InvalidName},
                          Case{"", "levels", DataBundleStatus::InvalidName},
                          Case{"farminputdata", "../loose", DataBundleStatus::InvalidName},
                          Case{"farminputdata", "", DataBundleStatus::InvalidName}}) {
        const auto result = DataBundles::ReadTextAsset(c.bundle, c.asset);
        EXPECT_EQ(result.status, c.status) << c.bundle << "/" << c.asset;
        EXPECT_FALSE(result.message.empty());
        EXPECT_TRUE(result.text.empty());
    }
    // The asset exists, so only the injected fault can fail this read; that separates ReadError
    // from AssetMissing.
    auto faults = std::make_shared<FaultInjectingFileSystem>();
    faults->FailMatching(FaultInjectingFileSystem::Operation::Read, "*levels");
    ScopedFileSystem scoped(faults);
    EXPECT_EQ(DataBundles::ReadTextAsset("farminputdata", "levels").status, DataBundleStatus::ReadError);
}

}  // namespace
}  // namespace engine
