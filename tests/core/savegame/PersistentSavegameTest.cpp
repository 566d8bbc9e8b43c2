/*
 * Drives the savegame store through whole game lifetimes on a real temporary folder and checks
 * both the tree in memory and the bytes left on disk. The fixture owns one engine runtime at a
 * time: replacing it is a restart, and replacing it behind a file system that refuses changes is a
 * crash. A test usually puts files in the folder or sets up faults first, because the store loads
 * on its first access, and then edits keys, saves or advances virtual time. Files are named by the
 * suffix added to the savegame path, with the empty suffix for the main file. Settings and the
 * current file system are global state, so they are put back when a test ends. Expected files are
 * read through the real file system, so an injected fault changes what the store sees but not what
 * the test sees.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/savegame/BinaryJsonTree.h"
#include "core/savegame/FromSavegame.h"
#include "core/savegame/PersistentSavegame.h"
#include "core/savegame/SavegameNode.h"
#include "engine/FaultInjectingFileSystem.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"

namespace game {
namespace {

using Json = PersistentSavegame::Json;
using Bytes = std::vector<std::uint8_t>;
using Operation = engine::FaultInjectingFileSystem::Operation;
using SaveResult = PersistentSavegame::SaveResult;

constexpr int ALWAYS = engine::FaultInjectingFileSystem::ALWAYS;
// Where a damaged savegame goes when it is found at the virtual clock's start, 2026-01-01 00:00:00 UTC.
const std::string DAMAGED_AT_START = ".damaged-20260101T000000Z";

// The fault lets the first `skip` matching operations through and then hits the next `times` of
// them. For example, (Write, "*.saving", 0, 2) makes two autosaves fail and lets the third one
// write.
engine::FaultInjectingFileSystem::Fault FaultOf(Operation operation, std::string pattern, int skip, int times) {
    engine::FaultInjectingFileSystem::Fault fault;
    fault.operation = operation;
    fault.pathPattern = std::move(pattern);
    fault.skip = skip;
    fault.times = times;
    return fault;
}

// A minimal persistent value: reads its node at creation, writes it back at every save.
class TestValue : public FromSavegame {
public:
    // Reads first and subscribes afterwards. `initial` is used only when the tree has no node at
    // the key; a stored null is taken as the value.
    TestValue(PersistentSavegame& store, std::string key, Json initial, bool softPersistent = false)
        : store(store), key(std::move(key)) {
        // The parameter was moved from in the initialiser list and hides the member of the same
        // name, so `this->` is needed to reach the real key.
        value = store.GetValueOrDefault(this->key, initial);
        store.SubscribeBeforeSave(this);
        // A virtual call made in a constructor resolves to this class, so a derived test type is
        // registered by this version as well.
        RegisterSavegameKey(softPersistent);
    }

    // Unsubscribing comes before the delete because OnSave stores the value under the key again; a
    // binding still subscribed would bring the deleted node back at the next save.
    void DeleteFromSavegame() override {
        UnsubscribeOnSave();
        store.DeleteValue(key);
        ++deletes;
    }
    void RegisterSavegameKey(bool softPersistent) override { store.RegisterParameter(key, this, softPersistent); }
    void UnsubscribeOnSave() override { store.UnsubscribeBeforeSave(this); }
    // Stores the value even when it has not changed. The counter lets a test tell whether a save
    // still reached this binding.
    void OnSave() override {
        store.SetItem(key, value);
        ++saves;
    }

    // Held as a plain reference, so a restart of the runtime leaves it dangling; after that a
    // binding may only be destroyed, not used.
    PersistentSavegame& store;
    std::string key;
    Json value;
    int saves = 0;
    int deletes = 0;
};

// Gives each test its own folder, a captured log and a running engine, with helpers that act as
// the player's disk, a restart and a crash.
class PersistentSavegameTest : public ::testing::Test {
protected:
    // The folder and the data path must be ready before the runtime is created, so that whatever
    // runs in it finds the test's folder and not one left by an earlier test.
    PersistentSavegameTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Names of parameterised tests contain slashes, which would turn the single folder name
        // into a nested path.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        // The random number keeps two processes that run the same test at once out of each other's
        // folder.
        dir = std::filesystem::temp_directory_path() / ("quenchola-store-" + std::to_string(std::random_device{}()) + "-" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
        runtime = std::make_unique<engine::Runtime>();
    }
    // The runtime goes first, since a live store saves once more while it is destroyed and that
    // save needs the folder, the settings and any injected faults still in place. The folder is
    // removed only after that, or the save would create it again.
    ~PersistentSavegameTest() override {
        runtime.reset();
        engine::FileSystem::ResetCurrent();
        // With an error code the removal cannot throw, which would end the process if it happened
        // in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        engine::Settings::Reset();
    }

    // The suffix is appended to the full path of the main file, so "" names the main file itself
    // and ".old" its neighbour in the same folder.
    std::string PathOf(const std::string& suffix) const { return PersistentSavegame::getSavegamePath() + suffix; }
    bool Exists(const std::string& suffix) const { return std::filesystem::exists(PathOf(suffix)); }
    // The ASSERT only leaves this helper, not the calling test: a failed write is recorded as a
    // failure and the test body goes on.
    void WriteBytes(const std::string& suffix, const Bytes& bytes) {
        ASSERT_TRUE(engine::FileSystem::Real()->WriteAllBytes(PathOf(suffix), bytes).Ok());
    }
    void WriteTree(const std::string& suffix, const Json& tree) { WriteBytes(suffix, BinaryJsonTree::Encode(tree)); }
    // Returns the bytes without looking at the result of the read; use ReadTree where a failed
    // read should be reported as such.
    Bytes ReadBytes(const std::string& suffix) const { return engine::FileSystem::Real()->ReadAllBytes(PathOf(suffix)).bytes; }
    // What a file on disk holds, read past any injected fault.
    Json ReadTree(const std::string& suffix) const {
        engine::ReadBytesResult file = engine::FileSystem::Real()->ReadAllBytes(PathOf(suffix));
        EXPECT_TRUE(file.Ok()) << suffix << ": " << file.message;
        // A file that does not decode becomes a recorded failure and a null tree, so the
        // comparison in the caller still runs and shows what was expected.
        try {
            return BinaryJsonTree::Decode(file.bytes);
        } catch (const std::exception& e) {
            ADD_FAILURE() << suffix << ": " << e.what();
            return Json();
        }
    }
    // The savegame files on disk (development diagnostics left out), file by file.
    std::map<std::string, Bytes> Snapshot() const {
        // The map sorts by file name, so two snapshots compare equal whatever order the directory
        // iterator returns the entries in.
        std::map<std::string, Bytes> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            // Diagnostics exist only in some builds and change independently of the savegame
            // rotation, so comparing them would make the result depend on the build.
            if (name == PersistentSavegame::ACCESS_LOG_NAME || name.ends_with(PersistentSavegame::EDITOR_SUFFIX)) continue;
            files[name] = engine::FileSystem::Real()->ReadAllBytes(entry.path().string()).bytes;
        }
        return files;
    }

    // Version 8 is the one the store itself writes, so a tree with the default version comes
    // through a load unchanged; other versions are for the migration tests.
    static Json Tree(const std::string& marker, int version = 8) { return Json{{"version", version}, {"marker", marker}}; }
    // The tree a test puts in the file with that suffix, marked with the file's name.
    static std::string Label(const std::string& suffix) { return suffix.empty() ? "main" : suffix; }
    // Marks each file with its own name, so after a load the marker tells which file the tree came
    // from, even if that file has been renamed since.
    void WriteLabelled(const std::string& suffix) { WriteTree(suffix, Tree(Label(suffix))); }

    // The first call in a runtime creates the store and loads the savegame. Files, faults, patches
    // and clock changes that a load should see must therefore be in place before it.
    PersistentSavegame& Store() { return *PersistentSavegame::Instance(); }
    // Reading as text stores nothing when the marker is missing, so this check does not change the
    // tree it looks at.
    std::string Marker() { return Store().Item("marker").AsString(); }
    void Advance(double seconds) { runtime->Loop().Advance(seconds); }

    // Ends the game as a restart does: the store saves as its object is destroyed.
    void Restart() {
        // The reset is not redundant: assigning straight away would build the new runtime while
        // the old one was still alive. The new store is loaded at the next Store() call, and
        // references to the old one are invalid from here on.
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
    }
    // Ends the game as a crash would: from now on nothing reaches the disk any more.
    void Crash() {
        // Destroying the runtime makes the store save, which a crashed game would not do, so the
        // four operations that change the disk are made to fail first. This file system also
        // replaces the one with the test's own faults, and the next start runs on the plain real
        // one.
        auto dead = std::make_shared<engine::FaultInjectingFileSystem>();
        for (Operation op : {Operation::Write, Operation::Rename, Operation::Delete, Operation::CreateDirectories}) {
            dead->FailMatching(op, "*");
        }
        engine::FileSystem::SetCurrent(dead);
        runtime.reset();
        engine::FileSystem::ResetCurrent();
        runtime = std::make_unique<engine::Runtime>();
    }
    // Starts without any fault, so operations pass through until the test adds some to the
    // returned object. It stays the current file system across Restart(), and ends with Crash(),
    // ResetCurrent() or the fixture's destructor.
    std::shared_ptr<engine::FaultInjectingFileSystem> InjectFaults() {
        auto faults = std::make_shared<engine::FaultInjectingFileSystem>();
        engine::FileSystem::SetCurrent(faults);
        return faults;
    }

    // Declared before the runtime so that it is constructed first and destroyed last; messages
    // from loading and from the final save are both captured.
    engine::LogCapture log;
    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
};

// --- first start, autosave and the triggers of saving ---

TEST_F(PersistentSavegameTest, FirstStartGivesAFreshTreeAndTheFirstAutosaveComesAfterSixtySeconds) {
    PersistentSavegame& store = Store();
    EXPECT_EQ(store.Data(), (Json{{"version", 8}}));
    EXPECT_EQ(&Store(), &store);
    EXPECT_EQ(store.gameObject().name(), "PersistentSavegame (Singleton)");
    EXPECT_EQ(PersistentSavegame::SceneObject(), &store.gameObject());
    EXPECT_EQ(runtime->Scenes().DontDestroyOnLoadScene().FindRoot("PersistentSavegame (Singleton)"),
              &store.gameObject());

    // The two steps bracket the interval: at 59.5 s there is no file yet, at 60.5 s the first
    // autosave has run.
    Advance(59.5);
    EXPECT_FALSE(Exists(""));
    Advance(1);
    ASSERT_TRUE(Exists(""));
    EXPECT_EQ(ReadTree(""), (Json{{"version", 8}}));
    // Both names are used only while a save is under way; a complete save leaves neither of them
    // behind.
    EXPECT_FALSE(Exists(".new"));
    EXPECT_FALSE(Exists(".saving"));

    store.SetItem("marker", "second");
    Advance(60);
    // The second save moves the first file to ".old" before the new tree takes the main name, so
    // both generations can be checked.
    EXPECT_EQ(ReadTree(""), Tree("second"));
    EXPECT_EQ(ReadTree(".old"), (Json{{"version", 8}}));
}

TEST_F(PersistentSavegameTest, SavesOnPauseResumesWithTheEventAndSavesOnQuitAndDestroy) {
    PersistentSavegame& store = Store();
    std::vector<std::string> events;
    auto beforeSave = store.OnBeforeSaveAsObservable().Subscribe([&](bool v) { events.push_back(v ? "save-stream" : "?"); });
    // The key combines an address with a number, so that several listeners can hang on the same
    // object and still be told apart.
    store.SubscribeBeforeSave(engine::CallbackList<>::KeyOf(&events, 1), [&] { events.push_back("save-listener"); });
    auto resume = store.OnResumeAsObservable().Subscribe([&](bool v) { events.push_back(v ? "resume-stream" : "?"); });
    store.SubscribeOnResume(engine::CallbackList<>::KeyOf(&events, 2), [&] { events.push_back("resume-listener"); });
    int shutdowns = 0;
    bool completed = false;
    auto shutdown = store.shutdown.Subscribe([&](bool) { ++shutdowns; }, [&] { completed = true; });

    store.SetItem("marker", "paused");
    runtime->Loop().SetPaused(true);
    EXPECT_EQ(ReadTree(""), Tree("paused"));
    runtime->Loop().SetPaused(false);
    // Streams are told before listeners, and each pair appears once: pausing saves without a
    // resume event, and resuming raises its event without a save.
    EXPECT_EQ(events, (std::vector<std::string>{"save-stream", "save-listener", "resume-stream", "resume-listener"}));

    store.SetItem("marker", "quit");
    store.OnStop();  // nothing in the game calls it, but it saves
    // OnStop saved as well and so added events of its own; they are dropped to leave only those of
    // the quit.
    events.clear();
    runtime->Loop().Quit();  // quit, then the destroy of every object: two saves, one shutdown
    EXPECT_EQ(events, (std::vector<std::string>{"save-stream", "save-listener", "save-stream", "save-listener"}));
    EXPECT_EQ(shutdowns, 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(ReadTree(""), Tree("quit"));
}

TEST_F(PersistentSavegameTest, AFailedAutosaveIsLoggedAndTheNextOneTriesAgain) {
    PersistentSavegame& store = Store();
    store.SetItem("marker", "kept");
    // Puts a known tree on disk first, so that the failed autosaves have something they could
    // damage.
    ASSERT_EQ(store.Save(), SaveResult::Saved);
    store.SetItem("marker", "later");

    auto faults = InjectFaults();
    // Hits the writes of the autosaves at 60 s and 120 s. The failure comes before any rename, so
    // the main file keeps "kept" until the autosave at 180 s gets through.
    faults->Add(FaultOf(Operation::Write, "*.saving", 0, 2));
    Advance(60);
    Advance(60);
    EXPECT_EQ(ReadTree(""), Tree("kept"));
    EXPECT_EQ(log.Count("Saving failed while writing"), 2);
    Advance(60);
    EXPECT_EQ(ReadTree(""), Tree("later"));
    // The two failed attempts did not rotate anything: ".old" holds the last tree that was really
    // saved, not a copy moved along twice.
    EXPECT_EQ(ReadTree(".old"), Tree("kept"));
}

// --- loading: the newest complete file ---

TEST_F(PersistentSavegameTest, LoadPrefersNewThenMainThenOldAndPromotes) {
    struct Case {
        const char* name;
        std::vector<std::string> present;  // suffixes of the files written, each with its labelled tree
        std::string loaded;                // label of the tree in use
        std::map<std::string, std::string> after;  // suffix -> label of the tree on disk after the load
        std::vector<std::string> gone;
    };
    // Reading order is ".new", then main, then ".old". A loaded ".new" becomes main and the former
    // main becomes ".old", which replaces an older ".old"; with no main file to move, ".old" stays
    // as it was. A loaded ".old" is renamed to main and so is gone from its own name.
    const std::vector<Case> cases = {
        {"main only", {""}, "main", {{"", "main"}}, {".old", ".new"}},
        {"only old", {".old"}, ".old", {{"", ".old"}}, {".old"}},
        {"new and main", {".new", ""}, ".new", {{"", ".new"}, {".old", "main"}}, {".new"}},
        {"new, main and old", {".new", "", ".old"}, ".new", {{"", ".new"}, {".old", "main"}}, {".new"}},
        {"new without main", {".new", ".old"}, ".new", {{"", ".new"}, {".old", ".old"}}, {".new"}},
        {"main and old", {"", ".old"}, "main", {{"", "main"}, {".old", ".old"}}, {".new"}},
        {"saving is never read", {".saving", ".old"}, ".old", {{"", ".old"}, {".saving", ".saving"}}, {".old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store of the previous case saves while it is destroyed, so it has to go before the
        // folder is emptied; otherwise its file would turn up among the files of this case.
        runtime.reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const std::string& suffix : c.present) WriteLabelled(suffix);
        runtime = std::make_unique<engine::Runtime>();
        EXPECT_EQ(Marker(), c.loaded);
        for (const auto& [suffix, marker] : c.after) EXPECT_EQ(ReadTree(suffix), Tree(marker)) << suffix;
        for (const std::string& suffix : c.gone) EXPECT_FALSE(Exists(suffix)) << suffix;
    }
}

TEST_F(PersistentSavegameTest, ATreeWithoutAPositiveVersionLoadsFresh) {
    // Json() stands for a tree with no version entry at all. The text "abc" and 0.5 are refused
    // too, in line with the conversion to a whole number, which gives 0 for both.
    const std::vector<Json> versions = {Json(), Json(0), Json(-3), Json("abc"), Json(0.5)};
    for (const Json& version : versions) {
        SCOPED_TRACE(version.dump());
        // Ends the previous store before the file is written, as its closing save would overwrite
        // the main file.
        runtime.reset();
        Json tree = {{"marker", "old data"}};
        if (!version.is_null()) tree["version"] = version;
        WriteTree("", tree);
        runtime = std::make_unique<engine::Runtime>();
        EXPECT_EQ(Store().Data(), (Json{{"version", 8}}));
    }
}

TEST_F(PersistentSavegameTest, MigrationRunsFromTheStoredVersionAndEndsAtTheCurrentOne) {
    std::vector<int32_t> seen;
    // The callback gets the version found in the file, here 3, and may change the tree through the
    // store. The version itself is raised to 8 without the patch doing it.
    PersistentSavegame::SetPatchesForTesting([&](PersistentSavegame& store, int32_t from) {
        seen.push_back(from);
        store.SetItem("patched", true);
    });
    WriteTree("", Tree("three", 3));
    EXPECT_EQ(Store().Data(), (Json{{"version", 8}, {"marker", "three"}, {"patched", true}}));
    // One entry means the patch function was called once with the starting version, not once for
    // each version on the way to 8.
    EXPECT_EQ(seen, (std::vector<int32_t>{3}));

    Restart();  // patches are back to the built-in ones, and a newer version is set back to ours
    // The new runtime has no store yet, so nothing saves over these files when it is restarted
    // below; the Store() call after that is the first to read them.
    WriteTree("", Tree("newer", 9));
    WriteTree(".old", Tree("x"));
    Restart();
    EXPECT_EQ(Store().Data(), Tree("newer", 8));
}

TEST_F(PersistentSavegameTest, AFailedMigrationKeepsTheFilesAndTheStoreDoesNotSave) {
    WriteTree(".new", Tree("new", 5));
    WriteTree("", Tree("main", 4));
    WriteTree(".old", Tree("old", 4));
    // Taken before the first Store() call, to prove that the failed load leaves even the promotion
    // of ".new" undone.
    const auto before = Snapshot();
    // Changes the tree first and throws afterwards, so a store that simply kept its working copy
    // would be caught with the "half" entry in it.
    PersistentSavegame::SetPatchesForTesting([](PersistentSavegame& store, int32_t) {
        store.SetItem("half", "done");
        throw std::runtime_error("patch broke");
    });

    PersistentSavegame& store = Store();
    EXPECT_TRUE(store.IsSaveBlocked());
    EXPECT_EQ(store.Data(), Tree("new", 5)) << "the tree as read, not half migrated";
    EXPECT_TRUE(log.Contains("patch broke"));
    EXPECT_EQ(store.Save(), SaveResult::Failed);
    // The other ways to a save follow the direct call: autosaves due at 60 s and 120 s, the pause,
    // and the destruction of the store. With a blocked store none of them may touch a file.
    Advance(130);
    runtime->Loop().SetPaused(true);
    runtime.reset();
    EXPECT_EQ(Snapshot(), before);
}

// --- interrupted saves ---

TEST_F(PersistentSavegameTest, ASaveInterruptedAtAnyStepLosesAtMostThatSave) {
    // The file operations of one save, in order (after the two diagnostics files of a development build).
    const int diagnostics = QUENCHOLA_DEV_DIAGNOSTICS ? 2 : 0;
    // The development files are written before the savegame itself, so they stand at the front as
    // extra Write entries and shift the later writes by two.
    std::vector<Operation> sequence(diagnostics, Operation::Write);
    for (Operation op : {Operation::Delete, Operation::CreateDirectories, Operation::Write, Operation::Rename,
                         Operation::Rename, Operation::Rename}) {
        sequence.push_back(op);
    }
    struct Case {
        int passed;                      // operations that reach the disk before the game dies
        std::optional<size_t> cutWrite;  // the write that dies keeps this many bytes
        const char* loaded;
    };
    // The turning point is the first rename, which makes ".saving" into ".new". With 3 operations
    // passed the new tree lies complete in ".saving", which no load reads, so "previous" comes
    // back; with 4 it is in ".new" and wins. In the case {2, 7} the write itself leaves only 7
    // bytes.
    const std::vector<Case> cases = {
        {0, {}, "previous"}, {1, {}, "previous"}, {2, {}, "previous"}, {2, 7, "previous"},
        {3, {}, "previous"}, {4, {}, "newest"},   {5, {}, "newest"},   {6, {}, "newest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("passed " + std::to_string(c.passed) + (c.cutWrite ? " with a cut write" : ""));
        runtime.reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        runtime = std::make_unique<engine::Runtime>();
        Store().SetItem("marker", "older");
        ASSERT_EQ(Store().Save(), SaveResult::Saved);
        Store().SetItem("marker", "previous");
        ASSERT_EQ(Store().Save(), SaveResult::Saved);
        Store().SetItem("marker", "newest");

        // Injected only now, so the two saves that build the starting state run undisturbed and
        // are not counted by the faults.
        auto faults = InjectFaults();
        if (c.cutWrite) faults->CutWrite("*.saving", *c.cutWrite);
        for (Operation op : {Operation::Write, Operation::Rename, Operation::Delete, Operation::CreateDirectories}) {
            // Each kind of operation has its own fault, which skips as many as occur among the
            // operations that should pass. With 4 passed and no diagnostics these are one Delete,
            // one CreateDirectories, one Write and one Rename, so each skip is 1 and the second
            // rename is the first operation to fail.
            int skip = static_cast<int>(std::count(sequence.begin(), sequence.begin() + diagnostics + c.passed, op));
            // Without this the write would be refused outright and the 7 bytes would never reach
            // the disk.
            if (c.cutWrite && op == Operation::Write) ++skip;  // the cut write is that one
            faults->Add(FaultOf(op, "*", skip, ALWAYS));
        }
        // The result is left unchecked, as it depends on how far the case lets the save get; what
        // counts is what the next start finds.
        Store().Save();
        Crash();

        EXPECT_EQ(Marker(), c.loaded);
        EXPECT_EQ(ReadTree(""), Tree(c.loaded));
        EXPECT_FALSE(Exists(".new"));
        // If "newest" survived, the load finished the rotation and "previous" moved to ".old".
        // Otherwise nothing was rotated, and ".old" still holds the tree from the first save.
        EXPECT_EQ(ReadTree(".old"), Tree(std::string(c.loaded) == "newest" ? "previous" : "older"));
        // And the store goes on saving normally.
        Store().SetItem("marker", "after");
        EXPECT_EQ(Store().Save(), SaveResult::Saved);
        EXPECT_EQ(ReadTree(""), Tree("after"));
        EXPECT_EQ(ReadTree(".old"), Tree(c.loaded));
    }
}

TEST_F(PersistentSavegameTest, RotationFailuresWhileRunningNeverLoseTheNewestCompleteTree) {
    PersistentSavegame& store = Store();
    store.SetItem("marker", "one");
    ASSERT_EQ(store.Save(), SaveResult::Saved);

    // The main file cannot be moved aside: the new tree waits in ".new".
    auto faults = InjectFaults();
    faults->Add(FaultOf(Operation::Rename, PathOf(""), 0, 1));
    store.SetItem("marker", "two");
    // Counts as saved although the main file is still the old one, because a complete ".new" is
    // what the next load prefers.
    EXPECT_EQ(store.Save(), SaveResult::Saved);
    EXPECT_EQ(ReadTree(".new"), Tree("two"));
    EXPECT_EQ(ReadTree(""), Tree("one"));

    // Renames replace their target in one step, nothing deletes ".new" first: when the next save
    // dies before its renames, "two" is still there for the load.
    store.SetItem("marker", "three");
    // Now even the step from ".saving" to ".new" fails, so "three" never gets a name that a load
    // looks at, and the save is reported as failed.
    faults->Add(FaultOf(Operation::Rename, "*", 0, ALWAYS));
    EXPECT_EQ(store.Save(), SaveResult::Failed);
    Crash();
    EXPECT_EQ(Marker(), "two");
}

// --- damaged and unreadable files ---

TEST_F(PersistentSavegameTest, DamagedFilesFailToLoadWithoutTouchingTheOtherFiles) {
    // The damaged inputs come in two kinds: bytes that do not decode (a cut file and noise) and
    // valid encodings whose root is not an object, which only a check after decoding can refuse.
    const Bytes good = BinaryJsonTree::Encode(Tree("x"));
    Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    Bytes noise(64);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    // An object claiming 1000 entries, then noise: the bytes run out long before.
    noise[0] = BinaryJsonTree::TAG_OBJECT;
    // The count is stored in four bytes, lowest first: 0xE8 + 0x03 * 256 = 232 + 768 = 1000.
    noise[1] = 0xE8;
    noise[2] = 0x03;
    noise[3] = 0;
    noise[4] = 0;
    // Makes sure the noise really is undecodable; otherwise the cases below would pass or fail for
    // another reason.
    ASSERT_THROW(BinaryJsonTree::Decode(noise), BinaryJsonTree::FormatError);
    const Bytes notAnObject = BinaryJsonTree::Encode(Json::array({1, 2}));
    const Bytes nullRoot = BinaryJsonTree::Encode(Json());

    struct Case {
        const char* damaged;
        std::vector<std::string> good;  // further files, each with its labelled tree
        std::string loaded;             // label of the tree in use; empty: a fresh tree
        std::string damagedAfter;       // where the damaged bytes are after the load (ASIDE: kept aside)
    };
    const std::string ASIDE = DAMAGED_AT_START;
    // The last column depends on whether the damaged file was read. ".old" beside a good main is
    // not reached and stays. A damaged main beside a good ".new" is not read either, and moves to
    // ".old" as part of the normal promotion, still with its damaged bytes.
    const std::vector<Case> cases = {
        {".new", {"", ".old"}, "main", ASIDE}, {"", {".old"}, ".old", ASIDE},   {"", {}, "", ASIDE},
        {".old", {""}, "main", ".old"},        {".new", {".old"}, ".old", ASIDE}, {"", {".new"}, ".new", ".old"},
    };
    for (const Bytes* damage : std::vector<const Bytes*>{&cut, &noise, &notAnObject, &nullRoot}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("damaged '") + c.damaged + "' with " + std::to_string(damage->size()) + " bytes");
            runtime.reset();
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            WriteBytes(c.damaged, *damage);
            for (const std::string& suffix : c.good) WriteLabelled(suffix);
            runtime = std::make_unique<engine::Runtime>();

            PersistentSavegame& store = Store();
            if (c.good.empty()) {
                EXPECT_EQ(store.Data(), (Json{{"version", 8}}));
            } else {
                EXPECT_EQ(Marker(), c.loaded);
            }
            // Damaged differs from unreadable: these files were read and dealt with, so none of
            // them holds back later saves.
            EXPECT_TRUE(store.UnreadFiles().empty());
            // A file read and found damaged is moved aside; one never read stays where it is.
            EXPECT_EQ(ReadBytes(c.damagedAfter), *damage);
            // The good files keep their trees (a promoted one under its new name).
            for (const std::string& suffix : c.good) {
                // The file that was loaded now has the main name. With ".old" loaded, for example,
                // its tree is looked for under "" and not under ".old" any more.
                const bool promoted = Label(suffix) == c.loaded && !suffix.empty();
                EXPECT_EQ(ReadTree(promoted ? "" : suffix), Tree(Label(suffix))) << suffix;
            }
        }
    }
}

TEST_F(PersistentSavegameTest, AnUnreadableMainFileIsNeverRotatedAway) {
    WriteTree("", Tree("main"));
    WriteTree(".old", Tree("old"));
    auto faults = InjectFaults();
    // The pattern is the exact path of the main file, so ".old" and ".recovered" can still be
    // read.
    faults->Add(FaultOf(Operation::Read, PathOf(""), 0, ALWAYS));

    PersistentSavegame& store = Store();
    EXPECT_EQ(Marker(), "old");
    // A file that could not be read may still hold the newest progress, so the store remembers it
    // and must not rename or replace it.
    EXPECT_EQ(store.UnreadFiles(), (std::vector<std::string>{PathOf("")}));
    EXPECT_TRUE(log.Contains("Could not read " + PathOf("")));
    store.SetItem("marker", "played on old");
    Advance(190);  // three autosaves
    // Saves go to ".recovered" for as long as the main file is in doubt. Neither main nor ".old"
    // takes part, as the checks below show.
    EXPECT_EQ(store.Save(), SaveResult::SavedAside);
    EXPECT_EQ(ReadTree(""), Tree("main"));
    EXPECT_EQ(ReadTree(".old"), Tree("old"));
    EXPECT_EQ(ReadTree(".recovered"), Tree("played on old"));

    // Still unreadable at the next start: the session's progress comes back from ".recovered".
    Restart();
    EXPECT_EQ(Marker(), "played on old");
    EXPECT_EQ(ReadTree(""), Tree("main"));

    // Readable again: the real savegame wins, and the normal rotation resumes.
    engine::FileSystem::ResetCurrent();
    // The store that ends here was loaded while the main file was unreadable, so its closing save
    // must still go aside; a normal rotation at this point would put the session's tree in place
    // of "main".
    Restart();
    EXPECT_EQ(Marker(), "main");
    EXPECT_TRUE(Store().UnreadFiles().empty());
    EXPECT_EQ(Store().Save(), SaveResult::Saved);
    // The complete save moved the loaded main file to ".old", which shows that rotation works
    // again after the file became readable.
    EXPECT_EQ(ReadTree(".old"), Tree("main"));
    EXPECT_FALSE(Exists(".recovered")) << "superseded by the complete save";
}

// Files no load may open as a savegame: opening a pipe waits for a writer for ever, a device never
// ends, a sparse file is larger than memory; all are refused unread, and kept aside as damaged.
TEST_F(PersistentSavegameTest, RefusedFilesAreKeptAsideAndTheLoadGoesOn) {
    // `make` creates the odd entry under the path it is given, and `withOld` adds a good ".old"
    // the load should fall back to.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        bool withOld;
    };
    // An ASSERT inside one of these functions leaves only that function; the case then goes on and
    // fails at its later checks.
    const std::vector<Case> cases = {
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, false},
        {"a link to an endless device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
         true},
        {"a terabyte",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary).put('x');
             // Growing the file after writing one byte gives it a size of 2^40 bytes without
             // writing that many, on a file system that supports sparse files.
             std::filesystem::resize_file(path, std::uint64_t{1} << 40);
         },
         true},
        {"a folder", [](const std::string& path) { std::filesystem::create_directories(path + "/inside"); }, false},
        {"past the limit setting",
         [](const std::string& path) {
             // Lowers the limit to 8 bytes, fewer than the encoded tree needs, so an otherwise
             // good savegame is refused for its size alone.
             engine::Settings::Current().maxSavegameBytes = 8;
             ASSERT_TRUE(engine::FileSystem::Real()->WriteAllBytes(path, BinaryJsonTree::Encode(Tree("too long"))).Ok());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Takes the default from a freshly made Settings object, undoing the limit a case may have
        // lowered. It has to come before `make`, which may lower it again.
        engine::Settings::Current().maxSavegameBytes = engine::Settings().maxSavegameBytes;
        c.make(PathOf(""));
        // symlink_status looks at the link itself and does not follow it, so the device case is
        // compared as a link. The same kind under the new name shows that the entry was moved and
        // not read and rewritten.
        const auto kind = std::filesystem::symlink_status(PathOf("")).type();
        if (c.withOld) WriteLabelled(".old");
        // Earlier cases log the same messages with the same paths, and those would satisfy the
        // checks below.
        log.Clear();
        runtime = std::make_unique<engine::Runtime>();

        if (c.withOld) {
            EXPECT_EQ(Marker(), ".old");
        } else {
            EXPECT_EQ(Store().Data(), (Json{{"version", 8}}));
        }
        EXPECT_TRUE(Store().UnreadFiles().empty());
        EXPECT_TRUE(log.Contains("refused to read " + PathOf("")));
        EXPECT_TRUE(log.Contains("is kept as " + PathOf(DAMAGED_AT_START))) << "the log says where it went";
        EXPECT_EQ(std::filesystem::symlink_status(PathOf(DAMAGED_AT_START)).type(), kind);
        EXPECT_EQ(Store().Save(), SaveResult::Saved);
        // With the odd entry out of the way, the save can create an ordinary file under the main
        // name.
        EXPECT_TRUE(std::filesystem::is_regular_file(PathOf("")));
        EXPECT_EQ(std::filesystem::symlink_status(PathOf(DAMAGED_AT_START)).type(), kind);
    }
}

// Random bytes, an empty file, any cut of a real one: a save must never replace it.
TEST_F(PersistentSavegameTest, ADamagedSavegameOutlivesEverySaveAfterIt) {
    const Bytes real = BinaryJsonTree::Encode(Json{{"version", 8}, {"marker", "real"}, {"general", {{"cash", 12.5}}}});
    std::mt19937 random(99);
    Bytes noise(300);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    std::vector<Bytes> damages = {noise, Bytes{}};
    // The cuts range from the first byte alone to the whole file without its last byte, which is
    // the one that looks most like a good savegame.
    for (size_t cut : {size_t{1}, real.size() / 3, real.size() / 2, real.size() - 1}) {
        damages.emplace_back(real.begin(), real.begin() + static_cast<std::ptrdiff_t>(cut));
    }
    for (const Bytes& damage : damages) {
        for (bool withOld : {false, true}) {
            SCOPED_TRACE(std::to_string(damage.size()) + " bytes" + (withOld ? " beside a good .old" : ""));
            runtime.reset();
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            WriteBytes("", damage);
            if (withOld) WriteLabelled(".old");
            runtime = std::make_unique<engine::Runtime>();
            if (withOld) {
                EXPECT_EQ(Marker(), ".old");
            } else {
                EXPECT_EQ(Store().Data(), (Json{{"version", 8}}));
            }
            Advance(125);  // two autosaves
            Restart();     // the quit save, then the next start's
            Store().Save();
            // The name carries the start time of the virtual clock, which every new runtime begins
            // with again. The later saves and starts must leave the bytes under it as they were.
            EXPECT_EQ(ReadBytes(DAMAGED_AT_START), damage);
        }
    }
}

TEST_F(PersistentSavegameTest, DamagedFilesAreNeverOverwrittenAndTheFiveNewestAreKept) {
    const double start = runtime->TimeSource().UtcNow();
    // Seven starts a day apart, each on a damaged savegame.
    for (int day = 0; day < 7; ++day) {
        // The first day uses the runtime the fixture has already made.
        if (day > 0) {
            runtime.reset();
            runtime = std::make_unique<engine::Runtime>();
        }
        // The clock must be set before Store(), because the load stamps the damaged file. Day 2,
        // for example, gives the stamp 20260103 and the byte 0xF2.
        runtime->TimeSource().SetUtc(start + day * 86400.0);
        // Written after the old runtime has ended, as its store's closing save would otherwise
        // replace the damaged byte with a good tree.
        WriteBytes("", Bytes{static_cast<std::uint8_t>(0xF0 + day)});
        EXPECT_EQ(Store().Data(), (Json{{"version", 8}})) << day;
    }
    std::vector<std::string> aside;
    for (const auto& [name, bytes] : Snapshot()) {
        if (name.starts_with("savegame_data.json.damaged-")) aside.push_back(name);
    }
    // Seven copies were made for the 1st to the 7th, and the two oldest are dropped. The snapshot
    // is sorted by name, so the list comes out in date order.
    EXPECT_EQ(aside, (std::vector<std::string>{
                         "savegame_data.json.damaged-20260103T000000Z", "savegame_data.json.damaged-20260104T000000Z",
                         "savegame_data.json.damaged-20260105T000000Z", "savegame_data.json.damaged-20260106T000000Z",
                         "savegame_data.json.damaged-20260107T000000Z"}));
    EXPECT_EQ(ReadBytes(".damaged-20260107T000000Z"), Bytes{0xF6});
    EXPECT_EQ(ReadBytes(".damaged-20260103T000000Z"), Bytes{0xF2});
}

TEST_F(PersistentSavegameTest, TwoDamagedFilesInOneSecondGetTwoNames) {
    WriteBytes(".new", Bytes{1});
    WriteBytes("", Bytes{2});
    EXPECT_EQ(Store().Data(), (Json{{"version", 8}}));
    // ".new" is read before the main file and so takes the plain name; the main file meets a name
    // already in use and gets the suffix "-2" instead of replacing it.
    EXPECT_EQ(ReadBytes(DAMAGED_AT_START), Bytes{1});
    EXPECT_EQ(ReadBytes(DAMAGED_AT_START + "-2"), Bytes{2});
}

TEST_F(PersistentSavegameTest, ADamagedFileThatCannotBeMovedAsideIsLeftAlone) {
    WriteBytes("", Bytes{1, 2, 3});
    WriteTree(".old", Tree("old"));
    auto faults = InjectFaults();
    // The pattern matches the target name of the rename, so only moves to a ".damaged-" name fail
    // and other renames still work.
    faults->Add(FaultOf(Operation::Rename, "*.damaged-*", 0, ALWAYS));
    EXPECT_EQ(Marker(), "old");
    // A damaged file that cannot be moved is treated like an unreadable one: it stays listed, and
    // saves go to ".recovered" and not over it.
    EXPECT_EQ(Store().UnreadFiles(), (std::vector<std::string>{PathOf("")}));
    EXPECT_TRUE(log.Contains("Could not keep the damaged " + PathOf("") + " aside"));
    EXPECT_EQ(Store().Save(), SaveResult::SavedAside);
    Restart();
    EXPECT_EQ(ReadBytes(""), (Bytes{1, 2, 3}));
}

TEST_F(PersistentSavegameTest, SavesWrittenCountsOnlyCompleteSaves) {
    // The counter is static and carries over from tests run earlier in the same process, so only
    // the difference means anything.
    const int32_t before = PersistentSavegame::SavesWritten();
    EXPECT_EQ(Store().Save(), SaveResult::Saved);
    auto faults = InjectFaults();
    faults->FailMatching(Operation::Write, "*");
    EXPECT_EQ(Store().Save(), SaveResult::Failed);
    EXPECT_EQ(PersistentSavegame::SavesWritten(), before + 1);
}

TEST_F(PersistentSavegameTest, UnreadableFilesNewerThanTheTreeInUseAreLeftAlone) {
    struct Case {
        std::vector<std::string> unreadable;
        std::vector<std::string> present;
        std::string loaded;  // empty: a fresh tree
        SaveResult saved;
    };
    // The store may not replace a file it could not read, so it saves to ".recovered". In the
    // third case that file is unreadable as well, which leaves no place to write and makes the
    // save fail. In the second case no readable file is left and the tree is fresh.
    const std::vector<Case> cases = {
        {{".new"}, {".new", "", ".old"}, "main", SaveResult::SavedAside},
        {{""}, {""}, "", SaveResult::SavedAside},
        {{"", ".recovered"}, {"", ".recovered", ".old"}, ".old", SaveResult::Failed},
        {{".new", ""}, {".new", "", ".old"}, ".old", SaveResult::SavedAside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("unreadable " + std::to_string(c.unreadable.size()) + " of " + std::to_string(c.present.size()));
        runtime.reset();
        engine::FileSystem::ResetCurrent();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const std::string& suffix : c.present) WriteLabelled(suffix);
        // Taken before the faults and the load, so it also shows if the load itself renames
        // something.
        const auto before = Snapshot();
        auto faults = InjectFaults();
        for (const std::string& suffix : c.unreadable) {
            faults->Add(FaultOf(Operation::Read, PathOf(suffix), 0, ALWAYS));
        }
        runtime = std::make_unique<engine::Runtime>();
        if (c.loaded.empty()) {
            EXPECT_EQ(Store().Data(), (Json{{"version", 8}}));
        } else {
            EXPECT_EQ(Marker(), c.loaded);
        }
        EXPECT_EQ(Store().Save(), c.saved);
        Advance(125);
        Crash();
        auto after = Snapshot();
        // ".recovered" is the one file these saves may change, so it is taken out of both sides
        // before the comparison.
        after.erase("savegame_data.json.recovered");
        auto expected = before;
        expected.erase("savegame_data.json.recovered");
        EXPECT_EQ(after, expected);
    }
}

// --- the tree and key paths ---

TEST_F(PersistentSavegameTest, KeyPathsCreateAndDeleteTheObjectsOnTheWay) {
    PersistentSavegame& store = Store();
    // A numeric part such as "0" is an ordinary object key here, not an index into an array.
    store.SetItem("general.x.0", 1);
    EXPECT_EQ(store.Data(), (Json{{"version", 8}, {"general", {{"x", {{"0", 1}}}}}}));
    // Removing the last entry also removes the parents left empty by it, first "x" and then
    // "general".
    store.DeleteValue("general.x.0");
    EXPECT_EQ(store.Data(), (Json{{"version", 8}}));

    // An entry replaced keeps its place; the empty key is a key like any other.
    store.SetItem("a", 1);
    store.SetItem("b", 2);
    store.SetItem("a", 3);
    // Splitting "c..d" at the dots gives "c", "" and "d", so an object under the empty key appears
    // in between.
    store.SetItem("c..d", 4);
    EXPECT_EQ(store.Data().dump(), R"({"version":8,"a":3,"b":2,"c":{"":{"d":4}}})");

    // Deleting a missing path changes nothing; a plain value on the way goes with the path.
    store.DeleteValue("zzz.y");
    store.DeleteValue("c.x");
    EXPECT_EQ(store.Data().dump(), R"({"version":8,"a":3,"b":2,"c":{"":{"d":4}}})");
    // Here "b" holds the number 2, and a path leading through it deletes "b" itself. The path
    // "c.x" above changed nothing, since "c" is an object that merely lacks the entry.
    store.DeleteValue("b.missing.deeper");
    EXPECT_EQ(store.Data().dump(), R"({"version":8,"a":3,"c":{"":{"d":4}}})");
    store.SetItem("e.f", 5);
    store.SetItem("e.g", 6);
    // "e" still has "g" and therefore stays; only emptied parents are removed.
    store.DeleteValue("e.f");
    EXPECT_EQ(store.Data().at("e"), (Json{{"g", 6}}));

    // Storing through a plain value would be refused at every save: the value gives way to an
    // object, after the tree as it was is kept aside.
    store.SetItem("a.inner", 1);
    EXPECT_EQ(store.Data().at("a"), (Json{{"inner", 1}}));
    EXPECT_TRUE(log.Contains("'a' held a number where 'a.inner' is stored"));
    EXPECT_EQ(ReadTree(DAMAGED_AT_START).at("a"), 3);
    store.SetItem("nothing", nullptr);
    store.SetItem("nothing.inner", 1);  // a null holds nothing: it becomes an object
    EXPECT_EQ(store.Data().at("nothing"), (Json{{"inner", 1}}));

    // Lists the paths at which the walk through objects ends. An empty object counts as an end,
    // and an array is one key whatever it holds.
    EXPECT_EQ(PersistentSavegame::GetSavegameKeys(Json{{"a", {{"b", 1}, {"c", Json::object()}}}, {"d", {1, 2}}}),
              (std::vector<std::string>{"a.b", "a.c", "d"}));
}

// Storing a node over one that reads as equal must still write what the file tells apart: the
// kind of number, the sign of a zero, the order of keys. A node the same in every way leaves the
// tree as it was. Either way every save writes the file and counts.
TEST_F(PersistentSavegameTest, StoringOverAStoredNodeWritesWhatTheFileTellsApart) {
    // A named double makes sure the negative zero reaches the tree as a floating-point number with
    // its sign.
    const double negativeZero = -0.0;
    struct Case {
        const char* name;
        Json before;
        Json after;
    };
    const std::vector<Case> cases = {
        {"same integer", 3, 3},
        {"integer over its float", 3.0, 3},
        {"float over its integer", 3, 3.0},
        {"unsigned over signed", Json(int64_t{7}), Json(uint64_t{7})},
        {"negative zero over zero", 0.0, negativeZero},
        {"same text", "a", "a"},
        {"changed text", "a", "b"},
        {"same object", Json{{"x", 1}, {"y", {1, 2.5}}}, Json{{"x", 1}, {"y", {1, 2.5}}}},
        {"keys reordered", Json{{"x", 1}, {"y", 2}}, Json{{"y", 2}, {"x", 1}}},
        {"nested float over integer", Json{{"x", {1, 2}}}, Json{{"x", {1, 2.0}}}},
        {"null over object", Json{{"x", 1}}, nullptr},
        {"same null", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PersistentSavegame& store = Store();
        store.SetItem("general.first", 1);
        store.SetItem("general.value", c.before);
        store.SetItem("general.last", 2);
        ASSERT_EQ(store.Save(), SaveResult::Saved);
        // The expected tree replaces the node in place, so it stays between "first" and "last".
        // Storing by removing and appending would change the order of keys and show up in the
        // encoded bytes.
        Json expected = store.Data();
        expected["general"]["value"] = c.after;

        const int32_t saves = PersistentSavegame::SavesWritten();
        store.SetItem("general.value", c.after);
        // Compares encoded bytes because the comparison of Json values treats 3 and 3.0, or 0.0
        // and -0.0, as equal and would miss the differences this test is about.
        EXPECT_EQ(BinaryJsonTree::Encode(store.Data()), BinaryJsonTree::Encode(expected));
        EXPECT_EQ(store.GetValueOrDefault("general.value", "missing").dump(), c.after.dump());
        ASSERT_EQ(store.Save(), SaveResult::Saved);
        // The counter goes up even for a node that did not change: the save is not skipped.
        EXPECT_EQ(PersistentSavegame::SavesWritten(), saves + 1);
        EXPECT_EQ(ReadBytes(""), BinaryJsonTree::Encode(expected));
    }
}

TEST_F(PersistentSavegameTest, MissingEntriesArePlaceholdersThatMaterialiseOnConversion) {
    PersistentSavegame& store = Store();
    store.SetItem("general.empty", nullptr);
    // "Present but null" and "not present" are different: the default is used only for the second.
    // A path that leads on through a null counts as not present.
    EXPECT_TRUE(store.GetValueOrDefault("general.empty", 5).is_null()) << "a stored null is returned";
    EXPECT_EQ(store.GetValueOrDefault("general.missing", 5), 5);
    EXPECT_EQ(store.GetValueOrDefault("general.empty.deeper", 5), 5);
    // A copy, not a reference, since the tree is about to be read in ways that must leave it equal
    // to this.
    const Json before = store.Data();

    SavegameNode missing = store.Item("general.counter.value");
    EXPECT_TRUE(missing.IsNull());
    EXPECT_FALSE(missing.Exists());
    EXPECT_EQ(missing.AsString(), "");
    EXPECT_EQ(missing.Get(), Json());
    EXPECT_EQ(store.Data(), before) << "reading as text or null stores nothing";

    // Asking for a number stores one: the missing parent "counter" is created and "value" becomes
    // 0.0. Code that only wants to look at an entry should therefore use Exists, IsNull or Get.
    EXPECT_EQ(missing.AsInt(), 0);
    EXPECT_EQ(store.Data().at("general").at("counter"), (Json{{"value", 0.0}}));
    EXPECT_FALSE(store.Item("flags.on").AsBool());
    EXPECT_EQ(store.Data().at("flags").at("on"), false);
    ASSERT_NE(store.Item("list").AsArray(), nullptr);
    EXPECT_EQ(store.Data().at("list"), Json::array());
    ASSERT_NE(store.Item("map").AsObject(), nullptr);
    EXPECT_EQ(store.Data().at("map"), Json::object());
    // Indexing a missing entry gives another placeholder, and the final conversion then creates
    // the whole path from "map" down.
    EXPECT_EQ(store.Item("map")["deep"]["er"].AsDouble(), 0.0);
    EXPECT_EQ(store.Data().at("map"), (Json{{"deep", {{"er", 0.0}}}}));

    // Stored nodes convert; nothing is stored for them.
    store.SetItem("n", 2.9);
    EXPECT_EQ(store.Item("n").AsInt(), 2);
    // A stored node of another kind gives a null pointer and is kept; only a missing entry is
    // turned into an empty array.
    EXPECT_EQ(store.Item("n").AsArray(), nullptr);
    store.SetItem("text", "a");
    // "text" holds a string, so there is nowhere to put "inner". The conversion still returns 0.0
    // but leaves the string alone, unlike SetItem, which replaces a value in its way.
    EXPECT_EQ(store.Item("text.inner").AsDouble(), 0.0);
    EXPECT_EQ(store.Data().at("text"), "a") << "a path through a plain value stores nothing";
    store.SetItem("copy", store.Item("missing.too"));
    EXPECT_TRUE(store.Data().at("copy").is_null()) << "a placeholder is stored as null";
}

TEST(SavegameNodeConversions, FollowTheDocumentModel) {
    struct Row {
        Json node;
        double number;
        int32_t integer;
        int64_t longValue;
        bool boolean;
        std::string text;
    };
    // Whole numbers are cut towards zero, so -2.9 gives -2, and values out of range stop at the
    // limits of the type. Truth does not follow the numeric value: the number 0 counts as true,
    // while empty text, "false", null and an object count as false. In the last row
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it is already rounded to
    // 9007199254740992 before any conversion.
    const std::vector<Row> rows = {
        {2.9, 2.9, 2, 2, true, "2.9"},
        {-2.9, -2.9, -2, -2, true, "-2.9"},
        {0, 0, 0, 0, true, "0"},
        {1e300, 1e300, INT32_MAX, INT64_MAX, true, "1e+300"},
        {-1e300, -1e300, INT32_MIN, INT64_MIN, true, "-1e+300"},
        {" 12.5e1 ", 125, 125, 125, true, " 12.5e1 "},
        {"abc", 0, 0, 0, true, "abc"},
        {"TrUe", 0, 0, 0, true, "TrUe"},
        {"false", 0, 0, 0, false, "false"},
        {"", 0, 0, 0, false, ""},
        {true, 1, 1, 1, true, "true"},
        {nullptr, 0, 0, 0, false, ""},
        {Json::object(), 0, 0, 0, false, ""},
        {9007199254740993.0, 9007199254740992.0, INT32_MAX, 9007199254740992LL, true, "9007199254740992"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.node.dump());
        EXPECT_EQ(SavegameNode::ToDouble(row.node), row.number);
        EXPECT_EQ(SavegameNode::ToInt(row.node), row.integer);
        EXPECT_EQ(SavegameNode::ToLong(row.node), row.longValue);
        EXPECT_EQ(SavegameNode::ToBool(row.node), row.boolean);
        EXPECT_EQ(SavegameNode::ToText(row.node), row.text);
    }
    EXPECT_EQ(SavegameNode::ToDouble(Json("nan1")), 0.0);
    // Casting NaN to an integer is undefined in C++, so the conversion has to catch it and give 0.
    EXPECT_EQ(SavegameNode::ToInt(Json(std::numeric_limits<double>::quiet_NaN())), 0);
    // Text too large for a double becomes infinity, and text too small becomes 0. In "1e999x" the
    // trailing letter makes the whole text no number, so the result is 0 and not infinity.
    EXPECT_EQ(SavegameNode::ToDouble(Json("1e999")), std::numeric_limits<double>::infinity());
    EXPECT_EQ(SavegameNode::ToDouble(Json("1e-999")), 0.0);
    EXPECT_EQ(SavegameNode::ToDouble(Json("1e999x")), 0.0);
    // The largest float is about 3.4e38, so 1e300 has to become infinity in the narrower type.
    EXPECT_EQ(SavegameNode::ToFloat(Json(1e300)), std::numeric_limits<float>::infinity());
}

// --- registry, listeners and subtree deletes ---

TEST_F(PersistentSavegameTest, RegistryAndKeyExistsFlags) {
    PersistentSavegame& store = Store();
    Bool& flag = store.GetOnKeyExists("general.a");
    // Asking for the flag of an unregistered key is allowed and gives a flag that starts as false,
    // so code can wait for a key that does not exist yet.
    EXPECT_FALSE(flag.Value());
    std::vector<bool> published;
    auto sub = flag.ChangeAsObservable(false).Subscribe([&](bool v) { published.push_back(v); });

    auto first = std::make_unique<TestValue>(store, "general.a", 1);
    EXPECT_EQ(store.GetInstanceFromKey("general.a"), first.get());
    EXPECT_TRUE(store.GetOnKeyExists("general.a").Value());
    TestValue second(store, "general.a", 2);
    // Registering the second binding publishes true again although the flag was already true. The
    // subscription itself published nothing at the start, or there would be a third entry.
    EXPECT_EQ(published, (std::vector<bool>{true, true}));
    // Lookup finds the binding registered last. The first one is only hidden: it stays subscribed
    // and goes on saving.
    EXPECT_EQ(store.GetInstanceFromKey("general.a"), &second);
    EXPECT_EQ(store.GetInstanceFromKey("general.b"), nullptr);

    // Both write at every save, the later one last.
    store.Save();
    EXPECT_EQ(store.Data().at("general").at("a"), 2);
    EXPECT_EQ(first->saves, 1);

    // A binding that goes away is forgotten: no save calls into it any more.
    TestValue* gone = first.get();
    // Gives the first binding a key that nobody else holds, since "general.a" already belongs to
    // the second one and could not show that the first was forgotten.
    store.RegisterParameter("general.c", gone, false);
    first.reset();
    EXPECT_EQ(store.GetInstanceFromKey("general.c"), nullptr);
    EXPECT_EQ(store.RegisteredKeys(), (std::vector<std::string>{"general.a"}));
    store.Save();
    // Two saves ran while the second binding was subscribed, and both reached it.
    EXPECT_EQ(second.saves, 2);

    // Deleting a binding's key does not reset its flag.
    store.DeleteParameterAndChilds("general").Result();
    // Deleting the subtree also removes the binding from the registry, although the object itself
    // is still alive.
    EXPECT_EQ(store.GetInstanceFromKey("general.a"), nullptr);
    EXPECT_TRUE(store.GetOnKeyExists("general.a").Value());
}

// Bindings go in any order, one at a time or by subtree, and some hold two keys: after every step each
// key still finds its own binding and the registry keeps its registration order.
TEST_F(PersistentSavegameTest, ForgettingBindingsKeepsEveryOtherKeyFound) {
    PersistentSavegame& store = Store();
    std::vector<std::unique_ptr<TestValue>> values;
    std::vector<std::pair<std::string, TestValue*>> expected;
    // The position in this list is the number used in the steps below: 0 is "a.one", 4 is
    // "b.three" and 7 is "d.one".
    for (const char* key : {"a.one", "a.two", "b.one", "b.two", "b.three", "c.one", "c.two", "d.one"}) {
        values.push_back(std::make_unique<TestValue>(store, key, 0));
        expected.emplace_back(key, values.back().get());
    }
    // One binding under a second key, registered last.
    store.RegisterParameter("z.alias", values[2].get(), false);
    expected.emplace_back("z.alias", values[2].get());

    // Compares the registry with a plain list kept alongside, both by looking up each key and by
    // the order of keys.
    auto check = [&](const std::string& step) {
        std::vector<std::string> keys;
        for (const auto& [key, binding] : expected) {
            keys.push_back(key);
            EXPECT_EQ(store.GetInstanceFromKey(key), binding) << step << ": " << key;
        }
        EXPECT_EQ(store.RegisteredKeys(), keys) << step;
    };
    // Takes the entries out of the expected list while the pointer is still valid and then
    // destroys the binding. Its slot in `values` is emptied, not erased, so the numbers in the
    // steps keep their meaning.
    auto forget = [&](TestValue* binding) {
        std::erase_if(expected, [binding](const auto& e) { return e.second == binding; });
        for (auto& v : values) {
            if (v.get() == binding) v.reset();
        }
    };
    check("registered");
    // Each step removes from a different place: middle, front, a binding with two entries, the end
    // and a whole subtree. Index 2 drops both "b.one" and "z.alias". After the last step only
    // index 3, "b.two", is left.
    const struct {
        const char* step;
        int value;  // the binding to destroy, or -1 for the subtree below
        const char* subtree;
    } steps[] = {
        {"one from the middle", 4, nullptr},
        {"the first", 0, nullptr},
        {"one with two keys", 2, nullptr},
        {"the last plain one", 7, nullptr},
        {"a subtree", -1, "c"},
        {"one more", 1, nullptr},
    };
    for (const auto& step : steps) {
        if (step.value >= 0) {
            forget(values[static_cast<size_t>(step.value)].get());
        } else {
            const std::string prefix = step.subtree;
            // The prefix is compared as plain text, as the store does it, so "c" covers "c.one"
            // and "c.two".
            std::erase_if(expected, [&](const auto& e) { return e.first.starts_with(prefix); });
            store.DeleteParameterAndChilds(prefix).Result();
        }
        check(step.step);
    }
    // The registry still takes new keys and replacements after all that.
    TestValue late(store, "b.one", 5);
    TestValue again(store, "b.two", 6);
    // "b.two" is the sole survivor. Although "b.one" was registered again before it was replaced,
    // the final order is "b.two", then "b.one".
    ASSERT_EQ(expected.size(), 1u);
    expected[0].second = &again;  // a replacement keeps its key's place
    expected.emplace_back("b.one", &late);
    check("registered again");
}

TEST_F(PersistentSavegameTest, ListenersRunInOrderAndUnsubscribeRemovesTheLastEqualOne) {
    struct Counter {
        int calls = 0;
        void Hit() { ++calls; }
    } counter;
    PersistentSavegame& store = Store();
    store.SubscribeBeforeSave(&counter, &Counter::Hit);
    // Subscribing the same object and method twice gives two entries, not one, so each save calls
    // it twice until one is removed.
    store.SubscribeBeforeSave(&counter, &Counter::Hit);
    store.Save();
    EXPECT_EQ(counter.calls, 2);
    store.UnsubscribeBeforeSave(&counter, &Counter::Hit);
    store.Save();
    EXPECT_EQ(counter.calls, 3);
    store.UnsubscribeBeforeSave(&counter, &Counter::Hit);
    store.UnsubscribeBeforeSave(&counter, &Counter::Hit);  // not registered: nothing happens
    // The template arguments are written out because a null pointer gives the compiler no type to
    // deduce. A null target is ignored.
    store.UnsubscribeBeforeSave<Counter, void>(nullptr, &Counter::Hit);
    store.Save();
    EXPECT_EQ(counter.calls, 3);

    // A failing listener is logged and the others still run; a save from inside a save is ignored.
    int after = 0;
    store.SubscribeBeforeSave(engine::CallbackList<>::KeyOf(&after, 1), [] { throw std::runtime_error("bad value"); });
    store.SubscribeBeforeSave(engine::CallbackList<>::KeyOf(&after, 2), [&] {
        // Counted before the nested save. If that save were carried out, it would call this
        // listener again and the count would go past 1.
        ++after;
        EXPECT_EQ(store.Save(), SaveResult::Skipped);
    });
    store.SetItem("marker", "written");
    EXPECT_EQ(store.Save(), SaveResult::Saved);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("bad value"));
    EXPECT_EQ(ReadTree(""), Tree("written"));
    // The listeners refer to this scope; the store outlives it and saves once more when destroyed.
    store.UnsubscribeBeforeSave(engine::CallbackList<>::KeyOf(&after, 1));
    store.UnsubscribeBeforeSave(engine::CallbackList<>::KeyOf(&after, 2));
    EXPECT_EQ(store.BeforeSaveListenerCount(), 0u);
}

TEST_F(PersistentSavegameTest, PrefixDeletesArePlainTextTestsAndRemoveTheSubtree) {
    PersistentSavegame& store = Store();
    const std::string chain = "worlds.WORLD_Quenchola.PC_CherryQuenchola";
    TestValue level(store, chain + ".farm.0.level", 7);
    TestValue cash(store, chain + ".cash", 100);
    TestValue other(store, "worlds.WORLD_Quenchola.PC_GlimberryQuenchola.cash", 5);
    // A node with no binding, which a delete by registered keys alone does not find.
    store.SetItem(chain + ".unbound", "x");
    store.Save();

    // "PC_Ch" is only the beginning of a name. It still matches the bound keys below
    // "PC_CherryQuenchola", but no node has exactly this path, so there is no subtree to remove
    // and the unbound entry stays.
    store.DeleteParameterAndChilds("worlds.WORLD_Quenchola.PC_Ch").Result();
    EXPECT_EQ(level.deletes, 1);
    EXPECT_EQ(cash.deletes, 1);
    EXPECT_EQ(other.deletes, 0);
    EXPECT_EQ(store.RegisteredKeys(), (std::vector<std::string>{other.key}));
    EXPECT_FALSE(store.Item(chain + ".farm").Exists());
    EXPECT_FALSE(store.Item(chain + ".cash").Exists());
    EXPECT_EQ(store.Item(chain + ".unbound").AsString(), "x") << "the prefix path itself names no key";
    store.Save();
    EXPECT_EQ(level.saves, 1) << "unsubscribed";

    // With no binding under the prefix the subtree still goes.
    store.DeleteParameterAndChilds(chain).Result();
    EXPECT_FALSE(store.Item(chain).Exists());
    EXPECT_EQ(store.Data().at("worlds").at("WORLD_Quenchola").at("PC_GlimberryQuenchola").at("cash"), 5);
}

TEST_F(PersistentSavegameTest, ASoftDeleteKeepsOnlyTheSoftPersistentValues) {
    PersistentSavegame& store = Store();
    const std::string chain = "worlds.WORLD_Quenchola.PC_GlimberryQuenchola";
    // The last argument marks a value as soft-persistent. Such values outlive a soft delete of
    // their subtree, while "level" does not.
    TestValue boosts(store, chain + ".boosts", Json::object(), true);
    TestValue level(store, chain + ".level", 1);
    TestValue inventory(store, "general.inventory", Json::array(), true);
    {
        TestValue lost(store, chain + ".lost", "kept", true);
        // Writes "kept" into the tree while its binding is still alive, as nothing can store it
        // once the scope ends.
        store.Save();
    }  // gone: its soft-persistent key stays listed without a binding
    boosts.value = {{"income", 2}};  // changed since the last save: the soft delete saves it first
    level.value = 9;
    // Neither bound nor soft-persistent, so it has to vanish together with the rest of the
    // subtree.
    store.SetItem(chain + ".orphan", 3);

    auto task = store.DeleteParameterAndChildsSoftly(chain);
    // The task is already finished when the call returns, so the tree can be checked without
    // running the loop.
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
    // "boosts" has the value set after the last explicit save, and "lost" survives without an
    // object behind it. "level" and "orphan" are gone.
    EXPECT_EQ(store.Data().at("worlds").at("WORLD_Quenchola").at("PC_GlimberryQuenchola"),
              (Json{{"boosts", {{"income", 2}}}, {"lost", "kept"}}));
    EXPECT_EQ(store.Data().at("general").at("inventory"), Json::array());
    // The kept values stay in the tree, but their bindings are no longer registered.
    // "general.inventory" lies outside the prefix and keeps both.
    EXPECT_EQ(store.RegisteredKeys(), (std::vector<std::string>{"general.inventory"}));
    EXPECT_TRUE(log.Contains("has no binding right now"));

    // The owner recreates its values: they read what was kept.
    TestValue again(store, chain + ".boosts", Json::object(), true);
    EXPECT_EQ(again.value, (Json{{"income", 2}}));
}

TEST_F(PersistentSavegameTest, AFailingBindingFailsTheDeleteTask) {
    struct Failing : TestValue {
        using TestValue::TestValue;
        // Throws before anything is unsubscribed or deleted, to show that the error ends up in the
        // task and is thrown from Result(), not from the call that starts the delete.
        void DeleteFromSavegame() override { throw std::runtime_error("cannot delete"); }
    };
    PersistentSavegame& store = Store();
    Failing value(store, "general.x", 1);
    auto task = store.DeleteParameterAndChilds("general");
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

// --- reset ---

TEST_F(PersistentSavegameTest, DeleteSavegameReplacesTheStoreAndTheOldOneNeverSavesAgain) {
    PersistentSavegame& old = Store();
    old.SetItem("marker", "progress");
    ASSERT_EQ(old.Save(), SaveResult::Saved);
    // A second save creates ".old", so that the reset has more than one generation to remove.
    ASSERT_EQ(old.Save(), SaveResult::Saved);
    WriteTree(".recovered", Tree("aside"));

    PersistentSavegame* fresh = old.DeleteSavegame();
    // The replaced store is still a live object here, which is why its address can be compared and
    // its methods called below.
    EXPECT_NE(fresh, &old);
    EXPECT_EQ(&Store(), fresh);
    EXPECT_EQ(fresh->Data(), (Json{{"version", 8}}));
    EXPECT_TRUE(old.IsSaveIgnored());
    // The reset removes the main file, ".old" and ".recovered"; a file left behind would bring the
    // old progress back at the next start.
    EXPECT_TRUE(Snapshot().empty());

    old.SetItem("marker", "stale");
    // Skipped, not Failed: the replaced store drops the save on purpose, so its stale tree cannot
    // overwrite the new game.
    EXPECT_EQ(old.Save(), SaveResult::Skipped);
    EXPECT_FALSE(Exists(""));
    Advance(61);  // both routines run; only the new store writes
    EXPECT_EQ(ReadTree(""), (Json{{"version", 8}}));

    // A destroyed current store is replaced on the next access, never by the replaced one.
    engine::GameObject::Destroy(&fresh->gameObject());
    // Runs a frame so that the destruction has taken effect before the store is asked for again.
    runtime->Loop().RunFrame();
    PersistentSavegame& next = Store();
    EXPECT_NE(&next, &old);
    EXPECT_FALSE(next.IsSaveIgnored());
}

TEST_F(PersistentSavegameTest, AStorePlacedInASceneIsAdoptedAsItIs) {
    WriteLabelled("");
    // Created by hand before the first Store() call, so the access finds this component and does
    // not make one of its own.
    auto* placed = engine::GameObject::Create("placed")->AddComponent<PersistentSavegame>();
    EXPECT_EQ(&Store(), placed);
    EXPECT_EQ(placed->Data(), Json::object()) << "not loaded";
    EXPECT_EQ(PersistentSavegame::SceneObject(), nullptr);
    EXPECT_EQ(placed->RunningCoroutines(), 0) << "no autosave";
    EXPECT_EQ(placed->Save(), SaveResult::Failed) << "its empty tree must not replace the savegame";
    EXPECT_EQ(ReadTree(""), Tree("main"));
    // An explicit load gives the component a real tree, and from then on its saves are accepted.
    placed->Load();
    EXPECT_EQ(placed->Save(), SaveResult::Saved);
}

TEST_F(PersistentSavegameTest, DevelopmentDiagnosticsAreACompileTimeSwitch) {
    PersistentSavegame& store = Store();
    // Stored in reverse alphabetical order on purpose: the access log has to keep the order of
    // use, while the editor file sorts its keys.
    store.SetItem("general.b", 1);
    store.SetItem("general.a", 2);
    store.Item("general.missing").AsString();
    store.Save();
    const bool accessLog = std::filesystem::exists(dir / PersistentSavegame::ACCESS_LOG_NAME);
    const bool editor = Exists(PersistentSavegame::EDITOR_SUFFIX);
    // Outside a template both branches are still compiled, so the checks for the other build
    // cannot go stale unnoticed.
    if constexpr (QUENCHOLA_DEV_DIAGNOSTICS) {
        ASSERT_TRUE(accessLog && editor);
        auto text = engine::FileSystem::Real()->ReadAllBytes((dir / PersistentSavegame::ACCESS_LOG_NAME).string()).bytes;
        // A read of a missing entry is logged too, with null as its value, and each access takes
        // one line.
        EXPECT_EQ(std::string(text.begin(), text.end()), "general.b 1\ngeneral.a 2\ngeneral.missing null\n");
        auto sorted = ReadBytes(PersistentSavegame::EDITOR_SUFFIX);
        EXPECT_EQ(std::string(sorted.begin(), sorted.end()), R"({"general":{"a":2,"b":1},"version":8})");
    } else {
        EXPECT_FALSE(accessLog);
        EXPECT_FALSE(editor);
    }
}

// --- nodes of the wrong kind, hostile sizes, the kept copies and durable renames ---

// Where a node that must be an object holds something else, and what that something is.
struct WrongKind {
    // The dotted path of the node to spoil. Parents that do not exist are created when the tree is
    // built.
    const char* path;
    Json node;
};
// Goes down level by level from the two top entries to a single place in a world, with numbers,
// text and arrays as the wrong content. An empty array is wrong as well: it is not the same as an
// empty object.
const std::vector<WrongKind> WRONG_KINDS = {
    {"general", 5},
    {"general", Json::array({1, 2})},
    {"worlds", "x"},
    {"worlds.WORLD_Quenchola", 3},
    {"worlds.WORLD_Quenchola.PC_CherryQuenchola", Json::array()},
};

// Builds a tree that decodes well and has a valid version and marker, so the misplaced node is the
// only reason to reject it.
Json WithWrongKind(const WrongKind& wrong, const std::string& marker) {
    Json tree = {{"version", 8}, {"marker", marker}};
    SavegameNode::SetAt(tree, wrong.path, wrong.node);
    return tree;
}

class SavegameFolderTest : public PersistentSavegameTest {
protected:
    // The next case starts on an empty folder.
    void EmptyFolder() {
        // Ends the runtime before the files are removed, because its store saves once more on the
        // way out. The folder itself stays, unlike in the loops that delete and create it.
        runtime.reset();
        for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
        runtime = std::make_unique<engine::Runtime>();
    }
};

TEST_F(SavegameFolderTest, AFileWithANodeOfTheWrongKindIsKeptAsideAndTheNewestGoodCopyIsUsed) {
    for (const WrongKind& wrong : WRONG_KINDS) {
        SCOPED_TRACE(wrong.path);
        EmptyFolder();
        WriteTree("", WithWrongKind(wrong, "main"));
        // Reads back the exact bytes, so the copy kept aside can be compared with the file and not
        // just with an equal tree.
        const Bytes damaged = ReadBytes("");
        WriteLabelled(".old");
        EXPECT_EQ(Marker(), ".old");
        EXPECT_EQ(ReadBytes(DAMAGED_AT_START), damaged);
        EXPECT_EQ(Store().Save(), SaveResult::Saved);
        // The older file is used in full; the marker "main" of the damaged one would show that the
        // newer tree had been repaired although a good copy was there.
        EXPECT_EQ(ReadTree("")["marker"], ".old");
    }
}

// With no good copy the file is used, the node starts again empty, and what is earned from then on
// is saved at every save, as the keys below it are no longer refused.
TEST_F(SavegameFolderTest, WithNoGoodCopyTheNodeOfTheWrongKindStartsAgainEmptyAndLaterProgressIsSaved) {
    for (const WrongKind& wrong : WRONG_KINDS) {
        SCOPED_TRACE(wrong.path);
        EmptyFolder();
        WriteTree("", WithWrongKind(wrong, "main"));
        const Bytes damaged = ReadBytes("");
        log.Clear();
        EXPECT_EQ(Marker(), "main");
        // At() takes a tree it may change, while Data() gives a constant one. The cast is only for
        // access; Get() reads and stores nothing.
        EXPECT_EQ(SavegameNode::At(const_cast<Json&>(Store().Data()), wrong.path).Get(), Json::object());
        EXPECT_TRUE(log.Contains("where an object belongs")) << wrong.path;
        EXPECT_EQ(ReadBytes(DAMAGED_AT_START), damaged);
        // A key directly below the repaired node, so storing it works only if that node is an
        // object again.
        const std::string key = std::string(wrong.path) + ".supercash";
        {
            TestValue earned(Store(), key, 40);
            EXPECT_EQ(Store().Save(), SaveResult::Saved);
            // Restarts while the binding is still in scope, so the closing save also calls it and
            // the value must survive both saves.
            Restart();
        }
        EXPECT_EQ(Store().GetValueOrDefault(key, nullptr), Json(40.0));
        EXPECT_EQ(Marker(), "main");
    }
}

TEST_F(SavegameFolderTest, AValueOfTheWrongKindDeeperOnAKeysPathGivesWayAfterTheTreeIsKeptAside) {
    // "supervisors" is a number one level below "general". The load accepts this, and the conflict
    // shows only when a binding stores something beneath it.
    WriteTree("", Json{{"version", 8}, {"general", {{"supervisors", 7}, {"supercash", 3}}}});
    {
        // Creating the binding just reads its default of 2. The number 7 gives way at the first
        // save, when OnSave stores the value through SetItem.
        TestValue level(Store(), "general.supervisors.s1.level", 2);
        EXPECT_EQ(Store().Save(), SaveResult::Saved);
        EXPECT_EQ(Store().Save(), SaveResult::Saved);
        Restart();
    }
    EXPECT_EQ(Store().GetValueOrDefault("general.supervisors.s1.level", nullptr), Json(2.0));
    EXPECT_EQ(Store().GetValueOrDefault("general.supercash", nullptr), Json(3.0));
    // The tree before the repair, once, however many saves followed.
    EXPECT_EQ(ReadTree(DAMAGED_AT_START)["general"]["supervisors"], Json(7.0));
    EXPECT_FALSE(Exists(DAMAGED_AT_START + "-2"));
}

// A savegame file far beyond what its tree may cost in memory, and one just past the node limit,
// are refused like damaged files and kept aside; one at the limit loads.
TEST_F(SavegameFolderTest, ASavegameOfTooManyNodesIsRefusedAndKeptAside) {
    {
        // 60 million nulls: within the old 64 MB limit, several GB as a tree.
        std::string bytes = {'\x02', '\x01', '\x00', '\x00', '\x00', '\x01', 'a', '\x01'};
        const std::uint32_t count = 60000000;
        // Appends the count with its lowest byte first: 60000000 is 0x03938700, so the bytes are
        // 00, 87, 93 and 03.
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((count >> (8 * i)) & 0xFF));
        // Each null takes a single byte in the file but a whole node in memory, which is why a
        // limit on file size alone does not bound the cost of a tree.
        bytes.append(count, '\x05');
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the store reads it.
        std::ofstream(PathOf(""), std::ios::binary) << bytes;
        EXPECT_EQ(Store().Data(), (Json{{"version", 8}}));
        // Comparing the size is enough to see that the file was moved whole, without reading 60
        // million bytes again.
        EXPECT_EQ(std::filesystem::file_size(PathOf(DAMAGED_AT_START)), bytes.size());
    }
    struct Case {
        int nulls;
        bool loads;
    };
    // The root, "version" and the array are three nodes.
    for (const Case c : {Case{997, true}, Case{998, false}}) {
        SCOPED_TRACE(c.nulls);
        EmptyFolder();
        // The limit counts every node: 3 + 997 = 1000 is just allowed, and 3 + 998 = 1001 is one
        // too many. It must be set before the first Store() call, which does the load.
        engine::Settings::Current().maxSavegameNodes = 1000;
        WriteTree("", Json{{"version", 8}, {"a", Json(std::vector<Json>(static_cast<size_t>(c.nulls)))}});
        EXPECT_EQ(Store().Data().contains("a"), c.loads);
        EXPECT_EQ(Exists(DAMAGED_AT_START), !c.loads);
    }
}

// Seven starts on damaged savegames while the device clock goes back a day each time: the stamps
// sort backwards, but the kept copies go by the files' own age, and the one just kept stays.
TEST_F(SavegameFolderTest, WithTheClockMovedBackTheNewestDamagedSavegamesAreKept) {
    const double start = runtime->TimeSource().UtcNow();
    // Taken once from the real clock as a base for the file times, independent of the virtual
    // clock that goes backwards.
    const auto written = std::filesystem::file_time_type::clock::now();
    for (int day = 0; day < 7; ++day) {
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        runtime->TimeSource().SetUtc(start - day * 86400.0);
        WriteBytes("", Bytes{static_cast<std::uint8_t>(0xF0 + day)});
        // Places the files an hour apart, so their age is clear even though the loop writes them
        // within moments of each other. Moving a file aside has to keep this time for the order to
        // hold.
        std::filesystem::last_write_time(PathOf(""), written + std::chrono::hours(day));
        EXPECT_EQ(Store().Data(), (Json{{"version", 8}})) << day;
    }
    std::vector<Bytes> kept;
    for (const auto& [name, bytes] : Snapshot()) {
        if (name.starts_with("savegame_data.json.damaged-")) kept.push_back(bytes);
    }
    // Snapshot order follows the names, which here run against the age of the files; sorting by
    // content gives the order of writing again.
    std::sort(kept.begin(), kept.end());
    // The two files written first, 0xF0 and 0xF1, are dropped although their stamps are the
    // latest.
    EXPECT_EQ(kept, (std::vector<Bytes>{{0xF2}, {0xF3}, {0xF4}, {0xF5}, {0xF6}}));
    // The last one was stamped with the earliest day of all.
    EXPECT_EQ(ReadBytes(".damaged-20251226T000000Z"), Bytes{0xF6});
}

// Passes everything to the real file system and notes each operation that changes the folder.
class RecordingFileSystem final : public engine::FileSystem {
public:
    using FileSystem::ReadAllBytes;
    bool Exists(const std::string& path) override { return real->Exists(path); }
    std::optional<engine::FileInfo> Stat(const std::string& path) override { return real->Stat(path); }
    engine::ListResult List(const std::string& folder) override { return real->List(folder); }
    // Overriding this version hides the other ReadAllBytes functions of the base class, and the
    // using-declaration above makes them visible again.
    engine::ReadBytesResult ReadAllBytes(const std::string& path, std::uint64_t maxBytes) override {
        return real->ReadAllBytes(path, maxBytes);
    }
    engine::FileResult WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) override {
        // Noted before the call is passed on, so the list shows the order of attempts, including
        // those that fail.
        operations.push_back("write " + path);
        return real->WriteAllBytes(path, bytes);
    }
    engine::FileResult SyncDirectory(const std::string& folder) override {
        operations.push_back("sync " + folder);
        return real->SyncDirectory(folder);
    }
    engine::FileResult Rename(const std::string& from, const std::string& to) override {
        // Only the target is noted, which is enough to find the place of a rename in the sequence.
        operations.push_back("rename " + to);
        return real->Rename(from, to);
    }
    engine::FileResult Delete(const std::string& path) override {
        operations.push_back("delete " + path);
        return real->Delete(path);
    }
    engine::FileResult CreateDirectories(const std::string& path) override { return real->CreateDirectories(path); }

    std::vector<std::string> operations;

private:
    std::shared_ptr<engine::FileSystem> real = engine::FileSystem::Real();
};

TEST_F(SavegameFolderTest, ASavesRenamesAreFollowedByASyncOfTheFolder) {
    // The first save finds no main file to move aside and the later one does, so they rename
    // differently. The third round checks the renames a load makes when it promotes ".new".
    for (const char* start : {"first save", "later save", "load from .new"}) {
        SCOPED_TRACE(start);
        if (std::string(start) == "load from .new") {
            // The files are written before the recorder is installed, so that the list holds only
            // what the store does.
            EmptyFolder();
            WriteLabelled(".new");
            WriteLabelled("");
        }
        // A new recorder for each round keeps the renames and syncs of the previous one out of the
        // search.
        auto files = std::make_shared<RecordingFileSystem>();
        engine::ScopedFileSystem scoped(files);
        if (std::string(start) == "load from .new") {
            EXPECT_EQ(Marker(), ".new");
        } else {
            EXPECT_EQ(Store().Save(), SaveResult::Saved);
        }
        const auto& ops = files->operations;
        // Searching from the back finds the last rename. The range from rbegin() up to this
        // iterator then covers exactly the operations that came after it.
        const auto lastRename = std::find_if(ops.rbegin(), ops.rend(), [](const std::string& op) { return op.starts_with("rename "); });
        ASSERT_NE(lastRename, ops.rend());
        // A sync earlier in the list does not count: a rename after it could still be lost in a
        // power failure. The search returns its end, `lastRename`, when no sync of this folder
        // follows.
        EXPECT_NE(std::find(ops.rbegin(), lastRename, "sync " + dir.string()), lastRename) << "no sync after the last rename";
    }
}

}  // namespace
}  // namespace game
