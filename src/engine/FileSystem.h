#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// How a file operation ended. NotFound and IoError are kept apart on purpose: a
// savegame that is missing may be replaced, one that merely could not be read
// this time must not be.
enum class FileStatus { Ok, NotFound, IoError };

struct FileResult {
    FileStatus status = FileStatus::Ok;
    std::string message;  // what went wrong, for the log; empty when Ok

    bool Ok() const { return status == FileStatus::Ok; }
    static FileResult Success() { return {}; }
    static FileResult Failure(FileStatus status, std::string message) { return {status, std::move(message)}; }
};

struct ReadBytesResult : FileResult {
    std::vector<std::uint8_t> bytes;
    // With IoError: nothing was read because the path is no regular file (a folder, a pipe, a
    // device) or the file is larger than the reader's limit. Unlike other read errors this one does
    // not pass by itself, so a reader treats the file as damaged rather than as unreadable for now.
    bool refused = false;

    std::string_view Text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

struct ListResult : FileResult {
    std::vector<std::string> names;  // entry names (not paths), sorted
};

struct FileInfo {
    bool isDirectory = false;
    std::uint64_t size = 0;  // bytes; 0 for folders
    // The last change of the content, nanoseconds since 1970 by the device clock; 0 when unknown.
    std::int64_t modifiedNanos = 0;
};

// The files the game touches, behind one seam so that tests can make any single
// operation fail. Paths are plain texts as the platform spells them. Blocking calls.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool Exists(const std::string& path) = 0;
    virtual std::optional<FileInfo> Stat(const std::string& path) = 0;
    virtual ListResult List(const std::string& folder) = 0;

    // The default limit of a read: what the largest file of ours (the savegame) may grow to.
    static constexpr std::uint64_t DEFAULT_MAX_READ_BYTES = std::uint64_t{64} << 20;

    // Reads a regular file of at most maxBytes bytes; anything else is refused before a byte is
    // read, so a pipe cannot hang the game and an endless device cannot exhaust its memory.
    virtual ReadBytesResult ReadAllBytes(const std::string& path, std::uint64_t maxBytes) = 0;
    ReadBytesResult ReadAllBytes(const std::string& path) { return ReadAllBytes(path, DEFAULT_MAX_READ_BYTES); }
    // Creates or truncates the file, then writes every byte and flushes it to the device. Like every
    // write below, it opens without blocking, follows no symbolic link and writes only to a regular
    // file: anything else (a pipe, a device, a link, a folder) is refused before a byte is written.
    virtual FileResult WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
    // Appends every byte at the end of the file, creating it when missing. All or nothing: when not
    // every byte could be written, the file is cut back to its length before the call.
    virtual FileResult AppendAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
    // Makes the renames and deletes inside the folder durable (fsync of the folder itself).
    virtual FileResult SyncDirectory(const std::string& folder);
    // Moves a file; an existing target is replaced.
    virtual FileResult Rename(const std::string& from, const std::string& to) = 0;
    // A missing file gives NotFound.
    virtual FileResult Delete(const std::string& path) = 0;
    // Creates the folder and any missing parents; an existing folder is fine.
    virtual FileResult CreateDirectories(const std::string& path) = 0;

    FileResult WriteAllText(const std::string& path, std::string_view text);

    // The instance the game uses. The real file system unless a test replaced it.
    // Main thread only.
    static FileSystem& Current();
    static std::shared_ptr<FileSystem> CurrentShared();
    // Null means the real file system again.
    static void SetCurrent(std::shared_ptr<FileSystem> fileSystem);
    static void ResetCurrent() { SetCurrent(nullptr); }
    // The real file system, whatever is current.
    static std::shared_ptr<FileSystem> Real();
};

// std::filesystem and stdio.
class RealFileSystem final : public FileSystem {
public:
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
};

// Makes a file system current for the lifetime of the scope, then restores the previous one.
class ScopedFileSystem {
public:
    explicit ScopedFileSystem(std::shared_ptr<FileSystem> fileSystem);
    ~ScopedFileSystem();
    ScopedFileSystem(const ScopedFileSystem&) = delete;
    ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

private:
    std::shared_ptr<FileSystem> previous;
};

}  // namespace engine
