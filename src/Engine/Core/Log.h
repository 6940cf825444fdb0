// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The developer log: information and error lines, nothing else. Lines go to stderr and to a
// bounded ring that the console overlay shows; tests capture them through a Log::Capture.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Log {

enum class Level { Info, Error };

struct Line {
    Level level;
    std::string text;
};

void Info(std::string_view text);
void Error(std::string_view text);

// The most recent lines, oldest first (at most RingCapacity).
inline constexpr std::size_t RingCapacity = 512;
std::deque<Line> Recent();

// Also hands every line to a file (see LogFile); an empty sink stops it. Called under the log's lock.
void SetFileSink(std::function<void(const Line&)> sink);

// Silences stderr (the ring and captures still get every line); benchmarks use it.
void SetEchoToStderr(bool echo);

// Collects every line written while it lives; captures nest.
class Capture {
  public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& Lines() const { return m_lines; }
    bool HasError(std::string_view containing = {}) const;
    bool HasInfo(std::string_view containing = {}) const;
    void Add(const Line& line) { m_lines.push_back(line); }

  private:
    std::vector<Line> m_lines;
};

} // namespace Engine::Log
