/*
 * Exercises a lock that is tied to a file and held by an object: TryLock returns at once with a
 * state, and the lock ends when its holder is destroyed. The fixture gives each test an empty
 * folder, and the tests then put different things at the lock path before trying it. Besides the
 * state they check the disk, since taking a lock must change neither an existing file nor anything
 * a link leads to.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FileLock.h"

namespace engine {
namespace {

class FileLockTest : public ::testing::Test {
protected:
    FileLockTest() {
        dir = std::filesystem::temp_directory_path() /
              ("file-lock-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was killed may have left its folder behind; an old game.lock or link in it
        // would spoil the tests.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~FileLockTest() override { std::filesystem::remove_all(dir); }

    std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir;
};

TEST_F(FileLockTest, OneHolderAtATimeAndTheFileIsNeverWritten) {
    const std::filesystem::path path = dir / "game.lock";
    std::ofstream(path) << "left by an earlier run";
    {
        // The inner block exists for its end: the holders are destroyed there, which the check
        // after it depends on.
        FileLock first = FileLock::TryLock(path.string());
        ASSERT_TRUE(first.Held()) << first.Message();
        // The second attempt comes from the same process and must still be Busy. A lock owned by
        // the process as a whole, as POSIX fcntl record locks are, would be granted here.
        FileLock second = FileLock::TryLock(path.string());
        EXPECT_EQ(second.GetState(), FileLock::State::Busy);
        EXPECT_FALSE(second.Message().empty());
        // A moved lock still holds.
        FileLock moved = std::move(first);
        EXPECT_TRUE(moved.Held());
        EXPECT_EQ(FileLock::TryLock(path.string()).GetState(), FileLock::State::Busy);
    }
    // Released with its holder.
    EXPECT_TRUE(FileLock::TryLock(path.string()).Held());
    EXPECT_EQ(Read(path), "left by an earlier run");
}

TEST_F(FileLockTest, AMissingFileIsCreated) {
    const std::filesystem::path path = dir / "game.lock";
    FileLock lock = FileLock::TryLock(path.string());
    EXPECT_TRUE(lock.Held()) << lock.Message();
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

// Whatever stands at the path instead of a plain file is refused at once, followed nowhere, changed
// in nothing.
TEST_F(FileLockTest, LinksFoldersAndPipesAreRefused) {
    const std::filesystem::path target = dir / "elsewhere";
    struct Case {
        const char* name;
        void (*make)(const std::filesystem::path& path, const std::filesystem::path& target);
    };
    const Case cases[] = {
        {"link to a missing file",
         [](const std::filesystem::path& path, const std::filesystem::path& to) {
             std::filesystem::create_symlink(to, path);
         }},
        {"link to a file",
         [](const std::filesystem::path& path, const std::filesystem::path& to) {
             std::ofstream(to) << "theirs";
             std::filesystem::create_symlink(to, path);
         }},
        {"folder", [](const std::filesystem::path& path, const std::filesystem::path&) {
             std::filesystem::create_directory(path);
         }},
        {"pipe", [](const std::filesystem::path& path, const std::filesystem::path&) {
             // Opening a pipe for reading or writing alone normally waits for the other end, so a
             // TryLock that did so would hang this test.
             ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = dir / "game.lock";
        // Both paths are cleared because each case starts afresh. For a symlink, remove_all
        // deletes the link itself and leaves its target alone.
        std::filesystem::remove_all(path);
        std::filesystem::remove_all(target);
        c.make(path, target);
        FileLock lock = FileLock::TryLock(path.string());
        EXPECT_EQ(lock.GetState(), FileLock::State::Refused);
        EXPECT_FALSE(lock.Message().empty());
        // Only the case that links to a file creates the target. In the others it must still be
        // absent, which shows that TryLock did not create a file through the dangling link.
        if (std::filesystem::exists(target)) {
            EXPECT_EQ(Read(target), "theirs");
        } else {
            // symlink_status does not follow links, so even a dangling link left at the target
            // would be noticed here.
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(target)));
        }
    }
}

}  // namespace
}  // namespace engine
