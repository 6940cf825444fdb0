// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A throw-away project folder with an Assets/ tree for tests that load through the plain-files
// resource manager.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace FrameworkTest {

// Creates a folder of its own under the system's temporary directory, lets a test fill it through
// Write, and deletes it with the object.
class TempProject {
  public:
    explicit TempProject(const std::string& tag) {
        static int counter = 0;
        // The process id separates test programs running at once and the counter separates objects
        // within one: with process 42, tag "entity" could give "quillara-entity-42-0".
        m_root = std::filesystem::temp_directory_path() /
                 ("quillara-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_root);
    }
    ~TempProject() {
        // With an error code, a failed removal doesn't throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    TempProject(const TempProject&) = delete;
    TempProject& operator=(const TempProject&) = delete;

    void Write(const std::string& address, const std::string& text) const {
        auto path = m_root / address;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    const std::filesystem::path& Root() const { return m_root; }

  private:
    std::filesystem::path m_root;
};

} // namespace FrameworkTest
