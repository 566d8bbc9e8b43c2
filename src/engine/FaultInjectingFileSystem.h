#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileSystem.h"

namespace engine {

// Test helper: passes every operation on to another file system, except those a
// test told it to fail. A failed operation does nothing and reports IoError; a cut
// write stores only its first bytes and then reports IoError, which leaves the file
// as a crash in the middle of the write would.
class FaultInjectingFileSystem final : public FileSystem {
public:
    enum class Operation { Exists, Stat, List, Read, Write, Rename, Delete, CreateDirectories, Append, SyncDirectory };
    static constexpr int OPERATION_COUNT = 10;
    static constexpr int ALWAYS = -1;

    struct Fault {
        Operation operation = Operation::Write;
        // Glob over the whole path: '*' any run of characters, '?' one character.
        // A rename matches on its source or its target.
        std::string pathPattern = "*";
        int skip = 0;   // matching operations let through before the first failure
        int times = 1;  // failures to inject, or ALWAYS
        // Writes and appends only: store this many bytes of it, then fail.
        std::optional<std::size_t> keepBytes;
    };

    // Wraps the real file system unless told otherwise.
    explicit FaultInjectingFileSystem(std::shared_ptr<FileSystem> inner = FileSystem::Real());

    // Faults are checked in the order they were added. Every matching fault counts
    // an operation against its skip; the first one that is due fails it.
    FaultInjectingFileSystem& Add(Fault fault);
    // The nth operation of that kind from now on (1 = the next one).
    FaultInjectingFileSystem& FailNth(Operation operation, int n);
    // Every operation of that kind on a matching path, until cleared.
    FaultInjectingFileSystem& FailMatching(Operation operation, std::string pathPattern);
    // The nth write to a matching path keeps only its first keepBytes bytes.
    FaultInjectingFileSystem& CutWrite(std::string pathPattern, std::size_t keepBytes, int n = 1);
    void Clear() { faults.clear(); }

    // Operations seen so far, failed ones included.
    int Calls(Operation operation) const { return calls[static_cast<std::size_t>(operation)]; }
    int InjectedFaults() const { return injected; }

    static bool Matches(std::string_view pattern, std::string_view path);

    using FileSystem::ReadAllBytes;

    bool Exists(const std::string& path) override;
    std::optional<FileInfo> Stat(const std::string& path) override;
    ListResult List(const std::string& folder) override;
    ReadBytesResult ReadAllBytes(const std::string& path, std::uint64_t maxBytes) override;
    FileResult WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) override;
    FileResult AppendAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) override;
    FileResult SyncDirectory(const std::string& folder) override;
    FileResult Rename(const std::string& from, const std::string& to) override;
    FileResult Delete(const std::string& path) override;
    FileResult CreateDirectories(const std::string& path) override;

private:
    // Counts the operation and gives the fault that fails it, if any.
    std::optional<Fault> Check(Operation operation, const std::string& path, const std::string& otherPath = {});
    static FileResult Injected(Operation operation, const std::string& path);

    std::shared_ptr<FileSystem> inner;
    std::vector<Fault> faults;
    std::array<int, OPERATION_COUNT> calls{};
    int injected = 0;
};

}  // namespace engine
