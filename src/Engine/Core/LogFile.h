// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The log in a file of the data folder, for bug reports: every line with its local time, written
// as it comes (line-buffered, no sync per line, so it costs the game nothing noticeable). The file
// is rotated when a run starts and when it passes MaxBytes, keeping Kept older files
// (quillara.log.1 is the newest of them). The save store logs the whole JSON text of every record it
// loads or saves after ",info:"; below the debug level the file keeps only what comes before it
// (which record, and the text's length), and any line is cut at LongLine.
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "Engine/Core/Log.h"

namespace Engine::Log {

class LogFile {
  public:
    static constexpr const char* FileName = "quillara.log";
    static constexpr std::size_t MaxBytes = 4u << 20;
    static constexpr int Kept = 3;
    static constexpr std::size_t LongLine = 4096;
    static constexpr const char* RecordMarker = ",info:";

    // Opens (after rotating) the log in folder and becomes the log's file sink; none, with the
    // reason, when the file cannot be opened.
    static std::unique_ptr<LogFile> Open(const std::string& folder, bool debug, std::string& error);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::string& Path() const { return m_path; }
    // One line (called by the log, under its lock).
    void Write(const Line& line);

  private:
    LogFile(std::string path, std::FILE* file, bool debug);
    static void Rotate(const std::string& path);

    std::string m_path;
    std::FILE* m_file;
    bool m_debug;
    std::size_t m_bytes = 0;
};

} // namespace Engine::Log
