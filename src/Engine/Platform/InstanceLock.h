// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game per data folder: an advisory lock on "<folder>/quillara.lock", held for the whole run.
// A second game on the same folder would otherwise let whichever saves last silently win. The
// kernel drops the lock when the process ends, however it ends, so a crash leaves nothing stale.
#include <memory>
#include <string>

namespace Engine::Platform {

class InstanceLock {
  public:
    static constexpr const char* FileName = "quillara.lock";

    enum class Outcome { Acquired, HeldByAnother, Failed };

    // Outcome::Acquired with the lock in `lock`; otherwise the reason in `error`.
    static Outcome Acquire(const std::string& dataFolder, std::unique_ptr<InstanceLock>& lock,
                           std::string& error);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

  private:
    explicit InstanceLock(int fd) : m_fd(fd) {}
    int m_fd;
};

} // namespace Engine::Platform
