// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Json/Document.h"

#include <exception>
#include <limits>

#include <nlohmann/json.hpp>

namespace Engine::Json {

// Receives nlohmann's SAX events and appends nodes; returning false stops the parser at once.
class DocumentBuilder {
  public:
    using json = nlohmann::json;
    using number_integer_t = json::number_integer_t;
    using number_unsigned_t = json::number_unsigned_t;
    using number_float_t = json::number_float_t;
    using string_t = json::string_t;
    using binary_t = json::binary_t;

    DocumentBuilder(Document& doc, unsigned maxDepth) : m_doc(doc), m_maxDepth(maxDepth) {}

    bool null() { return Leaf(Document::Kind::Null) != Document::None; }
    bool boolean(bool v) {
        auto n = Leaf(Document::Kind::Bool);
        if (n == Document::None) return false;
        m_doc.m_nodes[n].b = v;
        return true;
    }
    bool number_integer(number_integer_t v) {
        auto n = Leaf(Document::Kind::Int);
        if (n == Document::None) return false;
        m_doc.m_nodes[n].i = v;
        return true;
    }
    // The parser reports non-negative integers here and negative ones in number_integer. Those
    // that fit a signed 64-bit value are folded into Int, so 5 becomes Int and Uint is left for
    // 9223372036854775808 and above.
    bool number_unsigned(number_unsigned_t v) {
        if (v <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max())) {
            return number_integer(static_cast<number_integer_t>(v));
        }
        auto n = Leaf(Document::Kind::Uint);
        if (n == Document::None) return false;
        m_doc.m_nodes[n].u = v;
        return true;
    }
    bool number_float(number_float_t v, const string_t&) {
        auto n = Leaf(Document::Kind::Float);
        if (n == Document::None) return false;
        m_doc.m_nodes[n].d = v;
        return true;
    }
    bool string(string_t& v) {
        auto n = Leaf(Document::Kind::String);
        if (n == Document::None) return false;
        // This reference stays valid across Store, which grows the arena and not the node list.
        auto& node = m_doc.m_nodes[n];
        node.strOff = Store(v);
        node.strLen = static_cast<std::uint32_t>(v.size());
        return true;
    }
    // Needed by the SAX interface; JSON text has no binary values.
    bool binary(binary_t&) { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) { return Open(Document::Kind::Object); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Document::Kind::Array); }
    bool end_array() { return Close(); }
    // The key is held until the next Leaf call, which attaches it to the member's value, be it a
    // plain value or a container.
    bool key(string_t& k) {
        m_keyOff = Store(k);
        m_keyLen = static_cast<std::uint32_t>(k.size());
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) {
        return Fail(ex.what());
    }

    const std::string& Error() const { return m_error; }

  private:
    // Keeps the first reason and returns false, so a handler can stop the parser with a single
    // return.
    bool Fail(std::string why) {
        if (m_error.empty()) m_error = std::move(why);
        return false;
    }

    // Text is referred to by offset and length because the arena may move as it grows; the limit
    // keeps each offset within 32 bits.
    std::uint32_t Store(const std::string& s) {
        if (m_doc.m_arena.size() + s.size() > std::numeric_limits<std::uint32_t>::max()) {
            Fail("text too large");
            return 0;
        }
        auto off = static_cast<std::uint32_t>(m_doc.m_arena.size());
        m_doc.m_arena += s;
        return off;
    }

    // Appends a node in reading order, so a container is directly followed by its contents. For
    // {"a":[1,2]} the object is 0, the array 1 and the numbers 2 and 3. The size limit keeps every
    // id and end below None, which marks failure.
    Document::NodeId Leaf(Document::Kind kind) {
        if (m_doc.m_nodes.size() >= Document::None - 1) {
            Fail("text too large");
            return Document::None;
        }
        auto id = static_cast<Document::NodeId>(m_doc.m_nodes.size());
        auto& node = m_doc.m_nodes.emplace_back();
        node.kind = kind;
        // Right for a plain value; a container gets its real end in Close.
        node.end = id + 1;
        if (!m_open.empty()) {
            // Looked up by index after emplace_back, which may have moved the nodes. The count
            // covers direct children only.
            auto& parent = m_doc.m_nodes[m_open.back()];
            ++parent.count;
            if (parent.kind == Document::Kind::Object) {
                node.keyOff = m_keyOff;
                node.keyLen = m_keyLen;
            }
        }
        return id;
    }

    // The depth is checked before the node is added: with a limit of 2, [[1]] passes and a third
    // open bracket fails. Leaf runs before the push so that the container is counted in its
    // parent, not in itself.
    bool Open(Document::Kind kind) {
        if (m_open.size() >= m_maxDepth) return Fail("nesting deeper than " + std::to_string(m_maxDepth));
        auto n = Leaf(kind);
        if (n == Document::None) return false;
        m_open.push_back(n);
        return true;
    }

    // The end becomes the index after the last nested node, which lets a reader step over the
    // whole container at once. In {"a":[1,2]} both the array and the object end at 4.
    bool Close() {
        auto n = m_open.back();
        m_open.pop_back();
        m_doc.m_nodes[n].end = static_cast<Document::NodeId>(m_doc.m_nodes.size());
        return true;
    }

    Document& m_doc;
    unsigned m_maxDepth;
    std::vector<Document::NodeId> m_open;
    std::uint32_t m_keyOff = 0, m_keyLen = 0;
    std::string m_error;
};

// Replaces any earlier content. On failure the node list is left empty and *error is set if given;
// on success *error is not touched.
bool Document::Parse(std::string_view text, std::string* error, unsigned maxDepth) {
    m_nodes.clear();
    m_arena.clear();
    // Estimates from the text length that only save reallocations; both buffers still grow when
    // needed.
    m_nodes.reserve(text.size() / 8 + 1);
    m_arena.reserve(text.size() / 2 + 1);
    DocumentBuilder builder(*this, maxDepth);
    bool ok = false;
    try {
        // Syntax errors arrive through parse_error and a false result; the catch is for exceptions
        // such as a failed allocation.
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& ex) {
        if (error) *error = ex.what();
        m_nodes.clear();
        return false;
    }
    if (!ok || m_nodes.empty()) {
        if (error) *error = builder.Error().empty() ? "not JSON" : builder.Error();
        m_nodes.clear();
        return false;
    }
    return true;
}

// The scan does not stop at a match, so the last of several equal keys wins: {"a":1,"a":2} yields
// the node of 2. An empty object ends at object + 1, so the loop is not entered and None is
// returned.
Document::NodeId Document::FindMember(NodeId object, std::string_view name) const {
    NodeId found = None;
    for (NodeId c = object + 1; c < m_nodes[object].end; c = m_nodes[c].end) {
        if (Key(c) == name) found = c;
    }
    return found;
}

} // namespace Engine::Json
