// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Platform/InstanceLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace Engine::Platform {

InstanceLock::Outcome InstanceLock::Acquire(const std::string& dataFolder,
                                            std::unique_ptr<InstanceLock>& lock, std::string& error) {
    const std::string path = (std::filesystem::path(dataFolder) / FileName).string();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return Outcome::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            error = "the game is already running with the data folder " + dataFolder;
            return Outcome::HeldByAnother;
        }
        error = "cannot lock " + path + ": " + std::strerror(why);
        return Outcome::Failed;
    }
    // The holder's process id, for whoever looks at the file; the lock itself is what counts.
    // Written over the last holder's and then cut to length: emptying the file first would free
    // its block, and where the disk is told of freed blocks that waits for the disk.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size())) {
        [[maybe_unused]] int cut = ::ftruncate(fd, static_cast<off_t>(pid.size()));
    }
    lock.reset(new InstanceLock(fd));
    return Outcome::Acquired;
}

InstanceLock::~InstanceLock() {
    ::close(m_fd);
}

} // namespace Engine::Platform
