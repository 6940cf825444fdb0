// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Platform/InstanceLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using Engine::Platform::InstanceLock;

// A second game on the same folder is refused while the first holds it, and gets it once the
// first is gone; another folder is independent.
TEST(InstanceLock, OneHolderPerDataFolder) {
    // The process id in the folder name keeps two test runs at the same time from meeting on one
    // lock, where one of them would get HeldByAnother instead of Acquired.
    const fs::path base = fs::temp_directory_path() / ("quillara-lock-" + std::to_string(::getpid()));
    fs::create_directories(base / "a");
    fs::create_directories(base / "b");
    std::string error;
    std::unique_ptr<InstanceLock> first, second, other;
    ASSERT_EQ(InstanceLock::Acquire((base / "a").string(), first, error), InstanceLock::Outcome::Acquired)
        << error;
    // Both attempts come from this one process, so the lock has to refuse a second holder inside a
    // process too. A lock owned by the process as a whole, such as a POSIX fcntl record lock,
    // would let this one through.
    EXPECT_EQ(InstanceLock::Acquire((base / "a").string(), second, error),
              InstanceLock::Outcome::HeldByAnother);
    EXPECT_NE(error.find("already running"), std::string::npos) << error;
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(InstanceLock::Acquire((base / "b").string(), other, error), InstanceLock::Outcome::Acquired);
    // Destroying the InstanceLock is what releases the folder; the next Acquire on it depends on
    // this.
    first.reset();
    EXPECT_EQ(InstanceLock::Acquire((base / "a").string(), second, error), InstanceLock::Outcome::Acquired);
    second.reset();
    other.reset();
    fs::remove_all(base);
}

// The file names the holder alone, whatever an earlier holder (or anything else) left in it.
TEST(InstanceLock, TheFileHoldsTheHoldersProcessIdOnly) {
    const fs::path base = fs::temp_directory_path() / ("quillara-lock-pid-" + std::to_string(::getpid()));
    const std::string mine = std::to_string(::getpid()) + "\n";
    // The empty string means no file at all, so Acquire has to create it. The 300 bytes are longer
    // than any process id, so a write that did not cut the file first would leave a tail of x
    // behind the new id.
    for (const std::string& before : {std::string(), std::string("7\n"), std::string(300, 'x')}) {
        SCOPED_TRACE("the file held " + std::to_string(before.size()) + " bytes");
        fs::remove_all(base);
        fs::create_directories(base);
        if (!before.empty()) std::ofstream(base / InstanceLock::FileName, std::ios::binary) << before;
        std::string error;
        std::unique_ptr<InstanceLock> lock;
        ASSERT_EQ(InstanceLock::Acquire(base.string(), lock, error), InstanceLock::Outcome::Acquired)
            << error;
        // The file is read while the lock is still held, as another process would find it.
        std::ifstream in(base / InstanceLock::FileName, std::ios::binary);
        const std::string held{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(held, mine);
    }
    fs::remove_all(base);
}

// Failed is kept apart from HeldByAnother, so a caller can tell an unusable folder from a running
// game; the message has to name the folder.
TEST(InstanceLock, AFolderThatCannotHoldTheFileIsAFailureNotABusyGame) {
    std::string error;
    std::unique_ptr<InstanceLock> lock;
    EXPECT_EQ(InstanceLock::Acquire("/nonexistent/quillara", lock, error), InstanceLock::Outcome::Failed);
    EXPECT_NE(error.find("/nonexistent/quillara"), std::string::npos);
}

} // namespace
