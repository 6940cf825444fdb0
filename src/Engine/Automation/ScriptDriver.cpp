// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Automation/ScriptDriver.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

#include "Engine/Automation/ScriptParser.h"

namespace Engine::Automation {

namespace {

// Fills `text` only on success. Testing for a regular file first turns away folders and missing
// paths, and the size is checked before anything is loaded.
bool ReadScript(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "quillara: cannot read script '" + path + "': not a readable file\n";
        return false;
    }
    const auto size = std::filesystem::file_size(path, ec);
    // The limit is 4 << 20 = 4194304 bytes, and a file of exactly that size is accepted.
    if (ec || size > ScriptDriver::MaxScriptBytes) {
        error = "quillara: cannot read script '" + path + "': " + (ec ? ec.message() : "too large") + "\n";
        return false;
    }
    // Binary mode leaves carriage returns and a byte-order mark in the text; the parser strips
    // both.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        error = "quillara: cannot read script '" + path + "'\n";
        return false;
    }
    text = buffer.str();
    return true;
}

} // namespace

// The error stream is kept by reference and must outlive the driver.
ScriptDriver::ScriptDriver(std::vector<ScriptCommand> commands, AutomationTarget& target,
                           std::string screenshotDir, std::ostream& out, std::ostream& err)
    : m_runner(std::move(commands), target, std::move(screenshotDir), out), m_err(err) {}

std::unique_ptr<ScriptDriver> ScriptDriver::FromText(std::string_view script, AutomationTarget& target,
                                                     std::string screenshotDir, std::string& error) {
    // Commands hold their own strings, so the script text may be released after parsing.
    ParsedScript parsed = ScriptParser::Parse(script);
    if (!parsed.Ok()) {
        error = parsed.Error + "\n";
        return nullptr;
    }
    return std::make_unique<ScriptDriver>(std::move(parsed.Commands), target, std::move(screenshotDir),
                                          std::cout, std::cerr);
}

std::unique_ptr<ScriptDriver> ScriptDriver::FromOptions(const LaunchOptions& options,
                                                        AutomationTarget& target, std::string& error,
                                                        int& exitCodeOnError) {
    error.clear();
    exitCodeOnError = 0;
    // Null with an empty error and code 0 means that no script was asked for. Callers must test
    // the error, not the pointer, to detect a failure.
    if (!options.Script) return nullptr;
    std::string text;
    if (!ReadScript(*options.Script, text, error)) {
        exitCodeOnError = 2;
        return nullptr;
    }
    std::string dir = options.Screenshots.value_or(".");
    // The error code is not examined, so a folder that cannot be created does not stop the script
    // from starting. The folder is made before parsing, hence also for a script with a bad line.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    auto driver = FromText(text, target, dir, error);
    if (!driver) {
        exitCodeOnError = 3;
        return nullptr;
    }
    // A script of the real game waits on downloads and workers that run in real time.
    driver->m_runner.SetRealTimePatience(RealTimePatience);
    return driver;
}

// Once the game has quit, the runner is not stepped again, so its exit code stays as it was.
bool ScriptDriver::BeforeFrame(float deltaTime) {
    if (m_gameQuit) return false;
    const auto state = m_runner.Step(deltaTime);
    // The flag keeps the message to a single line even if the loop calls again after the failure.
    if (state == ScriptRunner::State::Failed && !m_reported) {
        m_reported = true;
        m_err << m_runner.Error() << std::endl;
    }
    return state == ScriptRunner::State::Running;
}

} // namespace Engine::Automation
