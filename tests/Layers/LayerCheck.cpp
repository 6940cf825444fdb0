// SPDX-License-Identifier: GPL-3.0-or-later
// Reads every include line below src/ and fails when one breaks the house's layers:
//   - Engine includes nothing of Common or Game, and Common nothing of Game;
//   - the game model (the folders listed in ModelFolders) includes no view folder of the game,
//     no SDL-backed engine folder and no SDL or operating-system header;
//   - no two folders reach each other, directly or through others.
// Every offending include is printed as "file:line: reason", so the fix starts at the right line.
// With --list it also prints every folder cycle (tolerated ones included) and everything the
// model includes, grouped by folder.
//
// Usage: layer_check SRC_DIR [--list]
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder is the unit of layering: each direct child of Engine, Game/Game and Game, and Common's
// Utils. The folders below are nested in another one but form a layer of their own.
const std::vector<std::string> NestedFolders = {
    "Common/Utils/Runtime/Extension/Resource", // the resource managers sit on the engine framework
    "Game/Game/Game/Sweep",                    // the sweep board is model, its parent is the house view
};

// The game model: every rule of play and the save. It builds and runs without a display.
const std::set<std::string> ModelFolders = {
    "Game/Game/Base",         "Game/Game/DataCenter", "Game/Game/Event",
    "Game/Game/GameFunction", "Game/Game/Game/Sweep", "Game/Game/House",
};

// The engine folders that need no display; the model may use these and Common/Utils only.
const std::set<std::string> DisplayFreeFolders = {
    "Engine/Assets", "Engine/Core",    "Engine/Event", "Engine/Json",
    "Engine/Scene",  "Engine/Storage", "Common/Utils",
};

// Folder edges that close a cycle known today; a cycle through any other edge fails. The list
// shrinks to empty and must not grow.
const std::set<std::pair<std::string, std::string>> ToleratedEdges = {
    // The model: event arguments carry the game functions' records while the functions fire
    // the events, and the collection function holds the sweep board that draws colonies.
    {"Game/Game/Event", "Game/Game/GameFunction"},
    {"Game/Game/GameFunction", "Game/Game/Game/Sweep"},
};

struct Include {
    std::string file; // relative to SRC_DIR
    int line = 0;
    std::string text; // as written between the quotes or brackets
};

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

bool IsBelow(const std::string& path, const std::string& folder) {
    return StartsWith(path, folder + "/");
}

// The folder (unit of layering) of a path relative to SRC_DIR; empty for files outside any.
std::string FolderOf(const std::string& path) {
    for (const std::string& nested : NestedFolders)
        if (IsBelow(path, nested)) return nested;
    for (const char* root : {"Game/Game", "Engine", "Game"}) {
        const std::string prefix = std::string(root) + "/";
        if (!StartsWith(path, prefix)) continue;
        const std::string rest = path.substr(prefix.size());
        const auto slash = rest.find('/');
        if (slash == std::string::npos) return "";
        const std::string folder = prefix + rest.substr(0, slash);
        if (folder == "Game/Game") continue;
        return folder;
    }
    if (IsBelow(path, "Common/Utils")) return "Common/Utils";
    return "";
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp";
}

// SDL and operating-system headers: the model must build where neither exists.
bool IsPlatformHeader(const std::string& name) {
    static const std::regex platform(
        R"(^(SDL.*|SDL2/.*|unistd\.h|fcntl\.h|windows\.h|sys/.*|android/.*|jni\.h)$)");
    return std::regex_match(name, platform);
}

std::vector<Include> ReadIncludes(const fs::path& src, const fs::path& file) {
    static const std::regex line(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    int number = 0;
    const std::string rel = fs::relative(file, src).generic_string();
    while (std::getline(in, text)) {
        ++number;
        std::smatch m;
        if (!std::regex_search(text, m, line)) continue;
        found.push_back({rel, number, (m[1] == "<" ? "<" : "") + m[2].str()});
    }
    return found;
}

// The included file relative to SRC_DIR, tried as the build's include paths do (src, src/Game,
// then beside the including file); empty when it is not ours.
std::string Resolve(const fs::path& src, const Include& inc) {
    if (inc.text.empty() || inc.text[0] == '<') return "";
    const fs::path from = src / inc.file;
    for (const fs::path& base : {src, src / "Game", from.parent_path()}) {
        const fs::path candidate = base / inc.text;
        if (fs::exists(candidate)) return fs::relative(fs::weakly_canonical(candidate), src).generic_string();
    }
    return "";
}

std::string Place(const Include& inc) {
    return "src/" + inc.file + ":" + std::to_string(inc.line);
}

// Why this include breaks a layer rule, or empty when it does not.
std::string Violation(const std::string& from, const std::string& to, const Include& inc) {
    const bool engine = StartsWith(from, "Engine/");
    const bool common = StartsWith(from, "Common/");
    if (engine && (StartsWith(to, "Common/") || StartsWith(to, "Game/"))) return "the engine includes " + to;
    if (common && StartsWith(to, "Game/")) return "Common includes the game (" + to + ")";
    if (!ModelFolders.count(from)) return "";
    if (inc.text[0] == '<') {
        const std::string name = inc.text.substr(1);
        return IsPlatformHeader(name) ? "the model includes the platform header <" + name + ">" : "";
    }
    if (to.empty() || ModelFolders.count(to) || DisplayFreeFolders.count(to)) return "";
    if (StartsWith(to, "Game/")) return "the model includes the view folder " + to;
    return "the model includes " + to + ", which needs a display";
}

struct Graph {
    // from folder -> to folder -> the first include that makes the edge
    std::map<std::string, std::map<std::string, Include>> edges;
};

// Strongly connected components with more than one folder: the cycles (Tarjan's algorithm).
std::vector<std::vector<std::string>> Cycles(const Graph& g, bool skipTolerated) {
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> result;
    int next = 0;
    std::set<std::string> nodes;
    for (const auto& [from, tos] : g.edges) {
        nodes.insert(from);
        for (const auto& [to, inc] : tos)
            nodes.insert(to);
    }
    auto visit = [&](auto&& self, const std::string& v) -> void {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        const auto it = g.edges.find(v);
        if (it != g.edges.end())
            for (const auto& [w, inc] : it->second) {
                if (skipTolerated && ToleratedEdges.count({v, w})) continue;
                if (!index.count(w)) {
                    self(self, w);
                    low[v] = std::min(low[v], low[w]);
                } else if (onStack.count(w)) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
        if (low[v] != index[v]) return;
        std::vector<std::string> component;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            component.push_back(w);
        } while (w != v);
        if (component.size() > 1) {
            std::sort(component.begin(), component.end());
            result.push_back(component);
        }
    };
    for (const std::string& v : nodes)
        if (!index.count(v)) visit(visit, v);
    std::sort(result.begin(), result.end());
    return result;
}

void PrintCycle(const Graph& g, const std::vector<std::string>& cycle, bool skipTolerated) {
    const std::set<std::string> members(cycle.begin(), cycle.end());
    for (const std::string& from : cycle)
        for (const auto& [to, inc] : g.edges.at(from)) {
            if (!members.count(to)) continue;
            const bool tolerated = ToleratedEdges.count({from, to}) > 0;
            if (skipTolerated && tolerated) continue;
            std::cout << "  " << Place(inc) << ": " << from << " -> " << to << " (" << inc.text << ")"
                      << (tolerated ? " [tolerated]" : "") << "\n";
        }
}

void ListModelIncludes(const std::vector<std::pair<std::string, Include>>& modelIncludes) {
    std::map<std::string, std::map<std::string, int>> byFolder;
    for (const auto& [to, inc] : modelIncludes)
        ++byFolder[to.empty() ? "(outside src)" : to]
                  [to.empty() ? inc.text + (inc.text[0] == '<' ? ">" : "") : to];
    std::cout << "Folders the model includes (includes counted):\n";
    for (const auto& [folder, names] : byFolder) {
        int count = 0;
        for (const auto& [name, n] : names)
            count += n;
        std::cout << "  " << folder << ": " << count << "\n";
        if (folder == "(outside src)")
            for (const auto& [name, n] : names)
                std::cout << "    " << name << " x" << n << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: layer_check SRC_DIR [--list]\n";
        return 2;
    }
    const fs::path src = fs::canonical(argv[1]);
    const bool list = argc > 2 && std::string(argv[2]) == "--list";

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src))
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    Graph graph;
    std::vector<std::pair<std::string, Include>> modelIncludes;
    int failures = 0;
    for (const fs::path& file : files) {
        const std::string from = FolderOf(fs::relative(file, src).generic_string());
        if (from.empty()) continue;
        for (const Include& inc : ReadIncludes(src, file)) {
            const std::string target = Resolve(src, inc);
            const std::string to = target.empty() ? "" : FolderOf(target);
            if (ModelFolders.count(from) && to != from) modelIncludes.push_back({to, inc});
            const std::string why = Violation(from, to, inc);
            if (!why.empty()) {
                std::cout << Place(inc) << ": " << why << " (#include " << inc.text
                          << (inc.text[0] == '<' ? ">" : "") << ")\n";
                ++failures;
            }
            if (!to.empty() && to != from) graph.edges[from].emplace(to, inc);
        }
    }

    const auto cycles = Cycles(graph, true);
    for (const auto& cycle : cycles) {
        std::cout << "Folder cycle:";
        for (const auto& f : cycle)
            std::cout << " " << f;
        std::cout << "\n";
        PrintCycle(graph, cycle, true);
        ++failures;
    }

    if (list) {
        std::cout << "\nEvery folder cycle, tolerated edges included:\n";
        const auto all = Cycles(graph, false);
        if (all.empty()) std::cout << "  none\n";
        for (const auto& cycle : all) {
            std::cout << " ";
            for (const auto& f : cycle)
                std::cout << " " << f;
            std::cout << "\n";
            PrintCycle(graph, cycle, false);
        }
        std::cout << "\n";
        ListModelIncludes(modelIncludes);
    }

    std::cout << (failures ? std::to_string(failures) + " layer problem(s)\n" : "Layers hold.\n");
    return failures ? 1 : 0;
}
