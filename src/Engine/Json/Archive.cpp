// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Json/Archive.h"

#include <cxxabi.h>

#include <cstdlib>

#include "Engine/Core/Log.h"

namespace Engine::Json {

namespace Detail {

// __cxa_demangle returns a malloc'ed buffer, so it is released with free, which also accepts the
// null left by a failure. In that case the raw type name is used instead.
std::string DottedName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

} // namespace Detail

// Later failures are ignored, so the reason stays that of the innermost cause while the callers
// unwind.
void Archive::Fail(std::string reason) {
    if (m_failed) return;
    m_failed = true;
    m_reason = std::move(reason);
}

std::string Archive::Error() const {
    if (!m_failed) return {};
    return "$" + m_path + ": " + m_reason;
}

bool Archive::Reject(std::string reason) {
    Fail(std::move(reason));
    return false;
}

// The kind's number indexes this table, so its entries must stay in the order of Document::Kind,
// one for each.
bool Archive::Mismatch(NodeId n, std::string_view expected) {
    static const char* const names[] = {"null",     "true/false", "a number", "a number",
                                        "a number", "text",       "a list",   "an object"};
    return Reject("expected " + std::string(expected) + ", found " +
                  names[static_cast<int>(m_doc->KindOf(n))]);
}

// Called while a failed read unwinds, innermost member first, hence the insertion at the front: a
// failure in b inside a gives ".b", then ".a.b".
void Archive::AddPath(std::string_view member) {
    m_path.insert(0, "." + std::string(member));
}

bool Archive::AddKey(std::string_view key) {
    m_path.insert(0, "." + std::string(key));
    return false;
}

// Must run before the caller pops the element's step, since m_where supplies its path and index.
// Clearing the failure lets the read go on: Member does nothing while m_failed is set.
void Archive::Skip() {
    std::string path = "$";
    for (const Step& step : m_where)
        path += step.IsIndex ? "[" + std::to_string(step.Index) + "]" : "." + std::string(step.Name);
    // m_path holds only the part below the element, so it is empty when the element itself did not
    // fit. This uses path before the next line moves it away.
    std::string reason = m_path.empty() ? m_reason : path + m_path + ": " + m_reason;
    m_skipped.push_back({std::move(path), std::move(reason)});
    m_failed = false;
    m_reason.clear();
    m_path.clear();
}

bool Archive::ReadNumber(NodeId n, double& x) {
    switch (m_doc->KindOf(n)) {
    case Document::Kind::Int:
        x = static_cast<double>(m_doc->IntOf(n));
        return true;
    case Document::Kind::Uint:
        x = static_cast<double>(m_doc->UintOf(n));
        return true;
    case Document::Kind::Float:
        x = m_doc->FloatOf(n);
        return true;
    default:
        return Mismatch(n, "a number");
    }
}

// Accepts an optional minus and 1 to 18 digits; empty text, a lone "-" and "+5" are refused, and
// out is then untouched. "-42" accumulates 4, then 42, and is negated at the end.
bool Archive::ParseDecimal(std::string_view text, std::int64_t& out) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == text.size() || text.size() - i > 18) return false; // 18 digits always fit
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = negative ? -value : value;
    return true;
}

bool Archive::CheckTypeTag(NodeId object, bool tagAllowed) {
    const Document& d = *m_doc;
    NodeId first = d.FirstChild(object);
    // End(c) jumps over everything nested in c, so only the object's own members are checked. A
    // second "$type" is refused even when the first was allowed.
    for (NodeId c = first; c < d.End(object); c = d.End(c)) {
        if (d.Key(c) != "$type") continue;
        if (c == first && tagAllowed) continue;
        return Reject(c == first ? "$type where no other class is allowed" : "$type not first");
    }
    return true;
}

// The write is not stopped: the returned name goes into the record as its "$type".
std::string Archive::UnlistedType(const std::type_info& type) {
    std::string name = Detail::DottedName(type);
    Log::Error("Saving an object of class " + name +
               " that its member does not list; it cannot be read back");
    return name;
}

} // namespace Engine::Json
