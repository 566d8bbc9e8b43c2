#include "engine/FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#if !defined(_WIN32)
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

ReadBytesResult RealFileSystem::ReadAllBytes(const std::string& path) {
    ReadBytesResult result;
    auto fail = [&](const std::error_code& error) {
        static_cast<FileResult&>(result) = FailureOf(error, "cannot read " + path);
        result.bytes.clear();
        return std::move(result);
    };
    std::error_code error;
    if (fs::is_directory(path, error)) return fail(std::make_error_code(std::errc::is_a_directory));
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file) return fail(LastError());
    std::uint8_t chunk[16 * 1024];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        result.bytes.insert(result.bytes.end(), chunk, chunk + got);
        if (got < sizeof chunk) break;
    }
    if (std::ferror(file.get())) return fail(std::make_error_code(std::errc::io_error));
    return result;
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
