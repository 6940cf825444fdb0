// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One language's texts, read from a compiled gettext catalogue (.mo, as msgfmt writes it). The key
// of a text is its source-language (Chinese) text, optionally with a context that tells two uses
// of one source text apart; a text with plural forms is chosen by the catalogue's Plural-Forms
// rule. Read by the game itself rather than through libintl: libintl follows the process locale,
// which must exist on the system (a zh_CN or en_US locale is often not generated), and cannot
// switch languages for one screen without changing it for the whole process.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Framework/Language/PluralRule.h"

namespace Engine::Framework::Language {

class Catalogue {
  public:
    struct Entry {
        std::string context; // empty: none
        std::string key;
        std::string pluralKey; // empty: no plural forms
        std::vector<std::string> forms;
    };

    // The catalogue in .mo bytes; none, with the reason, when they are no catalogue.
    static std::optional<Catalogue> FromMo(std::span<const std::uint8_t> bytes, std::string& error);
    static std::optional<Catalogue> FromFile(const std::string& path, std::string& error);

    // The translation of a key, or null when the catalogue has none (an empty translation is none).
    const std::string* Find(std::string_view key, std::string_view context = {}) const;
    // The form for n of a plural text, or null.
    const std::string* FindPlural(std::string_view key, std::int64_t n, std::string_view context = {}) const;

    // Every entry but the header, in the catalogue's order (sorted by key).
    const std::vector<Entry>& Entries() const { return m_entries; }
    const PluralRule& Plural() const { return m_plural; }
    // A header field ("Language", "Plural-Forms"), empty when absent.
    std::string Header(std::string_view field) const;

  private:
    const Entry* Lookup(std::string_view key, std::string_view context) const;

    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_index; // context + '\4' + key
    std::string m_header;
    PluralRule m_plural;
};

} // namespace Engine::Framework::Language
