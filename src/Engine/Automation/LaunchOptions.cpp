// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Automation/LaunchOptions.h"

#include <charconv>

namespace Engine::Automation {

namespace {

// Accepts decimal digits alone. A sign or a leading blank fails at once, "12x" fails because
// parsing stops before the end, and 2^64 fails as out of range.
bool ParseSeed(std::string_view text, std::uint64_t& out) {
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 10);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Stores the value of one option that takes a value; false with an error otherwise.
bool Apply(LaunchOptions& o, std::string_view name, std::string_view value, std::string& error) {
    // Refuses "--script=" and an empty following argument alike, so a text option that is set is
    // never empty.
    if (value.empty()) {
        error = "option " + std::string(name) + " needs a non-empty value";
        return false;
    }
    // Values are copied into owned strings, as the views point into the caller's arguments. A
    // repeated option overwrites the earlier one: "--seed 1 --seed 2" leaves 2.
    if (name == "--data-dir")
        o.DataDir = std::string(value);
    else if (name == "--script")
        o.Script = std::string(value);
    else if (name == "--screenshots")
        o.Screenshots = std::string(value);
    else if (name == "--draw-log")
        o.DrawLog = std::string(value);
    else if (name == "--play-mode")
        o.PlayMode = std::string(value);
    else if (name == "--asset-host")
        o.AssetHost = std::string(value);
    else if (name == "--project-dir")
        o.ProjectDir = std::string(value);
    else if (name == "--resource-manager") {
        if (value != "editor" && value != "package") {
            error = "--resource-manager takes editor or package";
            return false;
        }
        o.ResourceManager = std::string(value);
    } else if (name == "--log-level") {
        if (value != "info" && value != "debug") {
            error = "--log-level takes info or debug";
            return false;
        }
        o.DebugLog = value == "debug";
    } else if (name == "--seed") {
        // Parsed into a local, because "12x" stores 12 before it is refused.
        std::uint64_t seed = 0;
        if (!ParseSeed(value, seed)) {
            error = "--seed expects a non-negative integer, got '" + std::string(value) + "'";
            return false;
        }
        o.Seed = seed;
    }
    // A name without a branch above also ends here as success, so an option added to TakesValue
    // needs its branch in this function too.
    return true;
}

bool TakesValue(std::string_view name) {
    return name == "--data-dir" || name == "--seed" || name == "--script" || name == "--screenshots" ||
           name == "--draw-log" || name == "--play-mode" || name == "--asset-host" ||
           name == "--project-dir" || name == "--resource-manager" || name == "--log-level";
}

} // namespace

// Reads from left to right and stops at the first error; options read before it stay set in the
// result.
ParseResult ParseCommandLine(const std::vector<std::string_view>& args) {
    ParseResult r;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Flags must match the whole argument. "--headless=1" falls through to the split below and
        // is refused as unknown, since the flag takes no value.
        if (arg == "--headless") {
            r.Options.Headless = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            r.Options.Help = true;
            continue;
        }
        if (arg == "--version") {
            r.Options.Version = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> value;
        // Splits at the first equals sign only, so "--asset-host=a=b" yields the value "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (!TakesValue(name)) {
            r.Error = "unknown argument '" + std::string(arg) + "'";
            return r;
        }
        // An absent value differs from an empty one: "--seed" takes the next argument, while
        // "--seed=" goes to Apply with empty text and fails there.
        if (!value) {
            if (i + 1 >= args.size()) {
                r.Error = "option " + std::string(name) + " needs a value";
                return r;
            }
            // Advancing the index here keeps the loop from reading the value as an option of its
            // own.
            value = args[++i];
        }
        if (!Apply(r.Options, name, *value, r.Error)) return r;
    }
    return r;
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i)
        if (argv[i]) args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

std::string_view Usage() {
    return "usage: quillara [--data-dir DIR] [--seed N] [--headless] [--script FILE] [--screenshots DIR]\n"
           "                [--play-mode offline|host|web|editor] [--asset-host URL] [--project-dir DIR]\n"
           "                [--resource-manager package|editor] [--draw-log FILE]\n"
           "                [--log-level info|debug] [--help] [--version]\n";
}

} // namespace Engine::Automation
