// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A compact JSON text writer: no whitespace, members in the order written, strings escaped the
// way the save format expects (quote, backslash and control characters only; other text stays
// UTF-8, and invalid UTF-8 becomes U+FFFD so the output is always valid JSON).
// A Mark taken before a member lets the caller take the member back (used to leave out value
// records whose members were all left out).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Json {

class Writer {
  public:
    struct Mark {
        std::size_t size;
        bool hadItems;
    };

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Int(std::int64_t value);
    void Uint(std::uint64_t value);
    // Shortest text that reads back to the same float; whole numbers get ".0". Non-finite
    // values (never produced by the game) are written as 0.
    void Float(float value);
    void Double(double value);
    void String(std::string_view text);

    // True while the innermost open object or array has nothing in it yet.
    bool CurrentEmpty() const { return m_hasItems.empty() || !m_hasItems.back(); }
    Mark Here() const { return {m_out.size(), !CurrentEmpty()}; }
    void Rewind(Mark mark);

    const std::string& Text() const { return m_out; }
    std::string Take() { return std::move(m_out); }
    void Reserve(std::size_t bytes) { m_out.reserve(bytes); }

  private:
    void BeforeValue();

    std::string m_out;
    std::vector<bool> m_hasItems; // one per open container
    bool m_afterKey = false;
};

} // namespace Engine::Json
