/*
 * Checks when the buffered log reaches the disk, using a real file in a temporary folder. The
 * fixture points the persistent data path at that folder before a test creates its Runtime, and
 * the logger is then fetched through Instance(). Lines gather in memory until the forty-first, a
 * quit or an explicit Save(), so the tests compare FileText() with BufferedLines() to tell waiting
 * lines from written ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "services/testmode/SuperDebug.h"

namespace game {
namespace {

class SuperDebugTest : public ::testing::Test {
protected:
    // Clearing the folder first keeps a log left by an interrupted run of the same test from being
    // read as this run's output.
    SuperDebugTest() {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
    }
    ~SuperDebugTest() override {
        engine::Settings::Reset();
        std::filesystem::remove_all(dir);
    }

    // A file that does not exist reads as an empty string, so an expected "" means that nothing
    // has been written, whether or not the file is there.
    std::string FileText() const {
        std::ifstream in(dir / "SuperDebug_logfile.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string Lines(int from, int to) {
        std::string text;
        for (int i = from; i <= to; ++i) text += "line " + std::to_string(i) + "\n";
        return text;
    }

    // One folder per test: the tests run side by side in separate processes.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("quenchola-super-debug-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(SuperDebugTest, FortyLinesWaitAndTheFortyFirstWritesAllOfThem) {
    engine::Runtime runtime;
    SuperDebug* logger = SuperDebug::Instance();
    ASSERT_NE(logger, nullptr);
    for (int i = 1; i <= 40; ++i) logger->Log("line " + std::to_string(i));
    EXPECT_EQ(FileText(), "");
    EXPECT_EQ(logger->BufferedLines(), 40);
    logger->Log("line 41");
    EXPECT_EQ(FileText(), Lines(1, 41));
    EXPECT_EQ(logger->BufferedLines(), 0);
}

// The inner scope destroys the first Runtime before the second is created, which makes the second
// part a genuine new run in the same folder.
TEST_F(SuperDebugTest, QuittingWritesWhatIsBufferedAndTheNextRunStartsTheFileAfresh) {
    {
        engine::Runtime runtime;
        SuperDebug* logger = SuperDebug::Instance();
        for (int i = 1; i <= 3; ++i) logger->Log("line " + std::to_string(i));
        EXPECT_EQ(FileText(), "");
        runtime.Loop().Quit();
        runtime.Loop().Advance(0.1);
        EXPECT_EQ(FileText(), Lines(1, 3));
        EXPECT_EQ(SuperDebug::Instance(), nullptr);
    }
    engine::Runtime runtime;
    SuperDebug::Instance()->Log("again");
    // "again" is still buffered at this point, so an empty result shows that the three lines of
    // the earlier run are gone.
    EXPECT_EQ(FileText(), "");
}

TEST_F(SuperDebugTest, AnUnwritableFolderIsALogLineNotACrash) {
    // Neither "missing" nor "folder" is created, so opening a log file below them fails. The path
    // has to be in place before the Runtime starts.
    engine::Settings::Current().persistentDataPath = (dir / "missing" / "folder").string();
    engine::Runtime runtime;
    engine::LogCapture capture;
    SuperDebug* logger = SuperDebug::Instance();
    ASSERT_NE(logger, nullptr);
    // 45 lines go past the forty-line buffer once, and Save() deals with the rest. The buffer must
    // end up empty even though no write succeeded, so that failed lines do not pile up.
    for (int i = 1; i <= 45; ++i) logger->Log("line " + std::to_string(i));
    logger->Save();
    EXPECT_EQ(logger->BufferedLines(), 0);
    EXPECT_TRUE(capture.Contains("[SuperDebug] The log file cannot be written"));
    EXPECT_TRUE(capture.Contains("lines not written to the log file"));
}

TEST_F(SuperDebugTest, AnotherThreadLogsIntoTheLoggerButNeverMakesIt) {
    engine::Runtime runtime;
    // The start value is deliberately not null: only an assignment made inside the thread can turn
    // it into the nullptr expected below. It is never dereferenced.
    SuperDebug* fromThread = reinterpret_cast<SuperDebug*>(1);
    // Joining at once means the thread has finished before the captured variable is read, so the
    // main thread's later Instance() call is certain to come second.
    std::thread([&] { fromThread = SuperDebug::Instance(); }).join();
    EXPECT_EQ(fromThread, nullptr);
    SuperDebug* logger = SuperDebug::Instance();
    ASSERT_NE(logger, nullptr);
    std::thread([&] {
        SuperDebug* same = SuperDebug::Instance();
        for (int i = 1; i <= 41; ++i) same->Log("line " + std::to_string(i));
    }).join();
    EXPECT_EQ(FileText(), Lines(1, 41));
}

}  // namespace
}  // namespace game
