// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Language/Catalogue.h"

#include <fstream>
#include <iterator>

namespace Engine::Framework::Language {

namespace {

// Turns the bytes of a compiled gettext catalogue into entries that can be looked up by context
// and key. FromFile reads the bytes and hands them to FromMo, which checks the header, walks the
// two descriptor tables through Reader, copies the strings out and parses the plural rule. A
// failure at any step gives no catalogue and a reason in the error text. Find and FindPlural then
// share Lookup, which builds its key just as the loading did.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;
constexpr char kContextGlue = '\4';

class Reader {
  public:
    // The reader borrows the bytes, and the views it hands out point into them, so both are of use
    // only while the buffer lives.
    Reader(std::span<const std::uint8_t> bytes, bool swapped) : m_bytes(bytes), m_swapped(swapped) {}
    std::optional<std::uint32_t> Word(std::size_t at) const {
        // Subtracting after the first test avoids an overflow that at + 4 could have. With 30
        // bytes, a word at 28 has 2 left and is refused.
        if (at > m_bytes.size() || m_bytes.size() - at < 4) return std::nullopt;
        std::uint32_t w = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t b = m_bytes[at + static_cast<std::size_t>(i)];
            // Shifting bytes into place gives the same result on any host. The bytes de 12 04 95
            // read unswapped as 0x950412de, and swapped as 0xde120495.
            w |= m_swapped ? b << (8 * (3 - i)) : b << (8 * i);
        }
        return w;
    }
    // The string of descriptor `index` in the table at `table`: (length, offset) pairs.
    std::optional<std::string_view> String(std::uint32_t table, std::uint32_t index) const {
        // A descriptor takes 8 bytes: for a table at 28, index 2 has its length at 44 and its
        // offset at 48.
        const std::size_t at = static_cast<std::size_t>(table) + 8u * index;
        const auto length = Word(at);
        const auto offset = Word(at + 4);
        if (!length || !offset || *offset > m_bytes.size() || m_bytes.size() - *offset < *length) return {};
        return std::string_view(reinterpret_cast<const char*>(m_bytes.data()) + *offset, *length);
    }

  private:
    std::span<const std::uint8_t> m_bytes;
    bool m_swapped;
};

// There is at least one part, since an empty text gives one empty string; FromMo relies on that
// when it takes keys[0]. "a", NUL, "b" gives "a" and "b".
std::vector<std::string> SplitAtNul(std::string_view s) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t nul = s.find('\0', start);
        parts.emplace_back(
            s.substr(start, nul == std::string_view::npos ? std::string_view::npos : nul - start));
        if (nul == std::string_view::npos) return parts;
        start = nul + 1;
    }
}

// The glue is added even when the context is empty, so loading and lookup agree on one form of
// key.
std::string IndexKey(std::string_view context, std::string_view key) {
    std::string k;
    k.reserve(context.size() + key.size() + 1);
    k += context;
    k += kContextGlue;
    k += key;
    return k;
}

} // namespace

std::optional<Catalogue> Catalogue::FromMo(std::span<const std::uint8_t> bytes, std::string& error) {
    // This length also guarantees that the unchecked reads of the words at 4 to 16 below find a
    // value.
    if (bytes.size() < 28) {
        error = "too short for a catalogue";
        return std::nullopt;
    }
    // Read unswapped first: whichever of the two magics appears tells whether all other words need
    // swapping.
    const std::uint32_t magic = Reader(bytes, false).Word(0).value_or(0);
    if (magic != kMagic && magic != kSwappedMagic) {
        error = "not a compiled gettext catalogue";
        return std::nullopt;
    }
    const Reader r(bytes, magic == kSwappedMagic);
    const std::uint32_t revision = *r.Word(4);
    // The upper half is the major revision; the minor one is ignored. 0x00010002 passes as 1,
    // 0x00020000 is refused as 2.
    if ((revision >> 16) > 1) {
        error = "catalogue revision " + std::to_string(revision >> 16) + " is unknown";
        return std::nullopt;
    }
    const std::uint32_t count = *r.Word(8);
    const std::uint32_t originals = *r.Word(12);
    const std::uint32_t translations = *r.Word(16);
    // Each entry needs a descriptor of 8 bytes in both tables, so 160 bytes can hold at most 10
    // entries. This bounds the loop before a false count can drive it.
    if (count > bytes.size() / 16) {
        error = "the catalogue's entry count exceeds its size";
        return std::nullopt;
    }
    Catalogue catalogue;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto original = r.String(originals, i);
        const auto translation = r.String(translations, i);
        if (!original || !translation) {
            error = "entry " + std::to_string(i) + " lies outside the catalogue";
            return std::nullopt;
        }
        // The entry with an empty key carries the header fields as its translation and is kept out
        // of the entries and the index.
        if (original->empty()) {
            catalogue.m_header = std::string(*translation);
            continue;
        }
        Entry entry;
        std::string_view key = *original;
        if (const std::size_t glue = key.find(kContextGlue); glue != std::string_view::npos) {
            entry.context = std::string(key.substr(0, glue));
            key.remove_prefix(glue + 1);
        }
        const auto keys = SplitAtNul(key);
        entry.key = keys[0];
        if (keys.size() > 1) entry.pluralKey = keys[1];
        entry.forms = SplitAtNul(*translation);
        // The index takes the current size, the position the entry gets on the next line. For a
        // duplicate key emplace keeps the first, so lookups find that one although both stay in
        // the entries.
        catalogue.m_index.emplace(IndexKey(entry.context, entry.key), catalogue.m_entries.size());
        catalogue.m_entries.push_back(std::move(entry));
    }
    // Without this field the default-constructed rule stays in use.
    if (const std::string rule = catalogue.Header("Plural-Forms"); !rule.empty()) {
        auto parsed = PluralRule::Parse(rule);
        if (!parsed) {
            error = "the plural rule \"" + rule + "\" cannot be read";
            return std::nullopt;
        }
        catalogue.m_plural = std::move(*parsed);
    }
    return catalogue;
}

std::optional<Catalogue> Catalogue::FromFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto catalogue = FromMo(bytes, error);
    if (!catalogue) error = path + ": " + error;
    return catalogue;
}

std::string Catalogue::Header(std::string_view field) const {
    std::string_view rest = m_header;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // The colon must follow the name directly, so "Language" does not match a "Language-Team"
        // line. From "Language: en" the result is "en".
        if (line.size() > field.size() && line.substr(0, field.size()) == field &&
            line[field.size()] == ':') {
            line.remove_prefix(field.size() + 1);
            while (!line.empty() && line.front() == ' ')
                line.remove_prefix(1);
            return std::string(line);
        }
    }
    return {};
}

const Catalogue::Entry* Catalogue::Lookup(std::string_view key, std::string_view context) const {
    const auto it = m_index.find(IndexKey(context, key));
    return it == m_index.end() ? nullptr : &m_entries[it->second];
}

const std::string* Catalogue::Find(std::string_view key, std::string_view context) const {
    const Entry* entry = Lookup(key, context);
    // For a text with plural forms this gives the first form, whatever the number.
    if (!entry || entry->forms.empty() || entry->forms[0].empty()) return nullptr;
    return &entry->forms[0];
}

const std::string* Catalogue::FindPlural(std::string_view key, std::int64_t n,
                                         std::string_view context) const {
    const Entry* entry = Lookup(key, context);
    if (!entry || entry->forms.empty()) return nullptr;
    const auto form = static_cast<std::size_t>(m_plural.FormFor(n));
    // A form number past the stored ones falls back to the last: form 2 of a text with two forms
    // uses index 1.
    const std::string& text = form < entry->forms.size() ? entry->forms[form] : entry->forms.back();
    return text.empty() ? nullptr : &text;
}

} // namespace Engine::Framework::Language
