// SPDX-License-Identifier: GPL-3.0-or-later
#include "Engine/Framework/Language/LanguageService.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/Core/Log.h"
#include "Engine/Core/Placeholders.h"
#include "Engine/Storage/PreferenceStore.h"
#include "Engine/UI/Label.h"

namespace Engine::Framework::Language {

using Core::Format;

namespace {

// Chooses the player's language, switches between catalogues and answers the lookups of texts.
// This pointer is the shared state: the free functions at the end go through it and fall back to
// the source text while it is null, and layout labels get a translator bound to the same service.
// Every switch ends in Changed, which raises the generation, renews that translator and tells the
// listeners. The pointer does not own the service, whose destructor clears it.
LanguageService* g_current = nullptr;

bool StartsWithZh(const char* value) {
    // The second character is read just when the first is 'z', so a one-letter value stops at its
    // terminating NUL.
    return value[0] == 'z' && value[1] == 'h';
}

} // namespace

const std::vector<LanguageInfo>& LanguageService::Languages() {
    static const std::vector<LanguageInfo> languages = {{"zh", "中文"}, {"en", "English"}};
    return languages;
}

bool LanguageService::IsKnown(std::string_view code) {
    const auto& all = Languages();
    return std::any_of(all.begin(), all.end(), [code](const LanguageInfo& l) { return l.code == code; });
}

std::string LanguageService::FromLocale(const char* lcAll, const char* lcMessages, const char* lang) {
    // The first value that is set and not empty decides alone: LC_ALL "C" gives "en" even when
    // LANG is "zh_CN".
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && *value) return StartsWithZh(value) ? "zh" : "en";
    return "en";
}

std::string LanguageService::FromEnvironment() {
    return FromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

std::string LanguageService::Chosen(Storage::PreferenceStore& preferences) {
    const std::string kept = preferences.GetString(PreferenceKey);
    if (IsKnown(kept)) return kept;
    const std::string code = FromEnvironment();
    // A failed write is logged but does not stop the start; the language found is used, and the
    // next start that finds no known choice asks the environment again.
    if (!Remember(preferences, code))
        Log::Error("the language " + code + " could not be remembered: " + preferences.LastError());
    return code;
}

bool LanguageService::Remember(Storage::PreferenceStore& preferences, const std::string& code) {
    if (!preferences.IsOpen()) return false;
    preferences.SetString(PreferenceKey, code);
    return preferences.Save();
}

LanguageService::LanguageService(std::string catalogueFolder) : m_folder(std::move(catalogueFolder)) {}

LanguageService::~LanguageService() {
    // A service that is not the current one must leave the pointer and the label translator to the
    // one that is.
    if (g_current == this) SetCurrent(nullptr);
}

bool LanguageService::Use(const std::string& code, std::string& error) {
    if (!IsKnown(code)) {
        error = "no language \"" + code + "\"";
        return false;
    }
    if (code == SourceLanguage) {
        // An empty catalogue is what marks the source language: IsSource and the lookups test it,
        // not the code.
        m_catalogue.reset();
        m_code = code;
        Changed();
        return true;
    }
    // Read into a local first, so a failure returns before the code or catalogue in use has been
    // touched.
    auto catalogue = Catalogue::FromFile(m_folder + "/" + code + ".mo", error);
    if (!catalogue) return false;
    Use(code, std::move(*catalogue));
    return true;
}

void LanguageService::Use(const std::string& code, Catalogue catalogue) {
    m_code = code;
    m_catalogue = std::move(catalogue);
    // Keys reported for the previous catalogue may be missing here too and deserve a fresh log
    // line.
    m_reportedMissing.clear();
    Changed();
}

void LanguageService::Changed() {
    // Raised before the listeners run, so one that compares generations already sees its texts as
    // stale.
    ++m_generation;
    if (g_current == this) UI::Label::SetTranslator([this](std::string_view key) { return TrIfKnown(key); });
    // A listener may remove itself: walk a copy.
    const auto listeners = m_listeners;
    // A listener removed by an earlier one in this walk is still called this time, and one added
    // during it waits for the next switch.
    for (const auto& [id, listener] : listeners)
        listener();
}

// The set both remembers what was logged and owns the returned text: the reference stays good
// through later insertions, until a switch clears the set.
const std::string& LanguageService::Missing(std::string_view key) const {
    auto [it, fresh] = m_reportedMissing.emplace(key);
    if (fresh) Log::Error("no " + m_code + " text for \"" + *it + "\"; shown as written");
    return *it;
}

std::string LanguageService::Tr(std::string_view key, std::string_view context) const {
    // In the source language the key is the text. An empty key is answered here too, so it is
    // never logged as missing.
    if (!m_catalogue || key.empty()) return std::string(key);
    if (const std::string* text = m_catalogue->Find(key, context)) return *text;
    return Missing(key);
}

std::string LanguageService::TrIfKnown(std::string_view key) const {
    const std::string* text = m_catalogue ? m_catalogue->Find(key) : nullptr;
    return text ? *text : std::string(key);
}

std::string LanguageService::TrN(std::string_view key, std::string_view pluralKey, std::int64_t n,
                                 std::string_view context) const {
    // Without a catalogue the key serves for every n, and the plural key is not used.
    if (!m_catalogue) return std::string(key);
    if (const std::string* text = m_catalogue->FindPlural(key, n, context)) return *text;
    Missing(key);
    // With no translation at hand, the number picks between the two source texts by the plain rule
    // of one or not one.
    return std::string(n == 1 ? key : pluralKey);
}

std::string LanguageService::Number(std::int64_t value) const {
    std::string digits = std::to_string(value);
    if (IsSource()) return digits;
    // The minus sign is left out of the digit count, so -1000 stays ungrouped just as 1000 does.
    const std::size_t sign = value < 0 ? 1 : 0;
    if (digits.size() - sign <= 4) return digits; // "1000" reads better than "1,000" in a short line
    // Works from the right, so an inserted comma never shifts a position still to come. 1234567
    // becomes 1234,567 and then 1,234,567; -12345 stops at -12,345, with no comma after the sign.
    for (std::size_t at = digits.size(); at > sign + 3;) {
        at -= 3;
        digits.insert(at, ",");
    }
    return digits;
}

int LanguageService::AddChangedListener(std::function<void()> listener) {
    // Ids count up and are not handed out again on removal, so an old id cannot remove a newer
    // listener.
    const int id = m_nextListener++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void LanguageService::RemoveChangedListener(int id) {
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

LanguageService* LanguageService::Current() {
    return g_current;
}

void LanguageService::SetCurrent(LanguageService* service) {
    g_current = service;
    // The translator holds the bare pointer, so the service must stay alive until another call
    // replaces it.
    if (service)
        UI::Label::SetTranslator([service](std::string_view key) { return service->TrIfKnown(key); });
    else
        UI::Label::SetTranslator(nullptr);
}

std::string Tr(std::string_view key) {
    return g_current ? g_current->Tr(key) : std::string(key);
}

std::string Tr(std::string_view key, const std::vector<std::string>& args) {
    // The lookup comes before the filling: the catalogue holds the pattern with its placeholders,
    // one entry for all values.
    return Format(Tr(key), args);
}

std::string TrC(std::string_view context, std::string_view key) {
    return g_current ? g_current->Tr(key, context) : std::string(key);
}

std::string TrN(std::string_view key, std::string_view pluralKey, std::int64_t n,
                const std::vector<std::string>& args) {
    return Format(g_current ? g_current->TrN(key, pluralKey, n) : std::string(n == 1 ? key : pluralKey),
                  args);
}

std::string Number(std::int64_t value) {
    return g_current ? g_current->Number(value) : std::to_string(value);
}

std::string TrPhrase(const Core::Phrase& phrase) {
    if (!*phrase.pattern) return {};
    // A pattern of placeholders alone ("{0}": a name on its own line) says nothing to look up.
    const bool wordless = Format(phrase.pattern, std::vector<std::string>(phrase.values.size())).empty();
    std::vector<std::string> values;
    values.reserve(phrase.values.size());
    for (const auto& v : phrase.values) {
        // Lists are joined with the language's own separator, values marked as keys are
        // translated, and the rest, such as finished numbers, go in unchanged.
        if (v.isList)
            values.push_back(
                Core::Phrase::Join(v.items, TrC("list separator", "、"))); // the key is Source()'s
        else
            values.push_back(v.isKey ? Tr(v.text) : v.text);
    }
    // A wordless pattern skips the lookup, which would otherwise log it as a missing text.
    return Format(wordless ? std::string(phrase.pattern) : Tr(phrase.pattern), values);
}

std::string TrLines(const std::vector<Core::Phrase>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The break goes between lines, not after the last; an empty phrase still keeps its place
        // as a blank line.
        if (i) text += '\n';
        text += TrPhrase(lines[i]);
    }
    return text;
}

} // namespace Engine::Framework::Language
