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

std::shared_ptr<FileSystem>& CurrentSlot() {
    static std::shared_ptr<FileSystem> current;
    return current;
}

FileStatus StatusOf(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory ? FileStatus::NotFound : FileStatus::IoError;
}

FileResult FailureOf(const std::error_code& error, const std::string& what) {
    return FileResult::Failure(StatusOf(error), what + ": " + error.message());
}

std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes on every path out of a function; fclose's own result is checked where it matters.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

FileResult FileSystem::WriteAllText(const std::string& path, std::string_view text) {
    return WriteAllBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

FileSystem& FileSystem::Current() { return *CurrentShared(); }

std::shared_ptr<FileSystem> FileSystem::CurrentShared() {
    std::shared_ptr<FileSystem>& current = CurrentSlot();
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
    return fs::exists(path, error);
}

std::optional<FileInfo> RealFileSystem::Stat(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status)) return std::nullopt;
    FileInfo info;
    info.isDirectory = fs::is_directory(status);
    if (!info.isDirectory) {
        const std::uintmax_t size = fs::file_size(path, error);
        if (error) return std::nullopt;
        info.size = static_cast<std::uint64_t>(size);
    }
    return info;
}

ListResult RealFileSystem::List(const std::string& folder) {
    ListResult result;
    std::error_code error;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        result.names.push_back(it->path().filename().string());
    }
    if (error) {
        static_cast<FileResult&>(result) = FailureOf(error, "cannot list " + folder);
        result.names.clear();
        return result;
    }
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
    if (size > maxBytes) return tooLarge(std::to_string(size));
    result.bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(size, result.bytes.max_size())));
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
        if (got < sizeof chunk) break;
    }
    if (std::ferror(file.get())) return fail(std::make_error_code(std::errc::io_error));
#endif
    return result;
}

}  // namespace

ReadBytesResult RealFileSystem::ReadAllBytes(const std::string& path, std::uint64_t maxBytes) {
    try {
        return ReadBounded(path, maxBytes);
    } catch (const std::bad_alloc&) {
        // Within a limit raised far above the default, and still more than this device holds.
        return RefusedRead(path, "it does not fit in memory");
    } catch (const std::length_error&) {
        return RefusedRead(path, "it does not fit in memory");
    }
}

FileResult RealFileSystem::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    FileHandle file(std::fopen(path.c_str(), "wb"));
    if (!file) return FailureOf(LastError(), "cannot write " + path);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        return FailureOf(LastError(), "cannot write " + path);
    }
    if (std::fflush(file.get()) != 0) return FailureOf(LastError(), "cannot write " + path);
#if !defined(_WIN32)
    // The store renames this file over the last good savegame next; the bytes must
    // be on the device before that, or a power cut could leave an empty savegame.
    if (::fsync(::fileno(file.get())) != 0) return FailureOf(LastError(), "cannot flush " + path);
#endif
    if (std::fclose(file.release()) != 0) return FailureOf(LastError(), "cannot close " + path);
    return FileResult::Success();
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
    if (!error) return FileResult::Failure(FileStatus::NotFound, "cannot delete " + path + ": no such file");
    return FailureOf(error, "cannot delete " + path);
}

FileResult RealFileSystem::CreateDirectories(const std::string& path) {
    if (path.empty()) return FileResult::Success();
    std::error_code error;
    fs::create_directories(path, error);
    if (error) return FailureOf(error, "cannot create folder " + path);
    if (!fs::is_directory(path, error)) {
        return FileResult::Failure(FileStatus::IoError, "cannot create folder " + path + ": a file is in the way");
    }
    return FileResult::Success();
}

ScopedFileSystem::ScopedFileSystem(std::shared_ptr<FileSystem> fileSystem) : previous(FileSystem::CurrentShared()) {
    FileSystem::SetCurrent(std::move(fileSystem));
}

ScopedFileSystem::~ScopedFileSystem() { FileSystem::SetCurrent(std::move(previous)); }

}  // namespace engine
