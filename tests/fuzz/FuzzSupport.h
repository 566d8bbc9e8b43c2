#pragma once

// Shared pieces of the fuzz targets: a quiet log, a scratch folder for the files a reader takes
// from disk, and a check that stops the run the way a sanitizer would.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace fuzz {

// Fuzzed inputs make the game log a line per input: only the findings should reach the terminal.
inline void QuietLog() {
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
}

// A property the reader promises did not hold: a finding, as a crash would be.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

#define FUZZ_CHECK(condition)                   \
    do {                                        \
        if (!(condition)) ::fuzz::Fail(#condition); \
    } while (0)

// One folder per process, in memory when the machine has /dev/shm (the game syncs what it saves),
// removed when the process ends.
inline const std::filesystem::path& ScratchDir() {
    static const std::filesystem::path dir = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        auto path = base / ("quenchola-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path, ec);
        std::filesystem::create_directories(path);
        // The exit handler runs after this function's static is gone (it was registered first), so it
        // removes a copy that lives to the end of the process.
        static const std::filesystem::path* const removed = new std::filesystem::path(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(*removed, ignored);
        });
        return path;
    }();
    return dir;
}

// An empty folder of that name under the scratch folder.
inline std::filesystem::path FreshDir(const std::string& name) {
    const auto path = ScratchDir() / name;
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    std::filesystem::create_directories(path);
    return path;
}

// Copies a folder's files. The fuzzer's own timer signal can interrupt a copy under way; that one is
// started again rather than taken for a finding.
inline void CopyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (int attempt = 1;; ++attempt) {
        std::error_code ec;
        std::filesystem::remove_all(to, ec);
        std::filesystem::copy(from, to, std::filesystem::copy_options::none, ec);
        if (!ec) return;
        if (ec != std::errc::interrupted || attempt == 10) throw std::filesystem::filesystem_error("cannot copy", from, to, ec);
    }
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The deepest nesting of arrays and objects in a parsed tree, measured without recursion.
template <class JsonT>
int TreeDepth(const JsonT& root) {
    int deepest = 0;
    std::vector<std::pair<const JsonT*, int>> open{{&root, 0}};
    while (!open.empty()) {
        auto [node, depth] = open.back();
        open.pop_back();
        if (!node->is_structured()) continue;
        if (depth + 1 > deepest) deepest = depth + 1;
        for (const auto& child : *node) open.emplace_back(&child, depth + 1);
    }
    return deepest;
}

}  // namespace fuzz
