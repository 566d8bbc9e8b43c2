/*
 * Reads, writes, lists and renames files on the device and turns every failure into a FileResult
 * with a status and a message for the log. Callers reach an instance through one process-wide
 * slot, which a test can fill with another file system and which falls back to a single shared
 * real one. Errors travel as std::error_code, from errno or std::filesystem, through FailureOf,
 * which alone decides between NotFound and IoError for them. Outside Windows, reads and writes
 * open a descriptor first and check the file type on it before touching content; the Windows
 * branches use stdio.
 */
#include "engine/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>
#include <utility>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

namespace fs = std::filesystem;

// A static inside the function is built on first use, so the slot is ready even for a caller that
// runs during static initialisation. The reference lets the same function serve for reading and
// replacing.
std::shared_ptr<FileSystem>& CurrentSlot() {
    static std::shared_ptr<FileSystem> current;
    return current;
}

// Only a missing file or folder becomes NotFound. Permission denied, for example, gives IoError,
// so a caller does not take an existing savegame for an absent one.
FileStatus StatusOf(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory ? FileStatus::NotFound : FileStatus::IoError;
}

FileResult FailureOf(const std::error_code& error, const std::string& what) {
    return FileResult::Failure(StatusOf(error), what + ": " + error.message());
}

// Reads errno, so it belongs directly after the failing call, before another call can overwrite
// it. In a return statement it runs before the local closers do, so their close cannot disturb the
// value.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes on every path out of a function; fclose's own result is checked where it matters.
struct FileCloser {
    // unique_ptr skips its deleter when it holds null, so a failed fopen does not get here.
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

// A file system that does not override this fails loudly instead of losing the bytes in silence.
FileResult FileSystem::AppendAllBytes(const std::string& path, std::span<const std::uint8_t>) {
    return FileResult::Failure(FileStatus::IoError, "cannot append to " + path + ": not supported here");
}

FileResult FileSystem::SyncDirectory(const std::string&) { return FileResult::Success(); }

FileResult FileSystem::WriteAllText(const std::string& path, std::string_view text) {
    // The text is viewed as bytes in place: no copy, no line-end conversion and no terminating
    // zero.
    return WriteAllBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The reference stays good only while something owns the instance; after SetCurrent the slot no
// longer does. Hold CurrentShared to keep it longer.
FileSystem& FileSystem::Current() { return *CurrentShared(); }

std::shared_ptr<FileSystem> FileSystem::CurrentShared() {
    std::shared_ptr<FileSystem>& current = CurrentSlot();
    // The slot is empty at the start and after SetCurrent(nullptr); the next request fills it
    // here, so callers get no null from an empty slot.
    if (!current) current = Real();
    return current;
}

void FileSystem::SetCurrent(std::shared_ptr<FileSystem> fileSystem) { CurrentSlot() = std::move(fileSystem); }

std::shared_ptr<FileSystem> FileSystem::Real() {
    static const std::shared_ptr<FileSystem> real = std::make_shared<RealFileSystem>();
    return real;
}

bool RealFileSystem::Exists(const std::string& path) {
    std::error_code error;
    // The error is dropped, so false also covers a path that could not be examined.
    return fs::exists(path, error);
}

std::optional<FileInfo> RealFileSystem::Stat(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status)) return std::nullopt;
    FileInfo info;
    info.isDirectory = fs::is_directory(status);
#if !defined(_WIN32)
    struct stat raw {};
    // If this second lookup fails, modifiedNanos stays 0, meaning unknown, and the rest is still
    // returned.
    if (::stat(path.c_str(), &raw) == 0) {
        // Widened to 64 bits before multiplying, so the product cannot overflow a 32-bit time
        // type: 5 s and 20 ns give 5000000020.
        info.modifiedNanos = static_cast<std::int64_t>(raw.st_mtim.tv_sec) * 1000000000 + raw.st_mtim.tv_nsec;
    }
#endif
    if (!info.isDirectory) {
        const std::uintmax_t size = fs::file_size(path, error);
        // The file can vanish between the status check and this one; it then counts as absent.
        if (error) return std::nullopt;
        info.size = static_cast<std::uint64_t>(size);
    }
    return info;
}

ListResult RealFileSystem::List(const std::string& folder) {
    ListResult result;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    // A failing increment sets error and ends the loop, so the check below catches both a failed
    // open and a listing that broke off midway.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        result.names.push_back(it->path().filename().string());
    }
    if (error) {
        // Assigns only the base part, status and message; the names gathered so far are cleared
        // separately so that no partial list gets out.
        static_cast<FileResult&>(result) = FailureOf(error, "cannot list " + folder);
        result.names.clear();
        return result;
    }
    // The system gives entries in no particular order. The sort compares bytes, so "B" comes
    // before "a".
    std::sort(result.names.begin(), result.names.end());
    return result;
}

namespace {

ReadBytesResult RefusedRead(const std::string& path, const std::string& why) {
    ReadBytesResult result;
    static_cast<FileResult&>(result) = FileResult::Failure(FileStatus::IoError, "refused to read " + path + ": " + why);
    result.refused = true;
    return result;
}

ReadBytesResult ReadBounded(const std::string& path, std::uint64_t maxBytes) {
    ReadBytesResult result;
    auto fail = [&](const std::error_code& error) {
        // Moves result out after dropping partly read bytes, so the caller must return at once and
        // not use result again.
        static_cast<FileResult&>(result) = FailureOf(error, "cannot read " + path);
        result.bytes.clear();
        return std::move(result);
    };
    auto refuse = [&](const std::string& why) { return RefusedRead(path, why); };
    auto tooLarge = [&](const std::string& size) {
        return refuse(size + " bytes, more than the limit of " + std::to_string(maxBytes));
    };
#if !defined(_WIN32)
    // Non-blocking, so that opening a pipe nobody writes to returns at once; checked on the open
    // file, so that nothing can swap the path between the check and the read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return fail(LastError());
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0) return fail(LastError());
    if (S_ISDIR(info.st_mode)) return refuse("it is a folder");
    if (!S_ISREG(info.st_mode)) return refuse("it is not a regular file");
    const auto size = static_cast<std::uint64_t>(info.st_size);
    // A file of exactly maxBytes passes. This early check spares reading a file that is already
    // too large.
    if (size > maxBytes) return tooLarge(std::to_string(size));
    // The size is only a hint for the allocation; the loop reads until end of file, whatever fstat
    // said. The cap at max_size keeps the cast to size_t from cutting the value.
    result.bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(size, result.bytes.max_size())));
    // With a limit of 20000 and a file that grows to 30000 after fstat, a full first chunk of
    // 16384 passes, the next brings the total to 30000, and the read is refused rather than cut
    // short.
    std::uint8_t chunk[16 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail(LastError());
        if (got == 0) break;
        // The file may grow while it is read.
        if (result.bytes.size() + static_cast<std::size_t>(got) > maxBytes) return tooLarge("more than " + std::to_string(maxBytes));
        result.bytes.insert(result.bytes.end(), chunk, chunk + got);
    }
#else
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error) return fail(error);
    if (fs::is_directory(status)) return refuse("it is a folder");
    if (!fs::is_regular_file(status)) return refuse("it is not a regular file");
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) return fail(LastError());
    std::uint8_t chunk[16 * 1024];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        if (result.bytes.size() + got > maxBytes) return tooLarge("more than " + std::to_string(maxBytes));
        result.bytes.insert(result.bytes.end(), chunk, chunk + got);
        // A short count means end of file or an error; ferror below tells them apart.
        if (got < sizeof chunk) break;
    }
    if (std::ferror(file.get())) return fail(std::make_error_code(std::errc::io_error));
#endif
    return result;
}

}  // namespace

ReadBytesResult RealFileSystem::ReadAllBytes(const std::string& path, std::uint64_t maxBytes) {
    try {
        // Growing the vector may throw. Unwinding closes the file, and the handlers turn the
        // exception into a refused result, so callers need no try of their own.
        return ReadBounded(path, maxBytes);
    } catch (const std::bad_alloc&) {
        // Within a limit raised far above the default, and still more than this device holds.
        return RefusedRead(path, "it does not fit in memory");
    } catch (const std::length_error&) {
        return RefusedRead(path, "it does not fit in memory");
    }
}

#if !defined(_WIN32)
namespace {

// Accepts -1, which OpenForWriting gives on failure and which the writers set once they close the
// descriptor themselves.
struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

// Opens a file for writing as every writer of the game must: without blocking (a pipe nobody reads
// would hang the game for ever), without following a symbolic link, and only when it is a regular
// file, checked on the open file. Gives the descriptor, or -1 with the failure in result.
int OpenForWriting(const std::string& path, int extraFlags, FileResult& result) {
    // The mode counts only when the file is created, and the umask narrows it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | extraFlags, 0644);
    if (fd < 0) {
        const int error = errno;
        // A pipe without a reader (ENXIO), a link (ELOOP), a folder (EISDIR): refused, not retried.
        if (error == ENXIO || error == ELOOP || error == EISDIR) {
            result = FileResult::Failure(FileStatus::IoError, "refused to write " + path + ": it is not a regular file");
        } else {
            result = FailureOf({error, std::generic_category()}, "cannot write " + path);
        }
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result = FailureOf(LastError(), "cannot write " + path);
        ::close(fd);
        return -1;
    }
    // A pipe that has a reader, or a device, can open without an error, so the type still has to
    // be checked here.
    if (!S_ISREG(info.st_mode)) {
        result = FileResult::Failure(FileStatus::IoError, "refused to write " + path + ": it is not a regular file");
        ::close(fd);
        return -1;
    }
    // Regular files never block; the flag only mattered for the open.
    const int flags = ::fcntl(fd, F_GETFL);
    // Clears one bit of the flags just read, so O_APPEND stays in force for appends.
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

// Every byte or an error; a full disk ends the loop with ENOSPC.
bool WriteEvery(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // One call may store fewer bytes than asked: of 10 bytes it may take 4, and the next round
        // starts at offset 4 with 6 left.
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // A return of 0 sets no errno, and callers build their message from it.
            if (wrote == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace
#endif

FileResult RealFileSystem::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
#if !defined(_WIN32)
    FileResult result;
    // Not truncated by the open: a pipe or device must be refused before anything happens to it.
    FdCloser file{OpenForWriting(path, 0, result)};
    if (file.fd < 0) return result;
    // The old content goes only now, after the checks on the open file have passed.
    if (::ftruncate(file.fd, 0) != 0) return FailureOf(LastError(), "cannot write " + path);
    if (!WriteEvery(file.fd, bytes)) return FailureOf(LastError(), "cannot write " + path);
    // The store renames this file over the last good savegame next; the bytes must
    // be on the device before that, or a power cut could leave an empty savegame.
    if (::fsync(file.fd) != 0) return FailureOf(LastError(), "cannot flush " + path);
    const int fd = file.fd;
    // Gives up ownership before the explicit close. Otherwise the destructor would close the
    // number again, which by then may belong to a file opened by another thread.
    file.fd = -1;
    if (::close(fd) != 0) return FailureOf(LastError(), "cannot close " + path);
    return FileResult::Success();
#else
    FileHandle file(std::fopen(path.c_str(), "wb"));
    if (!file) return FailureOf(LastError(), "cannot write " + path);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        return FailureOf(LastError(), "cannot write " + path);
    }
    // fclose writes out what stdio still buffers, so a full disk may show only here. release()
    // keeps the handle from closing the file twice.
    if (std::fclose(file.release()) != 0) return FailureOf(LastError(), "cannot close " + path);
    return FileResult::Success();
#endif
}

FileResult RealFileSystem::AppendAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
#if !defined(_WIN32)
    FileResult result;
    FdCloser file{OpenForWriting(path, O_APPEND, result)};
    if (file.fd < 0) return result;
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return FailureOf(LastError(), "cannot append to " + path);
    // The length to return to: if a 100-byte file gets 40 of 60 new bytes before the disk fills,
    // it is cut back to 100.
    const off_t before = info.st_size;
    if (!WriteEvery(file.fd, bytes)) {
        // Saved first, because ftruncate may overwrite errno and the log should name the write's
        // error.
        const std::error_code error = LastError();
        // Half a record would glue the next one to it: back to the last whole one.
        if (::ftruncate(file.fd, before) != 0) {
            return FailureOf(error, "cannot append to " + path + " (and could not cut it back)");
        }
        return FailureOf(error, "cannot append to " + path);
    }
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) return FailureOf(LastError(), "cannot close " + path);
    return FileResult::Success();
#else
    FileHandle file(std::fopen(path.c_str(), "ab"));
    if (!file) return FailureOf(LastError(), "cannot append to " + path);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        return FailureOf(LastError(), "cannot append to " + path);
    }
    if (std::fclose(file.release()) != 0) return FailureOf(LastError(), "cannot close " + path);
    return FileResult::Success();
#endif
}

FileResult RealFileSystem::SyncDirectory(const std::string& folder) {
#if !defined(_WIN32)
    // A file name without a folder part lies in the current folder, so an empty folder stands for
    // ".".
    const std::string path = folder.empty() ? "." : folder;
    FdCloser dir{::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0) return FailureOf(LastError(), "cannot open folder " + path);
    if (::fsync(dir.fd) != 0) return FailureOf(LastError(), "cannot sync folder " + path);
    return FileResult::Success();
#else
    (void)folder;
    return FileResult::Success();
#endif
}

FileResult RealFileSystem::Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) return FailureOf(error, "cannot rename " + from + " to " + to);
    return FileResult::Success();
}

FileResult RealFileSystem::Delete(const std::string& path) {
    std::error_code error;
    if (fs::remove(path, error)) return FileResult::Success();
    // fs::remove returns false both for a missing file and for a failure; only a failure sets
    // error.
    if (!error) return FileResult::Failure(FileStatus::NotFound, "cannot delete " + path + ": no such file");
    return FailureOf(error, "cannot delete " + path);
}

FileResult RealFileSystem::CreateDirectories(const std::string& path) {
    // Nothing to create for a path without a folder part; create_directories would report an empty
    // path as an error.
    if (path.empty()) return FileResult::Success();
    std::error_code error;
    fs::create_directories(path, error);
    if (error) return FailureOf(error, "cannot create folder " + path);
    if (!fs::is_directory(path, error)) {
        return FileResult::Failure(FileStatus::IoError, "cannot create folder " + path + ": a file is in the way");
    }
    return FileResult::Success();
}

// previous is initialised before the body replaces the slot, and CurrentShared fills an empty
// slot, so there is a real instance to restore.
ScopedFileSystem::ScopedFileSystem(std::shared_ptr<FileSystem> fileSystem) : previous(FileSystem::CurrentShared()) {
    FileSystem::SetCurrent(std::move(fileSystem));
}

// Nested scopes must end in reverse order; one that outlives its inner scope's restore point would
// otherwise have its choice overwritten.
ScopedFileSystem::~ScopedFileSystem() { FileSystem::SetCurrent(std::move(previous)); }

}  // namespace engine
