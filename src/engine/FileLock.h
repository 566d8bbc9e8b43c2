#pragma once

#include <string>

namespace engine {

// An advisory lock (flock) on one file, held while the object lives; the system drops it when the
// process ends, however it ends. The file is created when missing, never followed through a symbolic
// link, never written.
class FileLock {
public:
    enum class State {
        Held,
        // Another open file holds the lock: another process, or another FileLock of this one.
        Busy,
        // The file could not be created or opened because the folder or file may not be written.
        NotPermitted,
        // The path is a symbolic link or no regular file, or the system failed otherwise.
        Refused,
    };

    // Takes the lock without waiting.
    static FileLock TryLock(const std::string& path);

    FileLock() = default;
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool Held() const { return state == State::Held; }
    State GetState() const { return state; }
    // Why the lock is not held, for the log; empty when it is.
    const std::string& Message() const { return message; }

private:
    void Release();

    int fd = -1;
    State state = State::Refused;
    std::string message = "not taken";
};

}  // namespace engine
