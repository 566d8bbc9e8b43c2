/*
 * Wraps another file system and makes chosen calls fail, so that code using files can be run
 * against errors. Each operation first asks Check, which counts the call and picks at most one due
 * fault from the list; without a fault the call goes on to the inner file system unchanged. Faults
 * carry their own countdowns, so the outcome depends on the order of the calls and the order in
 * which faults were added.
 */
#include "engine/FaultInjectingFileSystem.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

const char* OperationName(FaultInjectingFileSystem::Operation operation) {
    using Operation = FaultInjectingFileSystem::Operation;
    switch (operation) {
        case Operation::Exists: return "exists";
        case Operation::Stat: return "stat";
        case Operation::List: return "list";
        case Operation::Read: return "read";
        case Operation::Write: return "write";
        case Operation::Rename: return "rename";
        case Operation::Delete: return "delete";
        case Operation::CreateDirectories: return "create directories";
        case Operation::Append: return "append";
        case Operation::SyncDirectory: return "sync directory";
    }
    return "?";
}

}  // namespace

// In the initializer's expression, inner is the parameter, not the member. A null one selects the
// real file system.
FaultInjectingFileSystem::FaultInjectingFileSystem(std::shared_ptr<FileSystem> inner)
    : inner(inner ? std::move(inner) : FileSystem::Real()) {}

FaultInjectingFileSystem& FaultInjectingFileSystem::Add(Fault fault) {
    faults.push_back(std::move(fault));
    return *this;
}

// n counts from 1: with n = 3, skip is 2, so two calls pass and the third is due. An n of 0 or
// less acts like 1.
FaultInjectingFileSystem& FaultInjectingFileSystem::FailNth(Operation operation, int n) {
    Fault fault;
    fault.operation = operation;
    fault.skip = std::max(0, n - 1);
    return Add(std::move(fault));
}

FaultInjectingFileSystem& FaultInjectingFileSystem::FailMatching(Operation operation, std::string pathPattern) {
    Fault fault;
    fault.operation = operation;
    fault.pathPattern = std::move(pathPattern);
    fault.times = ALWAYS;
    return Add(std::move(fault));
}

// Imitates a write that breaks off: the first keepBytes bytes reach the file and the caller is
// still told that it failed.
FaultInjectingFileSystem& FaultInjectingFileSystem::CutWrite(std::string pathPattern, std::size_t keepBytes, int n) {
    Fault fault;
    fault.operation = Operation::Write;
    fault.pathPattern = std::move(pathPattern);
    fault.skip = std::max(0, n - 1);
    fault.keepBytes = keepBytes;
    return Add(std::move(fault));
}

// For "*.tmp" on "a.tmp.tmp", the star first takes "a" and ".tmp" matches too early; the search
// then returns to the star and lengthens it until the last ".tmp" ends the path. A '*' can also
// run across '/'.
bool FaultInjectingFileSystem::Matches(std::string_view pattern, std::string_view path) {
    // Greedy glob with one backtrack point: the last '*' seen.
    std::size_t p = 0, s = 0;
    std::size_t starAt = std::string_view::npos, starMatch = 0;
    while (s < path.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == path[s])) {
            ++p;
            ++s;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star starts out matching nothing, and the spot is kept for a later retry.
            starAt = p++;
            starMatch = s;
        } else if (starAt != std::string_view::npos) {
            // On a mismatch the last star takes one more character and the pattern resumes right
            // after it. Earlier stars need no retry, as their shortest match leaves the most path
            // for the rest.
            p = starAt + 1;
            s = ++starMatch;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::optional<FaultInjectingFileSystem::Fault> FaultInjectingFileSystem::Check(Operation operation,
                                                                               const std::string& path,
                                                                               const std::string& otherPath) {
    // Counted before any fault is looked at, so failed calls are included. The operation's enum
    // value is the index.
    ++calls[static_cast<std::size_t>(operation)];
    std::optional<Fault> chosen;
    for (Fault& fault : faults) {
        if (fault.operation != operation) continue;
        // A rename is hit when either its source or its target matches; other operations pass no
        // second path.
        if (!Matches(fault.pathPattern, path) && (otherPath.empty() || !Matches(fault.pathPattern, otherPath))) {
            continue;
        }
        // The loop goes on after a fault is chosen so that later ones keep counting down: one with
        // skip 2 is due on the third matching call even if another fault took the first.
        if (fault.skip > 0) {
            --fault.skip;
            continue;
        }
        // A due fault that loses to one added earlier keeps its times and stays due for the next
        // matching call.
        if (fault.times == 0 || chosen) continue;
        chosen = fault;
        if (fault.times != ALWAYS) --fault.times;
    }
    if (chosen) ++injected;
    return chosen;
}

FileResult FaultInjectingFileSystem::Injected(Operation operation, const std::string& path) {
    return FileResult::Failure(FileStatus::IoError,
                               std::string("injected fault: ") + OperationName(operation) + " " + path);
}

bool FaultInjectingFileSystem::Exists(const std::string& path) {
    // There is no error to return here, so an injected fault looks like an absent file. Stat does
    // likewise with an empty optional.
    if (Check(Operation::Exists, path)) return false;
    return inner->Exists(path);
}

std::optional<FileInfo> FaultInjectingFileSystem::Stat(const std::string& path) {
    if (Check(Operation::Stat, path)) return std::nullopt;
    return inner->Stat(path);
}

ListResult FaultInjectingFileSystem::List(const std::string& folder) {
    if (Check(Operation::List, folder)) {
        ListResult result;
        // Assigns only the FileResult base, leaving the list itself at its default.
        static_cast<FileResult&>(result) = Injected(Operation::List, folder);
        return result;
    }
    return inner->List(folder);
}

ReadBytesResult FaultInjectingFileSystem::ReadAllBytes(const std::string& path, std::uint64_t maxBytes) {
    if (Check(Operation::Read, path)) {
        ReadBytesResult result;
        static_cast<FileResult&>(result) = Injected(Operation::Read, path);
        return result;
    }
    return inner->ReadAllBytes(path, maxBytes);
}

FileResult FaultInjectingFileSystem::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::optional<Fault> fault = Check(Operation::Write, path);
    if (!fault) return inner->WriteAllBytes(path, bytes);
    if (fault->keepBytes) {
        // The min is needed because span::first is undefined beyond the span's size. With
        // keepBytes 4 and 10 bytes, 4 are written; a keepBytes of 0 still performs an empty write,
        // unlike a fault without it, which leaves the file alone.
        FileResult partial = inner->WriteAllBytes(path, bytes.first(std::min(*fault->keepBytes, bytes.size())));
        // A genuine failure of the partial write is passed on in place of the injected one.
        if (!partial.Ok()) return partial;
    }
    return Injected(Operation::Write, path);
}

FileResult FaultInjectingFileSystem::AppendAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::optional<Fault> fault = Check(Operation::Append, path);
    if (!fault) return inner->AppendAllBytes(path, bytes);
    // CutWrite makes only Write faults, so a cut append needs a Fault given to Add.
    if (fault->keepBytes) {
        FileResult partial = inner->AppendAllBytes(path, bytes.first(std::min(*fault->keepBytes, bytes.size())));
        if (!partial.Ok()) return partial;
    }
    return Injected(Operation::Append, path);
}

FileResult FaultInjectingFileSystem::SyncDirectory(const std::string& folder) {
    if (Check(Operation::SyncDirectory, folder)) return Injected(Operation::SyncDirectory, folder);
    return inner->SyncDirectory(folder);
}

FileResult FaultInjectingFileSystem::Rename(const std::string& from, const std::string& to) {
    // The fault returns before the inner call, so both paths stay as they were, as after a rename
    // that never took place.
    if (Check(Operation::Rename, from, to)) return Injected(Operation::Rename, from + " -> " + to);
    return inner->Rename(from, to);
}

FileResult FaultInjectingFileSystem::Delete(const std::string& path) {
    if (Check(Operation::Delete, path)) return Injected(Operation::Delete, path);
    return inner->Delete(path);
}

FileResult FaultInjectingFileSystem::CreateDirectories(const std::string& path) {
    if (Check(Operation::CreateDirectories, path)) return Injected(Operation::CreateDirectories, path);
    return inner->CreateDirectories(path);
}

}  // namespace engine
