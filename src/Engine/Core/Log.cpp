// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

// Downloads report from worker threads, so the sinks are guarded.
struct Sinks {
    std::mutex mutex;
    std::deque<Line> ring;
    std::vector<Capture*> captures;
    bool echo = true;
    std::function<void(const Line&)> file;
};

// Built on first use, so logging during static initialisation works too.
Sinks& State() {
    static Sinks sinks;
    return sinks;
}

// One lock covers the whole call, so the sinks agree on the order of lines. The mutex is not
// recursive: a file sink must not log in turn.
void Write(Level level, std::string_view text) {
    Sinks& s = State();
    std::lock_guard lock(s.mutex);
    Line line{level, std::string(text)};
    if (s.echo) {
        std::fprintf(stderr, "%s %.*s\n", level == Level::Error ? "[error]" : "[info]",
                     static_cast<int>(text.size()), text.data());
    }
    if (s.file) s.file(line);
    for (Capture* c : s.captures)
        c->Add(line);
    // Moved last, since the file sink and the captures read the line first.
    s.ring.push_back(std::move(line));
    if (s.ring.size() > RingCapacity) s.ring.pop_front();
}

bool Contains(const std::vector<Line>& lines, Level level, std::string_view part) {
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) {
        // An empty part is found in any text, so the default argument just asks for a line of this
        // level.
        return l.level == level && l.text.find(part) != std::string::npos;
    });
}

} // namespace

void Info(std::string_view text) {
    Write(Level::Info, text);
}
void Error(std::string_view text) {
    Write(Level::Error, text);
}

std::deque<Line> Recent() {
    std::lock_guard lock(State().mutex);
    return State().ring;
}

void SetFileSink(std::function<void(const Line&)> sink) {
    // Waits for a write in progress, so once this returns the old sink is no longer running and
    // what it uses can be freed.
    std::lock_guard lock(State().mutex);
    State().file = std::move(sink);
}

void SetEchoToStderr(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

Capture::Capture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

Capture::~Capture() {
    // Taken off under the lock, so no write can reach a destroyed capture.
    std::lock_guard lock(State().mutex);
    auto& c = State().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool Capture::HasError(std::string_view containing) const {
    return Contains(m_lines, Level::Error, containing);
}
bool Capture::HasInfo(std::string_view containing) const {
    return Contains(m_lines, Level::Info, containing);
}

} // namespace Engine::Log
