// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Automation/Selector.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace Engine::Automation {

namespace {

// Returns false so that a parser can report and leave in one statement; a null error drops the
// message.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

bool ParseSegment(std::string_view text, Selector::Segment& seg, std::string* error) {
    using Kind = Selector::Segment::Kind;
    if (text.empty()) return Fail(error, "an empty name between '/'");
    if (text == "**") {
        seg.kind = Kind::AnyDepth;
        return true;
    }
    if (text == "*") {
        seg.kind = Kind::AnyOne;
        return true;
    }
    seg.kind = Kind::Name;
    // Brackets are allowed only as a closing index, so "Row[1]a" is refused and not taken as a
    // name.
    if (text.back() != ']') {
        if (text.find_first_of("[]") != std::string_view::npos)
            return Fail(error, "a name with an index like Name[0], got '" + std::string(text) + "'");
        seg.name = std::string(text);
        return true;
    }
    std::size_t open = text.rfind('[');
    // For "Row[12]" this takes "12]" and the next line drops the bracket; "Row[]" ends up empty
    // and is refused below.
    std::string_view digits = open == std::string_view::npos ? std::string_view() : text.substr(open + 1);
    digits.remove_suffix(digits.empty() ? 0 : 1);
    // Six digits at most keep the index within 999999, so stoi below cannot overflow. A bracket at
    // position 0 has no name before it.
    if (open == std::string_view::npos || open == 0 || digits.empty() || digits.size() > 6 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return Fail(error, "a name with an index like Name[0], got '" + std::string(text) + "'");
    seg.name = std::string(text.substr(0, open));
    seg.index = std::stoi(std::string(digits));
    if (seg.name == "*") seg.kind = Kind::AnyOne;
    return true;
}

} // namespace

std::optional<Selector> Selector::Parse(std::string_view path, std::string* error) {
    Selector s;
    s.m_text = std::string(path);
    if (path.empty()) {
        Fail(error, "an empty selector");
        return std::nullopt;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        Segment seg;
        // On the last segment slash is npos and substr stops at the end of the path. A leading,
        // trailing or doubled '/' yields an empty segment, which fails the whole parse.
        if (!ParseSegment(path.substr(start, slash - start), seg, error)) return std::nullopt;
        // Two "**" in a row mean the same as one and only multiply the search.
        if (!(seg.kind == Segment::Kind::AnyDepth && !s.m_segments.empty() &&
              s.m_segments.back().kind == Segment::Kind::AnyDepth))
            s.m_segments.push_back(std::move(seg));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return s;
}

// Matches the segments from i on against one level of the tree and recurses into the children;
// parent is null at the roots.
void Selector::Collect(std::size_t i, const ViewNode* parent, const std::vector<ViewNode>& siblings,
                       std::vector<const ViewNode*>& out, std::vector<UnmadeRow>* unmade) const {
    const Segment& seg = m_segments[i];
    const bool last = i + 1 == m_segments.size();
    if (seg.kind == Segment::Kind::AnyDepth) {
        // A closing "**" takes every node at this level and below.
        if (last) {
            for (const ViewNode& n : siblings) {
                out.push_back(&n);
                Collect(i, &n, n.Children, out, unmade);
            }
            return;
        }
        Collect(i + 1, parent, siblings, out, unmade); // no level taken
        for (const ViewNode& n : siblings)
            Collect(i, &n, n.Children, out, unmade);
        return;
    }
    // "Name[N]" counts same-name siblings; "*[N]" counts every shown sibling; a row of a long list
    // is at its own row.
    std::unordered_map<std::string_view, long long> seen;
    long long overall = 0;
    bool rowNamed = false, found = false;
    for (const ViewNode& n : siblings) {
        // Counted before any filter, so among A, B, A the path "A[1]" means the third node and
        // "*[1]" means B.
        long long place = seg.kind == Segment::Kind::Name ? seen[n.Name]++ : overall++;
        // With only rows 40 to 45 made, "Row[41]" must find the second node, whose count would be
        // 1.
        if (n.Place) place = *n.Place;
        if (seg.kind == Segment::Kind::Name && n.Name != seg.name) continue;
        rowNamed = rowNamed || n.Place.has_value();
        if (seg.index && *seg.index != place) continue;
        found = true;
        if (last)
            out.push_back(&n);
        else
            Collect(i + 1, &n, n.Children, out, unmade);
    }
    // Reported only if a sibling fitting the name is a list row and the index is within the list:
    // of 100 rows, Row[120] is simply absent.
    if (unmade && !found && rowNamed && seg.index && parent &&
        static_cast<std::size_t>(*seg.index) < parent->VirtualRows)
        unmade->push_back({parent->Id, static_cast<std::size_t>(*seg.index)});
}

std::vector<const ViewNode*> Selector::Match(const ViewForest& forest, std::vector<UnmadeRow>* unmade) const {
    std::vector<const ViewNode*> found;
    if (m_segments.empty()) return found;
    Collect(0, nullptr, forest, found, unmade);
    std::vector<const ViewNode*> unique;
    std::unordered_set<const ViewNode*> kept;
    for (const ViewNode* n : found)
        if (kept.insert(n).second) unique.push_back(n);
    return unique;
}

} // namespace Engine::Automation
