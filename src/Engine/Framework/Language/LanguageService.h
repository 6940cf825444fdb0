// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the player reads. Chinese is the source language: a text's key is its Chinese
// text, so in Chinese every text is shown exactly as the game wrote it and no catalogue is read.
// Other languages come from a compiled gettext catalogue, "<folder>/<code>.mo". A key the
// catalogue lacks is shown in the source language (and logged once) rather than as nothing.
// Log lines, save texts, JSON keys and type names never pass through here.
//
//   LanguageService language(catalogueFolder);
//   language.Use(LanguageService::Chosen(preferences), error);
//   LanguageService::SetCurrent(&language);          // what Tr() and layout texts read
//   label->SetText(Tr("确认"));
//   label->SetText(Tr("商品价值{0}", {Number(price)}));
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Phrase.h"
#include "Engine/Framework/Language/Catalogue.h"

namespace Engine::Storage {
class PreferenceStore;
}

namespace Engine::Framework::Language {

struct LanguageInfo {
    std::string code; // "zh", "en": the catalogue's file name
    std::string name; // in its own language, for the settings screen
};

class LanguageService {
  public:
    static constexpr const char* SourceLanguage = "zh";
    // Preference holding the player's choice (text: a language code).
    static constexpr const char* PreferenceKey = "Language";

    // The languages the game speaks, the source language first.
    static const std::vector<LanguageInfo>& Languages();
    static bool IsKnown(std::string_view code);
    // The language a first start takes from the system locale: the first set of LC_ALL,
    // LC_MESSAGES and LANG (their order of precedence) that starts with "zh" is Chinese,
    // anything else (C, POSIX, nothing set) English.
    static std::string FromLocale(const char* lcAll, const char* lcMessages, const char* lang);
    static std::string FromEnvironment();
    // The language of this start: the remembered choice, or on a first start (none, or one this
    // build does not know) the system's, remembered from now on. The store must be open.
    static std::string Chosen(Storage::PreferenceStore& preferences);
    // Remembers the player's choice; false when the store could not write it.
    static bool Remember(Storage::PreferenceStore& preferences, const std::string& code);

    explicit LanguageService(std::string catalogueFolder);
    ~LanguageService();
    LanguageService(const LanguageService&) = delete;
    LanguageService& operator=(const LanguageService&) = delete;

    // Switches to a language; false, with the reason, when its catalogue cannot be read (the
    // language in use stays).
    bool Use(const std::string& code, std::string& error);
    // Uses a catalogue already read (tests, platforms that ship catalogues inside the program).
    void Use(const std::string& code, Catalogue catalogue);
    const std::string& Code() const { return m_code; }
    bool IsSource() const { return !m_catalogue; }

    std::string Tr(std::string_view key, std::string_view context = {}) const;
    // The same without telling of a missing text: layouts' texts, of which signs and counts ("×",
    // "10") are no keys at all (the catalogue test checks the keys of layouts).
    std::string TrIfKnown(std::string_view key) const;
    std::string TrN(std::string_view key, std::string_view pluralKey, std::int64_t n,
                    std::string_view context = {}) const;
    // A whole number as this language writes it in running text ("12,345" in English).
    std::string Number(std::int64_t value) const;

    // Changes with every switch of language; texts looked up earlier are stale when it differs.
    std::uint64_t Generation() const { return m_generation; }
    int AddChangedListener(std::function<void()> listener);
    void RemoveChangedListener(int id);

    // The service the game's texts come from; null (tests, tools) is the source language.
    static LanguageService* Current();
    // Also points layout texts (Engine::UI::Label) at it; null takes them back to the source.
    static void SetCurrent(LanguageService* service);

  private:
    void Changed();
    const std::string& Missing(std::string_view key) const;

    std::string m_folder;
    std::string m_code = SourceLanguage;
    std::optional<Catalogue> m_catalogue;
    std::uint64_t m_generation = 1;
    std::vector<std::pair<int, std::function<void()>>> m_listeners;
    int m_nextListener = 1;
    mutable std::unordered_set<std::string> m_reportedMissing;
};

// The current service's lookups; the source text when there is none.
std::string Tr(std::string_view key);
// With placeholders filled: Tr("{0}后{1}工", {"2", "40"}).
std::string Tr(std::string_view key, const std::vector<std::string>& args);
std::string TrC(std::string_view context, std::string_view key);
std::string TrN(std::string_view key, std::string_view pluralKey, std::int64_t n,
                const std::vector<std::string>& args);
std::string Number(std::int64_t value);
// A line the rules wrote, in the player's language: its pattern looked up, its names too.
std::string TrPhrase(const Core::Phrase& phrase);
// Lines joined by line breaks.
std::string TrLines(const std::vector<Core::Phrase>& lines);

} // namespace Engine::Framework::Language
