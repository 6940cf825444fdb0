// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Core/LogFile.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

namespace Engine::Log {
namespace fs = std::filesystem;

namespace {

std::string Stamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    char text[40] = "";
    // If the conversion fails, text stays empty and the stamp is only the milliseconds, such as
    // ".042".
    if (localtime_r(&seconds, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    char withMillis[48];
    std::snprintf(withMillis, sizeof withMillis, "%s.%03d", text, static_cast<int>(millis));
    return withMillis;
}

// Cuts at a character boundary of the UTF-8 text.
std::string Cut(const std::string& text, std::size_t limit, std::size_t whole) {
    std::size_t cut = limit;
    // Bytes of the form 10xxxxxx continue a character: one that starts at 4095 and runs past 4096
    // moves the cut back to 4095.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + " (" + std::to_string(whole) +
           " bytes in all; --log-level debug keeps them)";
}

std::string ForTheFile(const std::string& text, bool debug) {
    if (debug) return text;
    const std::size_t record = text.find(LogFile::RecordMarker);
    if (record != std::string::npos) {
        const std::size_t at = record + std::string_view(LogFile::RecordMarker).size();
        // With the marker at 10 and 5000 bytes after it, the cut falls at 16 and the note reports
        // 5000.
        return Cut(text, std::min(at, LogFile::LongLine), text.size() - at);
    }
    return text.size() > LogFile::LongLine ? Cut(text, LogFile::LongLine, text.size()) : text;
}

} // namespace

std::unique_ptr<LogFile> LogFile::Open(const std::string& folder, bool debug, std::string& error) {
    const std::string path = (fs::path(folder) / FileName).string();
    // Something else under the log's name (a folder of the player's, say) is neither rotated
    // away nor written into: the game runs without its log file.
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        error = "cannot write the log file " + path + ": something that is not a file is there";
        return nullptr;
    }
    Rotate(path);
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write the log file " + path;
        return nullptr;
    }
    std::setvbuf(file, nullptr, _IOLBF, 8192);
    std::unique_ptr<LogFile> log(new LogFile(path, file, debug));
    SetFileSink([raw = log.get()](const Line& line) { raw->Write(line); });
    return log;
}

LogFile::LogFile(std::string path, std::FILE* file, bool debug)
    : m_path(std::move(path)), m_file(file), m_debug(debug) {}

LogFile::~LogFile() {
    // Clearing the sink takes the log's lock, so a Write in progress finishes before the file is
    // closed.
    SetFileSink({});
    std::fclose(m_file);
}

// Only the log's own files move: a folder or link under one of the old names stays where it is,
// and the file that would replace it stays too.
void LogFile::Rotate(const std::string& path) {
    auto plainFile = [](const std::string& name) {
        std::error_code ec;
        return fs::is_regular_file(fs::symlink_status(name, ec));
    };
    auto absent = [](const std::string& name) {
        std::error_code ec;
        return !fs::exists(fs::symlink_status(name, ec));
    };
    auto older = [&path](int i) { return i == 0 ? path : path + "." + std::to_string(i); };
    std::error_code ec;
    if (plainFile(older(Kept))) fs::remove(older(Kept), ec);
    for (int i = Kept - 1; i >= 0; --i)
        if (plainFile(older(i)) && absent(older(i + 1))) fs::rename(older(i), older(i + 1), ec);
}

void LogFile::Write(const Line& line) {
    // Checked before writing, so a file may pass MaxBytes by its last line.
    if (m_bytes > MaxBytes) {
        // A long run starts a new file instead of growing one without end.
        std::fclose(m_file);
        Rotate(m_path);
        m_file = std::fopen(m_path.c_str(), "w");
        m_bytes = 0;
        if (!m_file) return;
        std::setvbuf(m_file, nullptr, _IOLBF, 8192);
    }
    if (!m_file) return;
    const std::string text = ForTheFile(line.text, m_debug);
    const int written = std::fprintf(m_file, "%s %s %s\n", Stamp().c_str(),
                                     line.level == Level::Error ? "[error]" : "[info]", text.c_str());
    if (written > 0) m_bytes += static_cast<std::size_t>(written);
}

} // namespace Engine::Log
