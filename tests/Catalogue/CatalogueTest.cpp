// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped catalogues against the keys the game looks up: every key is said in every
// language, with the key's placeholders, and no catalogue carries texts nothing asks for.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Core/Placeholders.h"
#include "Engine/Framework/Language/Catalogue.h"
#include "Engine/Framework/Language/LanguageService.h"

namespace {

using namespace Engine::Framework::Language;
using Engine::Core::Format;
using Engine::Core::PlaceholdersOf;

// Checks translations in both directions against a listing of keys in gettext's text format.
// ReadKeys parses that listing into Key records once for the suite, and the tests share them
// through s_keys. The main test looks up each record in a language's .mo file, then checks that
// file's entries against the set of records. The ordering over context, key and plural key is what
// lets a Key sit in that set.
struct Key {
    std::string context, key, pluralKey;
    bool operator<(const Key& o) const {
        return std::tie(context, key, pluralKey) < std::tie(o.context, o.key, o.pluralKey);
    }
};

// The C string of a .po line's quoted part.
std::string Unquote(const std::string& line) {
    const auto first = line.find('"');
    const auto last = line.rfind('"');
    std::string out;
    for (auto i = first + 1; i < last; ++i) {
        // The bound keeps an escape from swallowing the closing quote. An escaped n or t becomes a
        // newline or tab; other characters stand for themselves, so \" yields a quote.
        if (line[i] == '\\' && i + 1 < last) {
            const char e = line[++i];
            out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
            continue;
        }
        out += line[i];
    }
    return out;
}

std::vector<Key> ReadKeys(const std::string& path) {
    std::ifstream in(path);
    std::vector<Key> keys;
    Key current;
    std::string* field = nullptr;
    // Entries with an empty key are dropped, which covers the header entry of a gettext file.
    // Assigning to current keeps its address, so pointers to its fields stay valid.
    const auto flush = [&] {
        if (!current.key.empty()) keys.push_back(current);
        current = {};
    };
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("msgctxt ", 0) == 0) {
            flush();
            field = &current.context;
        } else if (line.rfind("msgid_plural ", 0) == 0) {
            field = &current.pluralKey;
        } else if (line.rfind("msgid ", 0) == 0) {
            // After a msgctxt line the key is still empty, so nothing is flushed and the context
            // stays with this entry. Without a context line, this is where the previous entry
            // ends.
            if (!current.key.empty()) flush();
            field = &current.key;
        } else if (line.rfind("msgstr", 0) == 0) {
            // With no field set, the continuation lines of a translation are skipped too.
            field = nullptr;
            continue;
        } else if (line.rfind("\"", 0) != 0) {
            continue;
        }
        // Appending joins split strings: msgid "" followed by "ab" and "cd" gives "abcd".
        if (field) *field += Unquote(line);
    }
    // The last entry has no following one to flush it.
    flush();
    return keys;
}

class CatalogueTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { s_keys = new std::vector<Key>(ReadKeys(QUILLARA_TEXT_KEYS)); }
    static void TearDownTestSuite() { delete s_keys; }
    static std::vector<Key>* s_keys;
};
std::vector<Key>* CatalogueTest::s_keys = nullptr;

TEST_F(CatalogueTest, TheGameLooksUpTexts) {
    // A broken listing would pass every check below with nothing to check.
    EXPECT_GT(s_keys->size(), 40u);
}

TEST_F(CatalogueTest, EveryKeyIsSaidInEveryLanguageWithItsPlaceholders) {
    for (const LanguageInfo& language : LanguageService::Languages()) {
        SCOPED_TRACE(language.code);
        if (language.code == LanguageService::SourceLanguage) {
            // The source language is its keys: they only need to be texts.
            for (const Key& k : *s_keys)
                EXPECT_FALSE(k.key.empty());
            continue;
        }
        std::string error;
        const auto catalogue =
            Catalogue::FromFile(std::string(QUILLARA_LANGUAGE_DIR) + "/" + language.code + ".mo", error);
        ASSERT_TRUE(catalogue) << error;
        for (const Key& k : *s_keys) {
            // Compared as sets, so a translation may reorder or repeat placeholders but not drop
            // or add one. Plural forms are held to the singular key's set.
            const std::set<int> wanted = PlaceholdersOf(k.key);
            if (k.pluralKey.empty()) {
                const std::string* text = catalogue->Find(k.key, k.context);
                ASSERT_NE(text, nullptr) << "no " << language.code << " text for \"" << k.key << "\"";
                EXPECT_EQ(PlaceholdersOf(*text), wanted) << k.key << " -> " << *text;
                continue;
            }
            // The counts reach different plural forms. In Russian, for example, 1 and 21 share
            // one, 2 takes another, and 0, 5 and 100 a third.
            for (std::int64_t n : {0, 1, 2, 5, 21, 100}) {
                const std::string* text = catalogue->FindPlural(k.key, n, k.context);
                ASSERT_NE(text, nullptr) << "no " << language.code << " text for \"" << k.key << "\" n=" << n;
                EXPECT_EQ(PlaceholdersOf(*text), wanted) << k.key << " -> " << *text;
            }
        }
        // The whole triple must match, so a known key under another context still counts as
        // unused.
        std::set<Key> known(s_keys->begin(), s_keys->end());
        for (const auto& entry : catalogue->Entries())
            EXPECT_TRUE(known.count({entry.context, entry.key, entry.pluralKey}))
                << language.code << " has a text nothing looks up: \"" << entry.key << "\"";
    }
}

} // namespace
