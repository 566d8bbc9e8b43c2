#include "engine/FileLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

FileLock FileLock::TryLock(const std::string& path) {
    FileLock lock;
    // Non-blocking, so a pipe planted at the path cannot hang the open.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    // An existing lock file that may only be read still locks: flock needs no write access.
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        lock.state = error == EACCES || error == EPERM || error == EROFS ? State::NotPermitted : State::Refused;
        lock.message = error == ELOOP ? "it is a symbolic link" : std::strerror(error);
        return lock;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        lock.message = "it is no regular file";
        return lock;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        lock.state = error == EWOULDBLOCK ? State::Busy : State::Refused;
        lock.message = error == EWOULDBLOCK ? "another process holds it" : std::strerror(error);
        return lock;
    }
    lock.fd = fd;
    lock.state = State::Held;
    lock.message.clear();
    return lock;
}

FileLock::FileLock(FileLock&& other) noexcept
    : fd(std::exchange(other.fd, -1)),
      state(std::exchange(other.state, State::Refused)),
      message(std::exchange(other.message, "not taken")) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd = std::exchange(other.fd, -1);
        state = std::exchange(other.state, State::Refused);
        message = std::exchange(other.message, "not taken");
    }
    return *this;
}

FileLock::~FileLock() { Release(); }

void FileLock::Release() {
    // Closing the only descriptor of the open file drops the lock.
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace engine
