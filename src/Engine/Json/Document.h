// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A parsed JSON text held as one flat array of nodes in document order, for reading records.
// Parsing never throws: invalid JSON, truncated text, invalid UTF-8, numbers out of range and
// nesting deeper than the limit (refused while parsing, so nothing recursive ever sees it) all
// give false and a reason.
//
// Node n's first child is n + 1; the next sibling of child c is End(c); the children of n end at
// End(n). Object members carry their name as Key(c).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Json {

class Document {
  public:
    enum class Kind : std::uint8_t { Null, Bool, Int, Uint, Float, String, Array, Object };
    using NodeId = std::uint32_t;
    static constexpr NodeId None = 0xFFFFFFFFu;
    static constexpr unsigned DefaultMaxDepth = 64;

    bool Parse(std::string_view text, std::string* error = nullptr, unsigned maxDepth = DefaultMaxDepth);

    bool Empty() const { return m_nodes.empty(); }
    NodeId Root() const { return 0; }
    Kind KindOf(NodeId n) const { return m_nodes[n].kind; }
    NodeId End(NodeId n) const { return m_nodes[n].end; }
    NodeId FirstChild(NodeId n) const { return n + 1; }
    std::uint32_t ChildCount(NodeId n) const { return m_nodes[n].count; }
    std::string_view Key(NodeId n) const { return Slice(m_nodes[n].keyOff, m_nodes[n].keyLen); }
    std::string_view Text(NodeId n) const { return Slice(m_nodes[n].strOff, m_nodes[n].strLen); }
    bool BoolOf(NodeId n) const { return m_nodes[n].b; }
    std::int64_t IntOf(NodeId n) const { return m_nodes[n].i; }
    std::uint64_t UintOf(NodeId n) const { return m_nodes[n].u; }
    double FloatOf(NodeId n) const { return m_nodes[n].d; }

    // The last member of object n called name (later duplicates win), or None.
    NodeId FindMember(NodeId object, std::string_view name) const;

  private:
    friend class DocumentBuilder;
    struct Node {
        Kind kind = Kind::Null;
        bool b = false;
        NodeId end = 0;
        std::uint32_t count = 0;
        std::uint32_t keyOff = 0, keyLen = 0;
        std::uint32_t strOff = 0, strLen = 0;
        union {
            std::int64_t i;
            std::uint64_t u;
            double d = 0.0;
        };
    };
    std::string_view Slice(std::uint32_t off, std::uint32_t len) const {
        return std::string_view(m_arena).substr(off, len);
    }

    std::vector<Node> m_nodes;
    std::string m_arena; // every key and string value, back to back
};

} // namespace Engine::Json
