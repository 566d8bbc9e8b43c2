/*
 * Exercises the real file system in a fresh temporary folder, and the fault-injecting one that
 * passes calls on to the disk unless a fault claims them. Fault tests act through the injecting
 * object and look at the outcome through the fixture's real one, so an active fault cannot hide
 * what is on disk. Failures are judged by status, message and, for reads, the refused flag. The
 * current file system is shared by the whole process, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/FaultInjectingFileSystem.h"
#include "engine/FileSystem.h"

using engine::FaultInjectingFileSystem;
using engine::FileStatus;
using engine::FileSystem;
using Operation = FaultInjectingFileSystem::Operation;
using Bytes = std::vector<std::uint8_t>;

namespace {

class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random number in the name keeps parallel or repeated runs apart.
        folder = std::filesystem::temp_directory_path() /
                 ("quenchola-filesystem-" + std::to_string(std::random_device{}()));
        ASSERT_TRUE(files.CreateDirectories(folder.string()).Ok());
    }
    void TearDown() override {
        FileSystem::ResetCurrent();
        // The overload taking an error code does not throw on a file system error, so a failed
        // cleanup does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string PathOf(const std::string& name) const { return (folder / name).string(); }
    // Drops the status: a missing file and an empty one both come back as no bytes. Where that
    // matters, tests check Ok or Exists as well.
    Bytes Read(const std::string& path) { return files.ReadAllBytes(path).bytes; }

    std::filesystem::path folder;
    engine::RealFileSystem files;
};

}  // namespace

TEST_F(FileSystemTest, WritesReadsRenamesAndDeletes) {
    const std::string main = PathOf("savegame_data.json");
    const std::string next = main + ".new";
    ASSERT_TRUE(files.WriteAllBytes(main, Bytes{1, 2, 3, 4}).Ok());
    ASSERT_TRUE(files.WriteAllBytes(next, Bytes{9}).Ok());
    EXPECT_TRUE(files.Exists(main));
    EXPECT_EQ(Read(main), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(files.Stat(main)->size, 4u);
    EXPECT_FALSE(files.Stat(main)->isDirectory);
    EXPECT_TRUE(files.Stat(folder.string())->isDirectory);
    // The vectors are compared in order, while directory iteration promises none, so this relies
    // on List giving the names sorted.
    EXPECT_EQ(files.List(folder.string()).names, (std::vector<std::string>{"savegame_data.json",
                                                                          "savegame_data.json.new"}));

    // Writing truncates; renaming replaces the target.
    ASSERT_TRUE(files.WriteAllText(main, "ab").Ok());
    EXPECT_EQ(Read(main), (Bytes{'a', 'b'}));
    ASSERT_TRUE(files.Rename(next, main).Ok());
    EXPECT_EQ(Read(main), (Bytes{9}));
    EXPECT_FALSE(files.Exists(next));

    ASSERT_TRUE(files.Delete(main).Ok());
    EXPECT_FALSE(files.Exists(main));
    EXPECT_FALSE(files.Stat(main).has_value());
    // Writing no bytes must still create the file. ReadAllBytes has to report Ok first, because
    // the empty result below would look the same for a missing file.
    EXPECT_TRUE(files.WriteAllBytes(main, Bytes{}).Ok());
    EXPECT_TRUE(files.ReadAllBytes(main).Ok());
    EXPECT_TRUE(Read(main).empty());
}

TEST_F(FileSystemTest, TellsMissingFilesFromOtherFailures) {
    const std::string missing = PathOf("missing");
    const std::string sub = PathOf("a/b/c");
    EXPECT_EQ(files.ReadAllBytes(missing).status, FileStatus::NotFound);
    EXPECT_EQ(files.Delete(missing).status, FileStatus::NotFound);
    EXPECT_EQ(files.Rename(missing, PathOf("x")).status, FileStatus::NotFound);
    EXPECT_EQ(files.List(missing).status, FileStatus::NotFound);
    // A write does not create the folders above its file; callers need CreateDirectories first.
    EXPECT_FALSE(files.WriteAllBytes(PathOf("no/folder/file"), Bytes{1}).Ok());

    ASSERT_TRUE(files.CreateDirectories(sub).Ok());
    // Creating a folder that already exists counts as success, so callers need not check
    // beforehand.
    EXPECT_TRUE(files.CreateDirectories(sub).Ok());
    const engine::ReadBytesResult folderRead = files.ReadAllBytes(sub);
    // The folder is there, so the status must not be NotFound: a caller could take that for a file
    // not yet written.
    EXPECT_EQ(folderRead.status, FileStatus::IoError);
    EXPECT_NE(folderRead.message.find(sub), std::string::npos) << folderRead.message;

    ASSERT_TRUE(files.WriteAllText(PathOf("plain"), "x").Ok());
    // Here a plain file holds the name. Unlike an existing folder this is an error, both at the
    // path itself and for a folder below it.
    EXPECT_EQ(files.CreateDirectories(PathOf("plain")).status, FileStatus::IoError);
    EXPECT_FALSE(files.CreateDirectories(PathOf("plain/below")).Ok());
}

TEST_F(FileSystemTest, ReadsOnlyRegularFilesWithinTheLimit) {
    const std::string fifo = PathOf("fifo");
    const std::string endless = PathOf("endless");
    const std::string sparse = PathOf("sparse");
    const std::string exact = PathOf("exact");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", endless);
    // Far larger than memory on disk, but sparse: it costs nothing to make.
    {
        std::ofstream(sparse, std::ios::binary).put('x');
    }
    // The length becomes 2^40 bytes, 1 TiB, with a single byte written. The reader has to refuse
    // it by size before trying to make room for the content.
    std::filesystem::resize_file(sparse, std::uint64_t{1} << 40);
    ASSERT_TRUE(files.WriteAllBytes(exact, Bytes(100, 7)).Ok());

    struct Case {
        std::string path;
        std::uint64_t limit;
        const char* why;  // in the message of a refusal; empty: read
    };
    // The limit is inclusive: the 100 byte file is read with a limit of 100 and refused with 99.
    // The default of 67108864 bytes is 64 MiB.
    const Case cases[] = {
        {fifo, 1000, "not a regular file"},   // opening it would wait for a writer for ever
        {endless, 1000, "not a regular file"},  // reading it would never end
        {folder.string(), 1000, "a folder"},
        {sparse, FileSystem::DEFAULT_MAX_READ_BYTES, "more than the limit of 67108864"},
        {exact, 99, "100 bytes, more than the limit of 99"},
        {exact, 100, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " within " + std::to_string(c.limit));
        const engine::ReadBytesResult read = files.ReadAllBytes(c.path, c.limit);
        if (*c.why == '\0') {
            EXPECT_TRUE(read.Ok()) << read.message;
            EXPECT_EQ(read.bytes, Bytes(100, 7));
            EXPECT_FALSE(read.refused);
            continue;
        }
        // A refusal shares IoError with other failures; only the refused flag tells them apart. No
        // partial content may come back with it.
        EXPECT_EQ(read.status, FileStatus::IoError);
        EXPECT_TRUE(read.refused);
        EXPECT_TRUE(read.bytes.empty());
        EXPECT_NE(read.message.find(c.why), std::string::npos) << read.message;
        EXPECT_NE(read.message.find(c.path), std::string::npos) << read.message;
    }
    // A missing file or a plain failure is no refusal.
    EXPECT_FALSE(files.ReadAllBytes(PathOf("missing"), 10).refused);
    FaultInjectingFileSystem faults;
    // The fault takes the first read before its size is looked at: 100 bytes exceed the limit of
    // 10, yet the result is a plain failure. The fault is then spent, so the second read reaches
    // the disk and is refused there.
    faults.FailNth(Operation::Read, 1);
    EXPECT_FALSE(faults.ReadAllBytes(exact, 10).refused);
    EXPECT_TRUE(faults.ReadAllBytes(exact, 99).refused) << "the limit is passed on";
}

// Every write opens as the reader does: a pipe nobody reads, a link or a folder is refused at once,
// and what the link points to stays as it was.
TEST_F(FileSystemTest, WritesGoOnlyToRegularFilesAndNeverBlock) {
    const std::string target = PathOf("target");
    ASSERT_TRUE(files.WriteAllBytes(target, Bytes{7}).Ok());
    struct Case {
        const char* name;
        // Two of the cases capture local state, which a plain function pointer could not hold.
        std::function<void(const std::string&)> make;
    };
    const std::vector<Case> cases = {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to a file", [&](const std::string& path) { std::filesystem::create_symlink(target, path); }},
        {"a link to nowhere", [&](const std::string& path) { std::filesystem::create_symlink(PathOf("nowhere"), path); }},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own path, so nothing has to be removed between them.
        const std::string path = PathOf("special" + std::to_string(n++));
        c.make(path);
        const engine::FileResult written = files.WriteAllBytes(path, Bytes{1, 2});
        EXPECT_EQ(written.status, FileStatus::IoError);
        EXPECT_NE(written.message.find("not a regular file"), std::string::npos) << written.message;
        const engine::FileResult appended = files.AppendAllBytes(path, Bytes{1, 2});
        EXPECT_EQ(appended.status, FileStatus::IoError);
        EXPECT_NE(appended.message.find("not a regular file"), std::string::npos) << appended.message;
        // Checked after both calls: neither the write nor the append may create a file through the
        // dangling link.
        EXPECT_FALSE(std::filesystem::exists(PathOf("nowhere")));
    }
    EXPECT_EQ(Read(target), Bytes{7});
}

// A full disk (here a file size limit) lets only part of an append through: the file is cut back
// to what it held, so the next record does not join a torn one.
TEST_F(FileSystemTest, AnAppendIsWholeOrNothing) {
    const std::string log = PathOf("log.jsonl");
    ASSERT_TRUE(files.AppendAllBytes(log, Bytes{'a', '\n'}).Ok());
    ASSERT_TRUE(files.AppendAllBytes(log, Bytes{'b', '\n'}).Ok());
    EXPECT_EQ(Read(log), (Bytes{'a', '\n', 'b', '\n'}));

    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the code under test can handle.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = before;
    // The log holds 4 bytes, so 6 of the 20 appended ones fit below 10 before the write fails.
    // That leaves a torn tail for the append to cut off. Only the soft limit is lowered, as a
    // process may raise that again without privileges.
    limited.rlim_cur = 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const engine::FileResult torn = files.AppendAllBytes(log, Bytes(20, 'c'));
    ::setrlimit(RLIMIT_FSIZE, &before);
    // The limit and the signal setting hold for the whole process, so both are restored before the
    // checks, whose own output may go to a file.
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(torn.Ok());
    EXPECT_EQ(Read(log), (Bytes{'a', '\n', 'b', '\n'}));
}

TEST_F(FileSystemTest, SyncsFolders) {
    EXPECT_TRUE(files.SyncDirectory(folder.string()).Ok());
    EXPECT_EQ(files.SyncDirectory(PathOf("missing")).status, FileStatus::NotFound);
}

TEST_F(FileSystemTest, CurrentIsTheRealOneUnlessReplaced) {
    // Addresses are compared because the very same object is expected, not just one that behaves
    // alike.
    EXPECT_EQ(&FileSystem::Current(), FileSystem::Real().get());
    auto faults = std::make_shared<FaultInjectingFileSystem>();
    {
        engine::ScopedFileSystem scope(faults);
        EXPECT_EQ(&FileSystem::Current(), faults.get());
        auto inner = std::make_shared<FaultInjectingFileSystem>();
        // Replaces the current one inside the scope, to show that the end of the scope still
        // brings back the one from before it.
        FileSystem::SetCurrent(inner);
        EXPECT_EQ(&FileSystem::Current(), inner.get());
    }
    EXPECT_EQ(&FileSystem::Current(), FileSystem::Real().get());
    FileSystem::SetCurrent(faults);
    FileSystem::ResetCurrent();
    EXPECT_EQ(&FileSystem::Current(), FileSystem::Real().get());
}

TEST(FaultInjectingFileSystemTest, MatchesGlobs) {
    struct Case {
        const char* pattern;
        const char* path;
        bool matches;
    };
    const Case cases[] = {
        {"*", "", true},
        {"*", "/any/path", true},
        {"*.saving", "/data/savegame_data.json.saving", true},
        {"*.saving", "/data/savegame_data.json.saving.old", false},
        {"*savegame_data.json", "/data/savegame_data.json", true},
        {"*savegame_data.json", "/data/savegame_data.json.new", false},
        {"/data/*.json.???", "/data/savegame_data.json.new", true},
        {"/data/*.json.???", "/data/savegame_data.json.saving", false},
        {"*a*b*", "xxaybb", true},
        {"exact", "exact", true},
        {"exact", "exactly", false},
        {"", "", true},
        {"", "x", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FaultInjectingFileSystem::Matches(c.pattern, c.path), c.matches) << c.pattern << " " << c.path;
    }
}

TEST_F(FileSystemTest, FailsTheNthOperationOfAKind) {
    FaultInjectingFileSystem faults;
    // Counting starts at 1 and runs separately for each kind of operation, so the writes below do
    // not use up the rename fault.
    faults.FailNth(Operation::Write, 2).FailNth(Operation::Rename, 1);
    const std::string a = PathOf("a"), b = PathOf("b");
    EXPECT_TRUE(faults.WriteAllBytes(a, Bytes{1}).Ok());
    const engine::FileResult failed = faults.WriteAllBytes(b, Bytes{2});
    EXPECT_EQ(failed.status, FileStatus::IoError);
    EXPECT_NE(failed.message.find("injected fault: write"), std::string::npos);
    EXPECT_FALSE(files.Exists(b));  // a failed write does nothing
    // The fault fires once: the same write, now the third, goes through.
    EXPECT_TRUE(faults.WriteAllBytes(b, Bytes{3}).Ok());

    EXPECT_FALSE(faults.Rename(a, b).Ok());
    EXPECT_EQ(Read(b), (Bytes{3}));
    EXPECT_TRUE(faults.Rename(a, b).Ok());
    EXPECT_EQ(Read(b), (Bytes{1}));

    // Failed calls are counted too: three writes of which one failed, and two renames of which one
    // failed.
    EXPECT_EQ(faults.Calls(Operation::Write), 3);
    EXPECT_EQ(faults.Calls(Operation::Rename), 2);
    EXPECT_EQ(faults.InjectedFaults(), 2);
}

TEST_F(FileSystemTest, FailsEveryOperationOnAMatchingPath) {
    FaultInjectingFileSystem faults;
    const std::string main = PathOf("savegame_data.json");
    ASSERT_TRUE(files.WriteAllText(main, "good").Ok());
    faults.FailMatching(Operation::Read, "*savegame_data.json")
        .FailMatching(Operation::Rename, "*.new")
        .FailMatching(Operation::Delete, "*.old")
        .FailMatching(Operation::Exists, "*hidden")
        .FailMatching(Operation::CreateDirectories, "*locked*");

    // Unlike FailNth, a fault set by FailMatching is not used up by firing.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(faults.ReadAllBytes(main).status, FileStatus::IoError);
    EXPECT_EQ(Read(main), (Bytes{'g', 'o', 'o', 'd'}));
    // The pattern ends in .json and so does not match this path; the real NotFound comes through
    // instead of an injected error.
    EXPECT_TRUE(faults.ReadAllBytes(main + ".new").status == FileStatus::NotFound);

    ASSERT_TRUE(faults.WriteAllText(main + ".new", "n").Ok());
    EXPECT_FALSE(faults.Rename(main + ".new", main).Ok());       // source matches
    EXPECT_FALSE(faults.Rename(main, main + ".new").Ok());       // target matches
    ASSERT_TRUE(faults.WriteAllText(main + ".old", "o").Ok());
    EXPECT_FALSE(faults.Delete(main + ".old").Ok());
    EXPECT_TRUE(files.Exists(main + ".old"));
    // The fault on *.old is for deleting only, and neither name matches the rename pattern *.new,
    // so this rename goes through.
    EXPECT_TRUE(faults.Rename(main + ".old", main + ".older").Ok());

    ASSERT_TRUE(faults.WriteAllText(PathOf("hidden"), "h").Ok());
    // Exists has no status to report a failure with, so a fault shows up as false although the
    // file was just written.
    EXPECT_FALSE(faults.Exists(PathOf("hidden")));
    // The stars on both sides let the pattern match a folder anywhere in the path. The call fails
    // before it creates even the outer folder.
    EXPECT_FALSE(faults.CreateDirectories(PathOf("locked/inner")).Ok());
    EXPECT_FALSE(files.Exists(PathOf("locked")));

    // Clear drops the faults that would otherwise keep firing; the files behind them were there
    // all along.
    faults.Clear();
    EXPECT_TRUE(faults.ReadAllBytes(main).Ok());
    EXPECT_TRUE(faults.Exists(PathOf("hidden")));
}

TEST_F(FileSystemTest, CutWriteLeavesTheFirstBytesAsACrashWould) {
    FaultInjectingFileSystem faults;
    const std::string saving = PathOf("savegame_data.json.saving");
    // Keeps 3 bytes of the second write that matches. The write to "other" does not match and is
    // not counted, so the cut falls on the write starting with 6.
    faults.CutWrite("*.saving", 3, 2);
    EXPECT_TRUE(faults.WriteAllBytes(saving, Bytes{1, 2, 3, 4, 5}).Ok());
    EXPECT_TRUE(faults.WriteAllBytes(PathOf("other"), Bytes{1, 2, 3, 4, 5}).Ok());
    EXPECT_EQ(faults.WriteAllBytes(saving, Bytes{6, 7, 8, 9, 10}).status, FileStatus::IoError);
    // The cut write has still replaced the old content: three new bytes, with nothing of the
    // earlier five after them.
    EXPECT_EQ(Read(saving), (Bytes{6, 7, 8}));
    EXPECT_TRUE(faults.WriteAllBytes(saving, Bytes{1, 2, 3, 4, 5}).Ok());

    // A cut beyond the end keeps the whole write but still reports the failure.
    faults.CutWrite("*", 100);
    EXPECT_FALSE(faults.WriteAllBytes(saving, Bytes{4, 2}).Ok());
    EXPECT_EQ(Read(saving), (Bytes{4, 2}));
}

TEST_F(FileSystemTest, EarlierFaultsWinAndEveryMatchingFaultCounts) {
    FaultInjectingFileSystem faults;
    FaultInjectingFileSystem::Fault onA;
    onA.pathPattern = "*a";
    // Of the writes to a, the first passes and the next two fail.
    onA.skip = 1;
    onA.times = 2;
    // No pattern is set, so writes to both paths count towards its skip of two.
    FaultInjectingFileSystem::Fault any;
    any.skip = 2;
    // The order of adding decides which fault acts when several are due for the same call.
    faults.Add(onA).Add(any);
    const std::string a = PathOf("a"), b = PathOf("b");
    EXPECT_TRUE(faults.WriteAllText(a, "1").Ok());   // first fault skips, second skips
    EXPECT_TRUE(faults.WriteAllText(b, "1").Ok());   // second skips
    EXPECT_FALSE(faults.WriteAllText(a, "1").Ok());  // both due; the first one fails it
    EXPECT_FALSE(faults.WriteAllText(b, "1").Ok());  // the second one, still due
    EXPECT_FALSE(faults.WriteAllText(a, "1").Ok());  // the first one again
    EXPECT_TRUE(faults.WriteAllText(a, "1").Ok());   // both used up
    // The third, fourth and fifth writes failed. The third counts once, although two faults were
    // due for it.
    EXPECT_EQ(faults.InjectedFaults(), 3);
}
